#!/usr/bin/python3
"""Waits until the status bar of a running application, read through the accessibility tree, shows
the expected text (or, with --prefix, a text that begins with it); prints what it last read. Exit
status 0 on a match, 1 on a timeout."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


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

    def step():
        application = find_application(application_name)
        seen = status_bar_texts(application) if application is not None else None
        return any(text == expected or (prefix and text.startswith(expected)) for text in seen or []), seen
    done, seen = wait_for(timeout, step)
    if done:
        print(expected)
        return 0
    print("status bar never showed %r; last read: %r" % (expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
