#!/usr/bin/python3
"""Presses the showing push button of a running application that is named NAME, through its
accessibility action, as a screen reader's user does. Exit status 0 once pressed, 1 on a timeout."""
import sys
import time

import pyatspi

from status_bar_text import find_application


def showing_button(application, name):
    return pyatspi.findDescendant(
        application,
        lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name and
        node.getState().contains(pyatspi.STATE_SHOWING))


def main():
    application_name, name, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            button = application and showing_button(application, name)
            if button is not None:
                button.queryAction().doAction(0)
                print("pressed %r" % name)
                return 0
        except Exception as error:  # the tree changes while it is read; read it again
            last_error = error
        time.sleep(0.2)
    print("no showing button named %r; last error: %r" % (name, last_error))
    return 1


if __name__ == "__main__":
    sys.exit(main())
