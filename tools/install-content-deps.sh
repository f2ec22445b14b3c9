#!/usr/bin/env bash
# Installs what the content generators need (only for `make content`; the build and
# the tests use the committed content and do not need these).
set -euo pipefail
packages=(python3 python3-cairo python3-numpy python3-pil sox libsox-fmt-base vorbis-tools
          fonts-dejavu-core)
exec bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
