#!/usr/bin/env bash
# Draws the interface, item, scene and effect pictures into assets/images.
#   generate.sh            the pictures
#   generate.sh --contact  also a contact sheet, build/gen-art-contact.png (not committed)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
args=()
for a in "$@"; do
  if [ "$a" = "--contact" ]; then
    args+=(--contact "$root/build/gen-art-contact.png")
  else
    args+=("$a")
  fi
done
exec /usr/bin/python3 -B "$here/gen_art.py" "${args[@]}"
