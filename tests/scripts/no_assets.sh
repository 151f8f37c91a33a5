#!/usr/bin/env bash
# The real game started without its files: for a missing folder, a file in
# its place, an empty folder and an empty manifest it must say what is wrong
# and stop with a non-zero exit, well before any window or frame.
#   bash no_assets.sh path/to/velsor
set -uo pipefail
exe="${1:?usage: no_assets.sh path/to/velsor}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/empty" "$tmp/emptyManifest" "$tmp/user"
: >"$tmp/afile"
: >"$tmp/emptyManifest/manifest.txt"
failed=0
for root in "$tmp/missing" "$tmp/afile" "$tmp/empty" "$tmp/emptyManifest"; do
  out="$(VELSOR_ASSETS="$root" VELSOR_USER_DIR="$tmp/user" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
         timeout 20 "$exe" 2>&1 >/dev/null)"
  rc=$?
  if [[ $rc -ne 2 ]]; then
    echo "FAIL: $root: exit code $rc (want 2)"; failed=1
  elif [[ "$out" != *"cannot start"*"$root"* ]]; then
    echo "FAIL: $root: the message does not say what is wrong: $out"; failed=1
  else
    echo "ok: $root: $out" | head -1
  fi
done
exit $failed
