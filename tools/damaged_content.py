#!/usr/bin/env python3
"""Plays the built game on copies of the content tree damaged one file at a
time, and on bad command lines, and prints a table: input, outcome,
expected. Exit status 1 when any outcome differs from what is expected.

Each case runs the game headless on level 3 for a few frames in a fresh
copy of content/ with its own data folder, under a time limit and a memory
limit, so a hang or a runaway allocation shows as such instead of stopping
the machine.

Usage: tools/damaged_content.py [BUILD_DIR]   (default: build)
"""

import os
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIME_LIMIT = 60  # seconds per run
MEMORY_LIMIT = 2 << 30  # bytes of address space per run
LEVEL = "data/levels/level03.lvl"


def replace_in(path, old, new):
    text = path.read_text(encoding="latin-1")
    if old not in text:
        raise SystemExit(f"{path}: '{old}' not found; the case needs updating")
    path.write_text(text.replace(old, new, 1), encoding="latin-1")


def png_declaring(width, height):
    """A small PNG whose header declares a huge picture."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    body = zlib.compress(b"\0" * 65536)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", body) + chunk(b"IEND", b"")


def nested_menus(depth):
    return ("BAR deep { " + "MENU m { " * depth + "} " * depth + "}\n")


# name, what it does to the content copy (or None), extra arguments, expected
# outcome: "exit N" and optionally a text the output must hold.
def cases():
    data = lambda c: c / "data"
    return [
        ("intact content", None, [], ("exit 0", None)),
        ("cards.dat i = 100000000",
         lambda c: replace_in(data(c) / "cards.dat", "i = 57", "i = 100000000"), [], ("exit 0", None)),
        ("backgrounds.dat i = 100000000",
         lambda c: replace_in(data(c) / "backgrounds.dat", "i = ", "i = 100000000 #"), [], ("exit 0", None)),
        ("teams.dat i = 100000000",
         lambda c: replace_in(data(c) / "teams.dat", "\ti = ", "\ti = 100000000 #"), [], ("exit 0", None)),
        ("mecze.dat i = 100000000",
         lambda c: replace_in(data(c) / "mecze.dat", "i = ", "i = 100000000 #"), [], ("exit 0", None)),
        ("particles.dat i = 2147483520",
         lambda c: replace_in(data(c) / "particles.dat", "i = 8", "i = 2147483520"), [], ("exit 0", None)),
        ("particles.dat detail = 1e30",
         lambda c: replace_in(data(c) / "particles.dat", "detail = 4", "detail = 1e30"), [],
         ("exit 0", "particles::detail must be 1 to 8")),
        ("globalSnd.dat musics, comments = 100000000",
         lambda c: (replace_in(data(c) / "globalSnd.dat", "musics = 9", "musics = 100000000"),
                    replace_in(data(c) / "globalSnd.dat", "comments = 76", "comments = 100000000")),
         [], ("exit 0", None)),
        ("level cards::i, deck::i, rezerwowi::i huge",
         lambda c: [replace_in(data(c) / "levels/level03.lvl", f"{group} {{\n\t\ti = ", f"{group} {{\n\t\ti = 100000000 #")
                    for group in ("cards", "deck", "rezerwowi")],
         [], ("exit 0", None)),
        ("level wildShot and bonuses huge",
         lambda c: replace_in(data(c) / "levels/level03.lvl", "wildShot = 0, 1", "wildShot = 1e30, 2147483520"),
         [], ("exit 0", None)),
        ("level truncated",
         lambda c: (data(c) / "levels/level03.lvl").write_bytes((data(c) / "levels/level03.lvl").read_bytes()[:300]),
         [], ("exit 1", "Couldn't load level file")),
        ("level garbage", lambda c: (data(c) / "levels/level03.lvl").write_bytes(os.urandom(4096)),
         [], ("exit 1", "Couldn't load level file")),
        ("level empty", lambda c: (data(c) / "levels/level03.lvl").write_bytes(b""),
         [], ("exit 1", "Couldn't load level file")),
        ("cards.dat missing", lambda c: (data(c) / "cards.dat").unlink(), [], ("exit 1", "data/cards.dat")),
        ("background image missing", lambda c: (c / "gfx/backgrounds/pitch-corner.jpg").unlink(),
         [], ("exit 0", "once")),
        ("background image empty", lambda c: (c / "gfx/backgrounds/pitch-corner.jpg").write_bytes(b""),
         [], ("exit 0", "once")),
        ("background PNG declaring 30000x30000",
         lambda c: (c / "gfx/backgrounds/pitch-corner.jpg").write_bytes(png_declaring(30000, 30000)),
         [], ("exit 0", "Picture too large")),
        ("game.gui with a menu bar 40000 deep",
         lambda c: open(c / "gfx/gui/mainGame/game.gui", "a").write(nested_menus(40000)),
         [], ("exit 1", "Zbyt gleboko")),
        ("--content \"\"", None, ["--content", ""], ("exit 2", "needs a file or folder name")),
        ("--data-dir \"\"", None, ["--data-dir", ""], ("exit 2", "needs a file or folder name")),
    ]


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def run(game, content, data_dir, extra, sigterm_after=None):
    args = [str(game), "--headless", "--fixed-step", "--seed", "1", "--no-intro", "--frames", "120",
            "--content", str(content), "--data-dir", str(data_dir), "--level", LEVEL] + extra
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                               preexec_fn=limit_memory)
    try:
        if sigterm_after is not None:
            time.sleep(sigterm_after)
            process.send_signal(signal.SIGTERM)
        output, _ = process.communicate(timeout=TIME_LIMIT)
        code = process.returncode
    except subprocess.TimeoutExpired:
        process.kill()
        output, _ = process.communicate()
        code = None
    return code, output.decode("utf-8", "replace"), time.monotonic() - start


def outcome_of(code, output):
    if code is None:
        return f"hang (killed after {TIME_LIMIT} s)"
    if code < 0:
        return f"signal {-code}"
    return f"exit {code}"


def judge(name, code, output, expected):
    outcome = outcome_of(code, output)
    want, text = expected
    ok = outcome == want
    if text == "once":
        count = output.count("Backgroud file")
        ok = ok and count == 1
        outcome += f", reported {count}x"
    elif text:
        ok = ok and text in output
    return outcome, ok


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build")
    game = build / "brodlin"
    if not game.exists():
        raise SystemExit(f"{game} not found: build the game first")
    rows, failures = [], 0
    with tempfile.TemporaryDirectory(prefix="brodlin_damaged_") as scratch:
        scratch = Path(scratch)
        for name, damage, extra, expected in cases():
            content = scratch / "content"
            data_dir = scratch / "data"
            shutil.rmtree(content, ignore_errors=True)
            shutil.rmtree(data_dir, ignore_errors=True)
            shutil.copytree(ROOT / "content", content)
            if damage:
                damage(content)
            code, output, seconds = run(game, content, data_dir, extra)
            outcome, ok = judge(name, code, output, expected)
            failures += not ok
            want = expected[0] + (f' + "{expected[1]}"' if expected[1] else "")
            rows.append((name, f"{outcome} in {seconds:.1f} s", want, "ok" if ok else "DIFFERS"))
        # A stop request while the game loads: it ends at the next part.
        content = scratch / "content"
        shutil.rmtree(content, ignore_errors=True)
        shutil.copytree(ROOT / "content", content)
        code, output, seconds = run(game, content, scratch / "data", [], sigterm_after=0.3)
        ok = code is not None and seconds < 10
        failures += not ok
        rows.append(("SIGTERM 0.3 s into loading", f"{outcome_of(code, output)} in {seconds:.1f} s",
                     "ends within 10 s", "ok" if ok else "DIFFERS"))
    widths = [max(len(row[k]) for row in rows + [("input", "outcome", "expected", "")]) for k in range(4)]
    line = lambda row: "  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip()
    print(line(("input", "outcome", "expected", "")))
    for row in rows:
        print(line(row))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
