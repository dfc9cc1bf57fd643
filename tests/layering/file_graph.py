#!/usr/bin/env python3
"""Which file of a library calls which: no circles, and no call or include
up the rows of a README's table of rooms.

file_graph.py [--rows <README.md> <folder>] <archive> [<archive> ...]

Each object file of the archives is a node; a file calls another when it
leaves a symbol undefined that the other defines (functions, variables,
vtables, type information).  A symbol more than one file defines (inline
functions, template instances) ties no two files.  Prints every call with
one symbol that makes it, then every circle (the files that reach each
other, and one round through them), and exits 1 if there is one.

With --rows, the README's table under "## The rooms of" lists the rooms of
<folder> (a .cpp and the header of its name), a row each, the files in
backquotes in the second column; a room may call and include only rooms of
its own row or of the rows above, and every room of the folder has a row.
"""
import collections
import os
import re
import subprocess
import sys


def members(archive):
    """{member: (defined, undefined)} of one archive."""
    out = subprocess.run(["nm", "--format=posix", "-A", archive], check=True,
                         capture_output=True, text=True).stdout
    table = collections.defaultdict(lambda: (set(), set()))
    for line in out.splitlines():
        head, _, rest = line.partition(": ")
        fields = rest.split()
        if len(fields) < 2 or "[" not in head:
            continue
        member = head[head.index("[") + 1:-1].removesuffix(".o").removesuffix(".cpp")
        symbol, kind = fields[0], fields[1]
        defined, undefined = table[member]
        if kind == "U":
            undefined.add(symbol)
        elif kind not in "wvN":
            defined.add(symbol)
    return table


def call_edges(archives):
    files = {}
    for archive in archives:
        files.update(members(archive))
    homes = collections.defaultdict(list)
    for name, (defined, _) in files.items():
        for sym in defined:
            homes[sym].append(name)
    edges = {}
    for name, (_, undefined) in files.items():
        for sym in sorted(undefined):
            home = homes.get(sym, [])
            if len(home) == 1 and home[0] != name:
                edges.setdefault((name, home[0]), sym)
    return sorted(files), edges


def circles(nodes, edges):
    """The strongly connected parts of more than one file (Tarjan)."""
    graph = collections.defaultdict(list)
    for a, b in edges:
        graph[a].append(b)
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in nodes:
        if v not in index:
            visit(v)
    return found


def round_through(part, edges):
    """One closed path through some files of a circle, for the reader."""
    inside = set(part)
    graph = collections.defaultdict(list)
    for a, b in sorted(edges):
        if a in inside and b in inside:
            graph[a].append(b)
    start = part[0]
    # Breadth first from start back to start: the shortest round.
    seen, queue = {start: [start]}, collections.deque([start])
    while queue:
        v = queue.popleft()
        for w in graph[v]:
            if w == start:
                return seen[v] + [start]
            if w not in seen:
                seen[w] = seen[v] + [w]
                queue.append(w)
    return part


def table_rows(readme):
    """{room: row number} from the README's table of rooms."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = text[text.index("## The rooms of"):]
    section = section[:section.find("\n## ", 1)]
    table = [line.split("|") for line in section.splitlines() if line.startswith("| ")]
    rows = {}
    # The first line of the table is its head.
    for number, cells in enumerate(table[1:]):
        for room in re.findall(r"`([a-z_]+)`", cells[2]):
            rows[room] = number
    return rows


INCLUDE = re.compile(r'^\s*#\s*include\s+"platform/([a-z_]+)\.h"', re.M)


def rows_broken(readme, folder, edges):
    """The calls and includes that go up the README's rows, and the rooms
    without a row."""
    rows = table_rows(readme)
    rooms = {os.path.splitext(f)[0] for f in os.listdir(folder) if f.endswith((".h", ".cpp"))}
    broken = [f"{room}: in no row of {readme}" for room in sorted(rooms - set(rows))]
    for (a, b), why in sorted(edges.items()):
        if a in rows and b in rows and rows[b] > rows[a]:
            broken.append(f"{a} calls {b}, a row below it ({why})")
    for f in sorted(os.listdir(folder)):
        room = os.path.splitext(f)[0]
        if room not in rows:
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as src:
            for name in INCLUDE.findall(src.read()):
                here = os.path.isfile(os.path.join(folder, name + ".h"))
                if here and name in rows and rows[name] > rows[room]:
                    broken.append(f"{f} includes {name}.h, a row below it")
    return broken


def main():
    args = sys.argv[1:]
    rows = None
    if args[:1] == ["--rows"]:
        rows, args = args[1:3], args[3:]
    nodes, edges = call_edges(args)
    print("calls between files:")
    for (a, b), why in sorted(edges.items()):
        print(f"  {a} -> {b}   ({why})")
    found = circles(nodes, edges)
    for part in found:
        print(f"CIRCLE of {len(part)} files: {', '.join(part)}")
        print("  for example: " + " -> ".join(round_through(part, edges)))
    broken = rows_broken(*rows, edges) if rows else []
    for line in broken:
        print("ROWS: " + line)
    return 1 if found or broken else 0


if __name__ == "__main__":
    sys.exit(main())
