#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. The virtual
# X server and the input tool are for the test that plays the game in a real window; the
# formatter checks the code's layout.
set -euo pipefail
packages=(cmake make g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev
          libcurl4-openssl-dev libgtest-dev libpixman-1-dev libfreetype-dev fonts-dejavu-core
          xvfb xdotool xauth clang-format)
exec bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
