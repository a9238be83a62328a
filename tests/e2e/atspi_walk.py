#!/usr/bin/env python3
"""Walks the accessible tree of the preferences window over AT-SPI.

Prints one line per control: role, then name. Exits 2 when the window is not
(yet) exposed, so the caller can retry."""
import sys

import pyatspi

# The roles of the controls a user acts on.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB,
}


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() in CONTROL_ROLES:
        out.append((node.getRoleName(), node.name or ""))
        # A combo box's popup menu is not a control of the window.
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            return
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), out, depth + 1)


def main():
    title = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is not None and frame.name == title:
                found = []
                walk(frame, found)
                for role, name in found:
                    print(f"{role}\t{name}")
                return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
