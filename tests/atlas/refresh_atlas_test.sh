#!/bin/sh
# tools/refresh-atlas.js on a small cities500 fixture (four Vietnamese places
# and one historical one): a region table renumbered after the places'
# snapshot is refused, naming each fault, and of two tables the one that
# agrees with the places is taken.
#   refresh_atlas_test.sh SOURCE_DIR
set -eu
top=$1
command -v node >/dev/null || { echo "refresh_atlas_test: node is not installed; skipped"; exit 77; }
fixture=$top/tests/atlas/refresh_fixture
script=$top/tools/refresh-atlas.js
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "refresh_atlas_test: $*" >&2; exit 1; }

if node "$script" "$fixture/cities500.txt" "$out" "$fixture/regions_renumbered.json" >"$out/log" 2>&1; then
  fail "a renumbered region table was accepted"
fi
for fault in 'region VN.20 has no name (1 places, as Ho Chi Minh City)' \
  'Hanoi, seat of a region, lies in VN.44 "Quang Tri" but region VN.64 is called "Hanoi"' \
  'Huế, seat of a region, lies in VN.26 "Dak Lak" but region VN.90 is called "Hue City"'; do
  grep -qF "$fault" "$out/log" || fail "missing \"$fault\" in: $(cat "$out/log")"
done
[ ! -e "$out/places.tsv" ] && [ ! -e "$out/regions.tsv" ] || fail "a refused table still wrote files"

node "$script" "$fixture/cities500.txt" "$out" "$fixture/regions_renumbered.json" \
  "$fixture/regions_matching.json" >"$out/log" 2>&1 || fail "the matching table was refused: $(cat "$out/log")"
grep -qF "region names from $fixture/regions_matching.json" "$out/log" || fail "$(cat "$out/log")"
printf 'VN.20\tHo Chi Minh\nVN.26\tThừa Thiên Huế Province\nVN.44\tHanoi\n' | cmp -s - "$out/regions.tsv" ||
  fail "regions.tsv: $(cat "$out/regions.tsv")"
# The historical place is left out; the others keep their region codes.
[ "$(cut -f1,7 "$out/places.tsv" | tr '\t\n' ':;')" = "Hanoi:44;Ho Chi Minh City:20;Huế:26;Sơn Tây:44;" ] ||
  fail "places.tsv: $(cat "$out/places.tsv")"
