#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need (only those that are missing).
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
      libssl-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev libxml2-utils libxml2-dev
      curl xvfb xauth x11-xkb-utils libxtst-dev libxcb1-dev python3 fonts-liberation2 qt6-translations-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
