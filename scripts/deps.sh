#!/usr/bin/env bash
# Installs the Debian packages that building the game, its tests and the
# run on a virtual screen need, only those that are missing.
#   bash scripts/deps.sh        everything (build, tests, smoke test, fuzzing)
#   bash scripts/deps.sh play   only what building and playing need
#   bash scripts/deps.sh fuzz   what building the fuzz targets needs
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgtest-dev libbenchmark-dev
  nettle-dev
  fonts-dejavu-core fonts-dejavu-extra
  # The music is played from our scores at build time with FluidSynth and a
  # General MIDI soundfont, and written as Ogg Vorbis.
  libfluidsynth-dev libvorbis-dev musescore-general-soundfont-small
  # The asset tool: SVG drawings rendered with librsvg on cairo, text from the
  # DejaVu files through FreeType, PNGs written with libpng.
  librsvg2-dev libcairo2-dev libfreetype-dev libpng-dev
)
if [[ "${1:-}" != "play" ]]; then
  # The smoke test: a virtual X screen, xwd for the screenshot and
  # ImageMagick's convert to read it; xdotool taps for scripts/measure_cpu.sh.
  packages+=(xvfb x11-apps imagemagick xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
