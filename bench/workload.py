#!/usr/bin/env python3
"""Write a deterministic benchmark input of size N into a directory.

The entry file is always main.*. Kinds:

  hello       main.cidl: one tiny component and its composition; N is ignored.
  types       main.idl: N modules of plain IDL that refer to earlier modules.
              main.fbs holds the same model, for comparison with flatc.
  components  main.cidl: the modules of `types`, each with an event type, a
              component with every port kind, a home and a composition.
  includes    main.idl: the modules of `types`, one per included file, each
              file reopening the module `Shared`.

No name in the templates matches a keyword of either language, even
when case is ignored, so that each compiler accepts its file.
"""

import argparse
from pathlib import Path
from string import Template
from textwrap import indent

HELLO = """\
module Hello {
  interface Greeter {
    string greet(in string who);
  };
  component Speaker {
    provides Greeter voice;
  };
  home SpeakerHome manages Speaker {
  };
  composition session SpeakerImpl {
    home executor SpeakerHomeExec {
      implements SpeakerHome;
      manages SpeakerExec;
    };
  };
};
"""

IDL_TYPES = """\
  enum Shade { pale, medium, dark, opaque };
  struct Point { long x; long y; double weight; };
  struct Record {
    unsigned long long serial;
    string title;
    Shade tint;
    $near::Point origin;
  };
  typedef sequence<Record> Records;
  struct Batch { Records items; $far::Record sample; boolean sealed; };
  exception Refused { long code; string reason; };
  interface Store {
    Record fetch(in long serial, in $near::Shade tint) raises (Refused);
    Batch merge(in $near::Batch left, in $far::Batch right);
    void shift(inout $far::Point spot, out Records moved)
      raises ($near::Refused);
    oneway void notify(in string note);
  };
"""

IDL_COMPONENT = """\
  eventtype Changed { public long serial; public string note; };
  component Worker supports $far::Store {
    provides Store front;
    uses $near::Store back;
    emits Changed alarm;
    publishes Changed news;
    consumes $near::Changed feed;
    attribute Record current;
    readonly attribute long load;
  };
  home ${name}Home manages Worker {
    factory make(in long serial, in $near::Record seed) raises (Refused);
  };
  composition session ${name}Impl {
    home executor WorkerHomeExec {
      implements ${name}Home;
      manages WorkerExec;
    };
  };
"""

# In FlatBuffers a call takes one table, hence the argument and result types.
FBS_MODULE = """\
namespace $name;
enum Shade : int { pale, medium, dark, opaque }
struct Point { x: int; y: int; weight: double; }
table Record {
  serial: ulong;
  title: string;
  tint: Shade;
  origin: $near.Point;
}
table Batch { items: [Record]; sample: $far.Record; sealed: bool; }
table Refused { code: int; reason: string; }
table FetchArgs { serial: int; tint: $near.Shade; }
table MergeArgs { left: $near.Batch; right: $far.Batch; }
table Shifted { spot: $far.Point; moved: [Record]; }
table NotifyArgs { note: string; }
rpc_service Store {
  Fetch(FetchArgs): Record;
  Merge(MergeArgs): Batch;
  Shift($far.Shifted): Shifted;
  Notify(NotifyArgs): Nothing;
}
"""


def referenced(index):
    """Return the near and far module that a module uses; module 0 uses itself."""
    return max(index - 1, 0), index // 2


def module(template, index):
    near, far = referenced(index)
    return Template(template).substitute(
        name=f"Mod{index}", near=f"Mod{near}", far=f"Mod{far}"
    )


def modules(template, count):
    return "".join(module(template, index) for index in range(count))


def idl_module(body):
    return "module $name {\n" + body + "};\n"


def include_lines(indices):
    return "".join(f'#include "mod{index}.idl"\n' for index in indices)


def included_file(index):
    guard = f"MOD{index}_IDL"
    dependencies = sorted(set(referenced(index)) - {index})
    body = indent(module(idl_module(IDL_TYPES), index), "  ")
    return (
        f"#ifndef {guard}\n#define {guard}\n{include_lines(dependencies)}"
        f"module Shared {{\n{body}}};\n#endif\n"
    )


def hello(_count):
    return {"main.cidl": HELLO}


def types(count):
    return {
        "main.idl": modules(idl_module(IDL_TYPES), count),
        "main.fbs": "table Nothing {}\n" + modules(FBS_MODULE, count),
    }


def components(count):
    return {"main.cidl": modules(idl_module(IDL_TYPES + IDL_COMPONENT), count)}


def includes(count):
    files = {f"mod{index}.idl": included_file(index) for index in range(count)}
    files["main.idl"] = (
        include_lines(range(count))
        + f"module Shared {{\n  typedef Mod{count - 1}::Batch Latest;\n}};\n"
    )
    return files


KINDS = {kind.__name__: kind for kind in (hello, types, components, includes)}


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("kind", metavar="KIND", choices=KINDS, help="see above")
    parser.add_argument("count", metavar="N", type=int, help="number of modules")
    parser.add_argument("directory", metavar="DIR", type=Path, help="made if missing")
    args = parser.parse_args()
    if args.count < 1:
        parser.error("N must be at least 1")

    args.directory.mkdir(parents=True, exist_ok=True)
    for name, text in KINDS[args.kind](args.count).items():
        (args.directory / name).write_bytes(text.encode("ascii"))


if __name__ == "__main__":
    main()
