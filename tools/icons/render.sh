#!/usr/bin/env bash
# Makes the program's icons again from the logo's drawing: the SVG icons
# (make_svg.py) and the PNG sizes of the hicolor theme (render_icons.cpp),
# into packaging/icons; 16 to 32 pixels are drawn on their own pixel grid.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../packaging/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/make_svg.py" "$out" "$work"
# shellcheck disable=SC2046
c++ -std=c++20 -fPIC -O1 "$here/render_icons.cpp" -o "$work/render_icons" \
    $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/render_icons" "$out/veltrano4.svg" "$out" "$work"
optipng -quiet -o2 "$out"/veltrano4-*.png 2>/dev/null || true
