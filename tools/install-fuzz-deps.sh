#!/usr/bin/env bash
# What `make fuzz` needs besides the build's own packages: clang and its libFuzzer runtime.
set -euo pipefail
bash "$(dirname "$0")/install-deps.sh"
exec bash "$(dirname "$0")/install-missing.sh" clang libclang-rt-dev
