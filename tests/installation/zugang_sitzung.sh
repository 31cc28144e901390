#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on a display of its own, with a window
# manager that gives new windows the focus, a session bus of its own and the accessibility bus
# that the session bus starts on demand. Needs no
# display and no session, so that it also runs as root in CI; what it starts ends with it
# (dbus-run-session ends the session bus, and with it the accessibility bus and its registry;
# xvfb-run ends its server).
#
#   zugang_sitzung.sh COMMAND [ARGUMENTS...]
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/laufzeit"
# Nothing of the caller's desktop: no display, buses or accessibility settings of its own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$tmp/laufzeit" HOME="$tmp" QT_QPA_PLATFORM=xcb
# xvfb-run -a takes the first free display from the one given; starting from one of many
# makes it unlikely that two tests running at once reach for the same. The toolkit waits for
# the accessibility bus rather than starting it (a desktop session starts it), so the session
# bus is asked for its address first, which starts it.
xvfb-run -a -n $((100 + $$ % 800)) -s "-nolisten tcp -screen 0 1280x1024x24" \
    dbus-run-session -- sh -c '
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null || exit 1
    # A screen reader meets a program where its focus is; without a window manager a window
    # that appears gets none. Ready once it has announced itself on the root window.
    openbox --sm-disable >/dev/null 2>&1 &
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        i=$((i + 1)); [ "$i" -lt 100 ] || { echo "zugang_sitzung: openbox startet nicht" >&2; exit 1; }
        sleep 0.1
    done
    "$@"; rc=$?
    kill $! 2>/dev/null
    exit $rc' zugang_sitzung "$@"
