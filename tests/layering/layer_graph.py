#!/usr/bin/env python3
"""Which folder includes which, and which library calls which: no circles.

layer_graph.py <source root> [<library>=<archive> ...]

The folders are the layers the README names (raster, puzzle and imaging make
one library, the core).  An include "platform/x.h" lands in the platform
sub-folder that holds x.h.  A call is a symbol one archive leaves undefined
and another defines.  Prints both graphs and exits 1 on a circle.
"""
import os
import re
import subprocess
import sys

FOLDERS = {
    "raster": "core", "puzzle": "core", "imaging": "core",
    "res": "res",
    "platform/api": "platform/api", "platform/x11": "platform/x11",
    "platform/qt": "platform/qt", "platform/entry": "platform/entry",
    "platform/tools": "platform/tools",
    "ui": "ui", "app": "app",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.M)


def header_home(root, prefix, name):
    """The folder an include "prefix/name" lands in, or None."""
    for folder, layer in FOLDERS.items():
        if folder.split("/")[0] == prefix and os.path.isfile(os.path.join(root, folder, name)):
            return layer
    return None


def include_edges(root):
    edges = {}
    for folder, layer in FOLDERS.items():
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in files:
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, f)
                with open(path, encoding="utf-8") as src:
                    for prefix, name in INCLUDE.findall(src.read()):
                        home = header_home(root, prefix, name)
                        if home and home != layer:
                            edges.setdefault((layer, home), os.path.relpath(path, root))
    return edges


def symbols(archive, which):
    out = subprocess.run(["nm", "--format=posix", which, archive], check=True,
                         capture_output=True, text=True).stdout
    return {line.split()[0] for line in out.splitlines()
            if line and not line.endswith(":") and len(line.split()) >= 2}


def call_edges(archives):
    defined = {lib: symbols(a, "--defined-only") for lib, a in archives.items()}
    edges = {}
    for lib, archive in archives.items():
        for sym in symbols(archive, "--undefined-only"):
            for other, syms in defined.items():
                if other != lib and sym in syms:
                    edges.setdefault((lib, other), sym)
    return edges


def circle(edges):
    """One circle in the graph, as a list of nodes, or None."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, []).append(b)
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def report(title, edges):
    print(title)
    for (a, b), why in sorted(edges.items()):
        print(f"  {a} -> {b}   ({why})")
    found = circle(edges)
    if found:
        print("  CIRCLE: " + " -> ".join(found))
    return found is None


def main():
    root = sys.argv[1]
    archives = dict(arg.split("=", 1) for arg in sys.argv[2:])
    ok = report("includes between folders:", include_edges(root))
    if archives:
        ok = report("calls between libraries:", call_edges(archives)) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
