#!/usr/bin/python3
"""Presses the showing push button of a running application that is named NAME, through its
accessibility action, as a screen reader's user does. Exit status 0 once pressed, 1 on a timeout."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def main():
    application_name, name, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])

    def step():
        application = find_application(application_name)
        button = application is not None and pyatspi.findDescendant(
            application,
            lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name and
            node.getState().contains(pyatspi.STATE_SHOWING))
        if not button:
            return False, None
        button.queryAction().doAction(0)
        return True, None
    done, last = wait_for(timeout, step)
    if done:
        print("pressed %r" % name)
        return 0
    print("no showing button named %r; last error: %r" % (name, last))
    return 1


if __name__ == "__main__":
    sys.exit(main())
