#!/usr/bin/env bash
# Installs every Debian package that the build, the client and the tests need.
# Idempotent and non-interactive: safe to run before every build.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache clang-19 libclang-rt-19-dev lld clang-format pkg-config
  # llvm-symbolizer-19, which the sanitizers of clang 19 call to name the frames of their reports
  llvm-19
  # runtime libraries of the program
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev qt6-websockets-dev qt6-webengine-dev-tools
  libqt6webenginecore6-bin qt6-l10n-tools
  libboost1.81-dev libssl-dev nlohmann-json3-dev libicu-dev libbrotli-dev
  libsecret-1-dev libglib2.0-dev libpng-dev libsodium-dev
  libxcb1-dev libxcb-randr0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-composite0-dev
  libxcb-damage0-dev libxcb-xfixes0-dev
  libx11-dev libxss-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libswscale-dev
  libpulse-dev libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool trayer openbox imagemagick
  dbus gnome-keyring libglib2.0-bin libsecret-tools python3-dbusmock python3-websocket
  openssl ca-certificates fonts-dejavu-core
  pulseaudio pulseaudio-utils
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
