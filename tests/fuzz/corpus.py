#!/usr/bin/env python3
"""Write the sources of the end-to-end cases into a directory, as seeds for the fuzzer."""

import sys
from pathlib import Path

TESTS = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(TESTS))

from run_cases import read_cases


def main():
    corpus = Path(sys.argv[1])
    corpus.mkdir(parents=True, exist_ok=True)
    for path in TESTS.glob("cases/*/*.case"):
        for number, case in enumerate(read_cases(path)[1]):
            # A source and what it includes are made one, so that the seed reaches the generators.
            lines = b"".join(reversed(case.inputs.values())).splitlines(keepends=True)
            merged = b"".join(line for line in lines if not line.startswith(b"#include"))
            (corpus / f"{path.stem}-{number}").write_bytes(merged)
            if "b.idl" in case.inputs:
                (corpus / f"{path.stem}-{number}-b").write_bytes(b"\f".join(case.inputs.values()))


if __name__ == "__main__":
    main()
