"""Writer (and a small reader) for the game's grouped data files (.dat, .lvl), as the game itself writes them.

A file is a list of top-level groups. A group holds entries and sub-groups; its text is
the name and " {", one tab-indented line per entry, the sub-groups one tab deeper, then
"}" and an empty line (an extra empty line follows the header of a group without
entries). An entry line is the name, " = " and the values joined by ", ": text values
in double quotes, numbers bare. The game's reader has no comments and no escapes, so
values must not contain braces, "=" or double quotes; this writer refuses them.
"""

import os
import re

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(REPO, "content")


class Group:
    def __init__(self, name):
        self.name = name
        self.entries = []  # (name, [values])
        self.groups = []

    def set(self, name, *values):
        """Add an entry; ints and floats are written as numbers, strings as text."""
        kinds = {isinstance(v, str) for v in values}
        if len(kinds) != 1:
            raise ValueError(f"{name}: mixed text and number values")
        for v in values:
            if isinstance(v, str) and any(ch in v for ch in '{}="\n'):
                raise ValueError(f"{name}: value {v!r} would not read back")
        self.entries.append((name, list(values)))
        return self

    def group(self, name):
        sub = Group(name)
        self.groups.append(sub)
        return sub

    def text(self, indent=""):
        out = [f"{indent}{self.name} {{\n"]
        if not self.entries:
            out.append("\n")
        for name, values in self.entries:
            out.append(f"{indent}\t{name} = {', '.join(_value(v) for v in values)}\n")
        for sub in self.groups:
            out.append(sub.text(indent + "\t"))
        out.append(f"{indent}}}\n\n")
        return "".join(out)


def _value(v):
    if isinstance(v, str):
        return f'"{v}"'
    if isinstance(v, float) and not v.is_integer():
        return "%#.9g" % v
    return str(int(v))


def write(groups, *parts):
    """Write top-level groups to content/<parts>, Latin-1 like the game, and say so."""
    path = os.path.join(CONTENT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(g.text() for g in groups)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)
    print("data:", os.path.relpath(path, REPO))
    return path


def read(path):
    """Nested dicts of one of our own grouped data files: group and entry names in upper
    case, entry values as lists of texts (quotes removed; commas inside quotes kept)."""
    with open(path, encoding="latin-1") as f:
        text = f.read()
    root, pending = {}, ""
    stack = [root]
    for ch in text:
        if ch == "{":
            group = {}
            stack[-1][pending.strip().upper()] = group
            stack.append(group)
            pending = ""
        elif ch == "}":
            stack.pop()
            pending = ""
        elif ch == "\n":
            if "=" in pending:
                key, value = pending.split("=", 1)
                values = [v.strip() for v in re.split(r',(?=(?:[^"]*"[^"]*")*[^"]*$)', value)]
                stack[-1][key.strip().upper()] = [v.strip('"') for v in values]
                pending = ""
        else:
            pending += ch
    return root
