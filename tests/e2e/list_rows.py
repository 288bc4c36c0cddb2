#!/usr/bin/python3
"""Waits until a shown list of a running application reads, in its first rows, the expected cells
(one argument a row, its cells joined by tabs); prints what it last read. Exit status 0 on a
match, 1 on a timeout.

  list_rows.py APP HEADER TIMEOUT ROW...          the list whose first column is headed HEADER,
                                                   the first two columns of each row
  list_rows.py APP --named NAME TIMEOUT ROW...    the list whose accessible name is NAME, every
                                                   column of each row
"""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for


def showing_lists(application):
    return pyatspi.findAllDescendants(
        application,
        lambda node: node.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE) and
        node.getState().contains(pyatspi.STATE_SHOWING))


def cell_text(cell):
    """The text of a cell; a cell that shows more than one thing (a letter with its warning icon)
    holds a text cell among its children."""
    if cell.name or cell.childCount == 0:
        return cell.name
    return "".join(child.name for child in cell if child is not None and child.name)


def rows_of(table, count, columns):
    return ["\t".join(cell_text(table.getAccessibleAt(row, column)) for column in range(columns))
            for row in range(min(count, table.nRows))]


def headed_list(application, header):
    """The showing list whose first column is headed `header`, or None."""
    for found in showing_lists(application):
        heading = found.queryTable().getColumnHeader(0)
        if heading is not None and heading.name == header:
            return found
    return None


def headed_rows(application, header, count):
    """The first two cells of the first rows of the showing table headed `header`, or None."""
    found = headed_list(application, header)
    return rows_of(found.queryTable(), count, 2) if found is not None else None


def named_rows(application, name, count):
    """Every cell of the first rows of the showing table named `name`, or None."""
    for found in showing_lists(application):
        if found.name == name:
            table = found.queryTable()
            return rows_of(table, count, table.nColumns)
    return None


def main():
    arguments = sys.argv[1:]
    named = len(arguments) > 1 and arguments[1] == "--named"
    if named:
        del arguments[1]
    application_name, which, timeout = arguments[0], arguments[1], float(arguments[2])
    expected = arguments[3:]
    read = named_rows if named else headed_rows

    def step():
        application = find_application(application_name)
        seen = read(application, which, len(expected)) if application is not None else None
        return seen == expected, seen
    done, seen = wait_for(timeout, step)
    if done:
        print("\n".join(seen))
        return 0
    print("the list %s %r never showed %r; last read: %r" % ("named" if named else "headed", which, expected, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main())
