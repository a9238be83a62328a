#!/usr/bin/env python3
"""Contrast of text against what is behind it, measured on a screenshot.

contrast.py IMAGE NAME=WxH+X+Y ...: in each region the background is the most
common colour and the text the colours that differ most from it; prints the
WCAG contrast ratio of each region and exits 1 when one is below 4.5 or a
region holds no text at all (fewer than 6 pixels at that contrast). A NAME
starting with "~" is a disabled control's: its text must show (1.5:1) but
dimmed, below 4.5:1."""
import collections
import subprocess
import sys

MINIMUM = 4.5


def luminance(rgb):
    def channel(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    x, y = luminance(a) + 0.05, luminance(b) + 0.05
    return max(x, y) / min(x, y)


def pixels(image, geometry):
    out = subprocess.run(["convert", image, "+repage", "-crop", geometry, "+repage", "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    for line in out.splitlines()[1:]:
        hexpart = line.split("#", 1)[1][:6]
        yield tuple(int(hexpart[i:i + 2], 16) for i in (0, 2, 4))


def main():
    image = sys.argv[1]
    failed = False
    for region in sys.argv[2:]:
        name, geometry = region.split("=", 1)
        counts = collections.Counter(pixels(image, geometry))
        back = counts.most_common(1)[0][0]
        best = max(ratio(c, back) for c in counts)
        if name.startswith("~"):
            ok = 1.5 <= best < MINIMUM
            text_pixels = sum(n for c, n in counts.items() if ratio(c, back) >= 1.5)
        else:
            text_pixels = sum(n for c, n in counts.items() if ratio(c, back) >= MINIMUM)
            ok = best >= MINIMUM and text_pixels >= 6
        failed |= not ok
        print(f"{name}: {best:.2f}:1 on #{'%02X%02X%02X' % back}, {text_pixels} text pixels"
              f"{'' if ok else '  <-- wrong contrast'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
