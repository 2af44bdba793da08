#!/bin/sh
# Installs the Debian packages the build needs (or those named as arguments),
# only when one is missing, so a warm run does not touch apt.
set -e
PAQUETES="cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev qt6-translations-l10n \
desktop-file-utils appstream dpkg-dev file"
[ $# -gt 0 ] && PAQUETES="$*"
FALTAN=""
for p in $PAQUETES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FALTAN="$FALTAN $p"
done
[ -z "$FALTAN" ] && exit 0
echo "Instalando:$FALTAN"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $FALTAN
