#!/usr/bin/env bash
# Measures how much CPU the game takes while nothing happens, against the
# least an SDL2 program can do: scripts/minimal_sdl.cpp, built beside the game,
# showing one texture at 30 frames a second with the renderer the game asks
# for. Both run on the same virtual X screen (software OpenGL, as the smoke
# test runs), one after the other, for the same number of seconds each:
#   1. the minimal program;
#   2. the game at its title, idle;
#   3. the game in the bedroom after a new game, idle (reached by taps).
# It prints each one's CPU time as a share of one core, the game's against the
# minimal program's, and the X server's share beside it; screenshots of the
# two game screens go to build/measure/.
#   bash scripts/measure_cpu.sh [path/to/velsor] [seconds]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

exe="${1:-build/game/velsor}"
seconds="${2:-30}"
out="build/measure"
minimal="build/minimal_sdl"
[[ -x "$exe" ]] || { echo "measure: no executable at $exe (build first)" >&2; exit 1; }
for tool in Xvfb xdotool xwd convert pkg-config; do
  command -v "$tool" >/dev/null || { echo "measure: $tool is missing (bash scripts/deps.sh)" >&2; exit 1; }
done
mkdir -p "$out"
c++ -O2 -std=c++17 scripts/minimal_sdl.cpp $(pkg-config --cflags --libs sdl2) -o "$minimal"

tmp="$(mktemp -d)"
xvfb_pid=""
run_pid=""
cleanup() {
  if [[ -n "$run_pid" ]] && kill -0 "$run_pid" 2>/dev/null; then kill -KILL "$run_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill -TERM "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$tmp/display" ]] && break
  sleep 0.1
done
[[ -s "$tmp/display" ]] || { echo "measure: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

ticks_per_second="$(getconf CLK_TCK)"
# User and system CPU ticks of a process so far (fields 14 and 15 of its stat,
# counted after the command name, which may hold spaces).
ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Per cent of one core that a process used over the next $seconds seconds.
share() {
  local pid="$1" a b xa xb
  a="$(ticks "$pid")"
  xa="$(ticks "$xvfb_pid")"
  sleep "$seconds"
  b="$(ticks "$pid")"
  xb="$(ticks "$xvfb_pid")"
  awk -v d="$((b - a))" -v x="$((xb - xa))" -v t="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.1f %.1f\n", 100 * d / t / s, 100 * x / t / s }'
}
shot() { xwd -root -silent | convert xwd:- "$out/$1.png"; }
tap() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

echo "== minimal SDL2 program, $seconds s"
"$minimal" &
run_pid=$!
sleep 3
read -r minimal_cpu minimal_x < <(share "$run_pid")
kill -TERM "$run_pid"; wait "$run_pid" || true; run_pid=""

echo "== the game at its title, $seconds s"
mkdir -p "$tmp/user"
VELSOR_USER_DIR="$tmp/user" "$exe" 2>"$tmp/game.log" &
run_pid=$!
sleep 14  # the splash, the curtains and the title
shot title
read -r title_cpu title_x < <(share "$run_pid")

echo "== the game idle in the bedroom, $seconds s"
# Window pixels of a 1280x720 window: room y * 1.875, the view's centre at 640.
tap 640 600   # the title: the main menu comes
sleep 2
tap 640 240   # New game
sleep 2
tap 640 352   # the middle slot
sleep 16      # the curtains open and the bedroom settles
shot bedroom
read -r room_cpu room_x < <(share "$run_pid")
kill -TERM "$run_pid"; wait "$run_pid" || true; run_pid=""

printf '\n%-30s %8s %10s %10s\n' "what (${seconds} s each)" "CPU %" "x minimal" "X server %"
printf '%-30s %8s %10s %10s\n' "minimal SDL2 program" "$minimal_cpu" "1.00" "$minimal_x"
for row in "game, idle title:$title_cpu:$title_x" "game, idle bedroom:$room_cpu:$room_x"; do
  IFS=: read -r what cpu x <<<"$row"
  ratio="$(awk -v a="$cpu" -v b="$minimal_cpu" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
  printf '%-30s %8s %10s %10s\n' "$what" "$cpu" "$ratio" "$x"
done
echo "screenshots: $out/title.png $out/bedroom.png"
