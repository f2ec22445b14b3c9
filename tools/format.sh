#!/usr/bin/env bash
# Puts every C++ file of the project in the project's format (.clang-format), or with
# --check names each file that is not in it and fails. The Python generators in
# tools/gen-* keep their own style.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: run tools/install-deps.sh" >&2; exit 2; }
mapfile -d '' files < <(find . \( -path ./build -o -path ./.git -o -path './tools/gen-*' \) -prune -o \
                             -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = "--check" ]; then
    bad=$(printf '%s\0' "${files[@]}" | xargs -0 -r -P "$(nproc)" -n 1 sh -c \
              'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "  ${1#./}"' _ | sort)
    if [ -n "$bad" ]; then
        echo "Not in the project's format (make format mends them):" >&2
        echo "$bad" >&2
        exit 1
    fi
    echo "Every C++ file is in the project's format (${#files[@]} files)."
else
    printf '%s\0' "${files[@]}" | xargs -0 -r -P "$(nproc)" -n 16 clang-format -i
fi
