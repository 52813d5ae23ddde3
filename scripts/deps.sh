#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo run need.
# Idempotent and quick when everything is already there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config ccache git
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev qt6-translations-l10n
  zlib1g-dev libsqlite3-dev libcpp-httplib-dev
  libxlsxwriter-dev libfreexl-dev libminizip-dev libpugixml-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev nettle-dev
  fonts-noto-cjk xvfb xauth poppler-utils x11-apps netpbm xdotool
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
