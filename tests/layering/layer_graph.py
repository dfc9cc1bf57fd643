#!/usr/bin/env python3
"""Which folder includes which, which room includes which, and which library
calls which: no circles.

layer_graph.py <source root> [<library>=<archive> ...]

The folders are the layers the README names, each folder of the core (raster,
puzzle, imaging) on its own.  A file that the folders' layout places away
from its class says so in a line, "// Away from its class: <folder>/<header>",
and counts as a file of that folder; in the game's folders a file that
defines a class's functions away from the class's folder without that line
fails the test.  A room is a .cpp with the header of its name in the same
folder (or either alone); an include "platform/x.h" lands in the platform
sub-folder that holds x.h.  A call is a symbol one archive leaves undefined
and another defines.  Prints the graphs and exits 1 on a circle.
"""
import os
import re
import subprocess
import sys

FOLDERS = {
    "raster": "raster", "puzzle": "puzzle", "imaging": "imaging",
    "res": "res",
    "platform/api": "platform/api", "platform/native": "platform/native",
    "platform/qt": "platform/qt", "platform/entry": "platform/entry",
    "platform/tools": "platform/tools",
    "ui": "ui", "app": "app",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.M)
AWAY = re.compile(r"^// Away from its class: ([a-z_/]+)/[a-z_]+\.h\b", re.M)
# The game's folders, where a class's functions live with the class unless a
# line says otherwise (the framework's back end defines api/'s classes by
# design).
GAME = ("raster", "puzzle", "imaging", "res", "ui", "app")
CLASS = re.compile(r"^(?:class|struct)\s+(C[A-Za-z0-9_]*)\b[^;]*$", re.M)
MEMBER = re.compile(r"^[^\s/#].*?\b(C[A-Za-z0-9_]*)::~?[A-Za-z_]\w*\s*\(", re.M)


def header_home(root, prefix, name):
    """The folder an include "prefix/name" lands in, or None."""
    for folder in FOLDERS:
        if folder.split("/")[0] == prefix and os.path.isfile(os.path.join(root, folder, name)):
            return folder
    return None


def sources(root):
    """(folder, room, path, text) of every source file of the layers."""
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    path = os.path.join(dirpath, f)
                    with open(path, encoding="utf-8") as src:
                        text = src.read()
                    room = os.path.join(os.path.relpath(dirpath, root), os.path.splitext(f)[0])
                    yield folder, room, os.path.relpath(path, root), text


def include_edges(root):
    """Includes between folders, and between rooms."""
    folders, rooms = {}, {}
    for folder, room, path, text in sources(root):
        away = AWAY.search(text)
        if away:
            if away.group(1) not in FOLDERS:
                sys.exit(f"{path}: says it is away from its class in {away.group(1)}/, no folder")
            folder = away.group(1)
        for prefix, name in INCLUDE.findall(text):
            home = header_home(root, prefix, name)
            if not home:
                continue
            if home != folder:
                folders.setdefault((folder, home), path)
            target = os.path.join(home, os.path.splitext(name)[0])
            if target != room:
                rooms.setdefault((room, target), path)
    return folders, rooms


def unmarked_away(root):
    """Functions defined in a game folder other than their class's, in a
    file that does not say so."""
    homes = {}
    for folder, _, path, text in sources(root):
        if folder in GAME and path.endswith(".h"):
            for name in CLASS.findall(text):
                homes.setdefault(name, folder)
    found = []
    for folder, _, path, text in sources(root):
        if folder not in GAME or not path.endswith(".cpp"):
            continue
        away = AWAY.search(text)
        for name in sorted(set(MEMBER.findall(text))):
            home = homes.get(name)
            if home and home != folder and not (away and away.group(1) == home):
                found.append(f"{path} defines {name}'s functions, whose class is in {home}/, "
                             f"and has no line \"// Away from its class: {home}/...\"")
    return found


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
        for nxt in sorted(graph.get(node, [])):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def report(title, edges, show_edges=True):
    print(title)
    if show_edges:
        for (a, b), why in sorted(edges.items()):
            print(f"  {a} -> {b}   ({why})")
    found = circle(edges)
    if found:
        print("  CIRCLE: " + " -> ".join(found))
        for a, b in zip(found, found[1:]):
            print(f"    {a} -> {b}   ({edges[(a, b)]})")
    return found is None


def main():
    root = sys.argv[1]
    archives = dict(arg.split("=", 1) for arg in sys.argv[2:])
    folders, rooms = include_edges(root)
    ok = report("includes between folders:", folders)
    nodes = {r for edge in rooms for r in edge}
    ok = report(f"includes between rooms ({len(nodes)} rooms that include or are included):",
                rooms, show_edges=False) and ok
    for line in unmarked_away(root):
        print("AWAY: " + line)
        ok = False
    if archives:
        ok = report("calls between libraries:", call_edges(archives)) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
