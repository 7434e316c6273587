#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need.
# Re-runnable: does nothing when every package is already there. Recommended packages are
# left out, so whatever a package only recommends and we need is named here (the outside
# metafile reader's fonts, fonts-urw-base35).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl1-mesa-dev
  qt6-translations-l10n
  libyaml-cpp-dev
  fonts-liberation fontconfig
  libwmf-bin fonts-urw-base35 xvfb libfreetype-dev libfontconfig-dev
  unrtf
  libuemf-dev poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
