#!/usr/bin/python3
"""Gives the keyboard focus to the showing list of a running application whose first column is
headed HEADER, through the accessibility tree, as a screen reader's user moves to it. Exit status 0
once focused, 1 on a timeout.

  focus_list.py APP HEADER TIMEOUT
"""
import sys

from accessibility_tree import find_application, wait_for
from list_rows import headed_list


def main():
    application_name, header, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])

    def step():
        application = find_application(application_name)
        found = headed_list(application, header) if application is not None else None
        return found is not None and found.queryComponent().grabFocus(), None
    done, _ = wait_for(timeout, step)
    if done:
        print("focused the list headed %r" % header)
        return 0
    print("no showing list headed %r took the focus" % header)
    return 1


if __name__ == "__main__":
    sys.exit(main())
