#!/usr/bin/env python3
"""No name that a source may declare makes generated code that its compilers refuse.

Every identifier of what dravik writes for one rich source, and of the C++ that omniidl writes for
its mapping, is given in turn to a declaration of each kind that a slot of the source can hold, and
in other letters to each kind whose name reaches the mapping's IDL. Each run must be refused (exit
1, a report, nothing written) or give files that omniidl and g++ accept.
A source whose own stubs omniidl or g++ refuse (an IDL keyword in other letters, a name that the
ORB's headers define) is the front end's business, and a name that the headers of the ORB and the
middleware take at file scope (a function of the C library) is theirs: either is only counted.

Most runs are refused, or accepted by dravik alone, in milliseconds. The accepted ones are compiled
many at a time, and a group that does not compile is halved until the names that break it are
found.

    generated_names.py DRAVIK OMNIIDL OMNIORB_IDL_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
MIDDLEWARE = HERE.parent / "orb" / "middleware"
SOURCES = ("rich.idl", "rich.cidl")
EQUIVALENT = "rich.idl"  # In equivalent/, in plain IDL.
IDENTIFIER = re.compile(rb"\b[A-Za-z_][A-Za-z0-9_]*\b")
GROUP = 64  # Names compiled together.

# A kind of declaration: for each slot, the text that it adds to the source and to its equivalent
# (None: to the source alone). {n} is the name given, and {k} a number of its own.
PROBES = {
    "constant at file scope": {"file": ("const long {n} = 1;", "const long {n} = 1;")},
    "interface at file scope": {"file": ("interface {n} {{ }};", "interface {n} {{ }};")},
    "constant of the module": {"module": ("const long {n} = 1;", "const long {n} = 1;")},
    "struct of the module": {"module": ("struct {n} {{ long a; }};", "struct {n} {{ long a; }};")},
    "enumerator": {"enumerator": (", {n}", ", {n}")},
    "operation": {"interface": ("void {n} ();", "void {n} ();")},
    "attribute": {"interface": ("attribute long {n};", "attribute long {n};")},
    "parameter": {"parameter": (", in long {n}", ", in long {n}")},
    "state member": {"state": ("public long {n};", "public long {n};")},
    "component attribute": {"component": ("attribute long {n};", "attribute long {n};")},
    "facet interface": {
        "types": ("interface {n} {{ }};", "interface {n} {{ }};"),
        "component": ("provides {n} facet{k};", "{n} provide_facet{k} ();"),
    },
    "composed component": {
        "module": (
            "component {n} {{ }}; home Home{k} manages {n} {{ }};",
            "interface {n} : Components::CCMObject {{ }};"
            " interface Home{k}Explicit : Components::CCMHome {{ }};"
            " interface Home{k}Implicit : Components::KeylessCCMHome"
            " {{ {n} create () raises (Components::CreateFailure); }};"
            " interface Home{k} : Home{k}Explicit, Home{k}Implicit {{ }};",
        ),
        "composition": (
            "composition session Impl{k}"
            " {{ home executor HomeExec{k} {{ implements Yard::Home{k}; manages Exec{k}; }}; }};",
            None,
        ),
    },
    # A module that the namespace of the composition, and its glue namespace, merge with.
    "interface in a namespace of the servants": {
        "file": (
            "module ShedImpl {{ module VESK_GLUE_Yard {{ interface {n} {{ }}; }}; }};",
            "module ShedImpl {{ module VESK_GLUE_Yard {{ interface {n} {{ }}; }}; }};",
        ),
    },
    "composition at file scope": {
        "composition": (
            "composition session {n}"
            " {{ home executor HomeExec{k} {{ implements Yard::ShedHome; manages Exec{k}; }}; }};",
            None,
        ),
    },
    "composition in a module": {
        "works": (
            "composition session {n}"
            " {{ home executor HomeExec{k} {{ implements Yard::ShedHome; manages Exec{k}; }}; }};",
            None,
        ),
    },
    "module at file scope": {"file": ("module {n} {{ const long c{k} = 1; }};",
                                      "module {n} {{ const long c{k} = 1; }};")},
    "module of the module": {"module": ("module {n} {{ const long c{k} = 1; }};",
                                        "module {n} {{ const long c{k} = 1; }};")},
    # The front end lets a module that holds only compositions have any name.
    "module of compositions": {
        "composition": (
            "module {n} {{ composition session Impl{k} {{ home executor HomeExec{k}"
            " {{ implements Yard::ShedHome; manages Exec{k}; }}; }}; }};",
            None,
        ),
    },
    "executors": {
        "composition": (
            "composition session Impl{k}"
            " {{ home executor {n} {{ implements Yard::ShedHome; manages {n}_; }}; }};"
            " composition session Impl{k}_"
            " {{ home executor HomeExec{k} {{ implements Yard::ShedHome; manages {n}; }}; }};",
            None,
        ),
    },
}


# Kinds whose generated names add a suffix to the name given, which are also given what a name of
# the generated files holds before its last underscore.
STEMMED = ("facet interface", "composed component")

# Kinds whose names reach the executor mapping, where IDL compares names regardless of case: they
# are also given each name in other letters, its first letter's case changed and in capitals, so
# that a comparison that heeds case where IDL does not is found as any other fault is.
CASED = ("constant at file scope", "interface at file scope", "constant of the module",
         "struct of the module", "enumerator", "operation", "attribute", "component attribute",
         "facet interface", "composed component", "composition at file scope",
         "composition in a module", "module at file scope", "module of the module",
         "module of compositions", "executors")

OTHER_LETTERS = (lambda name: name[0].swapcase() + name[1:], str.upper)


class Probe:
    def __init__(self, kind, name, number):
        self.kind, self.name, self.number = kind, name, number

    def __str__(self):
        return f"{self.kind} {self.name}"

    def texts(self, equivalent):
        for slot, pair in PROBES[self.kind].items():
            text = pair[1 if equivalent else 0]
            if text is not None:
                yield slot, text.format(n=self.name, k=self.number)


def filled(template, probes, equivalent):
    """`template` with what each probe adds before its slot."""
    for probe in probes:
        for slot, text in probe.texts(equivalent):
            template = template.replace(f"/*{slot}*/", f"{text}\n/*{slot}*/")
    return template


class Tools:
    FLAGS = ("-std=c++20", "-w", f"-I{MIDDLEWARE}", "-DENABLE_CLIENT_IR_SUPPORT")

    def __init__(self, dravik, omniidl, idl_dir, work):
        self.dravik, self.omniidl, self.idl_dir, self.work = dravik, omniidl, idl_dir, work
        self.templates = {name: (HERE / name).read_text() for name in SOURCES}
        self.equivalent = (HERE / "equivalent" / EQUIVALENT).read_text()
        self.serial = iter(range(10**9))
        self.stubs = work / "components"
        self.stubs.mkdir()
        self.stubs_of(MIDDLEWARE / "Components.idl", self.stubs)
        self.precompile()

    def precompile(self):
        """Compiles the ORB's headers and the stubs of Components.idl once, for every run.

        g++ takes the precompiled header in place of xov/corba.h, which each compile includes first.
        """
        header = self.stubs / "xov" / "corba.h"
        header.parent.mkdir()
        header.write_text((MIDDLEWARE / "xov" / "corba.h").read_text() + '#include "ComponentsC.h"\n')
        subprocess.run(["g++", *self.FLAGS, "-x", "c++-header", f"-I{self.stubs}", str(header), "-o",
                        f"{header}.gch"], check=True)

    def directory(self):
        path = self.work / f"run{next(self.serial)}"
        path.mkdir()
        return path

    def generate(self, probes):
        """Runs dravik on the source with `probes`: (directory, status, report)."""
        directory = self.directory()
        for name, template in self.templates.items():
            (directory / name).write_text(filled(template, probes, False))
        run = subprocess.run([self.dravik, "--", "rich.cidl"], cwd=directory, capture_output=True)
        return directory, run.returncode, run.stderr.decode("latin-1")

    def stubs_of(self, idl, directory, *options):
        subprocess.run(
            [self.omniidl, "-bcxx", "-Wbh=C.h", "-Wbs=C.cpp", "-Wbvirtual_objref", "-nf",
             f"-I{self.idl_dir}", f"-I{MIDDLEWARE}", *options, str(idl)],
            cwd=directory, check=True, capture_output=True)

    ENVIRONMENT = ("gub/pre.h", "vesk/Container_Base.h", "xov/LocalObject.h",
                   "xov/PortableServer/Key_Adapters.h", "gub/Active_Map_Manager_T.h", "Cookies.h")

    def environment_takes(self, name):
        """Whether the headers that the servants include take `name` at file scope."""
        directory = self.directory()
        (directory / "environment.cpp").write_text(
            "".join(f'#include "{header}"\n' for header in self.ENVIRONMENT) +
            f"namespace {name} {{ }}\nstruct Probe {{ int {name}; }};\n")
        run = subprocess.run(["g++", "-fsyntax-only", f"-I{self.stubs}", *self.FLAGS, "-include",
                              "xov/corba.h", "environment.cpp"], cwd=directory, capture_output=True)
        return run.returncode != 0

    def equivalent_is_valid(self, probes):
        """Whether omniidl accepts the source itself, which costs far less than a compile."""
        directory = self.directory()
        (directory / EQUIVALENT).write_text(filled(self.equivalent, probes, True))
        run = subprocess.run([self.omniidl, f"-I{MIDDLEWARE}", f"-I{self.idl_dir}", str(EQUIVALENT)],
                             cwd=directory, capture_output=True)
        return run.returncode == 0

    def source_is_valid(self, probes):
        """Whether omniidl and g++ accept the stubs of the source itself."""
        directory = self.directory()
        (directory / EQUIVALENT).write_text(filled(self.equivalent, probes, True))
        try:
            self.stubs_of(directory / EQUIVALENT, directory)
        except subprocess.CalledProcessError:
            return False
        # With the headers of the middleware that the servants include, which may declare a name.
        (directory / "stubs.cpp").write_text(
            "".join(f'#include "{header}"\n' for header in ("richC.h", *self.ENVIRONMENT)))
        run = subprocess.run(["g++", "-fsyntax-only", f"-I{self.stubs}", *self.FLAGS, "-I.",
                              "-include", "xov/corba.h", "stubs.cpp"],
                             cwd=directory, capture_output=True)
        return run.returncode == 0

    def compile(self, probes, directory):
        """The complaints of omniidl and g++ about what dravik wrote in `directory`, or None."""
        # What the mapping includes is the equivalent, which omniidl would not find beside it.
        (directory / "rich.idl").rename(directory / "rich.idl3")
        equivalent = directory / "equivalent"
        equivalent.mkdir()
        (equivalent / EQUIVALENT).write_text(filled(self.equivalent, probes, True))
        (directory / "richS.h").write_text('#include "richC.h"\n')
        try:
            self.stubs_of(equivalent / EQUIVALENT, directory, f"-I{equivalent}")
            self.stubs_of(directory / "richE.idl", directory, f"-I{equivalent}")
        except subprocess.CalledProcessError as error:
            return error.stderr.decode("latin-1")
        header = directory / "richEC.h"
        # For a typedef of a local interface, omniidl names classes that only other interfaces have.
        header.write_text(re.sub(r"(?m)^.*typedef .*_(impl|objref)_CCM_.*\n", "",
                                 header.read_text()))
        run = subprocess.run(
            ["g++", "-fsyntax-only", f"-I{self.stubs}", *self.FLAGS, "-I.", "-include",
             "xov/corba.h", "-DRICH_SVNT_Export=", "rich_svnt.cpp"],
            cwd=directory, capture_output=True)
        return run.stderr.decode("latin-1") if run.returncode != 0 else None


# Of the C++ that omniidl writes, the names that any ORB declares by the C++ mapping of IDL: what one
# ORB adds on its own (its helper classes and macros) is its business.
MAPPED = re.compile(r"^(?:(?:POA|OBV)_\w+|\w+_(?:ptr|var|out))$")


def identifiers(directory):
    def found(name):
        return {match.decode() for match in IDENTIFIER.findall((directory / name).read_bytes())}

    names = set().union(*(found(name) for name in ("richE.idl", "rich_svnt.h", "rich_svnt.cpp")))
    for stubs in ("richEC.h", "richC.h"):
        names.update(name for name in found(stubs) if MAPPED.match(name))
    return sorted(names)


def first_lines(text, count=3):
    lines = [line for line in text.splitlines() if "error" in line] or text.splitlines()
    return "\n    ".join(lines[:count])


def main():
    dravik, omniidl, idl_dir = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(os.cpu_count()) as pool:
        tools = Tools(os.path.abspath(dravik), omniidl, idl_dir, Path(work))
        directory, status, report = tools.generate([])
        complaints = report if status != 0 else tools.compile([], directory)
        if complaints:
            print(f"the rich source itself does not compile:\n{complaints}")
            return 1
        names = identifiers(directory)

        stems = sorted({name.rpartition("_")[0] for name in names} - set(names) - {""})
        given = [(kind, name) for kind in PROBES for name in names]
        given += [(kind, stem) for kind in STEMMED for stem in stems]
        # One form after another, after all names, so that a group meets each name once.
        cased = [(kind, name) for kind, name in given if kind in CASED]
        given += [(kind, form(name)) for form in OTHER_LETTERS for kind, name in cased]
        given = list(dict.fromkeys(given))  # A name in other letters may be one of its own.
        probes = [Probe(kind, name, number) for number, (kind, name) in enumerate(given)]
        faults = []
        accepted = []
        invalid = []  # Appended from many threads, which a list bears.

        def first_run(probe):
            directory, status, report = tools.generate([probe])
            written = sorted(path.name for path in directory.iterdir()) != sorted(SOURCES)
            if status == 0:
                return probe, directory, None
            if status == 1 and report and not written:
                shutil.rmtree(directory)
                return probe, None, None
            return probe, None, f"exit {status}, files written: {written}\n{report}"

        for probe, directory, fault in pool.map(first_run, probes):
            if fault:
                faults.append(f"{probe}: {fault}")
            elif directory:
                accepted.append((probe, directory))

        # Names that differ only in case meet in IDL, so a group holds each name once.
        groups, group, seen = [], [], set()
        for probe, directory in accepted:
            if len(group) == GROUP or probe.name.lower() in seen:
                groups.append(group)
                group, seen = [], set()
            group.append((probe, directory))
            seen.add(probe.name.lower())
        groups.append(group)

        def valid(group):
            """`group` without what makes its source invalid IDL, found by halving."""
            if tools.equivalent_is_valid([probe for probe, _ in group]):
                return group
            if len(group) == 1:
                invalid.append(group[0][0])
                return []
            middle = len(group) // 2
            return valid(group[:middle]) + valid(group[middle:])

        def check_valid(group):
            group = valid(group)
            return check(group) if group else ([], True)

        def check(group):
            """The faults of `group`, halved where it does not compile, and whether it compiles."""
            probes = [probe for probe, _ in group]
            if len(group) == 1:
                directory = group[0][1]
            else:
                directory, status, _ = tools.generate(probes)
                if status != 0:  # Two names that meet: each alone was accepted.
                    return check_halves(group)[0], False
            complaints = tools.compile(probes, directory)
            if complaints is None:
                return [], True
            if len(group) == 1:
                if not tools.source_is_valid(probes) or tools.environment_takes(probes[0].name):
                    invalid.append(probes[0])
                    return [], False
                return [f"{probes[0]}: accepted, but\n    {first_lines(complaints)}"], False
            faults, halves_compile = check_halves(group)
            if halves_compile:
                faults = [f"{', '.join(map(str, probes))}: accepted together, but\n"
                          f"    {first_lines(complaints)}"]
            return faults, False

        def check_halves(group):
            middle = len(group) // 2
            (first, first_compiles), (second, second_compiles) = (check(group[:middle]),
                                                                  check(group[middle:]))
            return first + second, first_compiles and second_compiles

        for found, _ in pool.map(check_valid, [group for group in groups if group]):
            faults.extend(found)

        refused = len(probes) - len(accepted)
        print(f"{len(names)} names, {len(probes)} runs: {refused} refused, {len(accepted)} "
              f"accepted, of which {len(invalid)} are the business of the front end or of the headers; "
              f"{len(faults)} faults")
        for fault in faults:
            print(fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
