#!/usr/bin/python3
"""Reads the Lesson Texts editor of a running application through the accessibility tree.

  lesson_text_editor.py APP ready TIMEOUT
      waits until the editor takes typing; exit 77 when the lesson list stays empty (no teaching
      order was calculated on entering the page), 1 on a timeout.
  lesson_text_editor.py APP marks TEXT TIMEOUT
      waits until the editor shows TEXT (its dotted circles left out), then checks the marks read
      back as text attributes: some letter is red (untaught), no space is, and every word is on
      the light yellow of a new word (the first lesson has no earlier words).
"""
import sys

import pyatspi

from accessibility_tree import find_application, wait_for

CIRCLE = "\u25cc"
RED = "65535,0,0"


def editor(application):
    """The multi-line text of the application: the lesson-text editor (the other texts are entries)."""
    found = pyatspi.findDescendant(
        application,
        lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_MULTI_LINE))
    return found


def lesson_rows(application):
    tables = pyatspi.findAllDescendants(application, lambda node: node.getRole() == pyatspi.ROLE_TREE_TABLE)
    return sum(table.queryTable().nRows for table in tables if table.getState().contains(pyatspi.STATE_SHOWING))


def attributes_at(text, offset):
    attributes, _, _ = text.getAttributeRun(offset, False)
    return dict(item.split(":", 1) for item in attributes)


def ready(application_name, timeout):
    def step():
        application = find_application(application_name)
        view = application and editor(application)
        if view is not None and view.getState().contains(pyatspi.STATE_SENSITIVE):
            return True, "ready"
        return False, "lesson rows: %s" % (lesson_rows(application) if application else "no application")
    done, last = wait_for(timeout, step)
    if done:
        return 0
    print("the editor never took typing (%s)" % last)
    return 77 if last == "lesson rows: 0" else 1


def marks(application_name, expected, timeout):
    def step():
        application = find_application(application_name)
        view = application and editor(application)
        if view is None:
            return False, "no editor"
        text = view.queryText()
        shown = text.getText(0, -1)
        if shown.replace(CIRCLE, "") != expected:
            return False, "the editor shows %r" % shown
        red = [i for i, c in enumerate(shown) if attributes_at(text, i).get("fg-color") == RED]
        if not red:
            return False, "no letter is red in %r" % shown
        if any(shown[i].isspace() for i in red):
            return False, "a space is red in %r" % shown
        plain = [i for i, c in enumerate(shown) if not c.isspace() and "bg-color" not in attributes_at(text, i)]
        if plain:
            return False, "characters %r are not on a new word's background" % plain
        return True, "%d of %d characters red" % (len(red), len(shown))
    done, last = wait_for(timeout, step)
    print(last)
    return 0 if done else 1


def main():
    application_name, command = sys.argv[1], sys.argv[2]
    if command == "ready":
        return ready(application_name, float(sys.argv[3]))
    return marks(application_name, sys.argv[3], float(sys.argv[4]))


if __name__ == "__main__":
    sys.exit(main())
