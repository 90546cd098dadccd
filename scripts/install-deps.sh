#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  # The build: compilers (clang for the sanitizer and fuzzer builds), linker, cache.
  cmake ninja-build g++ pkg-config ccache python3
  clang libclang-rt-14-dev lld
  # Libraries the program links.
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libboost-nowide-dev
  rapidjson-dev libfarmhash-dev
  libsqlite3-dev
  libzmq3-dev cppzmq-dev
  libusb-1.0-0-dev
  libjpeg62-turbo-dev libturbojpeg0-dev libraw-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
  libexempi-dev libzxing-dev
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev qt6-multimedia-dev
  python3-dev
  libcurl4-openssl-dev libssl-dev
  libfreetype-dev fonts-dejavu-core
  # Qt's own texts (qtbase_<locale>.qm) beside the program, for its languages;
  # Japanese, Korean and Chinese menus and panels need a font with their glyphs.
  qt6-translations-l10n fonts-noto-cjk
  # lupdate/lrelease: the translation catalogues are compiled at build time.
  qt6-l10n-tools
  # Tools the tests run to check what the program wrote, each read independently:
  # sqlite3 reads the database file; jpeginfo and djpeg (libjpeg-turbo-progs) the
  # saved JPEGs; exiftool the EXIF/XMP tags; qrencode draws barcodes and zbarimg
  # (zbar-tools) reads them back; openssl signs the updater's test feeds;
  # python3-zmq is the external API's outside client.
  sqlite3 jpeginfo libjpeg-turbo-progs libimage-exiftool-perl qrencode zbar-tools openssl python3-zmq
  # expat, the XML parser under the XMP toolkit: what it sees is what the XMP
  # packet scan must bound, in the scan's seeded fuzz test and fuzz target.
  libexpat1-dev
  # zlib writes the flat PNG and Deflate TIFF files of the decode bounds tests.
  zlib1g-dev
  # Window tests: Xvfb with Mesa's software OpenGL (scripts/with_xvfb.sh gives
  # each server its cookie with xauth), the openbox window manager, xprop
  # (x11-utils) to see it is up, xdotool for keys
  # and clicks; ImageMagick (import, convert, compare, identify) grabs and
  # measures the screen; gocr reads drawn text from the PNM files convert writes.
  xvfb xauth libgl1-mesa-dri openbox x11-utils xdotool imagemagick gocr
  # A window test reads the window manager's state from the X server (Qt's
  # headers pull it in already; named because the test links it itself).
  libxcb1-dev
  # A system tray on Xvfb: the tray icon as a real embedded window (gui_window_tray).
  trayer
  # ip and ss (iproute2) and unshare (util-linux): tests that make a network
  # namespace of their own or look at the program's sockets.
  iproute2 util-linux
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
