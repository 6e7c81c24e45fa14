#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Only what is missing is installed, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev
  libopenal-dev libvorbis-dev libpugixml-dev libpcre2-dev rapidjson-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils zenity xdg-utils
  fonts-dejavu-core sox lua5.4 haxe
  libcairo2-dev fonts-freefont-ttf
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
