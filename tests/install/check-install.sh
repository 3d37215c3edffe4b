#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop files with their validators and
# runs the installed game headless from an unrelated folder, with no hint of where its data is.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
for f in bin/strikebar share/strikebar/sprites.json share/strikebar/scenes/match.json \
         share/applications/strikebar.desktop share/metainfo/com.strikebar.game.metainfo.xml \
         share/icons/hicolor/scalable/apps/strikebar.svg; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 64 128 192 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/strikebar.png
  [ -s "$png" ] || fail "missing the ${size} px icon"
  # The PNG header's width and height fields.
  dims=$(od -An --endian=big -tu4 -j16 -N8 "$png" | tr -s ' ')
  [ "$dims" = " $size $size" ] || fail "${size} px icon has header size$dims"
done

desktop-file-validate "$prefix/share/applications/strikebar.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/com.strikebar.game.metainfo.xml"

# The data is found from the binary's own location: no environment, no source tree nearby.
cd "$elsewhere"
out=$(env -u STRIKEBAR_ASSETS XDG_DATA_DIRS=/nonexistent HOME="$elsewhere" \
      "$prefix/bin/strikebar" --headless --scene 1 --autoplay --seed 3 --frames 60 --summary json \
      --data-dir "$elsewhere/data" --verbose 2>"$elsewhere/err")
echo "$out"
grep -q '"frames":60' <<<"$out" && grep -q '"scene":1' <<<"$out" || fail "unexpected summary: $out"
grep -qxF "game data from $prefix/share/strikebar" "$elsewhere/err" \
  || fail "the data was not taken from the prefix: $(grep 'game data' "$elsewhere/err")"

# A copy of the binary away from its prefix finds the data through XDG_DATA_DIRS.
mkdir -p "$elsewhere/loose"
cp "$prefix/bin/strikebar" "$elsewhere/loose/"
env -u STRIKEBAR_ASSETS XDG_DATA_DIRS="/nonexistent:$prefix/share" HOME="$elsewhere" \
  "$elsewhere/loose/strikebar" --headless --frames 5 --data-dir "$elsewhere/data" --verbose 2>"$elsewhere/err2" >/dev/null
grep -qxF "game data from $prefix/share/strikebar" "$elsewhere/err2" \
  || fail "XDG_DATA_DIRS was not searched: $(grep 'game data' "$elsewhere/err2")"
