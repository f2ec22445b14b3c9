#!/usr/bin/env bash
# Regenerates the stand-in sound effects and music into assets/sounds from
# sounds.txt and music.txt (Python with numpy to synthesise, oggenc to encode).
# Same sources, same bytes. Extra arguments go to gensound.py (--only NAME ...).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in oggenc oggdec; do
  command -v "$tool" >/dev/null || { echo "gen-sound: $tool is missing (tools/install-content-deps.sh)" >&2; exit 1; }
done
export PYTHONDONTWRITEBYTECODE=1
exec /usr/bin/python3 "$here/gensound.py" "$@"
