#!/usr/bin/env python3
"""Writes the program's icon, the logo's lattice crawler (src/app/ui/logo_art.cpp,
DrawCrane and SmallLogo), as SVG: the full-colour application icon and the
one-colour symbolic icon, and, given SMALL_DIR, the small sizes (16 to 32
pixels) drawn on their own pixel grid.  render.sh turns them into the PNG sizes.
    make_svg.py OUT_DIR [SMALL_DIR]
"""
import sys

SIDE = 128.0
NAVY, RED, STEEL, BACK = "#122a58", "#a81820", "#606e82", "#f0f3f8"


def crane(colour_body, colour_boom, colour_rope, colour_load):
    left, top, w, h = SIDE * 0.08, SIDE * 0.10, SIDE * 0.84, SIDE * 0.80

    def at(fx, fy):
        return left + fx * w, top + fy * h

    def rect(a, b, fill, r=0.0):
        (x0, y0), (x1, y1) = at(*a), at(*b)
        rr = f' rx="{r:.2f}"' if r else ""
        return f'<rect x="{x0:.2f}" y="{y0:.2f}" width="{x1 - x0:.2f}" height="{y1 - y0:.2f}"{rr} fill="{fill}"/>'

    def line(a, b, colour, width):
        (x0, y0), (x1, y1) = a, b
        return (f'<line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y1:.2f}" stroke="{colour}" '
                f'stroke-width="{width:.2f}" stroke-linecap="round"/>')

    out = [rect((0.02, 0.86), (0.42, 0.98), colour_body, h * 0.05),
           rect((0.08, 0.70), (0.36, 0.86), colour_body),
           rect((0.30, 0.62), (0.40, 0.74), colour_body)]
    foot, tip, foot2, tip2 = at(0.30, 0.72), at(0.94, 0.06), at(0.36, 0.76), at(0.97, 0.09)
    # Thicker than the logo's chords, so that the boom still reads at 16 px.
    chord = max(1.5, h * 0.035)
    out += [line(foot, tip, colour_boom, chord), line(foot2, tip2, colour_boom, chord)]
    n = 8
    for i in range(n):
        t0, t1 = i / n, (i + 1) / n
        a = (foot[0] + (tip[0] - foot[0]) * t0, foot[1] + (tip[1] - foot[1]) * t0)
        b = (foot2[0] + (tip2[0] - foot2[0]) * t1, foot2[1] + (tip2[1] - foot2[1]) * t1)
        out.append(line(a, b, colour_boom, max(1.0, h * 0.016)))
    rope = max(1.0, h * 0.012)
    out += [line(at(0.12, 0.56), tip, colour_rope, rope),
            line(at(0.12, 0.56), at(0.20, 0.70), colour_rope, rope),
            line(tip2, at(0.97, 0.62), colour_rope, rope),
            rect((0.95, 0.62), (0.99, 0.70), colour_body),
            rect((0.90, 0.74), (1.0, 0.86), colour_load)]
    return out


def svg(body, size=SIDE):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size:g}" height="{size:g}" '
            f'viewBox="0 0 {SIDE:g} {SIDE:g}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def pixel_crane(n):
    """The crane drawn on the pixel grid of an n by n icon (16, 22, 24, 32):
    whole pixels only, so that nothing is smeared over two.  The boom is a
    run of pixels two wide (three at 32) from the body to the tip, the rope
    and the backstay one pixel; thin parts of the logo that would only blur
    (the lattice, the pendant) are left out below 32."""
    s = n / 16.0
    px = []

    def rect(x, y, w, h, fill):
        px.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>')

    def r(v):
        return int(round(v * s))

    # Crawler, body and the boom's foot, bottom left.
    track_y = r(12)
    rect(1, track_y, max(8, r(8)), max(2, r(2)), NAVY)
    body_x, body_y = r(2), r(9)
    rect(body_x, body_y, max(5, r(5)), track_y - body_y, NAVY)
    foot_x, foot_y = r(5), r(9)
    # The load, half as wide as it is less one pixel, clear of the edge.
    half = max(1, n // 16)
    tip_x, tip_y = n - 2 - half, r(1)
    thick = 3 if n >= 32 else 2
    # The boom at 45 degrees, as in the logo: one row of pixels per step up.
    steps = min(foot_y - tip_y, tip_x - foot_x)
    for i in range(steps + 1):
        rect(tip_x - steps + i - thick + 1, foot_y - i, thick, 1, RED)
    if n >= 32:
        # The backstay from above the back of the body to the tip,
        back_x, back_y = body_x + 1, body_y - r(3)
        # and the gantry it hangs from, down to the body.
        for k in range(body_y - back_y):
            rect(back_x + k // 2, back_y + k, 1, 1, STEEL)
        run = tip_x - back_x
        rise = back_y - tip_y
        for k in range(run):
            y = back_y - int(round(rise * k / run))
            rect(back_x + k, y, 1, 1, STEEL)
    # The rope from the tip, the hook and the load, bottom right.
    load_h = max(2, r(2))
    load_y = track_y - load_h + 1
    hook_y = load_y - max(1, r(1))
    rect(tip_x, tip_y + 1, 1, hook_y - tip_y - 1, STEEL)
    rect(tip_x, hook_y, 1, max(1, r(1)), NAVY)
    rect(tip_x - half, load_y, 2 * half + 1, load_h, RED)
    return px


def main():
    out = sys.argv[1]
    small = sys.argv[2] if len(sys.argv) > 2 else None
    colour = [f'<rect x="0" y="0" width="{SIDE:g}" height="{SIDE:g}" rx="{SIDE * 0.15:.2f}" fill="{BACK}"/>']
    colour += crane(NAVY, RED, STEEL, RED)
    with open(f"{out}/veltrano4.svg", "w") as f:
        f.write(svg(colour))
    # Symbolic: one colour on nothing, 16 by 16; the desktop colours it.
    grey = "#2e3436"
    with open(f"{out}/veltrano4-symbolic.svg", "w") as f:
        f.write(svg(crane(grey, grey, grey, grey), 16))
    # The small sizes drawn on their own pixel grid, for render_icons.
    if small:
        for n in (16, 22, 24, 32):
            body = [f'<rect x="0" y="0" width="{n}" height="{n}" rx="{n * 0.15:.2f}" fill="{BACK}"/>']
            body += pixel_crane(n)
            with open(f"{small}/veltrano4-{n}.svg", "w") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                        f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" '
                        f'viewBox="0 0 {n} {n}" shape-rendering="crispEdges">\n  '
                        + "\n  ".join(body) + "\n</svg>\n")


if __name__ == "__main__":
    main()
