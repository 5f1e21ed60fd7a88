"""Measures every sound the game's sound table names, since nobody here can listen to them.

Reads content/data/globalSnd.dat as the game does and checks it names the same files as
catalogue.py. For each file (and the logo intro sound): it exists and decodes, its length, peak and RMS; a warning when it clips
(peak at 0 dBFS), is near silent, or an effect runs past its length budget. For looping
music: the jump across the loop point compared with the largest sample steps inside the
piece (a click), and how much the level falls over its last and its first 50 ms (a fade
at the loop point would show as a large fall). Ends with the size of the whole sound tree. Exit status 1 when anything failed.

    cd tools/sfx && /usr/bin/python3 check_sounds.py
"""

import array
import os
import subprocess
import sys

import catalogue
import sfxlib


def decode(path):
    """Samples of a sound file as signed 16-bit integers (channels interleaved)."""
    raw = subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def channels(path):
    return int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True).stdout)


def seam(path):
    """How a loop joins: the jump from its last sample to its first as a share of the
    largest sample steps inside the piece, and the fall in level over its last and over
    its first 50 ms against the half second next to them (a fade would show there)."""
    import math

    n = channels(path)
    x = decode(path)
    frames = len(x) // n
    steps = sorted(abs(x[i + n] - x[i]) for i in range(0, len(x) - n, max(1, n * 7)))
    typical = steps[int(len(steps) * 0.999)] or 1
    jump = max(abs(x[c] - x[(frames - 1) * n + c]) for c in range(n))
    window = int(0.05 * sfxlib.RATE) * n

    def level(part):
        power = sum(v * v for v in part) / max(1, len(part))
        return 10 * math.log10(power / 32768.0 ** 2) if power > 0 else -200

    return (jump / float(typical), level(x[-11 * window : -window]) - level(x[-window:]),
            level(x[window : 11 * window]) - level(x[:window]))


def read_groups(text, pos=0):
    """The grouped data format read the way the game reads it: (entries, groups, end).

    Entries map a lower-case name to its values (text values lose the blank and quotes
    before them and the quote after); groups map a lower-case name to the same triple."""
    entries, groups, pending, equals = {}, {}, "", False
    while pos < len(text):
        c = text[pos]
        pos += 1
        if c == "{":
            sub_entries, sub_groups, pos = read_groups(text, pos)
            groups.setdefault(pending.strip().lower(), (sub_entries, sub_groups))
            pending, equals = "", False
        elif c == "}":
            return entries, groups, pos
        elif c == "\n":
            if equals:
                key, value = pending.strip().split("=")[:2]
                pieces = value.split(",") if '"' not in value else [p for p in value.split('"') if p.strip(", ")]
                entries.setdefault(key.strip().lower(), [p.strip() for p in pieces])
                pending, equals = "", False
        else:
            pending += c
            equals = equals or c == "="
    return entries, groups, pos


def table_rows():
    """(file, kind) for every sound that data/globalSnd.dat names, checked against the
    catalogue, plus the intro sound; and a list of table faults."""
    faults = []
    with open(os.path.join(sfxlib.CONTENT, "data", "globalSnd.dat"), encoding="latin-1") as f:
        _, groups, _ = read_groups(f.read())
    entries, items = groups["globalsnd"]
    rows = []
    for count, stem, kind in (("musics", "music", "music"), ("sounds", "snd", "effect"), ("comments", "com", "comment")):
        for n in range(1, int(entries[count][0]) + 1):
            fields = items["%s%d" % (stem, n)][0]
            if kind == "music":
                rows.append((fields["url"][0], "loop" if fields["loop"][0] == "1" else "music"))
            else:
                rows.append((fields["url"][0], kind))
    expected = ([rel for _, rel in catalogue.EFFECTS] + [rel for _, rel, _ in catalogue.MUSIC]
                + [rel for _, rel, _, _ in catalogue.comments()])
    if sorted(r for r, _ in rows) != sorted(expected):
        faults.append("data/globalSnd.dat does not match catalogue.py (rerun sound_table.py)")
    rows.append((catalogue.INTRO_SOUND, "intro"))
    return rows, faults


def main():
    rows, failed = table_rows()
    for rel, kind in rows:
        path = os.path.join(sfxlib.CONTENT, rel)
        if not os.path.exists(path):
            failed.append(rel + ": missing")
            continue
        try:
            level = sfxlib.stats(path)
        except RuntimeError as error:
            failed.append("%s: does not decode (%s)" % (rel, error))
            continue
        note = ""
        if level["peak"] >= -0.1:
            failed.append(rel + ": clips")
        if level["rms"] < -40:
            failed.append(rel + ": nearly silent")
        if kind == "effect" and not 0.05 <= level["length"] <= 0.6 + 0.01:
            note += "  (length outside 50-600 ms)"
        if kind == "loop":
            ratio, end_drop, start_drop = seam(path)
            note += "  seam: jump %.2f, end falls %.1f dB, start falls %.1f dB" % (ratio, end_drop, start_drop)
            # The level drops are for reading (a fill or a rest before the downbeat drops
            # too); a click at the loop point is what fails.
            if ratio > 1.0:
                failed.append(rel + ": audible seam")
        print("%-40s %6.2f s  peak %6.1f  rms %6.1f%s" % (rel, level["length"], level["peak"], level["rms"], note))
    total = 0
    for folder, _, files in os.walk(os.path.join(sfxlib.CONTENT, "sfx")):
        total += sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    print("content/sfx: %.2f MB" % (total / 1024.0 / 1024.0))
    if total > 30 * 1024 * 1024:
        failed.append("content/sfx is over 30 MB")
    for line in failed:
        print("FAIL", line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
