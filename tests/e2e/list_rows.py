#!/usr/bin/python3
"""Waits until the shown list of a running application whose first column is headed HEADER reads, in
its first rows, the expected cells (given as ROW TAB-separated cells per argument, one argument a
row, the first two columns of each row); prints what it last read. Exit status 0 on a match, 1 on a
timeout."""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def shown_rows(application, header, count):
    """The first two cells of the first rows of the showing table headed `header`, or None."""
    def is_list(node):
        return node.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE) and \
            node.getState().contains(pyatspi.STATE_SHOWING)
    for found in pyatspi.findAllDescendants(application, is_list):
        table = found.queryTable()
        heading = table.getColumnHeader(0)
        if heading is None or heading.name != header:
            continue
        rows = []
        for row in range(min(count, table.nRows)):
            rows.append("\t".join(table.getAccessibleAt(row, column).name for column in range(2)))
        return rows
    return None


def main():
    application_name, header, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    expected = sys.argv[4:]

    def step():
        application = find_application(application_name)
        seen = shown_rows(application, header, len(expected)) if application is not None else None
        return seen == expected, seen
    done, seen = wait_for(timeout, step)
    if done:
        print("\n".join(seen))
        return 0
    print("the list headed %r never showed %r; last read: %r" % (header, expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
