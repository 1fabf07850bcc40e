#!/bin/sh
# The built program started as a pupil starts it, on an X server (run under xvfb-run): the
# start-up window, after its timer the main window with the name box, and the sound module
# loaded into the process. Every wait has a limit; the test's own TIMEOUT is the last guard.
#   echte_start.sh PROGRAM
set -u
programma="$1"
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT
fout() { echo "echte start: $*" >&2; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wacht() {
  tienden="$1"; shift
  while [ "$tienden" -gt 0 ]; do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || fout "the program ended early"
    sleep 0.1
    tienden=$((tienden - 1))
  done
  return 1
}
vensters() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
minstens() { [ "$(vensters)" -ge "$1" ]; }
naamvraag() { xdotool search --onlyvisible --name '^JE NAAM IS \.\.\.$'; }
module() { grep -q '/modules/libprijslab-geluid\.so$' "/proc/$pid/maps"; }

cd "$(dirname "$programma")" || fout "no folder $(dirname "$programma")"
# The build's own set, whatever sets this machine has in its XDG folders.
./"$(basename "$programma")" --map . &
pid=$!

# A sanitizer build on a busy machine starts slowly: the limits are generous, the waits polled.
wacht 600 minstens 1 || fout "no start-up window within 60 s"
# The start-up window stands alone until its timer (3 s) opens the main window.
naamvraag >/dev/null 2>&1 && fout "the name box came with the start-up window"
wacht 600 naamvraag || fout "no main window with its name box within 60 s of the start-up window"
minstens 2 || fout "the name box stands without the main window"
wacht 300 module || fout "the sound module was not loaded"
kill -0 "$pid" 2>/dev/null || fout "the program ended early"
echo "echte start: start-up window, main window with name box, sound module: in order"
