#!/bin/sh
# Run in a pack copy: break-file.sh FILE KIND SCREEN replaces FILE with an empty, truncated (its
# first half) or ill-typed copy (well-formed, of the wrong shape), keeps that copy as walk.orig and
# writes "FILE SCREEN" to walk.txt for walk.hxs.
set -e
file=$1
case $2 in
empty) : >"$file" ;;
truncated)
    size=$(wc -c <"$file")
    head -c $((size / 2)) "$file" >walk.tmp
    mv walk.tmp "$file"
    ;;
illtyped)
    case $file in
    *.json | *.jsonc)
        # An object where a list stood and a list where an object stood, with values of the wrong types.
        if [ "$(head -c 1 "$file")" = "[" ]; then
            echo '{"name": 7, "songs": "none", "weeks": 3}' >"$file"
        else
            echo '[7, "weeks", {"songs": 3, "like": [], "animation": 1, "notes": "none"}]' >"$file"
        fi
        ;;
    *.xml) echo '<TextureAtlas imagePath="7"><SubTexture name="idle0000" x="left" y="" width="-3"/></TextureAtlas>' >"$file" ;;
    *.hscript) echo 'function create() { var n = 1; n.play("idle"); } function beatHit(b) { b(); }' >"$file" ;;
    *.txt) printf ':dad:\377\376 no fields here\n~~\n' >"$file" ;;
    # An image or a sound that is another kind of file.
    *) echo '{"this": "is not an image or a sound"}' >"$file" ;;
    esac
    ;;
*)
    echo "break-file.sh: no breakage $2" >&2
    exit 1
    ;;
esac
cp "$file" walk.orig
echo "$file $3" >walk.txt
