#!/usr/bin/python3
"""Waits until some object of a running application, read through the accessibility tree, is
named with the expected text (a cell of a list, a label), and with --showing is on screen; prints
what it found. Exit status 0 on a match, 1 on a timeout."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def main():
    application_name, expected, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    showing = sys.argv[4:] == ["--showing"]

    def wanted(node):
        return node.name == expected and (not showing or node.getState().contains(pyatspi.STATE_SHOWING))

    def step():
        application = find_application(application_name)
        found = application is not None and pyatspi.findDescendant(application, wanted)
        return bool(found), None
    done, last = wait_for(timeout, step)
    if done:
        print(expected)
        return 0
    print("nothing named %r appeared; last error: %r" % (expected, last))
    return 1


if __name__ == "__main__":
    sys.exit(main())
