#!/usr/bin/env python3
"""Run end-to-end cases against the real compiler, each in a directory of its own.

A .case file holds any number of cases. Text before the first is a comment.

    === what the case shows
    Any further lines are a comment.
    ? [ "$(id -u)" = 0 ] || echo root    A condition. What it prints is why the case is skipped.
    $ dravik --lem-force-all -- a.cidl    Shell commands. Default: dravik and the first input.
    > interface I { };                    A line of the input file a.cidl.
    --- in b.idl                          Any other input file; its lines follow.
    --- exit 1                            The exit status. Default: 0.
    --- stderr                            Standard error, whole. Default: empty.
    --- stdout                            Standard output, whole. Default: empty.
    --- out aE.idl                        A file that is written, whole.
    --- also a_svnt.h a_svnt.cpp          Every other file that is written or changed.

In expected text, [banner] stands for the banner of generated files and [cwd] for the case's
directory. A text that lacks its last newline ends in [no newline]. Every XML file that is written
must also be accepted by xmllint. Conditions run in the case's directory, inputs written, before
its commands: a case that needs what a machine may lack (root, a mount) says so there.

With --refresh the expectations are rewritten from what the compiler did. Read the difference.
"""

import argparse
import difflib
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BANNER = (Path(__file__).parent / "banner.txt").read_text()
NO_NEWLINE = "[no newline]\n"
ENCODING = "latin-1"  # Keeps every byte as it is.
EXPECTATION = re.compile(r"^--- (?:exit|stderr|stdout|out|also)\b", re.M)
TIMEOUT = 240  # Only there to end a compiler that hangs.


def sections(text):
    """Return the (kind, argument, body) of each "--- kind argument" section."""
    pieces = re.split(r"^--- (\w+) ?(.*)\n", text, flags=re.M)
    return list(zip(pieces[1::3], pieces[2::3], pieces[3::3]))


def shown(data, directory):
    text = data.decode(ENCODING).replace(BANNER, "[banner]\n").replace(str(directory), "[cwd]")
    return text if not text or text.endswith("\n") else text + NO_NEWLINE


def regular_files(directory):
    paths = (path for path in directory.rglob("*") if path.is_file() and not path.is_symlink())
    return {os.fsencode(path.relative_to(directory)).decode(ENCODING): path for path in paths}


def xml_complaints(data):
    if not data.startswith(b"<?xml"):
        return b""
    return subprocess.run(["xmllint", "--noout", "-"], input=data, capture_output=True).stderr


class Case:
    def __init__(self, text):
        self.title = text.splitlines()[0]
        body = text.rstrip("\n") + "\n"
        expectation = EXPECTATION.search(body)
        # Blank lines that end the last section belong to it, unless they only part two cases.
        end = len(text) - 1 if text.endswith("\n\n") else len(text)
        self.given = text[: expectation.start()] if expectation else body
        self.expected = text[len(self.given) : end]
        self.separator = text[len(self.given) + len(self.expected) :]

        head = self.given.split("\n--- ")[0]
        source = "".join(line + "\n" for line in re.findall(r"^> ?(.*)", head, flags=re.M))
        self.inputs = {"a.cidl": source.encode(ENCODING)} if source else {}
        self.inputs |= {
            name: body.replace(NO_NEWLINE, "").encode(ENCODING)
            for kind, name, body in sections(self.given)
            if kind == "in"
        }
        commands = re.findall(r"^\$ (.*)", head, flags=re.M)
        self.script = "\n".join(commands) or f"dravik {next(iter(self.inputs))}"
        self.conditions = "\n".join(re.findall(r"^\? (.*)", head, flags=re.M))

    def run(self, compiler):
        """Return what happened, in the form of the expectations, or why the case was skipped."""
        with tempfile.TemporaryDirectory() as name:
            directory = Path(name).resolve()
            for input_name, data in self.inputs.items():
                (directory / input_name).parent.mkdir(parents=True, exist_ok=True)
                (directory / input_name).write_bytes(data)
            shell = lambda script: subprocess.run(
                ["bash", "-c", script.encode(ENCODING)],
                cwd=directory,
                env={**os.environ, "PATH": f"{compiler.parent}:{os.environ['PATH']}", "LC_ALL": "C"},
                stdin=subprocess.DEVNULL,
                capture_output=True,
                timeout=TIMEOUT,
            )
            unmet = shell(self.conditions).stdout.decode(ENCODING).strip() if self.conditions else ""
            if unmet:
                return Skipped(unmet)
            result = shell(self.script)
            files = {name: path.read_bytes() for name, path in regular_files(directory).items()}

        written = {name: data for name, data in files.items() if self.inputs.get(name) != data}
        stderr = result.stderr + b"".join(map(xml_complaints, written.values()))
        stderr += "".join(f"{name} is gone\n" for name in self.inputs if name not in files).encode()

        text = f"--- exit {result.returncode}\n" if result.returncode else ""
        for kind, data in (("stderr", stderr), ("stdout", result.stdout)):
            text += f"--- {kind}\n{shown(data, directory)}" if data else ""
        for kind, name, _ in sections(self.expected):
            if kind == "out" and name in written:
                text += f"--- out {name}\n{shown(written.pop(name), directory)}"
        return text + (f"--- also {' '.join(sorted(written))}\n" if written else "")


class Skipped(str):
    """Why a case was not run."""


def read_cases(path):
    """Return the comment that the file begins with, and its cases."""
    # Each case, the last one too, ends in a blank line that is not part of it.
    comment, *texts = re.split(r"^(?==== )", path.read_bytes().decode(ENCODING) + "\n", flags=re.M)
    return comment, [Case(text) for text in texts]


def run_file(path, compiler, refresh):
    """Return how many cases the file holds, how many of them failed, and how many were skipped."""
    comment, cases = read_cases(path)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        outcomes = list(zip(cases, pool.map(lambda case: case.run(compiler), cases)))
    skipped = [(case, reason) for case, reason in outcomes if isinstance(reason, Skipped)]
    for case, reason in skipped:
        print(f"{path}: {case.title}: skipped: {reason}")
    outcomes = [(case, actual) for case, actual in outcomes if not isinstance(actual, Skipped)]

    if refresh:
        actual = dict((id(case), text) for case, text in outcomes)
        text = comment + "".join(
            case.given + actual.get(id(case), case.expected) + case.separator for case in cases
        )
        path.write_bytes(text[:-1].encode(ENCODING))
        return len(cases), 0, len(skipped)

    failures = [(case, actual) for case, actual in outcomes if actual != case.expected]
    for case, actual in failures:
        print(f"{path}: {case.title}")
        lines = (text.splitlines(keepends=True) for text in (case.expected, actual))
        print("".join(difflib.unified_diff(*lines, "expected", "actual")))
    return len(cases), len(failures), len(skipped)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--refresh", action="store_true")
    parser.add_argument("compiler", type=Path)
    parser.add_argument("files", type=Path, nargs="+")
    args = parser.parse_args()

    counts = [run_file(path, args.compiler.resolve(), args.refresh) for path in args.files]
    total, failed, skipped = map(sum, zip(*counts))
    print(f"{total - failed - skipped} passed, {failed} failed" + (f", {skipped} skipped" * bool(skipped)))
    return 1 if failed or total == skipped else 0


if __name__ == "__main__":
    sys.exit(main())
