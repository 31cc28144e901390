#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from it, with the
# desktops' own validators.   installation.sh BAUORDNER QUELLORDNER VERSION
set -uo pipefail
bau=$1 quellen=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
p=$tmp/prefix
fehler=0
falsch() {
    echo "FEHLER: $*" >&2
    fehler=1
}

cmake --install "$bau" --prefix "$p" >/dev/null || {
    echo "FEHLER: cmake --install" >&2
    exit 1
}

desktop=$p/share/applications/de.brimlo.Brimlo.desktop
metainfo=$p/share/metainfo/de.brimlo.Brimlo.metainfo.xml
mime=$p/share/mime/packages/de.brimlo.Brimlo.xml
man=$p/share/man/man1/brimlo.1.gz
for datei in "$desktop" "$metainfo" "$mime" "$man" "$p/share/doc/brimlo/copyright" \
    "$p/share/doc/brimlo/changelog.Debian.gz"; do
    [ -f "$datei" ] || falsch "nicht installiert: ${datei#"$p"/}"
done
[ -x "$p/bin/brimlo" ] || falsch "nicht installiert: bin/brimlo"

# The menu entry: valid, and everything it names is installed.
ausgabe=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$ausgabe" ] ||
    falsch "desktop-file-validate: $ausgabe"
feld() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$p/bin/$(feld Exec | cut -d' ' -f1)" ] || falsch "Exec nennt kein installiertes Programm"
for typ in $(feld MimeType | tr ';' ' '); do
    grep -q "<mime-type type=\"$typ\">" "$mime" || falsch "MimeType $typ ist nirgends definiert"
done

# The metainfo, alone and together with the installed tree (desktop file, icons).
for pruefung in "validate --no-net $metainfo" "validate-tree --no-net $p"; do
    # shellcheck disable=SC2086
    ausgabe=$(appstreamcli $pruefung 2>&1) || falsch "appstreamcli $pruefung: $ausgabe"
    if grep -qE '^[EW]: ' <<<"$ausgabe"; then falsch "appstreamcli $pruefung: $ausgabe"; fi
done
grep -q "<release version=\"$version\" date=" "$metainfo" ||
    falsch "metainfo nennt die Version $version nicht"

# Icons: exactly the hicolor sizes, each file really that size.
symbol=$(feld Icon)
gefunden=$(cd "$p/share/icons/hicolor" && find . -type f | sort | tr '\n' ' ')
erwartet=""
for seite in 16 22 24 32 48 64 128 256; do
    erwartet+="./${seite}x${seite}/apps/$symbol.png "
    art=$(file -b "$p/share/icons/hicolor/${seite}x${seite}/apps/$symbol.png")
    [[ $art == "PNG image data, $seite x $seite,"* ]] || falsch "Symbol ${seite}: $art"
done
[ "$gefunden" = "$(tr ' ' '\n' <<<"$erwartet" | sed '/^$/d' | sort | tr '\n' ' ')" ] ||
    falsch "Symbole: $gefunden"

# The manual page: gzip -9n as Debian wants it, no warnings from man, a whatis line, and every
# option the program offers.
art=$(file -b "$man")
[[ $art == "gzip compressed data, max compression"* && $art != *was* && $art != *modified* ]] ||
    falsch "Handbuchseite nicht mit gzip -9n gepackt: $art"
ausgabe=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null)
[ -z "$ausgabe" ] || falsch "man --warnings: $ausgabe"
[[ $(lexgrog "$man" 2>&1) == *'"brimlo - '* ]] || falsch "lexgrog: $(lexgrog "$man" 2>&1)"
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E ascii -l "$man" 2>/dev/null)
ohne_bildschirm=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
if hilfe=$("${ohne_bildschirm[@]}" "$p/bin/brimlo" --help 2>&1); then
    for option in $(grep -E '^[[:space:]]+-' <<<"$hilfe" | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$option" <<<"$text" || falsch "Handbuchseite nennt $option nicht"
    done
    ausgabe=$("${ohne_bildschirm[@]}" "$p/bin/brimlo" --version 2>&1)
    [ "$ausgabe" = "Brimlo $version" ] || falsch "brimlo --version: $ausgabe"
    grep -qF "Brimlo $version" <<<"$text" || falsch "Handbuchseite nennt Brimlo $version nicht"
fi

# The examples: all of them, wherever the manual page says.
grep -qF "/share/brimlo/beispiele" <<<"$text" || falsch "Handbuchseite nennt die Beispiele nicht"
quelle=$(cd "$quellen" && ls beispiele/*.brimlo 2>/dev/null | sort)
ziel=$(cd "$p/share/brimlo" 2>/dev/null && ls beispiele/*.brimlo 2>/dev/null | sort)
[ "$quelle" = "$ziel" ] || falsch "Beispiele: installiert „$ziel“, im Quellbaum „$quelle“"

# The exercises: all of them, and no solution beside them.
grep -qF "/share/brimlo/aufgaben" <<<"$text" || falsch "Handbuchseite nennt die Aufgaben nicht"
quelle=$(cd "$quellen" && ls aufgaben/*.brimlo-aufgabe 2>/dev/null | sort)
ziel=$(cd "$p/share/brimlo" 2>/dev/null && ls aufgaben/*.brimlo-aufgabe 2>/dev/null | sort)
[ "$quelle" = "$ziel" ] || falsch "Aufgaben: installiert „$ziel“, im Quellbaum „$quelle“"
[ -z "$(cd "$p/share/brimlo" && find . -path ./beispiele -prune -o -name '*.brimlo' -print)" ] ||
    falsch "Lösungen installiert: $(cd "$p/share/brimlo" && find . -name '*.brimlo')"
# Every installed exercise can be graded by the installed program.
for aufgabe in "$p"/share/brimlo/aufgaben/*.brimlo-aufgabe; do
    "${ohne_bildschirm[@]}" "$p/bin/brimlo" --pruefen "$aufgabe" "$p/share/brimlo/beispiele" \
        >/dev/null 2>"$tmp/pruefen"
    code=$?
    [ "$code" = 1 ] || falsch "brimlo --pruefen ${aufgabe##*/}: Rückgabewert $code, $(cat "$tmp/pruefen")"
done

exit $fehler
