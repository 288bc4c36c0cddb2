#!/usr/bin/python3
"""Waits until the showing list of a running application whose accessible name is NAME reads, in
its first shown rows, the expected cells (one argument a row, its cells joined by tabs); prints
what it last read. Exit status 0 on a match, 1 on a timeout."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def shown_rows(application, name, count):
    """The cells of the first rows of the showing table named `name`, or None."""
    found = pyatspi.findDescendant(
        application,
        lambda node: node.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE) and node.name == name and
        node.getState().contains(pyatspi.STATE_SHOWING))
    if found is None:
        return None
    table = found.queryTable()
    return ["\t".join(table.getAccessibleAt(row, column).name for column in range(table.nColumns))
            for row in range(min(count, table.nRows))]


def main():
    application_name, name, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    expected = sys.argv[4:]

    def step():
        application = find_application(application_name)
        seen = shown_rows(application, name, len(expected)) if application is not None else None
        return seen == expected, seen
    done, seen = wait_for(timeout, step)
    if done:
        print("\n".join(seen))
        return 0
    print("the list named %r never showed %r; last read: %r" % (name, expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
