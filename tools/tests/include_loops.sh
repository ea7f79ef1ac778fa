#!/usr/bin/env bash
# include_loops.sh FOLDER — the units of FOLDER (a .cpp and its .h counting as one) include one
# another without a loop: each unit is built on those it includes alone. On a loop it names
# the units in it and fails.
set -euo pipefail
folder=${1:-}
[ -d "$folder" ] || { echo "usage: include_loops.sh FOLDER" >&2; exit 2; }
top=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(cd "$folder" && pwd)
prefix=${folder#"$top"/}

shopt -s nullglob
edges=$(
  for file in "$folder"/*.cpp "$folder"/*.h; do
    unit=$(basename "${file%.*}")
    echo "$unit $unit"
    sed -n "s|^#include \"$prefix/\([A-Za-z0-9_]*\)\.h\".*|\1|p" "$file" | while read -r used; do
      [ "$used" = "$unit" ] || echo "$unit $used"
    done
  done
)
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "include_loops.sh: units of $prefix that include one another in a loop:" \
    $(grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: //' | sort -u)
  exit 1
fi
echo "include_loops.sh: $(cut -d' ' -f1 <<<"$edges" | sort -u | wc -l) units of $prefix, no loop"
