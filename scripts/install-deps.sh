#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache python3
  clang libclang-rt-14-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libboost-nowide-dev
  rapidjson-dev libfarmhash-dev
  libsqlite3-dev sqlite3
  libzmq3-dev cppzmq-dev
  libusb-1.0-0-dev
  libjpeg62-turbo-dev libturbojpeg0-dev libraw-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
  jpeginfo libjpeg-turbo-progs
  libexempi-dev libimage-exiftool-perl
  libzxing-dev qrencode zbar-tools
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev qt6-multimedia-dev qt6-l10n-tools
  imagemagick
  python3-dev python3-zmq
  libcurl4-openssl-dev libssl-dev openssl
  libfreetype-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
  openbox x11-utils xdotool gocr
  # A system tray on Xvfb: the tray icon as a real embedded window (gui_window_tray).
  trayer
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
