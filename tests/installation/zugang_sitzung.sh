#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on a display of its own, with a session
# bus of its own and the accessibility bus that the session bus starts on demand. Needs no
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
    exec "$@"' zugang_sitzung "$@"
