#!/usr/bin/env bash
# "Prüfen" in the exercise window while a screen reader listens: the exercise window's
# benchmark (the first click after opening, 25 to 1,000 cases) on a display, session bus and
# accessibility bus of its own, with the toolkit's accessibility bridge on and a listener
# registered for the events a screen reader follows (bench/zuhoerer.py), then the same without
# the listener for comparison. Builds in Release first, as bench/messen.sh does.
#
#   bench/vorleser_messen.sh [BAUVERZEICHNIS]      (default: build/bench)
#
# Further arguments for the benchmark go in BRIMLO_BENCH_ARGS (default: 5 repetitions).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
brimlo_pakete "${BRIMLO_BAU_PAKETE[@]}" "${BRIMLO_TEST_PAKETE[@]}"

dir=${1:-build/bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLO_BENCH=ON -DBRIMLO_TESTS=OFF \
    >/dev/null
cmake --build "$dir" --target brimlo_bench_aufgabenfenster

bench=$(realpath "$dir/bench/brimlo_bench_aufgabenfenster")
export BRIMLO_BENCH_ARGS=${BRIMLO_BENCH_ARGS:---benchmark_repetitions=5 --benchmark_report_aggregates_only=true}

# Runs inside the session: the listener first, and the benchmark once it has registered, as a
# screen reader is running before the program starts.
# shellcheck disable=SC2016 # expanded by the shell in the session
lauf='
    set -eu
    bereit=$(mktemp -u)
    # shellcheck disable=SC2086
    /usr/bin/python3 bench/zuhoerer.py $2 "$bereit" &
    zuhoerer=$!
    ende=$(($(date +%s) + BRIMLO_SITZUNG_FRIST))
    until [ -e "$bereit" ]; do
        kill -0 "$zuhoerer" 2>/dev/null || { echo "Der Zuhörer endete beim Start." >&2; exit 1; }
        [ "$(date +%s)" -lt "$ende" ] || { echo "Der Zuhörer meldete sich nicht." >&2; exit 1; }
        sleep 0.1
    done
    rm -f "$bereit"
    rc=0
    # shellcheck disable=SC2086
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" $BRIMLO_BENCH_ARGS || rc=$?
    kill "$zuhoerer"
    wait "$zuhoerer" || true
    exit $rc'

echo "Mit Zuhörer am Bus für Bedienungshilfen:"
tests/installation/zugang_sitzung.sh sh -c "$lauf" vorleser "$bench" ""
echo
echo "Mit Zuhörer, der jedes Objekt nach Name, Rolle und Zustand fragt:"
tests/installation/zugang_sitzung.sh sh -c "$lauf" vorleser "$bench" --fragen
echo
echo "Dasselbe Fenster (xcb) ohne Zuhörer, die Brücke an:"
# shellcheck disable=SC2086
tests/installation/zugang_sitzung.sh env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" \
    $BRIMLO_BENCH_ARGS
echo
echo "Rechner: $(nproc) Kerne, $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1); Last: $(cut -d " " -f 1-3 /proc/loadavg)"
