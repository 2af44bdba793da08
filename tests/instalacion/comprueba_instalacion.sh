#!/bin/sh
# Installs the built program into a scratch DESTDIR and checks what a desktop
# reads from it: the desktop entry and the AppStream metadata pass their
# validators, and every file they name is where the desktop looks for it.
# Arguments: cmake, build folder, desktop id, icon sizes...
set -u
CMAKE=$1 CONSTRUCCION=$2 ID=$3
shift 3
DESTINO=$(mktemp -d) || exit 1
trap 'rm -rf "$DESTINO"' EXIT
FALLOS=0
falla() { echo "FALLO: $*"; FALLOS=$((FALLOS + 1)); }

DESTDIR="$DESTINO" "$CMAKE" --install "$CONSTRUCCION" --prefix /usr >/dev/null || { echo "FALLO: la instalación"; exit 1; }
RAIZ=$DESTINO/usr
ENTRADA=$RAIZ/share/applications/$ID.desktop
METADATOS=$RAIZ/share/metainfo/$ID.metainfo.xml

# The validators' errors and warnings fail; their hints and notes do not.
SALIDA=$(desktop-file-validate "$ENTRADA" 2>&1) || falla "desktop-file-validate"
echo "$SALIDA" | grep -E "error|warning" && falla "desktop-file-validate avisa"
appstreamcli validate --no-net "$METADATOS" || falla "appstreamcli validate"

clave() { sed -n "s/^$1=//p" "$ENTRADA"; }
[ -x "$RAIZ/bin/$(clave Exec | cut -d' ' -f1)" ] || falla "Exec no nombra el programa instalado"
ICONO=$(clave Icon)
[ "$ICONO" = "$ID" ] || falla "Icon=$ICONO no es $ID"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METADATOS" \
  || falla "los metadatos no lanzan $ID.desktop"
grep -q "<id>$ID</id>" "$METADATOS" || falla "los metadatos no se llaman $ID"

HICOLOR=$RAIZ/share/icons/hicolor
grep -q "<svg" "$HICOLOR/scalable/apps/$ICONO.svg" 2>/dev/null || falla "falta el icono SVG"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for T in "$@"; do
  PNG=$HICOLOR/${T}x${T}/apps/$ICONO.png
  if [ ! -f "$PNG" ]; then falla "falta $PNG"; continue; fi
  MEDIDAS=$(od -An -tu1 -j16 -N8 "$PNG" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$MEDIDAS" = "${T}x${T}" ] || falla "$PNG mide $MEDIDAS"
done

[ "$FALLOS" -eq 0 ] || exit 1
echo "instalación correcta en $RAIZ"
