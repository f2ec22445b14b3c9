#!/usr/bin/env bash
# Draws the furniture and career-room upgrade pictures into assets/images and writes the
# decor footprints (".fmap") into assets/assets.
#   generate.sh            pictures and footprints
#   generate.sh --contact  also a contact sheet, build/gen-furniture-contact.png (not committed)
#   generate.sh --only X   only the files whose name contains X
#   generate.sh --check    check the table against the image table and catalogue
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
args=()
for a in "$@"; do
  if [ "$a" = "--contact" ]; then
    args+=(--contact "$root/build/gen-furniture-contact.png")
  else
    args+=("$a")
  fi
done
exec /usr/bin/python3 -B "$here/gen_furniture.py" "${args[@]+"${args[@]}"}"
