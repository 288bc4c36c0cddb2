#!/usr/bin/python3
"""Waits until the showing list of a running application whose accessible name is NAME reads, in
its first shown rows, the expected cells (one argument a row, its cells joined by tabs); prints
what it last read.
Exit status 0 on a match, 1 on a timeout."""
import sys
import time

import pyatspi

from status_bar_text import find_application


def shown_rows(application, name, count):
    def is_list(node):
        return node.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE) and node.name == name and \
            node.getState().contains(pyatspi.STATE_SHOWING)
    found = pyatspi.findDescendant(application, is_list)
    if found is None:
        return None
    table = found.queryTable()
    return ["\t".join(table.getAccessibleAt(row, column).name for column in range(table.nColumns))
            for row in range(min(count, table.nRows))]


def main():
    application_name, name, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    expected = sys.argv[4:]
    deadline = time.monotonic() + timeout
    seen = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            if application is not None:
                seen = shown_rows(application, name, len(expected))
                if seen == expected:
                    print("\n".join(seen))
                    return 0
        except Exception as error:  # the tree changes while it is read; read it again
            seen = "unreadable: %s" % error
        time.sleep(0.2)
    print("the list named %r never showed %r; last read: %r" % (name, expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
