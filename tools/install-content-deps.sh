#!/usr/bin/env bash
# Installs what the content generators need (only for `make content`; the build and
# the tests use the committed content and do not need these).
set -euo pipefail
packages=(python3 python3-cairo python3-numpy python3-pil sox libsox-fmt-base vorbis-tools
          fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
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
