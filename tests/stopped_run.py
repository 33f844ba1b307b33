#!/usr/bin/env python3
"""A run that is stopped by a signal leaves every older output whole, and no temporary behind.

The run is held while it writes the servant header: the test holds a lease on the older header, so
the compiler waits when it opens that file, which it does once the temporary that is to replace the
file exists. The kernel tells the test, which then sends the signal: each that would end the run.
A file written in place is held in the same way; a run that overflows its stack needs no signal.
"""

import contextlib
import fcntl
import os
import resource
import shutil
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

# Every signal whose default action ends the process, but SIGKILL and SIGSTOP, which none can catch,
# and SIGPIPE and SIGXFSZ, which the compiler ignores so that they become failed writes.
ENDING_SIGNALS = [
    *(signal.Signals[name] for name in (
        "SIGHUP", "SIGINT", "SIGQUIT", "SIGILL", "SIGTRAP", "SIGABRT", "SIGBUS", "SIGFPE",
        "SIGUSR1", "SIGSEGV", "SIGUSR2", "SIGALRM", "SIGTERM", "SIGSTKFLT", "SIGXCPU",
        "SIGVTALRM", "SIGPROF", "SIGIO", "SIGPWR", "SIGSYS") if name in signal.Signals.__members__),
    *range(signal.SIGRTMIN, signal.SIGRTMAX + 1),
]

# Only a guard against a compiler that never opens the held file; no test depends on its length.
GIVE_UP_AFTER_SECONDS = 30

AS_NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]

# A sanitizer would take the signals of a fault for its own, and end the run in its own way.
OWN_FAULTS = "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0"
os.environ["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), OWN_FAULTS]))


def compile_in(directory, source):
    (directory / "a.cidl").write_text(source)
    subprocess.run([COMPILER, "a.cidl"], cwd=directory, check=True)
    return {name: (directory / name).read_bytes() for name in OUTPUTS}


def default_signals(stack_bytes=None):
    """Return what prepares the compiler's process: signals as a shell leaves them, and no core."""

    def prepare():
        for number in ENDING_SIGNALS:
            signal.signal(number, signal.SIG_DFL)
        signal.pthread_sigmask(signal.SIG_SETMASK, [])
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        if stack_bytes:
            resource.setrlimit(resource.RLIMIT_STACK, (stack_bytes, stack_bytes))

    return prepare


@contextlib.contextmanager
def lease_on(path):
    """Holds a read lease on the file, which the function that it gives ends before the block does."""
    held = [os.open(path, os.O_RDONLY)]
    fcntl.fcntl(held[0], F_SETLEASE, fcntl.F_RDLCK)

    def release():
        while held:
            os.close(held.pop())

    try:
        yield release
    finally:
        release()


def name_of(number):
    try:
        return signal.Signals(number).name
    except ValueError:
        return f"SIGRTMIN+{number - signal.SIGRTMIN}"


class StoppedRun(unittest.TestCase):
    def setUp(self):
        self.directory = self.make_directory()
        # Sent to the holder of a lease when someone opens the file for writing; awaited below.
        previous = signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGIO])
        self.addCleanup(signal.pthread_sigmask, signal.SIG_SETMASK, previous)
        reference = self.make_directory()
        self.new = compile_in(reference, SOURCE.replace("long", "string"))

    def make_directory(self):
        directory = Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(directory)])
        return directory

    def test_older_outputs_stay_whole(self):
        for number in ENDING_SIGNALS:
            with self.subTest(signal=name_of(number)):
                self.stop_run(number)

    def stop_run(self, number):
        directory = self.make_directory()
        old = compile_in(directory, SOURCE)
        self.assertTrue(all(old[name] != self.new[name] for name in ("aE.idl", HELD)))

        (directory / "a.cidl").write_text(SOURCE.replace("long", "string"))
        with lease_on(directory / HELD) as release:
            run = subprocess.Popen([COMPILER, "a.cidl"], cwd=directory,
                                   preexec_fn=default_signals())
            self.wait_until_held(run)
            temporaries = set(os.listdir(directory)) - set(OUTPUTS) - {"a.cidl"}
            self.assertTrue(temporaries, "no temporary while " + HELD + " is opened")
            run.send_signal(number)
            self.assertEqual(run.wait(), -number)
            release()

        self.assertEqual(sorted(os.listdir(directory)), sorted(OUTPUTS + ("a.cidl",)))
        self.assertEqual((directory / "aE.idl").read_bytes(), self.new["aE.idl"])
        for name in OUTPUTS[1:]:
            self.assertEqual((directory / name).read_bytes(), old[name], name)

    def test_overflow_of_the_stack(self):
        """A chain of bases as deep as the front end allows overflows a small stack in the servant."""
        chain = "interface I0 { };\n" + "".join(
            f"interface I{i} : I{i - 1} {{ }};\n" for i in range(1, 1024))
        source = chain + SOURCE.replace("attribute long a;", "provides I1023 p;")
        (self.directory / "a.cidl").write_text(source)
        for name in OUTPUTS:
            (self.directory / name).write_text("old\n")

        run = subprocess.run([COMPILER, "a.cidl"], cwd=self.directory, capture_output=True,
                             preexec_fn=default_signals(stack_bytes=256 * 1024))
        self.assertEqual(run.returncode, -signal.SIGSEGV)
        self.assertEqual(sorted(os.listdir(self.directory)), sorted(OUTPUTS + ("a.cidl",)))
        for name in OUTPUTS:
            self.assertEqual((self.directory / name).read_text(), "old\n", name)

    def test_a_file_written_in_place_is_whole(self):
        """Where there is no room for a temporary, a stopping signal waits until the file is whole.

        Root may write anywhere, so root runs the compiler as nobody.
        """
        compiler_directory = self.make_directory()
        compiler = shutil.copy(COMPILER, compiler_directory)
        for directory in (compiler_directory, self.directory):
            directory.chmod(0o755)
        (self.directory / "a.cidl").write_text(SOURCE.replace("long", "string"))
        for name in OUTPUTS:
            (self.directory / name).write_text("old\n")
            (self.directory / name).chmod(0o666)
        as_user = AS_NOBODY if os.geteuid() == 0 else []
        if not as_user:
            self.directory.chmod(0o555)
            self.addCleanup(self.directory.chmod, 0o755)

        with lease_on(self.directory / HELD) as release:
            run = subprocess.Popen([*as_user, compiler, "a.cidl"], cwd=self.directory,
                                   preexec_fn=default_signals())
            self.wait_until_held(run)
            run.send_signal(signal.SIGTERM)
            release()
            self.assertEqual(run.wait(), -signal.SIGTERM)

        self.assertEqual(sorted(os.listdir(self.directory)), sorted(OUTPUTS + ("a.cidl",)))
        for name in ("aE.idl", HELD):
            self.assertEqual((self.directory / name).read_bytes(), self.new[name], name)
        for name in OUTPUTS[2:]:
            self.assertEqual((self.directory / name).read_text(), "old\n", name)

    def wait_until_held(self, run):
        if signal.sigtimedwait([signal.SIGIO], GIVE_UP_AFTER_SECONDS) is None:
            run.kill()
            run.wait()
            self.fail("the run never opened " + HELD)


if __name__ == "__main__":
    COMPILER = os.path.abspath(sys.argv.pop(1))
    unittest.main()
