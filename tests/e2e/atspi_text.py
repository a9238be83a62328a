#!/usr/bin/env python3
"""Prints the texts shown by the message box of the given title over AT-SPI.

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


def tree(node, depth=0):
    if node is None or depth > 40:
        return
    print("  " * depth + node.getRoleName() + "\t" + (node.name or ""))
    for i in range(node.childCount):
        tree(node.getChildAtIndex(i), depth + 1)


def main():
    title = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--tree":
        for app in pyatspi.Registry.getDesktop(0):
            tree(app)
        return 0
    desktop = pyatspi.Registry.getDesktop(0)
    # A message box with an icon is exposed as an alert named after its icon
    # ("Warning"), not after its title: a showing alert counts as well.
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is None:
                continue
            alert = window.getRole() == pyatspi.ROLE_ALERT and window.getState().contains(
                pyatspi.STATE_SHOWING)
            if window.name == title or alert:
                found = []
                texts(window, found)
                if found:
                    print("\n".join(found))
                    return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
