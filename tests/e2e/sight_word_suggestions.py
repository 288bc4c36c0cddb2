#!/usr/bin/python3
"""Reads and uses the suggestions of the Sight Words dialog of a running application through the
accessibility tree.

  sight_word_suggestions.py APP list TIMEOUT EXPECTED...
      waits until the dialog lists the suggestions EXPECTED, in order, each read as the name of its
      button ("word +4.5%"); prints what it last read.
  sight_word_suggestions.py APP add WORD TIMEOUT
      clicks the suggestion of WORD through its action, then waits until the dialog's text holds
      WORD as its last word.
Exit status 0 on success, 1 on a timeout.
"""
import re
import sys

import pyatspi

from accessibility_tree import find_application, wait_for

SUGGESTION = re.compile(r"^(\S+) \+\d+\.\d%$")


def dialog(application):
    return pyatspi.findDescendant(
        application, lambda node: node.getRole() == pyatspi.ROLE_DIALOG and node.name == "Sight Words")


def suggestion_buttons(window):
    """The suggestion buttons of the dialog, in order, by the word each adds."""
    buttons = pyatspi.findAllDescendants(
        window, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and SUGGESTION.match(node.name or ""))
    return [(SUGGESTION.match(button.name).group(1), button) for button in buttons]


def typed_text(window):
    view = pyatspi.findDescendant(
        window, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_MULTI_LINE))
    text = view.queryText()
    return text.getText(0, text.characterCount)


def main():
    application_name, mode = sys.argv[1], sys.argv[2]
    application = None

    def window():
        nonlocal application
        application = application or find_application(application_name)
        return dialog(application) if application is not None else None

    if mode == "list":
        timeout, expected = float(sys.argv[3]), sys.argv[4:]

        def listed():
            found = window()
            names = [button.name for _, button in suggestion_buttons(found)] if found is not None else None
            return names == expected, names

        done, last = wait_for(timeout, listed)
        print("\n".join(last) if done else "the dialog never listed %r; last read: %r" % (expected, last))
        return 0 if done else 1

    word, timeout = sys.argv[3], float(sys.argv[4])
    clicked = False

    def added():
        nonlocal clicked
        found = window()
        if found is None:
            return False, None
        if not clicked:
            button = dict(suggestion_buttons(found))[word]
            action = button.queryAction()
            action.doAction([action.getName(i) for i in range(action.nActions)].index("click"))
            clicked = True
        text = typed_text(found)
        return text.split()[-1:] == [word], text

    done, last = wait_for(timeout, added)
    print(last if done else "the text never ended in %r; last read: %r" % (word, last))
    return 0 if done else 1


if __name__ == "__main__":
    sys.exit(main())
