#!/usr/bin/env bash
# Builds everything and runs every test: the test suite in a normal build
# and again with the sanitizers, a short run of every fuzz target, then the
# real game on a virtual screen.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
jobs="$(nproc)"

echo "== Build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELSOR_SDL=ON -DVELSOR_TESTS=ON -DVELSOR_BENCH=ON
cmake --build build -j"$jobs"
echo "== Tests (build/)"
(cd build && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== Build with sanitizers (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELSOR_SANITIZE=ON -DVELSOR_SDL=ON -DVELSOR_TESTS=ON -DVELSOR_BENCH=OFF
cmake --build build-asan -j"$jobs"
echo "== Tests (build-asan/)"
(cd build-asan && ctest --output-on-failure --no-tests=error -j"$jobs")

echo "== Fuzz targets (a short run of each)"
bash scripts/fuzz.sh --seconds "${FUZZ_SECONDS:-4}"

echo "== Smoke test of the game"
bash scripts/smoke.sh build/game/velsor build/smoke.png
echo "== Smoke test of the game with sanitizers"
bash scripts/smoke.sh build-asan/game/velsor build-asan/smoke.png

echo "All tests passed."
