#!/usr/bin/env bash
# Regenerates the house: grid, waypoints, lights, map tiles and house overlays.
set -euo pipefail
exec /usr/bin/python3 "$(dirname "$0")/generate.py" "$@"
