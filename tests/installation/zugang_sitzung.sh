#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: on a display of its own, with a window
# manager that gives new windows the focus, a session bus of its own and the accessibility bus
# and registry that the session bus starts on demand. Needs no display and no session, so that
# it also runs as root in CI; what it starts ends with it (dbus-run-session ends the session
# bus, and with it the accessibility bus and its registry; the trap ends the X server).
#
#   zugang_sitzung.sh COMMAND [ARGUMENTS...]
#
# Each step waits for what the next one needs, not for a fixed time: on a busy machine any of
# them can take many seconds. BRIMLO_SITZUNG_FRIST (seconds, default 120) only ends a wait for
# something that will never come; keep it below the test's timeout.
set -euo pipefail
frist=${BRIMLO_SITZUNG_FRIST:-120}
tmp=$(mktemp -d)
xserver=
aufraeumen() {
    [ -z "$xserver" ] || { kill "$xserver" 2>/dev/null; wait "$xserver" 2>/dev/null; }
    rm -rf "$tmp"
}
trap aufraeumen EXIT
mkdir -m 700 "$tmp/laufzeit"
# Nothing of the caller's desktop: no display, buses or accessibility settings of its own.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$tmp/laufzeit" HOME="$tmp" QT_QPA_PLATFORM=xcb

# A display of its own: the server claims a number by binding its socket, which no two servers
# can hold at once, and ends at once when another holds it; it names its display only once it
# accepts clients. The numbers start far above those a desktop or a test uses (a test takes
# :59 for a display that is not there), each session at another one.
nummer=
for versuch in $(seq 0 199); do
    rm -f "$tmp/anzeige"
    mkfifo "$tmp/anzeige"
    Xvfb ":$((100 + ($$ + versuch) % 800))" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
        3>"$tmp/anzeige" >"$tmp/xvfb.log" 2>&1 &
    xserver=$!
    gelesen=0
    read -r -t "$frist" nummer <"$tmp/anzeige" || gelesen=$?
    [ -z "$nummer" ] || break
    # Past the limit read fails with more than 128; on a server that ended, with 1.
    if [ "$gelesen" -gt 128 ]; then
        echo "zugang_sitzung: Xvfb nach ${frist} s nicht bereit" >&2
        cat "$tmp/xvfb.log" >&2
        exit 1
    fi
    wait "$xserver" 2>/dev/null || true
    xserver=
done
if [ -z "$nummer" ]; then
    echo "zugang_sitzung: keine freie Anzeige" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$nummer" BRIMLO_SITZUNG_FRIST="$frist"

# The toolkit waits for the accessibility bus rather than starting it (a desktop session starts
# it), so the session bus is asked for its address first, which starts it; then the registry
# on it is called, which starts that. Each call waits as long as the start takes.
# shellcheck disable=SC2016 # expanded by the shell in the session
dbus-run-session -- sh -c '
    ms=$((BRIMLO_SITZUNG_FRIST * 1000))
    a11y=$(dbus-send --session --reply-timeout="$ms" --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress) || { echo "zugang_sitzung: kein Bus für Bedienungshilfen" >&2; exit 1; }
    a11y=$(echo $a11y)
    dbus-send --bus="$a11y" --reply-timeout="$ms" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null ||
        { echo "zugang_sitzung: keine AT-SPI-Registry" >&2; exit 1; }
    # A screen reader meets a program where its focus is; without a window manager a window
    # that appears gets none. Ready once it has announced itself on the root window.
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    ende=$(($(date +%s) + BRIMLO_SITZUNG_FRIST))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        kill -0 "$wm" 2>/dev/null || { echo "zugang_sitzung: openbox endete beim Start" >&2; exit 1; }
        [ "$(date +%s)" -lt "$ende" ] ||
            { echo "zugang_sitzung: openbox nach ${BRIMLO_SITZUNG_FRIST} s nicht bereit" >&2; exit 1; }
        sleep 0.1
    done
    rc=0
    "$@" || rc=$?
    kill "$wm" 2>/dev/null
    exit $rc' zugang_sitzung "$@"
