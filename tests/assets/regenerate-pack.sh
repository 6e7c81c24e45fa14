#!/bin/sh
# Regenerates the content pack into a scratch folder and compares it with the committed one:
# the generator's output must be what is checked in, byte for byte.
# Usage: regenerate-pack.sh <contentgen> <repository root>
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$scratch" > /dev/null
diff -r "$scratch/assets" "$2/assets"
cmp "$scratch/VERSION" "$2/VERSION"
# Handed assets/ itself, the generator refuses instead of nesting a second pack inside it.
mkdir "$scratch/assets-only" && mkdir "$scratch/assets-only/assets"
if "$1" "$scratch/assets-only/assets" data > /dev/null 2>&1; then
    echo "contentgen wrote a pack into an assets folder" >&2
    exit 1
fi
