#!/usr/bin/env python3
"""The servants share state between calls only under a lock, and hold no lock while they call out.

Clients may call a component on many threads at once, and a call may come back into the glue from
within another, on the same thread or on another. So in the servant source that dravik writes for
a source with every kind of port:

- every block that takes a lock (`_vesk_guard`) calls nothing but what the glue itself offers to
  take and give references and to read and write its own maps, and takes no other lock: it calls
  no executor, consumer, container or object reference, so it can neither deadlock nor wait on
  another call;
- every member that the glue shares between calls is read or written in such a block, under the
  lock that guards it, but where the home's map locks one operation of its own, and in a
  destructor, which no other call reaches.

    held_locks.py DRAVIK
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCES = Path(__file__).resolve().parent / "orb" / "idl"

# What a locked block may call: the references' own _duplicate, _nil, in and _retn, a holder of a
# servant that the home's map keeps alive meanwhile, and the maps' operations, none of which
# reaches anything outside the glue.
MAY_CALL = {"_duplicate", "_nil", "in", "_retn", "is_nil", "bind", "unbind", "begin", "end",
            "_add_ref", "ServantBase_var", "_vesk_executor", "if", "for"}
CALL = re.compile(r"(\w+)\s*\(")
THROWN = re.compile(r"GUB_THROW(?:_RETURN)?\s*\((?:[^;]*)\);")

# The members that the glue shares between calls, as the code reaches them.
SHARED = re.compile(r"->(vesk_uses_\w+_|vesk_emits_\w+_consumer_|vesk_publishes_\w+_map_|"
                    r"provide_\w+_|consumes_\w+_|component_|servant_|component_map_)(?!\w)(\.\w+)?")
HOME_MAP = "component_map_"
MAP_LOCKS_ITSELF = {".bind", ".unbind"}  # The home's map, which locks each of its operations.


def blocks(text, opening):
    """Yields the (start, end) of each brace block that holds `opening` before its first brace
    within, or else ends it."""
    for match in re.finditer(opening, text):
        start = text.rfind("{", 0, match.end())
        depth = 0
        for end in range(start, len(text)):
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            if depth == 0:
                yield start, end + 1
                break


def main(dravik):
    with tempfile.TemporaryDirectory() as output:
        subprocess.run([str(Path(dravik).resolve()), f"-I{SOURCES / 'components'}", f"-I{SOURCES / 'plain'}", "--",
                        str(SOURCES / "components" / "shop.cidl")], cwd=output, check=True)
        text = (Path(output) / "shop_svnt.cpp").read_text()

    faults = []
    locked = list(blocks(text, r"_vesk_guard \("))
    if not locked:
        faults.append("no block takes a lock")
    for start, end in locked:
        block = THROWN.sub("", text[start:end])
        guard, statements = block.split(";", 1)
        if "_vesk_guard" in statements:
            faults.append("a block takes two locks:\n" + block)
        for called in CALL.findall(statements):
            if called not in MAY_CALL:
                faults.append(f"a block that holds a lock calls {called}:\n{block}")
        # The home's map guards itself, and a component's context guards the rest.
        holds_map = HOME_MAP in guard
        for member, _ in SHARED.findall(statements):
            if (member == HOME_MAP) != holds_map:
                faults.append(f"{member} is reached under another lock:\n{block}")

    # What is left outside the locked blocks and the destructors.
    alone = sorted(locked + list(blocks(text, r"::~\w+ \(void\)\n\s*\{")))
    outside, position = [], 0
    for start, end in alone:
        if start >= position:
            outside.append(text[position:start])
            position = end
    outside.append(text[position:])
    for part in outside:
        for member, operation in SHARED.findall(part):
            if member != HOME_MAP or operation not in MAP_LOCKS_ITSELF:
                faults.append(f"{member}{operation} is reached without its lock")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(locked)} locked blocks, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
