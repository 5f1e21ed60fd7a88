"""Shared helpers for Brodlin's sound generators.

Every generator in tools/sfx builds its sounds with sox (synthesis, filters, mixing),
espeak-ng (speech) and oggenc (Ogg Vorbis), driven from here. Intermediate files are
32-bit float WAV in a scratch folder, so nothing clips until the final loudness step.
sox runs with -R, which seeds its noise and dither the same way on every run, and oggenc
gets a stream serial derived from the file name, so a rerun writes the same bytes.
"""

import array
import math
import os
import re
import shutil
import subprocess
import tempfile
import zlib

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(REPO, "content")
RATE = 44100
FLOAT = ["-e", "floating-point", "-b", "32"]


def run(cmd):
    """Runs a command, failing loudly with its error output."""
    result = subprocess.run([str(c) for c in cmd], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed:\n%s" % (" ".join(map(str, cmd[:12])), result.stderr))
    return result


def run_bytes(cmd):
    """Runs a command and returns what it wrote to standard output."""
    return subprocess.run([str(c) for c in cmd], capture_output=True, check=True).stdout


def sox(*args):
    """sox with repeatable random numbers and only real errors reported."""
    return run(["sox", "-R", "-V1", *args])


class Scratch:
    """A scratch folder of numbered WAV files, removed when the generator ends."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="brodlin-sfx-")
        self.count = 0

    def wav(self, tag="t"):
        self.count += 1
        return os.path.join(self.folder, "%s%05d.wav" % (tag, self.count))

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# --- making and combining ---------------------------------------------------


def synth(scratch, length, *chain, channels=1, rate=RATE):
    """A new float WAV from `sox -n ... synth ...`; chain starts with the synth arguments.

    length is in seconds (float) or a sample-count string ("1234s")."""
    out = scratch.wav("s")
    spec = length if isinstance(length, str) else "%.6f" % length
    sox("-c", channels, "-r", rate, "-n", *FLOAT, out, "synth", spec, *chain)
    return out


def process(scratch, src, *chain, channels=None):
    """src through a chain of sox effects, into a new float WAV."""
    out = scratch.wav("p")
    opts = ["-c", channels] if channels else []
    sox(src, *FLOAT, *opts, out, *chain)
    return out


def mix(scratch, layers, channels=1):
    """Mixes (file, gain, offset seconds) layers; the result is as long as the longest."""
    if len(layers) == 1 and layers[0][2] == 0:
        return process(scratch, layers[0][0], "vol", "%.6f" % layers[0][1])
    args = []
    for path, gain, offset in layers:
        if offset > 0:
            path = process(scratch, path, "pad", "%.6f" % offset)
        args += ["-v", "%.6f" % gain, path]
    out = scratch.wav("m")
    sox("-m", *args, *FLOAT, "-c", channels, out)
    return out


def concat(scratch, paths):
    """Plays the files one after another (all of one rate and channel count)."""
    out = scratch.wav("c")
    # Long lists go through a couple of stages to keep the command line modest.
    while len(paths) > 400:
        paths = [concat(scratch, paths[i : i + 400]) for i in range(0, len(paths), 400)]
    if len(paths) == 1:
        shutil.copyfile(paths[0], out)
    else:
        sox(*paths, *FLOAT, out)
    return out


def silence(scratch, length, channels=1, rate=RATE):
    spec = length if isinstance(length, str) else "%.6f" % length
    out = scratch.wav("z")
    sox("-c", channels, "-r", rate, "-n", *FLOAT, out, "trim", "0", spec)
    return out


def decay(length, total=None):
    """sox effects that shape a tone into an exponential decay that falls by 60 dB over
    `length` seconds; the result is exactly `total` seconds long (default: length).

    sox's logarithmic fade drops 100 dB over its span, which sets the slope; the fade may
    pad or stop the audio at its span, so the length is fixed again afterwards."""
    span = length * 100.0 / 60.0
    total = length if total is None else total
    return ["fade", "l", "0", "%.6f" % span, "%.6f" % span, "pad", "0", "%.6f" % total, "trim", "0", "%.6f" % total]


def drop(scratch, f0, f1, glide, length):
    """A sine that glides exponentially from f0 to f1 Hz over `glide` seconds and then
    holds f1 until `length`: the pitch fall of a drum skin. sox sweeps over a tone's
    whole length, so the glide and the hold are made apart and joined in phase: the
    phase where the glide ends is read back from its last two samples."""
    head = synth(scratch, glide, "sine", "%.3f/%.3f" % (f0, f1))
    raw = run_bytes(["sox", head, "-t", "f32", "-"])
    values = array.array("f")
    values.frombytes(raw[-8:])  # sox writes raw samples in this machine's byte order
    before, last = values[0], values[1]
    # last = sin(2 pi p); the sign of the step tells the rising from the falling half.
    p = math.asin(max(-1.0, min(1.0, last))) / (2 * math.pi)
    if last < before:
        p = 0.5 - p
    p = (p + f1 / float(RATE)) % 1.0
    tail = synth(scratch, max(length - glide, 0.001), "sine", "%.3f" % f1, "0", "%.4f" % (p * 100.0))
    return concat(scratch, [head, tail])


# --- measuring and loudness -------------------------------------------------


# A rough model of how loud the ear finds a sound (the K weighting of broadcast loudness
# meters: low rumble counts less, presence more), applied before measuring RMS.
WEIGHTING = ["highpass", "40", "treble", "4", "1700"]


def stats(path, weighted=False):
    """Peak and RMS level in dBFS and length in seconds, from `sox stats`; with weighted,
    the RMS is measured through the loudness weighting (the peak never is)."""
    err = sox(path, "-n", "stats").stderr
    if weighted:
        rms = sox(path, "-n", *WEIGHTING, "stats").stderr
        err = re.sub(r"^RMS lev dB.*$", re.search(r"^RMS lev dB.*$", rms, re.M).group(0), err, flags=re.M)
    values = {}
    for key, name in (("Pk lev dB", "peak"), ("RMS lev dB", "rms"), ("Length s", "length")):
        match = re.search(r"^%s\s+(\S+)" % re.escape(key), err, re.M)
        text = match.group(1) if match else "-inf"
        values[name] = float(text) if text not in ("-inf", "inf") else -200.0
    return values


def loudness(scratch, src, rms_db, peak_db=-1.0):
    """Brings a sound to a target weighted RMS level without letting its peak pass peak_db."""
    level = stats(src, weighted=True)
    if level["peak"] <= -150:
        raise RuntimeError("silent sound: " + src)
    gain = min(rms_db - level["rms"], peak_db - level["peak"])
    return process(scratch, src, "gain", "%.4f" % gain)


def limit(scratch, src, threshold_db=-6.0):
    """A soft limiter: squeezes peaks above the threshold, leaves the body alone."""
    return process(
        scratch,
        src,
        "compand",
        "0.002,0.08",
        "6:-70,-70,%.1f,%.1f,0,%.1f" % (threshold_db, threshold_db, threshold_db + 2.0),
        "0",
        "-90",
        "0.002",
    )


# --- writing ----------------------------------------------------------------


def content_path(*parts):
    path = os.path.join(CONTENT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def encode(scratch, src, rel, quality=4):
    """Writes src as Ogg Vorbis at content/<rel> and prints a line about it."""
    pcm = scratch.wav("e")
    sox(src, "-b", "16", "-e", "signed-integer", pcm)
    out = content_path(rel)
    serial = zlib.crc32(rel.encode()) & 0x7FFFFFFF
    run(["oggenc", "-Q", "-q", quality, "-s", serial, "--comment", "TITLE=" + rel, "-o", out, pcm])
    level = stats(src, weighted=True)
    print(
        "wrote %-40s %6.2f s  peak %6.1f dB  loudness %6.1f dB  %5.1f KB"
        % (rel, level["length"], level["peak"], level["rms"], os.path.getsize(out) / 1024.0)
    )
    return out


# --- music helpers ----------------------------------------------------------

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """MIDI number of a note name such as C4, F#3 or Bb2."""
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise ValueError(name)
    step = NOTE_NAMES[match.group(1)] + {"#": 1, "b": -1, "": 0}[match.group(2)]
    return 12 * (int(match.group(3)) + 1) + step


def hz(note):
    """Frequency of a MIDI number (A4 = 69 = 440 Hz)."""
    return 440.0 * math.pow(2.0, (note - 69) / 12.0)

