#!/usr/bin/env bash
# Installs those of the Debian packages named on the command line that are missing.
set -euo pipefail
missing=()
for p in "$@"; do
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
