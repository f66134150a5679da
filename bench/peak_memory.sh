#!/usr/bin/env bash
# Peak resident memory of tnwrun reading and running one adder on two real double Constants of
# ROWS x COLS (default 2000 x 2000), against the size of one such matrix.
#   bench/peak_memory.sh BUILD_DIR [ROWS [COLS]]
set -euo pipefail
build=${1:?usage: bench/peak_memory.sh BUILD_DIR [ROWS [COLS]]}
rows=${2:-2000}
cols=${3:-$rows}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
design=$("$build/bench/tnw_make_design" "$dir" adder "$rows" "$cols")
# GNU time reports the largest resident set in KiB.
peak=$( { /usr/bin/time -f '%M' "$build/tools/tnwrun" "$design" >/dev/null; } 2>&1 | tail -1)
matrix=$((rows * cols * 8))
awk -v peak="$peak" -v matrix="$matrix" -v r="$rows" -v c="$cols" 'BEGIN {
    printf "peak resident %.1f MB, one %dx%d real double matrix %.1f MB: %.2fx\n",
        peak * 1024 / 1e6, r, c, matrix / 1e6, peak * 1024 / matrix }'
