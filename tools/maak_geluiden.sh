#!/usr/bin/env bash
# Makes the two answer clips in data/Geluid with sox: goed.wav, three rising bell notes, and
# fout.wav, a soft falling buzz. 16-bit mono 22050 Hz with short fades against clicks. Repeatable
# mode and no dither, so running it again gives the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
uit="$root/data/Geluid"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$uit"

sox_() { sox -R -D -V1 "$@"; }
formaat=(-r 22050 -c 1 -b 16 -e signed-integer)

# A bell note: the fundamental with a quieter inharmonic partial (2.76 x), a 5 ms attack and a
# decay to silence over the rest of the note, delayed to its place in the chime.
bel() { # name, frequency, start (s), length (s)
    local hoog
    hoog=$(awk -v f="$2" 'BEGIN { printf "%.2f", f * 2.76 }')
    sox_ -n "${formaat[@]}" "$tmp/$1.wav" synth "$4" sine "$2" sine "$hoog" \
        remix 1v0.8,2v0.2 fade l 0.005 "$4" "$(awk -v l="$4" 'BEGIN { print l - 0.005 }')" \
        pad "$3" 0
}
bel c 1046.50 0.00 0.35 # C6
bel e 1318.51 0.13 0.35 # E6
bel g 1567.98 0.26 0.38 # G6
sox_ -m "$tmp/c.wav" "$tmp/e.wav" "$tmp/g.wav" "${formaat[@]}" "$tmp/goed.wav" norm -6
cp "$tmp/goed.wav" "$uit/goed.wav"

# A low sawtooth buzz gliding down, with a slightly detuned twin for warmth; the low-pass takes
# the edge off the sawtooth.
sox_ -n -r 22050 -c 2 -b 16 -e signed-integer "$tmp/zoem.wav" \
    synth 0.5 sawtooth 170:120 sawtooth 172:121 remix 1v0.5,2v0.5 \
    lowpass 700 lowpass 700 fade q 0.01 0.5 0.12 norm -8
sox_ "$tmp/zoem.wav" "${formaat[@]}" "$uit/fout.wav"
