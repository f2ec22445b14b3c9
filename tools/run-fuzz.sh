#!/usr/bin/env bash
# Runs every loader's fuzz target (tests/fuzz, built by `make fuzz`) for a short while
# under libFuzzer. Each keeps a corpus of its own in the build folder, seeded from the
# game's own files and the damaged reproducers; a crash stops the run and leaves its
# input in <build>/artifacts.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
assets="$source_dir/assets/assets"
damaged="$source_dir/tests/data/damaged"
seeds="$source_dir/tests/fuzz/seeds"
mkdir -p "$build/artifacts"

# seed <target> <file>...: copies files into the target's corpus once.
seed() {
  local corpus="$build/corpus/$1"
  shift
  mkdir -p "$corpus"
  for f in "$@"; do
    [ -f "$f" ] && cp -n "$f" "$corpus/" 2>/dev/null || true
  done
}

seed fuzz_cmap "$assets/cmap.dat"
seed fuzz_fmap "$assets"/*.fmap "$damaged/r3-fmap-originx.fmap"
seed fuzz_lsmap "$assets/lsmap.dat"
seed fuzz_wpts "$assets/wpts.dat"
seed fuzz_anims "$assets/anims.dat"
seed fuzz_animpts "$assets/animpts.dat"
seed fuzz_petanimpts "$assets/petanimpts.dat"
seed fuzz_smxml "$seeds"/smxml/*
seed fuzz_qevini "$seeds"/qevini/*
seed fuzz_json "$seeds"/json/*
seed fuzz_container "$damaged"/*.qev
seed fuzz_family "$damaged/r5-oldestage.payload"
# The shortest of the game's own effects, both kinds, and the damaged ones.
seed fuzz_sound "$source_dir"/assets/sounds/{kiss,drip,Child7}.wav "$source_dir"/assets/sounds/Child{1,2}.ogg \
  "$damaged"/sounds/*
# The other reproducers' payloads, headers cut off.
mkdir -p "$build/corpus/fuzz_family"
for f in "$damaged"/*.qev; do
  out="$build/corpus/fuzz_family/$(basename "$f" .qev).payload"
  [ -f "$out" ] || tail -c +25 "$f" > "$out"
done

# Inputs larger than a loader's file gain nothing; the string table's search grows with
# the input, so its inputs stay short.
max_len() {
  case "$1" in
    fuzz_family) echo 154392 ;;
    fuzz_container) echo 154500 ;;
    fuzz_cmap) echo 262200 ;;
    fuzz_animpts) echo 208800 ;;
    fuzz_smxml | fuzz_qevini | fuzz_json) echo 4096 ;;
    fuzz_sound) echo 65536 ;;
    *) echo 40000 ;;
  esac
}

status=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  echo "== $name (${seconds}s)"
  if ! "$target" "$build/corpus/$name" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
      -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      >"$build/$name.log" 2>&1; then
    echo "   FAILED: see $build/$name.log and $build/artifacts/"
    tail -n 30 "$build/$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$name.log" | tr '\n' ' '
    echo
  fi
done
exit $status
