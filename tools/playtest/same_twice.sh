#!/usr/bin/env bash
# Plays stages twice with one seed, in processes whose memory lies differently. Usage: same_twice.sh PLAYTEST
set -euo pipefail
playtest=$1

# Whether the battle is won is another test's business.
play() { "$playtest" stage "$@" | grep seconds || true; }

for stage in "1 3" "2 1" "3 4"; do
    first=$(play $stage --seed 7)
    second=$(MALLOC_PERTURB_=165 GLIBC_TUNABLES=glibc.malloc.tcache_count=0 play $stage --seed 7)
    printf '%s\n%s\n' "$first" "$second"
    [ -n "$first" ]
    [ "$first" = "$second" ]
done
