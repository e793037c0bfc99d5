#!/usr/bin/env bash
# Installs the game, moves the installation, and starts it from another folder: it must find its assets without the
# source or build tree, carry the licences of its fonts and sound font, and play for a while without a word of error.
# Usage: installed.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
game=$work/moved/bin/tessimar
for licence in fonts-quicksand fonts-wqy-microhei musescore-general-soundfont-small; do
    # Minimal installations leave the packages' documentation out, and the build then has none to copy.
    [[ -e /usr/share/doc/$licence/copyright ]] || continue
    [[ -s $work/moved/share/tessimar/Licences/$licence.txt ]] || { echo "no licence of $licence" >&2; exit 1; }
done

for profile in global china; do
    cd /
    status=0
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 5 "$game" --profile $profile --data-dir "$work/saves-$profile" \
        2>"$work/log" || status=$?
    [[ $status == 124 ]] || { echo "the $profile game ended by itself ($status)" >&2; cat "$work/log" >&2; exit 1; }
    [[ ! -s $work/log ]] || { echo "the $profile game complained" >&2; cat "$work/log" >&2; exit 1; }
    for save in GD GS MD; do
        [[ -s $work/saves-$profile/$save.json ]] || { echo "the $profile game wrote no $save.json" >&2; exit 1; }
    done
done
