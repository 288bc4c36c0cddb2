#!/usr/bin/python3
"""Whole-process speed and memory of boravin-cli, each beside its floor, as medians of alternating
runs: the whole Bible against `wc -w`, a two-line text against a program that only links ICU,
opening a project against adding its texts again, the peak memory of --mark against --word-list,
the peak memory per distinct word on a corpus of many Bible copies with word variants, and the
time at 1x, 4x and 16x of that corpus.

  bench/whole_process.py [--build BUILD] [--baseline CLI] [--runs N] [--corpus DIR]

With --baseline, every figure is measured for that boravin-cli too, in the same alternating runs,
so a change can be compared side by side. The generated texts live in a temporary folder."""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd):
    """Wall seconds, CPU seconds and peak resident memory (KiB) of one process; fails loudly on an
    error."""
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen(cmd, stdout=null, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
        err = proc.stderr.read().decode(errors="replace")
        proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd[:3])}... failed ({code}): {err}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def medians(commands, runs, cpu=None):
    """Runs the named commands in turn, `runs` rounds; per name the median wall time and peak, and
    the median CPU time into `cpu` when given."""
    samples = {name: [] for name in commands}
    for _ in range(runs):
        for name, cmd in commands.items():
            samples[name].append(run(cmd))
    if cpu is not None:
        cpu.update({n: statistics.median(s[1] for s in ss) for n, ss in samples.items()})
    return ({n: statistics.median(s[0] for s in ss) for n, ss in samples.items()},
            {n: statistics.median(s[2] for s in ss) for n, ss in samples.items()})


def bible_books(corpus):
    folder = os.path.join(corpus, "usfm", "wolof-wol-kyg")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".SFM"))


# A letter run that is not a marker name: the variants change words, never markers.
WORD = re.compile(r"(?<![\\\w])([^\W\d_]+)")


def tag(copy):
    """Letters that make copy n's words distinct from every other copy's ("" for the first)."""
    letters = "qxzjvkwyfhpcgbrt"
    return "" if copy == 0 else "q" + letters[copy % 16] + letters[copy // 16 % 16]


def make_copies(books, copies, folder):
    """The Bible `copies` times, the words of each copy given a suffix of their own."""
    os.makedirs(folder, exist_ok=True)
    files = []
    for copy in range(copies):
        suffix = tag(copy)
        for book in books:
            with open(book, encoding="utf-8-sig", newline="") as f:
                text = f.read()
            if suffix:
                text = WORD.sub(lambda m: m.group(1) + suffix, text)
            path = os.path.join(folder, f"{copy:02d}-{os.path.basename(book)}")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
            files.append(path)
    return files


def distinct_words(cli, files, work):
    out = os.path.join(work, "count.txt")
    subprocess.run([cli, *files, "--word-list", out], check=True, stdout=subprocess.DEVNULL)
    with open(out, encoding="utf-8-sig") as f:
        return sum(1 for line in f if line.strip())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--baseline", help="another boravin-cli to measure side by side")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--corpus", default=os.path.join(HERE, "..", "..", "shared", "corpus"))
    parser.add_argument("--copies", type=int, default=16, help="Bible copies of the large corpus")
    args = parser.parse_args()

    clis = {"now": os.path.join(args.build, "cli", "boravin-cli")}
    if args.baseline:
        clis["baseline"] = args.baseline
    idle = os.path.join(args.build, "bench", "boravin-icu-idle")
    books = bible_books(args.corpus)
    work = tempfile.mkdtemp(prefix="boravin-whole-process-")
    try:
        out = os.path.join(work, "out.txt")
        tiny = os.path.join(work, "tiny.txt")
        with open(tiny, "w", encoding="utf-8") as f:
            f.write("Ñu ngi fi.\nJàng na téere bi.\n")
        lesson = os.path.join(work, "lesson.txt")
        with open(books[0], encoding="utf-8-sig") as f:
            verses = [l[l.find(" ", 3) + 1:] for l in f if l.startswith("\\v ")][:40]
        with open(lesson, "w", encoding="utf-8") as f:
            f.write("\n".join(verses) + "\n")
        projects = {}
        for name, cli in clis.items():
            projects[name] = os.path.join(work, f"{name}.bvdata")
            subprocess.run([cli, *books, "--save", projects[name]], check=True, stdout=subprocess.DEVNULL)

        print(f"medians of {args.runs} alternating runs")
        # 1. The whole Bible against wc -w.
        cmds = {"wc -w": ["wc", "-w", *books]}
        for name, cli in clis.items():
            cmds[name] = [cli, *books, "--word-list", out]
        t, _ = medians(cmds, args.runs)
        for name in clis:
            print(f"whole Bible, {name}: {t[name] * 1000:.0f} ms = {t[name] / t['wc -w']:.2f}x wc -w "
                  f"({t['wc -w'] * 1000:.0f} ms)   [aim 3.5x]")

        # 2. No fixed cost. The list goes to standard output: a file is flushed to disk before it
        # replaces the old one, which costs the same whatever the program does before.
        cmds = {"icu idle": [idle]}
        for name, cli in clis.items():
            cmds[name] = [cli, tiny, "--word-list", "-"]
        t, _ = medians(cmds, args.runs * 3)
        for name in clis:
            print(f"two-line text, {name}: {t[name] * 1000:.1f} ms = {t[name] / t['icu idle']:.2f}x "
                  f"an ICU program doing nothing ({t['icu idle'] * 1000:.1f} ms)   [aim 2x]")

        # 3. Opening a project against adding its texts; the CPU time too, since both wait alike
        # for the list to reach the disk.
        cmds = {}
        for name, cli in clis.items():
            cmds[name + " texts"] = [cli, *books, "--word-list", out]
            cmds[name + " project"] = [cli, "--project", projects[name], "--word-list", out]
        cpu = {}
        t, _ = medians(cmds, args.runs, cpu)
        for name in clis:
            print(f"open project, {name}: {t[name + ' project'] * 1000:.0f} ms = "
                  f"{t[name + ' project'] / t[name + ' texts']:.2f}x adding the texts "
                  f"({t[name + ' texts'] * 1000:.0f} ms); CPU {cpu[name + ' project'] * 1000:.0f} ms = "
                  f"{cpu[name + ' project'] / cpu[name + ' texts']:.2f}x {cpu[name + ' texts'] * 1000:.0f} ms"
                  f"   [aim 0.33x]")

        # 4-7 on many copies of the Bible with word variants.
        scales = sorted({1, 4, args.copies})
        copies = {n: make_copies(books, n, os.path.join(work, f"x{n}")) for n in scales}
        large = copies[args.copies]
        words = distinct_words(clis["now"], large, work)
        cmds = {}
        for name, cli in clis.items():
            cmds[name + " list"] = [cli, *large, "--word-list", out]
            cmds[name + " mark"] = [cli, *large, "--mark", "10", lesson]
        t, p = medians(cmds, max(3, args.runs // 2))
        for name in clis:
            print(f"{args.copies}x Bible ({words} distinct words), {name}: --mark peak "
                  f"{p[name + ' mark'] / 1024:.0f} MiB = {p[name + ' mark'] / p[name + ' list']:.2f}x "
                  f"--word-list's {p[name + ' list'] / 1024:.0f} MiB   [aim 1.3x]")
            print(f"{args.copies}x Bible, {name}: {p[name + ' list'] / words:.2f} KiB per distinct word "
                  f"(peak of --word-list)   [aim 0.5]")

        cmds = {}
        for name, cli in clis.items():
            for n in scales:
                cmds[f"{name} {n}"] = [cli, *copies[n], "--word-list", out]
        t, _ = medians(cmds, max(3, args.runs // 2))
        for name in clis:
            line = ", ".join(f"{n}x {t[f'{name} {n}'] * 1000:.0f} ms" for n in scales)
            exponent = math.log(t[f"{name} {scales[-1]}"] / t[f"{name} 1"]) / math.log(scales[-1])
            print(f"scaling, {name}: {line}; exponent {exponent:.2f}   [linear: about 1]")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
