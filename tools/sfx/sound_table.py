"""Writes content/data/globalSnd.dat, the sound manager's table, from catalogue.py.

The text follows the grouped data file layout exactly as the game itself would save it:
"name {" headers, tab-indented entries, quoted texts, bare numbers, "}" and an empty line.
"""

import os

import catalogue
import sfxlib


class Group:
    def __init__(self, name):
        self.name = name
        self.entries = []
        self.groups = []

    def number(self, key, value):
        self.entries.append("%s = %d" % (key, value))

    def text(self, key, value):
        self.entries.append('%s = "%s"' % (key, value))

    def group(self, name):
        child = Group(name)
        self.groups.append(child)
        return child

    def write(self, indent=""):
        out = indent + self.name + " {\n"
        if not self.entries:
            out += "\n"
        out += "".join(indent + "\t" + e + "\n" for e in self.entries)
        out += "".join(g.write(indent + "\t") for g in self.groups)
        return out + indent + "}\n\n"


def build():
    root = Group("globalSnd")
    root.number("musics", len(catalogue.MUSIC))
    root.number("sounds", len(catalogue.EFFECTS))
    all_comments = catalogue.comments()
    root.number("comments", len(all_comments))
    for n, (mid, url, loop) in enumerate(catalogue.MUSIC, start=1):
        g = root.group("music%d" % n)
        g.text("id", mid)
        g.number("loop", loop)
        g.text("url", url)
    for n, (sid, url) in enumerate(catalogue.EFFECTS, start=1):
        g = root.group("snd%d" % n)
        g.text("id", sid)
        g.text("url", url)
    for n, (cid, url, word, _) in enumerate(all_comments, start=1):
        g = root.group("com%d" % n)
        g.text("id", cid)
        g.text("url", url)
        g.text("typ", word)
    return root.write()


def main():
    path = sfxlib.content_path("data", "globalSnd.dat")
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(build())
    print("wrote", os.path.relpath(path, sfxlib.REPO))


if __name__ == "__main__":
    main()
