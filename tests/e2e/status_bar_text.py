#!/usr/bin/python3
"""Waits until the status bar of a running application, read through the accessibility tree, shows
the expected text (or, with --prefix, a text that begins with it); prints what it last read. Exit
status 0 on a match, 1 on a timeout."""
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


def status_bar_texts(application):
    """The texts of the labels inside every status bar of the application."""
    texts = []
    for bar in pyatspi.findAllDescendants(application, lambda node: node.getRole() == pyatspi.ROLE_STATUS_BAR):
        for label in pyatspi.findAllDescendants(bar, lambda node: node.getRole() == pyatspi.ROLE_LABEL):
            texts.append(label.name)
        if bar.name:
            texts.append(bar.name)
    return texts


def main():
    application_name, expected, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    prefix = sys.argv[4:] == ["--prefix"]
    deadline = time.monotonic() + timeout
    seen = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            if application is not None:
                seen = status_bar_texts(application)
                if any(text == expected or (prefix and text.startswith(expected)) for text in seen):
                    print(expected)
                    return 0
        except Exception as error:  # the tree changes while it is read; read it again
            seen = "unreadable: %s" % error
        time.sleep(0.2)
    print("status bar never showed %r; last read: %r" % (expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
