#!/usr/bin/env bash
# Plays one script twice with one seed, each time in a folder of its own, and compares every picture it took.
# Usage: same-twice.sh PLAYTEST SCRIPT
set -euo pipefail
playtest=$(realpath "$1")
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    mkdir "$work/$run"
    (cd "$work/$run" && "$playtest" --seed 7 --user-dir "$work/$run/save" "$script")
done
pictures=("$work"/first/*.png)
[[ -e ${pictures[0]} ]] || { echo "the script took no picture" >&2; exit 1; }
status=0
for picture in "${pictures[@]}"; do
    name=$(basename "$picture")
    cmp -s "$picture" "$work/second/$name" || { echo "$name differs between two runs with one seed" >&2; status=1; }
done
exit $status
