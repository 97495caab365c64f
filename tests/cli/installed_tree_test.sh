#!/bin/sh
# The programs installed into a scratch prefix, not the one the build was
# configured for, find the atlas installed beside them: run from another
# folder with ORVANE_ATLAS unset.
#   installed_tree_test.sh CMAKE BUILD_DIR
set -eu
cmake=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
mkdir -p "$scratch/elsewhere"
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }
cd "$scratch/elsewhere"
unset ORVANE_ATLAS

fail() { echo "installed_tree_test: $*" >&2; exit 1; }
found=$("$prefix/bin/orvane-chart" --find-place Madrid) || fail "--find-place failed"
case $found in *Madrid*Spain*) ;; *) fail "--find-place Madrid gave: $found" ;; esac
"$prefix/bin/orvane-chart" --name Ana --date 1988-03-02 --time 14:10 --zone GMT --place "Madrid, Spain" \
  >"$scratch/chart.txt" || fail "--place failed"

# The file it read is the one in the scratch prefix: spoilt, it is named.
echo "not an atlas" >"$prefix/share/orvane/atlas.sqlite"
if "$prefix/bin/orvane-chart" --find-place Madrid >/dev/null 2>"$scratch/err"; then
  fail "a spoilt atlas was read"
fi
grep -q "$prefix/share/orvane/atlas.sqlite" "$scratch/err" || fail "the error does not name the installed atlas: $(cat "$scratch/err")"
