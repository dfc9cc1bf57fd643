#!/usr/bin/env python3
"""Which file of a library calls which: no circles.

file_graph.py <archive> [<archive> ...]

Each object file of the archives is a node; a file calls another when it
leaves a symbol undefined that the other defines (functions, variables,
vtables, type information).  A symbol more than one file defines (inline
functions, template instances) ties no two files.  Prints every call with
one symbol that makes it, then every circle (the files that reach each
other, and one round through them), and exits 1 if there is one.
"""
import collections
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


def main():
    nodes, edges = call_edges(sys.argv[1:])
    print("calls between files:")
    for (a, b), why in sorted(edges.items()):
        print(f"  {a} -> {b}   ({why})")
    found = circles(nodes, edges)
    for part in found:
        print(f"CIRCLE of {len(part)} files: {', '.join(part)}")
        print("  for example: " + " -> ".join(round_through(part, edges)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
