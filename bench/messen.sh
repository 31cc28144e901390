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

# Grading a class as whole processes of the real program: its peak memory must not grow with
# the class, since each line is written as soon as its file is graded.
printf 'Brimlo-Aufgabe 1\nTitel: Addieren\nText: x\nBefehle: isz jmp dec inc stp\nFall: R1=3 R2=2 -> R1=5\nFall: R1=0 R2=0 -> R1=0\nFall verborgen: R1=4 R2=4 -> R1=8\n' \
    >"$tmp/aufgabe.brimlo-aufgabe"
loesung='Brimlo-Programm 1\n01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n05 inc 1\n06 jmp 01\n'
echo
echo "brimlo --pruefen als ganzer Prozess (/usr/bin/time -v, Ausgabe nach /dev/null):"
for anzahl in 1 1000 100000; do
    klasse="$tmp/klasse-$anzahl"
    mkdir "$klasse"
    for ((i = 0; i < anzahl; i++)); do
        # A folder per pupil for every tenth, as learning platforms export them.
        if ((i % 10 == 0)); then
            mkdir -p "$klasse/schueler-$i"
            printf "$loesung" >"$klasse/schueler-$i/loesung.brimlo"
        else
            printf "$loesung" >"$klasse/schueler-$i.brimlo"
        fi
    done
    /usr/bin/time -v -o "$tmp/zeit" "$dir/Quellen/brimlo" --pruefen "$tmp/aufgabe.brimlo-aufgabe" \
        "$klasse" >/dev/null || true
    rss=$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$tmp/zeit")
    wand=$(sed -n 's/^\tElapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/zeit" \
        | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s * 1000 }')
    awk -v n="$anzahl" -v r="$rss" -v w="$wand" 'BEGIN {
        printf "%-46s %10.1f MiB Budget < 50 MiB  %s  (%.0f ms)\n", sprintf("Größter Speicher bei %d %s", n, n == 1 ? "Lösung" : "Lösungen"), r / 1024, r / 1024 < 50 ? "gehalten" : "ÜBERSCHRITTEN", w
    }'
    rm -rf "$klasse"
done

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
"$dir/bench/brimlo_bench_aufgabenfenster" "${args[@]}"
echo
echo "Rechner: $(nproc) Kerne, $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1)"
