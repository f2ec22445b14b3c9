#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. The virtual
# X server and the input tool are for the test that plays the game in a real window.
set -euo pipefail
packages=(cmake make g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
          libcurl4-openssl-dev libgtest-dev libpixman-1-dev libfreetype-dev fonts-dejavu-core
          xvfb xdotool xauth)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# Root installs directly; anyone else through sudo, which may ask for a password
# only when there is a terminal to ask on.
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif [ -t 0 ]; then
  sudo=(sudo)
else
  sudo=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
