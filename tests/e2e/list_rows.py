#!/usr/bin/python3
"""Waits until the shown list of a running application whose first column is headed HEADER reads, in
its first rows, the expected cells (given as ROW TAB-separated cells per argument, one argument a
row, the first two columns of each row); prints what it last read. Exit status 0 on a match, 1 on a
timeout."""
import sys
import time

import pyatspi

from status_bar_text import find_application


def cell_text(cell):
    """The text of a cell; a cell that shows more than one thing (a letter with its warning icon)
    holds a text cell among its children."""
    if cell.name or cell.childCount == 0:
        return cell.name
    return "".join(child.name for child in cell if child is not None and child.name)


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
            rows.append("\t".join(cell_text(table.getAccessibleAt(row, column)) for column in range(2)))
        return rows
    return None


def main():
    application_name, header, timeout = sys.argv[1], sys.argv[2], float(sys.argv[3])
    expected = sys.argv[4:]
    deadline = time.monotonic() + timeout
    seen = None
    while time.monotonic() < deadline:
        try:
            application = find_application(application_name)
            if application is not None:
                seen = shown_rows(application, header, len(expected))
                if seen == expected:
                    print("\n".join(seen))
                    return 0
        except Exception as error:  # the tree changes while it is read; read it again
            seen = "unreadable: %s" % error
        time.sleep(0.2)
    print("the list headed %r never showed %r; last read: %r" % (header, expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
