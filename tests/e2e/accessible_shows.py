#!/usr/bin/python3
"""Waits until some object of a running application, read through the accessibility tree, is
named with the expected text (a cell of a list, a label); prints what it found. Exit status 0 on a
match, 1 on a timeout."""
import sys
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def main():
    application_name, expected, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            if application is not None and pyatspi.findDescendant(application, lambda node: node.name == expected):
                print(expected)
                return 0
        except Exception as error:  # the tree changes while it is read; read it again
            last_error = error
        time.sleep(0.2)
    print("nothing named %r appeared; last error: %r" % (expected, last_error))
    return 1


if __name__ == "__main__":
    sys.exit(main())
