#!/usr/bin/env bash
# Runs every test headless, with HOME and the documents folder in a scratch folder.
set -euo pipefail
build=${1:-build/test}
jobs=${2:-4}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leaks are checked in every test and in the games the tests start; the suppressions
# name third-party libraries only.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$source_dir/tools/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$jobs" </dev/null
