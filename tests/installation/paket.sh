#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as dpkg and lintian see it.
#   paket.sh BAUORDNER QUELLORDNER VERSION
set -uo pipefail
bau=$1 quellen=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*" >&2
    fehler=1
}

cpack -G DEB -B "$tmp" --config "$bau/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log" >&2
    echo "FEHLER: cpack" >&2
    exit 1
}
deb=$tmp/brimlo_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
    echo "FEHLER: kein $(basename "$deb"): $(ls "$tmp")" >&2
    exit 1
}

feld() { dpkg-deb -f "$deb" "$1"; }
for paar in "Package=brimlo" "Version=$version-1" "Section=education" "Priority=optional" \
    "Architecture=$(dpkg --print-architecture)" \
    "Maintainer=Brimlo-Entwickler <maintainers@users.noreply.c-seed-8e2dc060.example>"; do
    [ "$(feld "${paar%%=*}")" = "${paar#*=}" ] || falsch "${paar%%=*}: $(feld "${paar%%=*}")"
done
# The libraries come from dpkg-shlibdeps, with versions; fonts and translations are named.
abh=$(feld Depends)
for paket in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' \
    'libstdc++6 (>= ' 'fonts-dejavu-core' 'fonts-liberation2' 'qt6-translations-l10n'; do
    [[ ", $abh" == *", $paket"* ]] || falsch "Depends ohne $paket: $abh"
done
beschreibung=$(feld Description)
for wort in "register machine" "Registermaschine" "Lernprogramm"; do
    grep -qF "$wort" <<<"$beschreibung" || falsch "Description ohne „$wort“"
done

# Contents: owned by root, usual modes, exactly the installed files under /usr.
inhalt=$(dpkg-deb -c "$deb")
awk '$2 != "root/root"' <<<"$inhalt" | grep . && falsch "Dateien gehören nicht root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$inhalt" | grep . && falsch "Ordnerrechte"
awk '$1 ~ /^-/ && $1 != "-rw-r--r--" && $6 != "./usr/bin/brimlo"' <<<"$inhalt" | grep . &&
    falsch "Dateirechte"
dateien=$(awk '$1 ~ /^-/ {print $6}' <<<"$inhalt" | sort)
erwartet="./usr/bin/brimlo
./usr/share/applications/de.brimlo.Brimlo.desktop
./usr/share/doc/brimlo/changelog.Debian.gz
./usr/share/doc/brimlo/copyright
./usr/share/lintian/overrides/brimlo
./usr/share/man/de/man1/brimlo.1.gz
./usr/share/man/de/man5/brimlo-aufgabe.5.gz
./usr/share/man/de/man5/brimlo.5.gz
./usr/share/man/man1/brimlo.1.gz
./usr/share/man/man5/brimlo-aufgabe.5.gz
./usr/share/man/man5/brimlo.5.gz
./usr/share/metainfo/de.brimlo.Brimlo.metainfo.xml
./usr/share/mime/packages/de.brimlo.Brimlo.xml"
for seite in 16 22 24 32 48 64 128 256; do
    erwartet+=$'\n'"./usr/share/icons/hicolor/${seite}x${seite}/apps/de.brimlo.Brimlo.png"
done
for beispiel in "$quellen"/beispiele/*.brimlo; do
    [ -f "$beispiel" ] && erwartet+=$'\n'"./usr/share/brimlo/beispiele/$(basename "$beispiel")"
done
for aufgabe in "$quellen"/aufgaben/*.brimlo-aufgabe; do
    [ -f "$aufgabe" ] && erwartet+=$'\n'"./usr/share/brimlo/aufgaben/$(basename "$aufgabe")"
done
[ "$dateien" = "$(sort <<<"$erwartet")" ] ||
    falsch "Inhalt weicht ab:"$'\n'"$(diff <(sort <<<"$erwartet") - <<<"$dateien")"

dpkg-deb -x "$deb" "$tmp/inhalt"
[[ $(file -b "$tmp/inhalt/usr/bin/brimlo") == *", stripped"* ]] || falsch "brimlo nicht gestrippt"

# lintian: no errors, no warnings (its notes are printed for the log). The hardening tags are
# notes (I:), shown only with --display-info; --info would explain tags, not show more of them.
ausgabe=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1)
status=$?
grep -v 'running with root privileges' <<<"$ausgabe"
[ $status -eq 0 ] || falsch "lintian meldet Fehler oder Warnungen"
# Built with Debian's hardening flags: fortify, stack protector, relro, bindnow.
grep -E ' hardening-' <<<"$ausgabe" && falsch "lintian vermisst Härtung"

exit $fehler
