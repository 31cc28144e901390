#!/usr/bin/env bash
# The web page's speed: builds the workloads natively (Release, build/bench) and as WebAssembly
# (scripts/web, build/wasm), then runs them natively, under node and in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/pakete.sh
brimlo_pakete "${BRIMLO_BAU_PAKETE[@]}" libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLO_BENCH=ON -DBRIMLO_TESTS=OFF \
    >/dev/null
cmake --build build/bench --target brimlo_bench_web >/dev/null
BRIMLO_WEB_TESTS=OFF scripts/web </dev/null >/dev/null
node bench/web/messen.mjs build/bench/bench/brimlo_bench_web build/wasm/web/messung.js
