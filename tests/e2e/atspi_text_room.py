#!/usr/bin/env python3
"""Checks over AT-SPI that the text of every label shown in a window lies
inside the label's box: a cut or wrapped-away line shows as text extents
beyond the box.

Prints one line per tab button ("tab", name, centre x, centre y), then one
line per label that is shown ("ok" or "cut", name, box, text extents).
Exits 2 when the window is not (yet) exposed."""
import sys

import pyatspi

TABS = {"General", "Config.", "Fonts", "Sounds", "Position", "Development", "Window", "About"}
# A pixel of rounding either way.
SLACK = 1


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    out.append(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), out, depth + 1)


def main():
    title = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is None or frame.name != title:
                continue
            nodes = []
            walk(frame, nodes)
            for node in nodes:
                role = node.getRole()
                if role == pyatspi.ROLE_PUSH_BUTTON and node.name in TABS:
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    print(f"tab\t{node.name}\t{box.x + box.width // 2}\t{box.y + box.height // 2}")
            for node in nodes:
                if node.getRole() != pyatspi.ROLE_LABEL:
                    continue
                if not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                try:
                    text = node.queryText()
                except NotImplementedError:
                    continue
                count = text.characterCount
                if count == 0:
                    continue
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                ink = text.getRangeExtents(0, count, pyatspi.DESKTOP_COORDS)
                inside = (ink[0] >= box.x - SLACK and ink[1] >= box.y - SLACK and
                          ink[0] + ink[2] <= box.x + box.width + SLACK and
                          ink[1] + ink[3] <= box.y + box.height + SLACK)
                # A single word laid out on more than one line was broken.
                line = text.getRangeExtents(0, 1, pyatspi.DESKTOP_COORDS)
                broken = " " not in node.name.strip() and ink[3] > 1.5 * line[3]
                verdict = "ok" if inside and not broken else "cut"
                print(f"{verdict}\t{node.name}\t{box.x},{box.y},{box.width},{box.height}\t"
                      f"{ink[0]},{ink[1]},{ink[2]},{ink[3]}")
            return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
