"""Writes content/data/globalSnd.dat, the sound manager's table, from catalogue.py.

Uses the shared grouped-data writer in tools/data/rcm.py, so the text is exactly what the
game itself would save.
"""

import os
import sys

import catalogue

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
import rcm  # noqa: E402


def build():
    root = rcm.Group("globalSnd")
    all_comments = catalogue.comments()
    root.set("musics", len(catalogue.MUSIC))
    root.set("sounds", len(catalogue.EFFECTS))
    root.set("comments", len(all_comments))
    for n, (mid, url, loop) in enumerate(catalogue.MUSIC, start=1):
        root.group("music%d" % n).set("id", mid).set("loop", loop).set("url", url)
    for n, (sid, url) in enumerate(catalogue.EFFECTS, start=1):
        root.group("snd%d" % n).set("id", sid).set("url", url)
    for n, (cid, url, word, _) in enumerate(all_comments, start=1):
        root.group("com%d" % n).set("id", cid).set("url", url).set("typ", word)
    return root


def main():
    rcm.write([build()], "data", "globalSnd.dat")


if __name__ == "__main__":
    main()
