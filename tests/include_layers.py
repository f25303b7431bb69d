"""Checks that walkthrough's includes point down its layers, and that none goes round in a circle.

    include_layers.py ROOT

The parts, from the top: the playground, the command line (walkthrough/ itself: main.cpp, the
table of programs, the options), the page, then the console drawings and the figures (beside each
other: neither includes the other), then the recording (walkthrough/walks/ and
walkthrough/arguments.hpp), then the programs and common/. A file may include a file of its own
part or of a part its part stands on; the generated headers (walkthrough/generated/) hold only
text and may be included from any part. Every quoted include of every .hpp and .cpp of
walkthrough/ is read, and the includes among walkthrough's own files must form no circle.

Prints each fault on a line of its own (the file, the include, why) and exits 1 when there is one.
Cost: one read of each file, and a walk of the include graph, linear in its edges.
"""

import pathlib
import re
import sys

# Each part and the parts it stands on (directly or not).
BELOW = {
    "playground": {"command line", "page", "console", "figures", "recording", "programs"},
    "command line": {"page", "console", "figures", "recording", "programs"},
    "page": {"figures", "recording", "programs"},
    "console": {"recording", "programs"},
    "figures": {"recording", "programs"},
    "recording": {"programs"},
    "programs": set(),
}
FOLDERS = {"playground": "playground", "page": "page", "console": "console",
           "figures": "figures", "walks": "recording"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def part_of(path):
    """The part of a file named by its path from the root, or None for a generated header."""
    pieces = path.split("/")
    if pieces[0] != "walkthrough":
        return "programs"
    if pieces[1] == "generated":
        return None
    if len(pieces) == 2:
        return "recording" if pieces[1].startswith("arguments.") else "command line"
    return FOLDERS.get(pieces[1], "command line")


def main():
    root = pathlib.Path(sys.argv[1])
    files = sorted(p for p in (root / "walkthrough").rglob("*") if p.suffix in (".hpp", ".cpp"))
    if not files:
        print(f"include_layers: no source under {root / 'walkthrough'}")
        return 1
    faults = []
    graph = {}
    for file in files:
        name = file.relative_to(root).as_posix()
        own = part_of(name)
        graph[name] = []
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target = part_of(included)
            if target is None:
                continue
            if target != own and target not in BELOW[own]:
                faults.append(f"{name}: includes {included}: the {own} may not include the {target}")
            if included.startswith("walkthrough/"):
                graph[name].append(included)
    faults += circles(graph)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def circles(graph):
    """Each circle of includes among walkthrough's files, found by a depth-first walk."""
    found = []
    state = {}  # absent: not seen; 1: on the walk's path; 2: done

    def visit(node, path):
        state[node] = 1
        path.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == 1:
                found.append("circle of includes: " + " -> ".join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, path)
        path.pop()
        state[node] = 2

    for node in graph:
        if node not in state:
            visit(node, [])
    return found


if __name__ == "__main__":
    sys.exit(main())
