#!/usr/bin/env python3
"""A run that is stopped by a signal leaves every older output whole, and no temporary behind.

The run is held while it writes the servant header: the test holds a lease on the older header, so
the compiler waits when it opens that file, which it does once the temporary that is to replace the
file exists. The kernel tells the test, which then sends the signal.
"""

import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPILER = None

F_SETLEASE = getattr(fcntl, "F_SETLEASE", 1024)

SOURCE = """component C { attribute long a; }; home H manages C { };
composition session A { home executor HE { implements H; manages CE; }; };
"""
OUTPUTS = ("aE.idl", "a_svnt.h", "a_svnt.cpp", "A.ccd")
HELD = "a_svnt.h"  # Written second: the mapping before it has been replaced already.

# Only a guard against a compiler that never opens the held file; no test depends on its length.
GIVE_UP_AFTER_SECONDS = 30


def compile_in(directory, source):
    (directory / "a.cidl").write_text(source)
    subprocess.run([COMPILER, "a.cidl"], cwd=directory, check=True)
    return {name: (directory / name).read_bytes() for name in OUTPUTS}


def default_signals():
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_SETMASK, [])


class StoppedRun(unittest.TestCase):
    def setUp(self):
        self.directory = Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.directory)])
        # Sent to the holder of a lease when someone opens the file for writing; awaited below.
        previous = signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGIO])
        self.addCleanup(signal.pthread_sigmask, signal.SIG_SETMASK, previous)

    def test_older_outputs_stay_whole(self):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number.name):
                self.stop_run(number)

    def stop_run(self, number):
        old = compile_in(self.directory, SOURCE)
        reference = Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(reference)])
        new = compile_in(reference, SOURCE.replace("long", "string"))
        self.assertTrue(all(old[name] != new[name] for name in ("aE.idl", HELD)))

        (self.directory / "a.cidl").write_text(SOURCE.replace("long", "string"))
        held = os.open(self.directory / HELD, os.O_RDONLY)
        try:
            fcntl.fcntl(held, F_SETLEASE, fcntl.F_RDLCK)
            run = subprocess.Popen([COMPILER, "a.cidl"], cwd=self.directory,
                                   preexec_fn=default_signals)
            self.wait_until_held(run)
            temporaries = set(os.listdir(self.directory)) - set(OUTPUTS) - {"a.cidl"}
            self.assertTrue(temporaries, "no temporary while " + HELD + " is opened")
            run.send_signal(number)
            self.assertEqual(run.wait(), -number)
        finally:
            os.close(held)

        self.assertEqual(sorted(os.listdir(self.directory)), sorted(OUTPUTS + ("a.cidl",)))
        self.assertEqual((self.directory / "aE.idl").read_bytes(), new["aE.idl"])
        for name in OUTPUTS[1:]:
            self.assertEqual((self.directory / name).read_bytes(), old[name], name)

    def wait_until_held(self, run):
        if signal.sigtimedwait([signal.SIGIO], GIVE_UP_AFTER_SECONDS) is None:
            run.kill()
            run.wait()
            self.fail("the run never opened " + HELD)


if __name__ == "__main__":
    COMPILER = os.path.abspath(sys.argv.pop(1))
    unittest.main()
