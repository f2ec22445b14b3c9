#!/usr/bin/env bash
# Writes the villager and pet pictures (assets/images), the animation data
# (assets/assets/anims.dat, animpts.dat, petanimpts.dat) and anim-names.txt, then
# reads them back and checks them.
#   generate.sh            everything
#   generate.sh --check    only the check
#   generate.sh --contact [FILE]   a contact sheet (default build/people-contact.png)
# PEOPLE_JOBS sets the number of worker processes (6).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
exec /usr/bin/python3 -m gen.main "$@"
