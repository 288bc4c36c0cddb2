#!/usr/bin/python3
"""Waits until the text field that has the keyboard focus in a running application, read through
the accessibility tree, holds the expected text (or, with --prefix, begins with it, as a field that completes a typed
path does); prints what it last read. Exit status 0 on a
match, 1 on a timeout. Typing goes through the display server and the toolkit in their own time:
this tells when a field has taken every key typed into it."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def focused_text(application):
    found = pyatspi.findDescendant(
        application,
        lambda node: node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and
        node.getState().contains(pyatspi.STATE_FOCUSED))
    if found is None:
        return None
    text = found.queryText()
    return text.getText(0, text.characterCount)


def main():
    application_name, expected, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    prefix = sys.argv[4:] == ["--prefix"]

    def step():
        application = find_application(application_name)
        seen = focused_text(application) if application is not None else None
        return seen is not None and (seen == expected or (prefix and seen.startswith(expected))), seen
    done, seen = wait_for(timeout, step)
    print(seen if done else "the focused field never held %r; last read: %r" % (expected, seen))
    return 0 if done else 1


if __name__ == "__main__":
    sys.exit(main())
