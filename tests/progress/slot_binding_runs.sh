#!/bin/sh
# Runs the start-up slot binding in separate processes over one save folder.
run=$1
XDG_DATA_HOME=$(mktemp -d) || exit 1
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
failed=0
expect() {
    got=$("$run" "$1" ${2:+"$2"})
    if [ "$got" != "$3" ]; then
        echo "slot_binding_run $1 $2: expected \"$3\", got \"$got\""
        failed=1
    fi
}
expect start "" "save0 none" # nothing recorded: slot 0, and 0 is stored
expect show "" "0"
expect start "" "save0 7"    # the next run finds the same slot and what the last one saved
expect prefer 4 ""
expect start "" "save4 none"
expect start "" "save4 7"
expect prefer 2.7 ""         # a fraction is cut toward zero
expect start "" "save2 none"
expect prefer true ""
expect start "" "save1 none"
expect prefer '"five"' ""    # anything but a number or a flag is slot 0
expect start "" "save0 7"
exit $failed
