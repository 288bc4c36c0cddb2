#!/usr/bin/python3
"""Whole-process start-up of Boravin against a minimal gtkmm program that shows one empty window:
each runs until its window is mapped and has painted its first frame, then ends (Boravin under
BORAVIN_EXIT_AFTER_FIRST_PAINT=1). Medians of alternating runs, wall and CPU time, after one
warm-up round; every run gets the same fresh home and data folders, so Boravin starts with no
preferences and no recovery copy.

  xvfb-run -a -s "-screen 0 1280x1024x24" bench/window_startup.py [--build BUILD] [--baseline BORAVIN] [--runs N]

Run it under a display (a virtual one as above, inside dbus-run-session to include the
accessibility bridge). With --baseline, another build's Boravin is measured in the same rounds."""
import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from whole_process import medians  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--baseline", help="another build's Boravin to measure side by side")
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no display: run this under xvfb-run")

    floor = "minimal window"
    commands = {floor: [os.path.join(args.build, "bench", "boravin-minimal-window")],
                "now": [os.path.join(args.build, "program", "Boravin")]}
    if args.baseline:
        commands["baseline"] = [args.baseline]
    work = tempfile.mkdtemp(prefix="boravin-window-startup-")
    try:
        os.environ.update(HOME=os.path.join(work, "home"), XDG_DATA_HOME=os.path.join(work, "data"),
                          XDG_CONFIG_HOME=os.path.join(work, "home", ".config"),
                          XDG_CACHE_HOME=os.path.join(work, "cache"), BORAVIN_EXIT_AFTER_FIRST_PAINT="1")
        for folder in ("home", "data", "cache"):
            os.makedirs(os.path.join(work, folder))
        medians(commands, 1)
        cpu = {}
        wall, _ = medians(commands, args.runs, cpu)
    finally:
        shutil.rmtree(work)
    print(f"medians of {args.runs} alternating runs, to the first frame of the window")
    print(f"{floor}: {wall[floor] * 1000:.0f} ms, CPU {cpu[floor] * 1000:.0f} ms")
    for name in commands:
        if name == floor:
            continue
        print(f"Boravin {name}: {wall[name] * 1000:.0f} ms = {wall[name] / wall[floor]:.2f}x the minimal window; "
              f"CPU {cpu[name] * 1000:.0f} ms = {cpu[name] / cpu[floor]:.2f}x   [aim 2x]")


if __name__ == "__main__":
    main()
