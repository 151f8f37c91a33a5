#!/usr/bin/env bash
# Lays the whole art out on a few pages: every sprite's frames (small ones at
# twice their size, as the game draws them) and every background, by the
# manifest's sections, on a checked ground that shows what is transparent.
#   bash scripts/contact_sheet.sh [build-dir]    pages in BUILD/contact/
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build}"
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j6 --target velsor_assets velsor_contact_sheet
"$build/tools/assetgen/velsor_contact_sheet" \
  --manifest assets/manifest.txt --list assets/strips.txt --list assets/art/style/sheet.txt \
  --root "$build/assets" --out "$build/contact" --fonts /usr/share/fonts/truetype/dejavu
