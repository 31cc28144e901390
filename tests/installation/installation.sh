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
man_de=$p/share/man/de/man1/brimlo.1.gz
for datei in "$desktop" "$metainfo" "$mime" "$man" "$man_de" "$p/share/doc/brimlo/copyright" \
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

# The manual pages, English in man1 and German in de/man1, each with the headings of its
# language: gzip -9n as Debian wants it, no warnings from man, a whatis line, every option the
# program offers, its version and where the examples and exercises lie.
ohne_bildschirm=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
hilfe=$("${ohne_bildschirm[@]}" "$p/bin/brimlo" --help 2>&1) || falsch "brimlo --help: $hilfe"
ausgabe=$("${ohne_bildschirm[@]}" "$p/bin/brimlo" --version 2>&1)
[ "$ausgabe" = "Brimlo $version" ] || falsch "brimlo --version: $ausgabe"
# What every manual page passes: gzip -9n as Debian wants it, no warnings from man, a whatis
# line, the headings of its language and the version; the page's text is left in $text.
seite_allgemein() {
    local seite=$1 name=$2 titel=$3
    shift 3
    local art kopf
    art=$(file -b "$seite")
    [[ $art == "gzip compressed data, max compression"* && $art != *was* && $art != *modified* ]] ||
        falsch "${seite#"$p"/} nicht mit gzip -9n gepackt: $art"
    ausgabe=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" 2>&1 >/dev/null)
    [ -z "$ausgabe" ] || falsch "man --warnings ${seite#"$p"/}: $ausgabe"
    [[ $(lexgrog "$seite" 2>&1) == *"\"$name - $titel"* ]] ||
        falsch "lexgrog ${seite#"$p"/}: $(lexgrog "$seite" 2>&1)"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$seite" 2>/dev/null)
    for kopf in "$@"; do
        grep -qx "$kopf" <<<"$text" || falsch "${seite#"$p"/} ohne Überschrift $kopf"
    done
    grep -qF "Brimlo $version" <<<"$text" || falsch "${seite#"$p"/} nennt Brimlo $version nicht"
}
seite_pruefen() {
    local seite=$1 titel=$2
    shift 2
    local text option
    seite_allgemein "$seite" brimlo "$titel" "$@"
    for option in $(grep -E '^[[:space:]]+-' <<<"$hilfe" | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$option" <<<"$text" || falsch "${seite#"$p"/} nennt $option nicht"
    done
    grep -qF "/share/brimlo/beispiele" <<<"$text" || falsch "${seite#"$p"/} nennt die Beispiele nicht"
    grep -qF "/share/brimlo/aufgaben" <<<"$text" || falsch "${seite#"$p"/} nennt die Aufgaben nicht"
}
seite_pruefen "$man" "a small register machine" NAME SYNOPSIS DESCRIPTION OPTIONS FILES \
    ENVIRONMENT "EXIT STATUS" "SEE ALSO"
seite_pruefen "$man_de" "eine kleine Registermaschine" BEZEICHNUNG ÜBERSICHT BESCHREIBUNG \
    OPTIONEN DATEIEN UMGEBUNG EXIT-STATUS "SIEHE AUCH"
# man finds the German page for German and the English one for any other language (LANGUAGE
# counts even where no German locale is installed).
for paar in "de:$man_de" "de_AT:$man_de" ":$man" "en:$man" "fr:$man"; do
    gefunden=$(env -u LANG -u LC_MESSAGES LC_ALL=C.UTF-8 LANGUAGE="${paar%%:*}" \
        MANPATH="$p/share/man" man -w brimlo 2>&1)
    [ "$gefunden" = "${paar#*:}" ] || falsch "man mit LANGUAGE=${paar%%:*} findet „$gefunden“"
done

# The two file formats in section 5, English in man5 and German in de/man5: packed and warned
# about as above, a whatis line, the headings of their language, and an example that the
# installed program reads as what the page says it is.
seite5_pruefen() {
    local seite=$1 name=$2 titel=$3 kopfzeile=$4
    shift 4
    local text
    seite_allgemein "$seite" "$name" "$titel" "$@"
    # The example: from its first line to the blank line after it, without the indent.
    awk -v k="$kopfzeile" '$0 ~ "^ +" k "$" {an = 1} an && /^$/ {exit} an {sub(/^ +/, ""); print}' \
        <<<"$text" >"$tmp/beispiel"
    [ -s "$tmp/beispiel" ] || falsch "${seite#"$p"/} ohne Beispiel"
}
seite5_pruefen "$p/share/man/man5/brimlo.5.gz" brimlo "program file of Brimlo" "Brimlo-Programm 1" \
    NAME DESCRIPTION EXAMPLES "SEE ALSO"
cp "$tmp/beispiel" "$tmp/beispiel.brimlo"
seite5_pruefen "$p/share/man/de/man5/brimlo.5.gz" brimlo "Programmdatei von Brimlo" \
    "Brimlo-Programm 1" BEZEICHNUNG BESCHREIBUNG BEISPIELE "SIEHE AUCH"
cmp -s "$tmp/beispiel" "$tmp/beispiel.brimlo" || falsch "brimlo.5: die Beispiele der Sprachen weichen ab"
seite5_pruefen "$p/share/man/man5/brimlo-aufgabe.5.gz" brimlo-aufgabe "exercise file of Brimlo" \
    "Brimlo-Aufgabe 1" NAME DESCRIPTION EXAMPLES "SEE ALSO"
cp "$tmp/beispiel" "$tmp/beispiel.brimlo-aufgabe"
seite5_pruefen "$p/share/man/de/man5/brimlo-aufgabe.5.gz" brimlo-aufgabe "Aufgabendatei von Brimlo" \
    "Brimlo-Aufgabe 1" BEZEICHNUNG BESCHREIBUNG BEISPIELE "SIEHE AUCH"
cmp -s "$tmp/beispiel" "$tmp/beispiel.brimlo-aufgabe" ||
    falsch "brimlo-aufgabe.5: die Beispiele der Sprachen weichen ab"
# The exercise example grades the program example: both are read, neither is a "Fehler".
ausgabe=$("${ohne_bildschirm[@]}" "$p/bin/brimlo" --pruefen "$tmp/beispiel.brimlo-aufgabe" \
    "$tmp/beispiel.brimlo" 2>&1)
[[ $ausgabe == "Aufgabe „Addieren“: 4 Fälle"$'\n'"$tmp/beispiel.brimlo: nicht bestanden ("* ]] ||
    falsch "die Beispiele der Handbuchseiten: $ausgabe"
for paar in "de:de/" "de_AT:de/" ":" "en:" "fr:"; do
    for name in brimlo brimlo-aufgabe; do
        gefunden=$(env -u LANG -u LC_MESSAGES LC_ALL=C.UTF-8 LANGUAGE="${paar%%:*}" \
            MANPATH="$p/share/man" man -w 5 "$name" 2>&1)
        [ "$gefunden" = "$p/share/man/${paar#*:}man5/$name.5.gz" ] ||
            falsch "man 5 $name mit LANGUAGE=${paar%%:*} findet „$gefunden“"
    done
done

# The examples: all of them, wherever the manual page says.
quelle=$(cd "$quellen" && ls beispiele/*.brimlo 2>/dev/null | sort)
ziel=$(cd "$p/share/brimlo" 2>/dev/null && ls beispiele/*.brimlo 2>/dev/null | sort)
[ "$quelle" = "$ziel" ] || falsch "Beispiele: installiert „$ziel“, im Quellbaum „$quelle“"

# The exercises: all of them, and no solution beside them.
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
