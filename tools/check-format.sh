#!/usr/bin/env bash
# Checks that every C++ file of src/, tests/, bench/ and fuzz/ is laid out as the
# project's .clang-format says; with --fix, lays them out so.
#
# The layout is that of clang-format 14 (Debian 12's): other versions place
# a few constructs differently, so without clang-format-14 the check is
# skipped (exit status 77, which CTest reports as skipped).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

format="$(command -v clang-format-14 || true)"
if [ -z "$format" ]; then
  echo "clang-format-14 is not installed: the layout is not checked"
  exit 77
fi
mapfile -t files < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -type f | LC_ALL=C sort)
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
  echo "Laid out ${#files[@]} files."
  exit 0
fi
if ! "$format" --dry-run --Werror "${files[@]}"; then
  echo "Some files are not laid out as .clang-format says: run 'bash tools/dev.sh format'." >&2
  exit 1
fi
echo "All ${#files[@]} files are laid out as .clang-format says."
