#!/usr/bin/env bash
# Runs the real game on a virtual X screen with no sound device: after a few
# seconds the window must show a picture, then SIGTERM must close the game
# cleanly (exit code 0) with no sanitizer report on its error output.
# Leak checking is off here: the system's X, D-Bus and GL libraries keep
# allocations until exit that cannot be told apart from ours without a slow
# unwinder that deadlocks in them. The test suite checks leaks in our code.
#   bash scripts/smoke.sh path/to/velsor [screenshot.png]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

exe="${1:?usage: smoke.sh path/to/velsor [screenshot.png]}"
shot="${2:-build/smoke.png}"
wait_seconds="${SMOKE_SECONDS:-5}"
min_mean="0.02"  # mean brightness 0..1; an all-black window is 0

[[ -x "$exe" ]] || { echo "smoke: no executable at $exe" >&2; exit 1; }
mkdir -p "$(dirname "$shot")"

tmp="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill -TERM "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "smoke: FAIL: $*" >&2
  if [[ -s "$tmp/stderr" ]]; then
    echo "---- game's error output ----" >&2
    tail -n 80 "$tmp/stderr" >&2
  fi
  exit 1
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$tmp/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[[ -s "$tmp/display" ]] || fail "Xvfb did not report a display"
display=":$(tr -d '[:space:]' <"$tmp/display")"

mkdir -p "$tmp/user"
DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy VELSOR_USER_DIR="$tmp/user" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  UBSAN_OPTIONS="print_stacktrace=1" \
  "$exe" 2>"$tmp/stderr" &
game_pid=$!

sleep "$wait_seconds"
# A slow build (the sanitizers) may take longer to show its first frame: look
# again once a second for a while before calling the window black.
mean=0
for attempt in $(seq 30); do
  kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; fail "the game ended by itself before the screenshot"; }
  xwd -root -silent -display "$display" >"$tmp/screen.xwd" || fail "xwd could not take the screenshot"
  convert "xwd:$tmp/screen.xwd" "$shot" || fail "convert could not read the screenshot"
  mean="$(convert "$shot" -format '%[fx:mean]' info:)"
  if awk -v m="$mean" -v t="$min_mean" 'BEGIN { exit !(m > t) }'; then break; fi
  sleep 1
done
echo "smoke: screenshot $shot, mean brightness $mean"
awk -v m="$mean" -v t="$min_mean" 'BEGIN { exit !(m > t) }' || fail "the window is black (mean $mean)"

# A quit request, as closing the window gives.
kill -TERM "$game_pid"
rc=""
for _ in $(seq 150); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    set +e
    wait "$game_pid"
    rc=$?
    set -e
    break
  fi
  sleep 0.1
done
if [[ -z "$rc" ]]; then
  fail "the game did not close within 15 seconds of SIGTERM"
fi
game_pid=""
[[ "$rc" -eq 0 ]] || fail "exit code $rc"
if grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|UndefinedBehaviorSanitizer' "$tmp/stderr"; then
  fail "sanitizer report"
fi
echo "smoke: OK ($exe)"
