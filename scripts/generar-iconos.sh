#!/bin/sh
# Renders the program's icon, drawn once as SVG, into the PNG sizes the
# desktop and the window use. Run it after editing the SVG and commit the
# PNGs with it, so a build needs no SVG renderer (rsvg-convert comes with the
# Debian package librsvg2-bin).
set -e
cd "$(dirname "$0")/../data/iconos"
for t in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$t" -h "$t" example.veltramix.Veltramix.svg -o "$t.png"
done
