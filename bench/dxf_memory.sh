#!/usr/bin/env bash
# Peak memory of the DXF import for a 100 MB drawing of LINE entities and a
# closed POLYLINE of 10^6 vertices. The drawings are made here (in a
# temporary folder, not kept). Needs the benchmark build:
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALVORA_BENCH=ON
#   cmake --build build/bench --target bench_DxfRead
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$here/build/bench/bench/bench_DxfRead}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
/usr/bin/python3 "$here/bench/make_dxf.py" lines 100 "$tmp/lines.dxf"
/usr/bin/python3 "$here/bench/make_dxf.py" polyline 1000000 "$tmp/polyline.dxf"
for f in lines polyline; do
  echo "== $f"
  GALVORA_DXF_FILE="$tmp/$f.dxf" "$bench" --benchmark_filter=BM_PeakMemoryOfFile
done
