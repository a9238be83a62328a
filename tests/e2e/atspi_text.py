#!/usr/bin/env python3
"""Prints the texts shown by the window of the given title over AT-SPI.

One line per label (line breaks inside a label become spaces). Exits 2 when
no window of that title is (yet) exposed, so the caller can retry."""
import sys

import pyatspi


def texts(node, out, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() == pyatspi.ROLE_LABEL and node.name:
        out.append(" ".join(node.name.split("\n")))
    for i in range(node.childCount):
        texts(node.getChildAtIndex(i), out, depth + 1)


def main():
    title = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                found = []
                texts(window, found)
                if found:
                    print("\n".join(found))
                    return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
