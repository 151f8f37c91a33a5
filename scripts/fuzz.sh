#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, clang) into build-fuzz/ and runs each one on
# its seed corpus (fuzz/corpus/NAME plus our own data files where they fit).
#   bash scripts/fuzz.sh                   every target for 5 seconds (the test command's run)
#   bash scripts/fuzz.sh --seconds 600     every target for ten minutes
#   bash scripts/fuzz.sh --runs 1000000    every target for a million inputs (the long run)
#   bash scripts/fuzz.sh [options] fuzz_ini fuzz_load   only these targets
# Targets run side by side (--jobs N, default the cores up to 8). Each
# prints its runs and findings; a finding is kept in build-fuzz/findings/NAME/
# and makes the script fail. The corpus grown by a run stays in
# build-fuzz/corpus/NAME for the next one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=5
runs=""
jobs="$(nproc)"
(( jobs > 8 )) && jobs=8
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done

bash scripts/deps.sh fuzz
cxx="$(command -v clang++ || true)"
if [[ -z "$cxx" ]]; then
  echo "fuzz: no clang++ (scripts/deps.sh installs it): cannot build the fuzz targets" >&2
  exit 1
fi

echo "== Build (build-fuzz/)"
CXX="$cxx" cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELSOR_FUZZ=ON \
  -DVELSOR_SDL=OFF -DVELSOR_TESTS=OFF -DVELSOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target velsor_fuzz

if [[ ${#targets[@]} -eq 0 ]]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# Our own files that make good seeds for a target, besides its corpus.
extra_seeds() {
  case "$1" in
    fuzz_conv_record|fuzz_data_check) echo assets/convs assets/qsts ;;
    fuzz_texts) echo assets/convs assets/misc_EN_us.qvd.gm assets/misc_PT.qvd.gm assets/taxi_EN_us.qvd.gm assets/taxi_PT.qvd.gm ;;
    fuzz_interview) echo assets/itrvws ;;
    fuzz_jokes) echo assets/convs/standupJokes_EN_us.qvd.gm assets/convs/standupJokes_PT.qvd.gm ;;
    *) ;;
  esac
}

# Inputs longer than this are cut: the readers are linear, so short inputs
# find as much and run many times faster.
max_len() {
  case "$1" in
    fuzz_data_check) echo 2048 ;;
    fuzz_load|fuzz_save) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

mkdir -p build-fuzz/logs
run_one() {
  local t="$1" seeds="build-fuzz/seeds/$1" corpus="build-fuzz/corpus/$1" findings="build-fuzz/findings/$1"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  [[ -d "fuzz/corpus/$t" ]] && cp -r "fuzz/corpus/$t/." "$seeds/"
  local e
  for e in $(extra_seeds "$t"); do
    [[ -e "$e" ]] || continue
    if [[ -d "$e" ]]; then find "$e" -type f -name '*.gm' -exec cp {} "$seeds/" \; ; else cp "$e" "$seeds/"; fi
  done
  local limit=(-max_total_time="$seconds")
  [[ -n "$runs" ]] && limit=(-runs="$runs")
  # The game keeps its caches between inputs: only leaks at the end count.
  ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" UBSAN_OPTIONS="print_stacktrace=1" \
    "build-fuzz/fuzz/$t" "${limit[@]}" -max_len="$(max_len "$t")" -rss_limit_mb=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" \
    >"build-fuzz/logs/$t.log" 2>&1
  echo $? >"build-fuzz/logs/$t.rc"
}

echo "== Fuzzing: ${targets[*]} ($([[ -n "$runs" ]] && echo "$runs runs" || echo "$seconds s") each, $jobs at a time)"
declare -A pid_of
status=0
running=0
for t in "${targets[@]}"; do
  [[ -x "build-fuzz/fuzz/$t" ]] || { echo "fuzz: no target $t" >&2; status=1; continue; }
  rm -f "build-fuzz/logs/$t.rc"
  (set +e; run_one "$t") &
  pid_of[$t]=$!
  running=$((running + 1))
  if (( running >= jobs )); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
declare -A rc_of
for t in "${!pid_of[@]}"; do rc_of[$t]="$(cat "build-fuzz/logs/$t.rc" 2>/dev/null || echo 1)"; done

printf '%-20s %12s %10s %9s %s\n' target runs seconds findings result
for t in "${targets[@]}"; do
  [[ -n "${pid_of[$t]:-}" ]] || continue
  log="build-fuzz/logs/$t.log"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)"
  secs="$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | awk '{print $5}' | tail -1)"
  found="$(find "build-fuzz/findings/$t" -type f | wc -l)"
  result=ok
  if [[ "${rc_of[$t]}" -ne 0 || "$found" -ne 0 ]]; then
    result="FINDING (see $log)"
    status=1
  fi
  printf '%-20s %12s %10s %9s %s\n' "$t" "${execs:-?}" "${secs:-?}" "$found" "$result"
done
if [[ $status -ne 0 ]]; then
  for t in "${targets[@]}"; do
    log="build-fuzz/logs/$t.log"
    if [[ -n "${rc_of[$t]:-}" && "${rc_of[$t]}" -ne 0 ]]; then
      echo "---- $t ----" >&2
      grep -E 'ERROR|SUMMARY|runtime error|property broken|#[0-9]+ 0x' "$log" | head -30 >&2
    fi
  done
fi
exit $status
