#!/usr/bin/env bash
# meet_start.sh BIN_DIR BENCH_DIR OUT_DIR [RUNS=7] [IDLE_SECONDS=30]
#
# Start-up time, memory, CPU and idle CPU of the program in BIN_DIR next to the bare Qt window
# (BENCH_DIR/prijslab-kaal), interleaved, under Xvfb 1280x800 without window manager, D-Bus or
# sound server. BENCH_DIR/xlaunch logs each top-level window's creation, mapping, first paint
# and title change from X events, in ms from just before exec, and samples /proc at 5000 ms.
# Phase A: a warm-up and RUNS rounds, a fresh Xvfb each, the programs one after the other in
#   rotating order; here also the bare window maximised (BENCH_DIR/prijslab-kaal --gemaximaliseerd)
#   and the bare program with the start-up window's texts alone (--tekst).
# Phase B: RUNS rounds of the program with a tune playing (SDL's dummy sound driver).
# Phase C: RUNS rounds, both at once on an X server each; the name box is answered, then the CPU
#   of each over IDLE_SECONDS (ticks, and on-CPU ns from schedstat).
# With PRIJSLAB_VORIGE=DIR a second build of the program (an earlier version, say) runs in the
# same rounds, so a change is measured under the same load.
# Raw logs go to OUT_DIR/start, OUT_DIR/muziek and OUT_DIR/idle; samenvatting.py prints the table.
set -uo pipefail
bin="$(realpath "$1")"; bench="$(realpath "$2")"; out="$3"
runs="${4:-7}"; idle_s="${5:-30}"
xlaunch="$bench/xlaunch"
mkdir -p "$out/start" "$out/idle" "$out/home" "$out/runtime"
chmod 700 "$out/runtime"
export HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime" LANG=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER SDL_AUDIODRIVER QT_QPA_PLATFORM
base=$((300 + RANDOM % 300)) # display numbers of this run, away from other users of Xvfb

xvfb_pids=()
start_x() {
  local n="$1" i
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pids+=("$!")
  for i in $(seq 100); do DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "Xvfb :$n did not start" >&2; return 1
}
stop_x() {
  local p
  for p in "${xvfb_pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${xvfb_pids[@]}"; do wait "$p" 2>/dev/null; done
  xvfb_pids=()
}
trap 'stop_x' EXIT

launch() { # NAME SAMPLE_MS END_MS LOG
  case "$1" in
    prijslab) (cd "$bin" && exec "$xlaunch" -s "$2" -e "$3" -- ./prijslab) >"$4" 2>"$4.err" ;;
    vorige) (cd "$PRIJSLAB_VORIGE" && exec "$xlaunch" -s "$2" -e "$3" -- ./prijslab) >"$4" 2>"$4.err" ;;
    kaal) "$xlaunch" -s "$2" -e "$3" -- "$bench/prijslab-kaal" >"$4" 2>"$4.err" ;;
    kaalmax) "$xlaunch" -s "$2" -e "$3" -- "$bench/prijslab-kaal" --gemaximaliseerd >"$4" 2>"$4.err" ;;
    kaaltekst) "$xlaunch" -s "$2" -e "$3" -- "$bench/prijslab-kaal" --tekst >"$4" 2>"$4.err" ;;
  esac
}
progs=(prijslab kaal)
[[ -n "${PRIJSLAB_VORIGE:-}" ]] && progs+=(vorige)
# The start-up rounds also take the bare window maximised: the main window opens maximised, and
# its surface alone is 4 MB at 1280 x 800 where the 640 x 480 window's is 1.2 MB. And the bare
# program with only the start-up window's texts: the bare window loads no fonts at all.
start_progs=("${progs[@]}" kaalmax kaaltekst)
np=${#start_progs[@]}

for r in $(seq 0 "$runs"); do
  start_x "$base" || exit 1
  export DISPLAY=":$base"
  for k in $(seq 0 $((np - 1))); do
    p="${start_progs[$(((k + r) % np))]}"
    launch "$p" 5000 5050 "$out/start/r$r-$p.log"
    sleep 0.3
  done
  stop_x
  echo "start-up round $r/$runs" >&2
done

# Phase B: the program alone with a sound device (SDL's dummy driver, which plays nothing but runs
# the player as a card would), a fresh Xvfb each round; the start tune plays from the start-up
# timer at 3000 ms, and /proc is sampled at 6000 ms.
mkdir -p "$out/muziek"
for r in $(seq 1 "$runs"); do
  start_x "$base" || exit 1
  export DISPLAY=":$base"
  for p in "${progs[@]}"; do
    [[ "$p" == kaal ]] && continue
    SDL_AUDIODRIVER=dummy launch "$p" 6000 6050 "$out/muziek/r$r-$p.log"
    sleep 0.3
  done
  stop_x
  echo "tune round $r/$runs" >&2
done

ticks() { local s; s="$(cat "/proc/$1/stat" 2>/dev/null)" || { echo -1; return; }; s="${s##*) }"; set -- $s; echo $((${12} + ${13})); }
runns() { local f t o=""; for f in /proc/"$1"/task/*/schedstat; do t="${f%/schedstat}"; t="${t##*/}"; o+="$t:$(cut -d' ' -f1 "$f" 2>/dev/null),"; done; echo "${o%,}"; }
pid_of() { local i; for i in $(seq 200); do [[ -s "$1" ]] && { sed -n 's/^pid //p' "$1" | head -1; return; }; sleep 0.05; done; }
for r in $(seq 1 "$runs"); do
  declare -A disp=([prijslab]=$((base + 1)) [kaal]=$((base + 2)) [vorige]=$((base + 3))) ppid=() lpid=()
  for p in "${progs[@]}"; do start_x "${disp[$p]}" || exit 1; done
  for p in "${progs[@]}"; do
    DISPLAY=":${disp[$p]}" launch "$p" 1e12 0 "$out/idle/r$r-$p.log" &
    lpid[$p]=$!
  done
  for p in "${progs[@]}"; do ppid[$p]="$(pid_of "$out/idle/r$r-$p.log")"; done
  answered=yes
  for p in prijslab vorige; do
    [[ -n "${disp[$p]:-}" && -n "${ppid[$p]:-}" ]] || continue
    export DISPLAY=":${disp[$p]}"
    box="$(timeout 20 xdotool search --sync --name '^JE NAAM IS' 2>/dev/null | head -1)"
    if [[ -n "$box" ]]; then
      sleep 0.3
      xdotool windowfocus --sync "$box" 2>/dev/null
      xdotool type --delay 30 Anna && xdotool key Return || answered=no
    else
      answered=no
    fi
  done
  sleep 3 # the exercise is shown, first paints done
  {
    t0="$(date +%s.%N)"
    declare -A c0=() n0=()
    for p in "${progs[@]}"; do c0[$p]="$(ticks "${ppid[$p]}")"; n0[$p]="$(runns "${ppid[$p]}")"; done
    sleep "$idle_s"
    t1="$(date +%s.%N)"
    for p in "${progs[@]}"; do
      echo "$p answered=$answered ticks0=${c0[$p]} ticks1=$(ticks "${ppid[$p]}") ns0=${n0[$p]} ns1=$(runns "${ppid[$p]}") secs=$(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.3f", b-a}') rss_kb=$(grep -s VmRSS "/proc/${ppid[$p]}/status" | awk '{print $2}') hwm_kb=$(grep -s VmHWM "/proc/${ppid[$p]}/status" | awk '{print $2}')"
    done
  } >"$out/idle/r$r.txt"
  for p in "${progs[@]}"; do kill "${ppid[$p]}" 2>/dev/null; done
  for p in "${progs[@]}"; do wait "${lpid[$p]}" 2>/dev/null; done
  stop_x
  unset disp ppid lpid c0 n0
  echo "idle round $r/$runs (name box answered: $answered)" >&2
done
