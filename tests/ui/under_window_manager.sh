#!/usr/bin/env bash
# Runs the GUI tests that check window frames (named ...UnderAWindowManager) on an X server of
# their own with a window manager, Xvfb and openbox, and stops both afterwards. Without either
# program the check is skipped (exit status 77). The display is the first free one from :90, or
# TNW_TEST_X_DISPLAY.
# Usage: under_window_manager.sh TEST_GUI_PROGRAM
set -u
test_gui=$1
for program in Xvfb openbox; do
    if ! command -v "$program" >/dev/null; then
        echo "$program is not installed: window frames not checked"
        exit 77
    fi
done

scratch=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap stop EXIT

# start_x N: an X server on display N, ready for clients; false when N is taken.
start_x() {
    [ -e "/tmp/.X$1-lock" ] && return 1
    Xvfb ":$1" -screen 0 1600x1000x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            xvfb_pid=
            return 1
        fi
        [ -S "/tmp/.X11-unix/X$1" ] && return 0
        sleep 0.1
    done
    kill "$xvfb_pid"
    xvfb_pid=
    return 1
}

if [ -n "${TNW_TEST_X_DISPLAY:-}" ]; then
    display=${TNW_TEST_X_DISPLAY#:}
    start_x "$display" || { echo "cannot start Xvfb on :$display"; cat "$scratch/xvfb.log"; exit 1; }
else
    display=90
    until start_x "$display"; do
        display=$((display + 1))
        [ "$display" -lt 190 ] || { echo "no free X display from :90 to :189"; exit 1; }
    done
fi

# Nothing of the user's own settings is read or written, by the window manager or the tests.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
DISPLAY=":$display" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
# Qt's X platform loads the desktop's D-Bus library, which keeps memory that a sanitizer build's
# leak check would report as the tests' own.
printf 'leak:libdbus-1.so\n' >"$scratch/leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/leaks.supp"

DISPLAY=":$display" QT_QPA_PLATFORM=xcb timeout 240 "$test_gui" \
    --gtest_filter='*UnderAWindowManager*' 2>&1 | tee "$scratch/out"
status=${PIPESTATUS[0]}
if [ "$status" -eq 0 ] && grep -q "PASSED  \] 0 tests" "$scratch/out"; then
    echo "every check was skipped"
    exit 77
fi
exit "$status"
