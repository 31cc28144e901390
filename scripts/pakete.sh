# Installs the Debian packages that are missing, and says which. Sourced by start and test.
brimlo_pakete() {
    local fehlend=()
    local paket
    for paket in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
            fehlend+=("$paket")
        fi
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Brimlo: installiere fehlende Debian-Pakete: ${fehlend[*]}"
    local als=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            als=(sudo)
        else
            echo "Brimlo: dafür werden Root-Rechte gebraucht (als root oder mit sudo starten)." >&2
            return 1
        fi
    fi
    "${als[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    "${als[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${fehlend[@]}" || return 1
}

BRIMLO_BAU_PAKETE=(g++ cmake ninja-build qt6-base-dev fonts-liberation2 fonts-dejavu-core)
BRIMLO_BAU_PAKETE+=(dpkg-dev)   # dpkg-buildflags: Debian's hardening flags
BRIMLO_TEST_PAKETE=(libgtest-dev libbenchmark-dev)
BRIMLO_TEST_PAKETE+=(python3-pyatspi at-spi2-core xvfb xauth dbus-daemon dbus-bin openbox x11-utils)   # screen-reader checks over AT-SPI
BRIMLO_TEST_PAKETE+=(appstream desktop-file-utils lintian dpkg-dev file man-db shared-mime-info)   # install and package checks
BRIMLO_BAU_PAKETE+=(qt6-translations-l10n)   # the toolkit's German buttons and menus
BRIMLO_TEST_PAKETE+=(clang libclang-rt-14-dev)   # fuzz targets: libFuzzer and the sanitizer runtimes
BRIMLO_WEB_PAKETE=(emscripten chromium firefox-esr cmake ninja-build libgtest-dev)   # the web page and its browser tests
