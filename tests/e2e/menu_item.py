#!/usr/bin/env python3
"""Chooses the item of an open menu whose label starts with the given text,
over AT-SPI: found by what it says, not by where it is. Exits 2 when no open
menu holds such an item (yet), so the caller can retry."""
import sys

import pyatspi

ITEM_ROLES = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM}


def find(node, prefix, depth=0):
    if node is None or depth > 30:
        return None
    if node.getRole() in ITEM_ROLES and (node.name or "").startswith(prefix):
        # A menu that is not shown still has its items in the tree.
        if node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), prefix, depth + 1)
        if found is not None:
            return found
    return None


def main():
    for app in pyatspi.Registry.getDesktop(0):
        item = find(app, sys.argv[1])
        if item is not None:
            print(item.name)
            item.queryAction().doAction(0)
            return 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
