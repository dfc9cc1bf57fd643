#!/usr/bin/env python3
"""The README, the manual page and --help say the same about the desktops,
the scale factor, playing without a display and the command line, and the
manual page names no environment variable the game does not read.

Usage: pages_agree_test.py <vexmo> <source dir> <manual page>
"""
import pathlib
import re
import subprocess
import sys

vexmo, source, manual = sys.argv[1:4]
source = pathlib.Path(source)


def flat(text):
    """The words of a page on one line, whatever its wrapping and quotes."""
    return " ".join(text.replace("`", "").replace("\u2018", "'").replace("\u2019", "'").split())


def section(text, start, end):
    begin = text.index(start) + len(start)
    return text[begin:text.index(end, begin)]


help_text = subprocess.run([vexmo, "--help"], capture_output=True, text=True, check=True).stdout
rendered = subprocess.run(["mandoc", "-T", "utf8", manual], capture_output=True, text=True, check=True).stdout
manual_text = re.sub(".\b", "", rendered)
readme = (source / "README.md").read_text()
pages = {"--help": help_text, "README.md": readme, "the manual page": manual_text}

failures = []

# What every page says, in these words.
said_everywhere = [
    "one window on X11 and plays natively on Wayland",
    "nearest whole one",
    "xvfb and xauth",
]
# What the game no longer does.
said_nowhere = ["need X11", "needs X11", "VEXMO_WINDOWS", "eight windows", "chooses xcb"]
for name, text in pages.items():
    words = flat(text)
    failures += [f'{name} does not say "{p}"' for p in said_everywhere if flat(p) not in words]
    failures += [f'{name} still says "{p}"' for p in said_nowhere if flat(p) in words]


def options(lines):
    return {o for line in lines for o in re.findall(r"(?<![\w-])(--?[a-zA-Z][\w-]*)", line)}


help_options = options(l.split("  ")[1] for l in section(help_text, "Options:\n", "\n\n").splitlines())
readme_block = section(section(readme, "## Command line", "\n## "), "```text\n", "```")
readme_options = options(l.split("  ")[0] for l in readme_block.splitlines())
manual_options = options(l for l in section(manual_text, "\nOPTIONS\n", "\nENVIRONMENT\n").splitlines()
                         if re.match(r"^ {7}-", l))
for name, found in (("README.md", readme_options), ("the manual page", manual_options)):
    if found != help_options:
        failures.append(f"{name} names the options {sorted(found)}, --help {sorted(help_options)}")

# Every variable the manual page explains is one the game's code reads.
code = " ".join(p.read_text() for folder in ("app", "platform") for p in (source / folder).rglob("*.cpp"))
environment = section(manual_text, "\nENVIRONMENT\n", "\nEXIT STATUS\n")
for line in environment.splitlines():
    if re.match(r"^ {7}[A-Z]", line):
        for variable in re.findall(r"[A-Z][A-Z0-9_]+", line):
            if f'"{variable}"' not in code:
                failures.append(f"the manual page explains {variable}, which the game never reads")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
if failures:
    sys.exit(1)
print(f"ok - README.md, the manual page and --help agree; options {sorted(help_options)}")
