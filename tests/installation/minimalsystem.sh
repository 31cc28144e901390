#!/usr/bin/env bash
# The package on a minimal Debian 12 (minbase): two roots, one with only the package's Depends,
# one with fonts-dejavu-core installed by hand first; in each the .deb is installed with apt
# and the window shot under xvfb-run. The shots must not differ by a single pixel. Run by hand
# as root, with Debian's mirror reachable (a few minutes; not part of scripts/test):
#
#   tests/installation/minimalsystem.sh PAKET.deb [ORDNER]
#
# ORDNER (default: a new folder under /tmp) keeps the shots and the lists of packages.
set -euo pipefail
deb=$(realpath "$1")
ziel=${2:-$(mktemp -d /tmp/brimlo-minimal.XXXXXX)}
mkdir -p "$ziel"
[ "$(id -u)" = 0 ] || { echo "FEHLER: braucht root (chroot, mount)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || apt-get install -y -q mmdebstrap >/dev/null
command -v compare >/dev/null || apt-get install -y -q imagemagick >/dev/null

arbeit=$(mktemp -d /tmp/brimlo-wurzeln.XXXXXX)
wurzeln=()
# Ends what still runs inside a root, unmounts everything below it and deletes it only when
# findmnt shows nothing left: a mount still in place would be deleted with it.
# shellcheck disable=SC2317 # called by the trap
abbauen() {
    set +e
    local r p m
    for r in "${wurzeln[@]}"; do
        # Until none is left: a process killed still holds its mounts until it is gone.
        local ende=$((SECONDS + 120)) uebrig=1
        while [ "$uebrig" = 1 ] && [ "$SECONDS" -lt "$ende" ]; do
            uebrig=0
            for p in /proc/[0-9]*; do
                [ "$(readlink "$p/root" 2>/dev/null)" = "$r" ] || continue
                kill -9 "${p#/proc/}" 2>/dev/null
                uebrig=1
            done
            [ "$uebrig" = 0 ] || sleep 0.2
        done
        findmnt -rn -o TARGET | grep -F "$r/" | sort -r | while read -r m; do umount "$m"; done
        if findmnt -rn -o TARGET | grep -qF "$r/"; then
            echo "FEHLER: unter $r ist noch etwas eingehängt; bleibt stehen" >&2
            continue
        fi
        rm -rf --one-file-system "$r"
    done
    findmnt -rn -o TARGET | grep -qF "$arbeit/" || rm -rf --one-file-system "$arbeit"
}
trap abbauen EXIT

mmdebstrap --variant=minbase --include=xvfb,xauth bookworm "$arbeit/basis.tar" \
    http://deb.debian.org/debian >"$arbeit/mmdebstrap.log" 2>&1 ||
    { cat "$arbeit/mmdebstrap.log" >&2; exit 1; }

# wurzel NAME [PAKET...]: the root, PAKET... installed first, then the .deb; the shot.
wurzel() {
    local name=$1 r=$arbeit/$1
    shift
    wurzeln+=("$r")
    mkdir "$r"
    tar -xf "$arbeit/basis.tar" -C "$r" # with its own device nodes: no /dev from outside
    cp "$deb" "$r/tmp/brimlo.deb"
    cp /etc/resolv.conf "$r/etc/resolv.conf"
    mount -t proc proc "$r/proc"
    mount -t tmpfs tmpfs "$r/dev/shm"
    ch() {
        chroot "$r" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    }
    ch apt-get update -q >/dev/null
    [ $# -eq 0 ] || ch apt-get install -y -q --no-install-recommends "$@" >/dev/null
    ch apt-get install -y -q --no-install-recommends /tmp/brimlo.deb >/dev/null
    # shellcheck disable=SC2016 # for dpkg-query and the shell in the root
    ch dpkg-query -W -f '${Package} ${Version}\n' | sort >"$ziel/$name.pakete"
    # shellcheck disable=SC2016
    # Without a window manager the window keeps its place; Xvfb keeps its frame in a file. The
    # shot is taken once the frame differs from the empty screen and has stopped changing, which
    # on a busy machine can take long; 120 s only end the wait for a window that never comes.
    ch xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir /tmp" sh -c '
        cp /tmp/Xvfb_screen0 /tmp/leer.xwd
        brimlo 2>/tmp/brimlo.err & p=$!
        i=0
        cp /tmp/leer.xwd /tmp/bild.xwd
        until cp /tmp/Xvfb_screen0 /tmp/neu.xwd && ! cmp -s /tmp/neu.xwd /tmp/leer.xwd &&
            cmp -s /tmp/neu.xwd /tmp/bild.xwd; do
            i=$((i + 1)); [ "$i" -lt 240 ] || { echo "FEHLER: kein Fenster" >&2; break; }
            kill -0 $p || { echo "FEHLER: brimlo endete" >&2; break; }
            mv /tmp/neu.xwd /tmp/bild.xwd
            sleep 0.5
        done
        kill -TERM $p; wait $p'
    convert "xwd:$r/tmp/bild.xwd" "$ziel/$name.png"
}
wurzel nur-depends
wurzel dejavu-zuerst fonts-dejavu-core

fehler=0
diff "$ziel/nur-depends.pakete" "$ziel/dejavu-zuerst.pakete" ||
    { echo "FEHLER: verschiedene Pakete" >&2; fehler=1; }
pixel=$(compare -metric AE "$ziel/nur-depends.png" "$ziel/dejavu-zuerst.png" null: 2>&1) || true
echo "Verschiedene Pixel: $pixel (Bilder in $ziel)"
[ "$pixel" = 0 ] || fehler=1
exit $fehler
