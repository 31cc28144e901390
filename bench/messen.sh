#!/usr/bin/env bash
# Measures Brimlo's speed and memory: the start-up as whole processes (the median of N starts
# of brimlo_startmessung under /usr/bin/time -v: time to the first frame, wall time, peak
# resident memory), then the benchmarks. Builds in Release first.
#
#   bench/messen.sh [BAUVERZEICHNIS [N]]      (default: build/bench, 11 starts)
#
# Further arguments for the benchmarks go in BRIMLO_BENCH_ARGS, for example
#   BRIMLO_BENCH_ARGS="--benchmark_repetitions=1" bench/messen.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
brimlo_pakete "${BRIMLO_BAU_PAKETE[@]}" libbenchmark-dev time

dir=${1:-build/bench}
n=${2:-11}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLO_BENCH=ON -DBRIMLO_TESTS=OFF \
    >/dev/null
cmake --build "$dir"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/laufzeit"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/laufzeit"

median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

echo "Start-up, $n Starts (offscreen):"
for i in $(seq "$n"); do
    BRIMLO_STARTZEIT_NS=$(date +%s%N) /usr/bin/time -v -o "$tmp/zeit" \
        "$dir/bench/brimlo_startmessung" >"$tmp/aus"
    sed -n 's/^ab Prozessstart: \(.*\) ms$/\1/p' "$tmp/aus" >>"$tmp/bild"
    # m:ss.cc, converted to milliseconds
    sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/zeit" \
        | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s * 1000 }' >>"$tmp/wand"
    sed -n 's/^\tMaximum resident set size (kbytes): //p' "$tmp/zeit" >>"$tmp/rss"
done
bild=$(median <"$tmp/bild")
wand=$(median <"$tmp/wand")
rss=$(median <"$tmp/rss")
awk -v b="$bild" -v w="$wand" -v r="$rss" 'BEGIN {
    printf "%-46s %10.1f ms  Budget < 150 ms  %s\n", "Prozessstart bis erstes Bild (Median)", b, b < 150 ? "gehalten" : "ÜBERSCHRITTEN"
    printf "%-46s %10.1f ms  (/usr/bin/time, auf 10 ms genau, bis Prozessende)\n", "Wandzeit des ganzen Prozesses (Median)", w
    printf "%-46s %10.1f MB  Budget < 50 MB   %s\n", "Größter Speicher (max. RSS, Median)", r / 1024, r / 1024 < 50 ? "gehalten" : "ÜBERSCHRITTEN"
}'

# Five repetitions each; the closing lines of each benchmark use their medians.
args=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
# shellcheck disable=SC2206
[ -n "${BRIMLO_BENCH_ARGS:-}" ] && args=($BRIMLO_BENCH_ARGS)
echo
"$dir/bench/brimlo_bench_maschine" "${args[@]}"
echo
"$dir/bench/brimlo_bench_fenster" "${args[@]}"
echo
"$dir/bench/brimlo_bench_unterricht" "${args[@]}"
echo
"$dir/bench/brimlo_bench_pruefen" "${args[@]}"
echo
echo "Rechner: $(nproc) Kerne, $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1)"
