#!/usr/bin/env bash
# klas.sh [PUPILS=30] [BIN_DIR=build-release/bin] [SECONDS=10] [OUT_DIR=new temporary folder]
#
# A class on one school server with thin clients: PUPILS copies of the program in BIN_DIR on one
# X server (Xvfb 1280 x 800, no window manager, D-Bus or sound server), each with the start tune
# playing through SDL's dummy sound driver (which runs the player as a sound card would). The
# copies start 0.2 s apart, as a class does; a copy first runs alone once, so the start-up logo's
# copy is kept in the shared home folder, as after a pupil's first start.
# Once the last copy's tune plays (its start-up timer is at 3000 ms), it reads each copy's on-CPU
# time (/proc/PID/task/*/schedstat) over SECONDS, then its proportional memory (PSS, from
# /proc/PID/smaps_rollup: shared pages count once among the copies that map them), and prints
# the means a pupil next to the goals. The tune lasts 80 s, so it plays through the whole window.
set -uo pipefail
leerlingen="${1:-30}"
bin="$(realpath "${2:-build-release/bin}")"
venster="${3:-10}"
out="${4:-$(mktemp -d)}"
[[ -x "$bin/prijslab" ]] || { echo "no executable $bin/prijslab" >&2; exit 2; }
mkdir -p "$out/home" "$out/runtime" "$out/logs"
chmod 700 "$out/runtime"
export HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" LANG=C.UTF-8 SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_QPA_PLATFORM

scherm=$((600 + RANDOM % 300))
Xvfb ":$scherm" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
pids=()
opruimen() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  kill "$xpid" 2>/dev/null
  wait "$xpid" 2>/dev/null
}
trap opruimen EXIT
export DISPLAY=":$scherm"
for i in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# The first start alone keeps the logo's copy for the others.
(cd "$bin" && exec timeout -s INT 5 ./prijslab) >"$out/logs/eerste.log" 2>&1

for k in $(seq 1 "$leerlingen"); do
  (cd "$bin" && exec ./prijslab) >"$out/logs/l$k.log" 2>&1 &
  pids+=("$!")
  sleep 0.2
done
sleep 4 # the last copy's tune plays

# On-CPU ns of a process: its threads alive at both reads (schedstat is finer than ticks).
draden() { local f t o=""; for f in /proc/"$1"/task/*/schedstat; do t="${f%/schedstat}"; o+="${t##*/}:$(cut -d' ' -f1 "$f" 2>/dev/null) "; done; echo "$o"; }
ticks() { local s; s="$(cat "/proc/$1/stat" 2>/dev/null)" || { echo 0; return; }; s="${s##*) }"; set -- $s; echo $((${12} + ${13})); }
declare -A voor=()
for p in "${pids[@]}"; do voor[$p]="$(draden "$p")"; done
x0="$(ticks "$xpid")"
t0="$(date +%s.%N)"
sleep "$venster"
t1="$(date +%s.%N)"
x1="$(ticks "$xpid")"
{
  for p in "${pids[@]}"; do
    [[ -r "/proc/$p/smaps_rollup" ]] || { echo "gone $p"; continue; }
    na="$(draden "$p")"
    ns="$(awk -v a="${voor[$p]}" -v b="$na" 'BEGIN{n=split(a,x," ");for(i=1;i<=n;i++){split(x[i],y,":");v[y[1]]=y[2]}
      m=split(b,x," ");s=0;for(i=1;i<=m;i++){split(x[i],y,":");if(y[1] in v)s+=y[2]-v[y[1]]};print s}')"
    awk -v pid="$p" -v ns="$ns" '/^Pss:/{p=$2}/^Pss_Anon:/{a=$2}/^Pss_File:/{f=$2}/^Pss_Shmem:/{s=$2}/^Rss:/{r=$2}
      END{print "pid", pid, "ns", ns, "pss_kb", p, "anon_kb", a, "file_kb", f, "shmem_kb", s, "rss_kb", r}' "/proc/$p/smaps_rollup"
    grep -q 'libprijslab-geluid' "/proc/$p/maps" || echo "nosound $p"
  done
} >"$out/klas.txt"
secs="$(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.3f", b-a}')"
awk -v n="$leerlingen" -v secs="$secs" -v xt="$((x1 - x0))" '
  /^pid/{k++; pss+=$6; an+=$8; fi+=$10; sh+=$12; rss+=$14; c=$4/1e9/secs*100; cpu+=c
         if(k==1||$6<pmin)pmin=$6; if(k==1||$6>pmax)pmax=$6; if(k==1||c<cmin)cmin=c; if(k==1||c>cmax)cmax=c}
  /^gone/{gone++} /^nosound/{stil++}
  END{
    if(!k){print "no copy left running"; exit 1}
    printf "pupils %d (running %d, without the sound module %d), window %.1f s\n", n, k, stil+0, secs
    printf "%-28s %10s %10s %10s %10s\n", "a pupil", "mean", "min", "max", "goal"
    printf "%-28s %10.1f %10.1f %10.1f %10s\n", "PSS (MB)", pss/k/1024, pmin/1024, pmax/1024, "<= 12"
    printf "%-28s %10.1f\n%-28s %10.1f\n%-28s %10.1f\n", "  of it anonymous (MB)", an/k/1024, "  of it files (MB)", fi/k/1024, "  of it shared memory (MB)", sh/k/1024
    printf "%-28s %10.1f\n", "RSS (MB)", rss/k/1024
    printf "%-28s %10.2f %10.2f %10.2f %10s\n", "CPU (% of a core)", cpu/k, cmin, cmax, "<= 0.8"
    printf "%-28s %10.2f\n", "X server CPU (% a pupil)", xt/secs/n
    printf "summary: pupils=%d pss_mb=%.2f cpu_pct=%.3f\n", k, pss/k/1024, cpu/k
  }' "$out/klas.txt"
echo "raw: $out/klas.txt" >&2
