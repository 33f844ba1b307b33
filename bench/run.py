#!/usr/bin/env python3
"""Measure the compiler beside flatc, as whole processes that write their output files.

Every figure is a ratio of two medians from this run, so it means the same on another machine.
"""

import json
import shlex
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

WORKLOAD = Path(__file__).resolve().parent / "workload.py"


@dataclass
class Cost:
    seconds: float
    peak_kib: int
    bytes_written: int


def measure(program, kind, count, entry):
    with tempfile.TemporaryDirectory() as inputs, tempfile.TemporaryDirectory() as outputs:
        subprocess.run([sys.executable, WORKLOAD, kind, str(count), inputs], check=True)
        command = [*program, f"{inputs}/{entry}"]

        def run(*arguments):
            return subprocess.run(arguments, cwd=outputs, check=True, capture_output=True)

        peak_kib = int(run("/usr/bin/time", "--format=%M", *command).stderr.split()[-1])
        bytes_written = sum(path.stat().st_size for path in Path(outputs).iterdir())
        report = Path(inputs) / "report.json"
        run("hyperfine", "--shell=none", "--warmup=3", f"--export-json={report}", shlex.join(command))
        cost = Cost(json.loads(report.read_text())["results"][0]["median"], peak_kib, bytes_written)

    label = " ".join([Path(program[0]).name, *program[1:], "on", kind, str(count)])
    print(f"{label:32} {cost.seconds * 1000:8.1f} ms {peak_kib:8} KiB {bytes_written:10} bytes")
    return cost


def main():
    dravik = [str(Path(sys.argv[1]).resolve())]
    hello = measure(dravik, "hello", 1, "main.cidl")
    flatc_hello = measure(["flatc", "--cpp"], "types", 1, "main.fbs")
    types = measure(dravik, "types", 2000, "main.idl")
    flatc_types = measure(["flatc", "-b"], "types", 2000, "main.fbs")
    components = measure(dravik, "components", 200, "main.cidl")
    flatc_code = measure(["flatc", "--cpp"], "types", 200, "main.fbs")
    includes = measure(dravik, "includes", 2000, "main.idl")

    def per_byte(cost):
        return cost.seconds / cost.bytes_written

    def growth(cost, *tenth):
        return cost.seconds / measure(dravik, *tenth).seconds

    rows = [
        ("hello: time / flatc --cpp", hello.seconds / flatc_hello.seconds, 1.0),
        ("types 2000: time / flatc -b", types.seconds / flatc_types.seconds, 1.5),
        ("types 2000: peak memory / flatc -b", types.peak_kib / flatc_types.peak_kib, 2.5),
        ("components 200: time per byte / flatc --cpp", per_byte(components) / per_byte(flatc_code), 1.0),
        ("types 2000: time / a tenth", growth(types, "types", 200, "main.idl"), 12),
        ("includes 2000: time / a tenth", growth(includes, "includes", 200, "main.idl"), 12),
        ("components 200: time / a tenth", growth(components, "components", 20, "main.cidl"), 12),
    ]
    print(f"\n{'':46} {'ratio':>6} {'at most':>8}")
    for label, ratio, bound in rows:
        print(f"{label:46} {ratio:6.2f} {bound:8.1f}{'' if ratio <= bound else '  MISSED'}")


if __name__ == "__main__":
    main()
