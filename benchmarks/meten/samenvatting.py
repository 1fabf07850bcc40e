#!/usr/bin/env python3
"""Table of a meet_start.sh run: median (min-max) of each figure for the program and the bare Qt
window, the paired ratio per round (median), and the goal. Usage: samenvatting.py OUT_DIR"""
import glob
import os
import re
import statistics as st
import sys

out = sys.argv[1]
TICK = os.sysconf("SC_CLK_TCK")


def parse_start(path):
    pid, maps, paints, sample = None, [], {}, {}
    for line in open(path, errors="replace"):
        if line.startswith("pid "):
            pid = int(line.split()[1])
        elif line.startswith("map "):
            m = re.match(r'map ([\d.]+) (\S+) pid=(-?\d+) or=(\d) (\d+)x(\d+) name="(.*)"', line)
            if m:
                maps.append(dict(ms=float(m[1]), win=m[2], pid=int(m[3]), name=m[7]))
        elif line.startswith("paint "):
            _, ms, win = line.split()[:3]
            paints.setdefault(win, float(ms))
        elif line.startswith("sample "):
            sample = {k: float(v) for k, v in re.findall(r"(\w+)=(-?[\d.]+)", line)}
    own = [m for m in maps if m["pid"] in (pid, -1)] or maps
    r = {}
    if own:
        r["first_map_ms"] = own[0]["ms"]
        if own[0]["win"] in paints:
            r["first_paint_ms"] = paints[own[0]["win"]]
    for m in own:
        if m["name"].strip() == "PRIJSLAB" and "main_map_ms" not in r:
            r["main_map_ms"] = m["ms"]
            # The start-up timer counts from the program's start.
            r["main_over_3000_ms"] = m["ms"] - 3000
            if m["win"] in paints:
                r["main_paint_ms"] = paints[m["win"]]
    if sample:
        r["hwm_mb"] = sample["hwm_kb"] / 1024
        r["rss_mb"] = sample["rss_kb"] / 1024
        r["cpu5_s"] = sample["cpu_ticks"] / TICK
        r["libs"] = sample["libs"]
    return r


def ns_growth(a, b):
    pa = dict(x.split(":") for x in a.split(",") if x.count(":") == 1 and x.split(":")[1])
    pb = dict(x.split(":") for x in b.split(",") if x.count(":") == 1 and x.split(":")[1])
    return sum(int(pb[t]) - int(pa[t]) for t in pa if t in pb)


rounds = {}
for path in glob.glob(f"{out}/start/r*-*.log"):
    rnd, prog = re.match(r"r(\d+)-(\w+)\.log", os.path.basename(path)).groups()
    if rnd != "0":  # round 0 warms up
        rounds.setdefault(int(rnd), {})[prog] = parse_start(path)
# With a tune playing: the program's peak at 6 s, and whether the sound libraries were loaded.
for path in glob.glob(f"{out}/muziek/r*-*.log"):
    rnd, prog = re.match(r"r(\d+)-(\w+)\.log", os.path.basename(path)).groups()
    r = parse_start(path)
    if "hwm_mb" in r:
        d = rounds.setdefault(int(rnd), {}).setdefault(prog, {})
        d["tune_hwm_mb"], d["tune_libs"] = r["hwm_mb"], r["libs"]
answered = []
for path in glob.glob(f"{out}/idle/r*.txt"):
    rnd = int(re.search(r"r(\d+)\.txt", path)[1])
    for line in open(path):
        f = dict(re.findall(r"(\w+)=(\S+)", line))
        prog = line.split()[0]
        # A program whose pid was not found in time has empty fields: that round lacks it.
        if not all(f.get(k, "").lstrip("-").isdigit() for k in ("ticks0", "ticks1")):
            continue
        if int(f["ticks0"]) < 0 or int(f["ticks1"]) < 0:
            continue
        secs = float(f["secs"])
        d = rounds.setdefault(rnd, {}).setdefault(prog, {})
        d["idle_pct"] = 100 * ns_growth(f["ns0"], f["ns1"]) / 1e9 / secs
        if f.get("hwm_kb", "").isdigit():
            d["idle_hwm_mb"] = int(f["hwm_kb"]) / 1024
        if prog == "prijslab":
            answered.append(f["answered"])
progs = ["prijslab", "kaal"] + (["vorige"] if any("vorige" in d for d in rounds.values()) else [])


def values(prog, key):
    return [rounds[r][prog][key] for r in sorted(rounds)
            if rounds[r].get(prog, {}).get(key) is not None]


def ratio(key, prog="prijslab"):
    v = [rounds[r][prog][key] / rounds[r]["kaal"][key] for r in rounds
         if rounds[r].get(prog, {}).get(key) is not None and rounds[r].get("kaal", {}).get(key)]
    return st.median(v) if v else None


def fmt(vs, nd):
    return f"{st.median(vs):.{nd}f} ({min(vs):.{nd}f}-{max(vs):.{nd}f})" if vs else "-"


# figure, key, decimals, ratio shown, goal (text), goal test on (median, ratio)
ROWS = [
    ("first window shown, ms", "first_map_ms", 0, True, "", None),
    ("first window painted, ms", "first_paint_ms", 0, True, "x1.3", lambda m, q: q <= 1.3),
    ("main window after 3000 ms, ms", "main_over_3000_ms", 0, False, "<= 50",
     lambda m, q: m <= 50),
    ("main window painted, ms", "main_paint_ms", 0, False, "", None),
    ("peak memory VmHWM at 5 s, MB", "hwm_mb", 1, True, "x1.45", lambda m, q: q <= 1.45),
    ("VmRSS at 5 s, MB", "rss_mb", 1, True, "", None),
    ("CPU in the first 5 s, s", "cpu5_s", 2, True, "", None),
    ("shared libraries at 5 s", "libs", 0, True, "", None),
    ("idle CPU on an exercise, % core", "idle_pct", 3, False, "<= 0.07", lambda m, q: m <= 0.07),
    ("VmHWM after idling, MB", "idle_hwm_mb", 1, True, "", None),
    ("VmHWM at 6 s, a tune playing, MB", "tune_hwm_mb", 1, False, "<= 45", lambda m, q: m <= 45),
    ("shared libraries, a tune playing", "tune_libs", 0, False, "", None),
]
n = len([r for r in rounds if rounds[r]])
print(f"\nstart-up and idle, median (min-max) of {n} interleaved rounds, Xvfb 1280x800")
vorige = "vorige" in progs
print(f"{'figure':34} {'prijslab':>24} {'bare Qt':>24} {'ratio':>6} {'goal':>7}  met"
      + (f" {'earlier build':>24} {'ratio':>6}" if vorige else ""))
for label, key, nd, show_ratio, goal, test in ROWS:
    p, k = values("prijslab", key), values("kaal", key)
    if not p and not k:
        continue
    q = ratio(key)
    qs = f"{q:.2f}" if show_ratio and q is not None else "-"
    met = ""
    if test and p:
        met = "yes" if test(st.median(p), q if q is not None else float("inf")) else "NO"
    line = f"{label:34} {fmt(p, nd):>24} {fmt(k, nd):>24} {qs:>6} {goal:>7}  {met:3}"
    if vorige:
        qv = ratio(key, "vorige")
        qvs = f"{qv:.2f}" if show_ratio and qv is not None else "-"
        line += f" {fmt(values('vorige', key), nd):>24} {qvs:>6}"
    print(line)
print(f"name box answered in idle rounds: {answered.count('yes')}/{len(answered)}")
# The bare window maximised, as the main window opens: the same window surface, so the ratio shows
# what the program itself adds.
if values("kaalmax", "hwm_mb"):
    v = [rounds[r]["prijslab"]["hwm_mb"] / rounds[r]["kaalmax"]["hwm_mb"] for r in rounds
         if rounds[r].get("prijslab", {}).get("hwm_mb") and rounds[r].get("kaalmax", {}).get("hwm_mb")]
    print(f"bare Qt window maximised: VmHWM at 5 s {fmt(values('kaalmax', 'hwm_mb'), 1)} MB, "
          f"first window shown {fmt(values('kaalmax', 'first_map_ms'), 0)} ms; "
          f"prijslab's VmHWM against it x{st.median(v):.2f}" if v else "")
# The bare program with the start-up window's texts alone: what showing text costs any Qt program
# (the font database, the fonts, fontconfig's rules), which the bare window never pays.
if values("kaaltekst", "first_paint_ms"):
    def gepaard(a, b):
        v = [rounds[r][a]["first_paint_ms"] / rounds[r][b]["first_paint_ms"] for r in rounds
             if rounds[r].get(a, {}).get("first_paint_ms") and rounds[r].get(b, {}).get("first_paint_ms")]
        return f"x{st.median(v):.2f}" if v else "-"
    print(f"bare Qt program with the start-up window's texts: first window painted "
          f"{fmt(values('kaaltekst', 'first_paint_ms'), 0)} ms, {gepaard('kaaltekst', 'kaal')} the bare "
          f"window; prijslab's first window against it {gepaard('prijslab', 'kaaltekst')}")
