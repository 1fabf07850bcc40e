#!/usr/bin/env bash
# Makes the eight tunes in data/Geluid from their ABC sources in tools/muziek with abc2midi
# (Debian package abcmidi). The instruments, chords and tempo are in each source's header.
#
#   tools/maak_muziek.sh              make the MIDI files
#   tools/maak_muziek.sh --controleer also render each to WAV with fluidsynth (the full soundfont)
#                                     and print its length and levels with sox; fails when a
#                                     tune is shorter than 45 s or silent, or when its render
#                                     with the small soundfont of tools/maak_soundfont.py (the
#                                     one the program plays it with) differs in any byte
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bron="$root/tools/muziek"
uit="$root/data/Geluid"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
mkdir -p "$uit"

for abc in "$bron"/*.abc; do
    naam="$(basename "$abc" .abc)"
    abc2midi "$abc" -silent -o "$uit/$naam.mid" >/dev/null
done

[ "${1:-}" = "--controleer" ] || exit 0
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/tools/maak_soundfont.py" "$soundfont" "$tmp/klein.sf2" "$uit"/*.mid
fout=0
for mid in "$uit"/*.mid; do
    naam="$(basename "$mid" .mid)"
    fluidsynth -ni -q -r 44100 -F "$tmp/$naam.wav" "$soundfont" "$mid" >/dev/null 2>&1
    fluidsynth -ni -q -r 44100 -F "$tmp/$naam.klein.wav" "$tmp/klein.sf2" "$mid" >/dev/null 2>&1
    if ! cmp -s "$tmp/$naam.wav" "$tmp/$naam.klein.wav"; then
        echo "  met de kleine soundfont klinkt $naam anders" >&2
        fout=1
    fi
    # The music player plays with 24 voices: a tune that needs more would lose notes.
    fluidsynth -ni -q -r 44100 -o synth.polyphony=24 -F "$tmp/$naam.24.wav" "$tmp/klein.sf2" \
        "$mid" >/dev/null 2>&1
    if ! cmp -s "$tmp/$naam.klein.wav" "$tmp/$naam.24.wav"; then
        echo "  $naam heeft meer dan 24 stemmen tegelijk nodig" >&2
        fout=1
    fi
    lengte="$(soxi -D "$tmp/$naam.wav")"
    stat="$(sox "$tmp/$naam.wav" -n stat 2>&1)"
    piek="$(awk '/Maximum amplitude/ { print $3 }' <<<"$stat")"
    rms="$(awk '/RMS +amplitude/ { print $3 }' <<<"$stat")"
    printf '%-12s %6.1f s  piek %s  rms %s\n' "$naam" "$lengte" "$piek" "$rms"
    if awk -v l="$lengte" -v r="$rms" 'BEGIN { exit !(l < 45 || r < 0.005) }'; then
        echo "  te kort of stil: $naam" >&2
        fout=1
    fi
done
exit "$fout"
