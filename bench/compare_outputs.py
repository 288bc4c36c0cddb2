#!/usr/bin/python3
"""Runs every output of two builds of boravin-cli on every corpus text and lexicon, under a few
settings, and reports each output whose bytes, standard output, standard error or exit status
differ. A change that must leave the outputs alone is checked with it against the build before.

  bench/compare_outputs.py --baseline OLD_CLI [--build BUILD] [--corpus DIR]"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Every option that writes something, the project last so that it can be read back.
OUTPUTS = [
    ["--word-list", "{out}/words.txt"],
    ["--teaching-order", "{out}/order.txt"],
    ["--phrases", "3"],
    ["--mark", "2", "{lesson}"],
    ["--coverage", "{out}/coverage.txt"],
    ["--suggest-sight-words", "3", "5"],
    ["--lesson-warnings", "{out}/warnings.txt"],
    ["--check-texts", "{out}/check.txt"],
    ["--save", "{out}/project.bvdata"],
]
SETTINGS = [
    [],
    ["--affixes", "-a -na ma- -i", "--digraphs", "ng mb nd"],
    ["--separate-diacritics", "--count-each-word-once", "--affixes-as-words", "--affixes", "ka- -ti"],
]
# The answers of the lexicons that offer choices; the others run without any.
LEXICON_ANSWERS = {"Pumi_2019.lift": ["--writing-system", "pmi-QM-x-YY"], "sidaama/db.sfm": ["--lexeme-marker", "lx"]}


def inputs(corpus):
    """Named sets of inputs: each text alone, each Bible whole, each lexicon alone."""
    sets = []
    for folder in sorted(os.listdir(os.path.join(corpus, "text"))):
        for name in sorted(os.listdir(os.path.join(corpus, "text", folder))):
            if name.endswith((".txt", ".db")):
                sets.append((f"{folder}/{name}", [os.path.join(corpus, "text", folder, name)]))
    for folder in sorted(os.listdir(os.path.join(corpus, "usfm"))):
        path = os.path.join(corpus, "usfm", folder)
        books = sorted(os.path.join(path, n) for n in os.listdir(path) if n.upper().endswith((".SFM", ".USFM")))
        if books:
            sets.append((folder, books))
    for kind in ("lift", "sfm-dict"):
        for folder in sorted(os.listdir(os.path.join(corpus, kind))):
            path = os.path.join(corpus, kind, folder)
            for name in sorted(os.listdir(path)):
                if name.endswith((".lift", ".lex", ".sfm")):
                    sets.append((f"{folder}/{name}", ["--lexicon", os.path.join(path, name)]))
    return sets


def run(cli, args, out):
    """Exit status, standard output, standard error and every file written, of one run."""
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        os.remove(os.path.join(out, name))
    proc = subprocess.run([cli, *args], capture_output=True, timeout=600)
    files = {}
    for name in sorted(os.listdir(out)):
        with open(os.path.join(out, name), "rb") as f:
            files[name] = f.read()
    return proc.returncode, proc.stdout, proc.stderr.replace(out.encode(), b"OUT"), files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--baseline", required=True, help="the boravin-cli to compare with")
    parser.add_argument("--corpus", default=os.path.join(HERE, "..", "..", "shared", "corpus"))
    args = parser.parse_args()
    clis = [args.baseline, os.path.join(args.build, "cli", "boravin-cli")]

    differences = runs = 0
    with tempfile.TemporaryDirectory(prefix="boravin-compare-") as work:
        lesson = os.path.join(work, "lesson.txt")
        for name, texts in inputs(args.corpus):
            with open(texts[-1], "rb") as f:
                head = f.read(4000)
            with open(lesson, "wb") as f:
                f.write(head[:head.rfind(b"\n") + 1])  # whole lines, so whole characters
            answers = next((a for key, a in LEXICON_ANSWERS.items() if name.endswith(key)), [])
            for setting in SETTINGS:
                results = []
                for number, cli in enumerate(clis):
                    out = os.path.join(work, f"out{number}")
                    outputs = [a.format(out=out, lesson=lesson) for o in OUTPUTS for a in o]
                    # Each output alone too: a run keeps only what its outputs need.
                    alone = [run(cli, [*texts, *answers, *setting, *(a.format(out=out, lesson=lesson) for a in o)], out)
                             for o in OUTPUTS[:-1]] if not setting else []
                    first = run(cli, [*texts, *answers, *setting, *outputs], out)
                    # The project read back, with every output again.
                    reread = [a for a in outputs if not a.endswith("project.bvdata") and a != "--save"]
                    project = os.path.join(work, f"project{number}.bvdata")
                    if os.path.exists(os.path.join(out, "project.bvdata")):
                        os.replace(os.path.join(out, "project.bvdata"), project)
                    second = run(cli, ["--project", project, *reread], out) if os.path.exists(project) else None
                    # From the project, each output alone too: a run builds only what its outputs read.
                    if os.path.exists(project) and not setting:
                        alone += [run(cli, ["--project", project, *(a.format(out=out, lesson=lesson) for a in o)], out)
                                  for o in OUTPUTS[:-1]]
                    if os.path.exists(project):
                        with open(project, "rb") as f:
                            first[3]["project.bvdata"] = f.read()
                        os.remove(project)
                    results.append((first, second, alone))
                runs += 1
                if results[0][0][0] != 0:
                    print(f"failed in both: {name} {' '.join(setting)}: {results[0][0][2].decode(errors='replace')[:200]}")
                if results[0] != results[1]:
                    differences += 1
                    print(f"DIFFERENT: {name} {' '.join(setting)}")
    print(f"{runs} runs compared, {differences} different")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
