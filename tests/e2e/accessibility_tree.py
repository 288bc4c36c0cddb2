"""What the end-to-end readers of the accessibility tree share: finding the running application,
and waiting for a reading of its tree to come true."""
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def wait_for(timeout, step):
    """Calls step() every 0.2 s until it returns (True, reading) or the timeout passes; returns
    whether it came true and the last reading. The tree changes while it is read: a reading that
    fails is tried again."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            done, last = step()
            if done:
                return True, last
        except Exception as error:
            last = "unreadable: %s" % error
        time.sleep(0.2)
    return False, last
