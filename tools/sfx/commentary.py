"""Speaks the match commentary into content/sfx/comments/ with espeak-ng (lines in catalogue.py).

Two commentators who must never be mistaken for each other:
- the lead (no file prefix): British received pronunciation, low and unhurried, a warm
  booth sound;
- Kalvo (prefix "kalvo-"): American, higher and quicker, a brighter pitch-side sound.
Each phrase gets broadcast-style filtering and compression, a little room, and a faint bed
of crowd murmur (filtered noise) that fades in and out with it. Mono, 22.05 kHz.
"""

import zlib

import catalogue
import sfxlib
from sfxlib import mix, process

RATE = 22050
TARGET_RMS = -18.0

VOICES = {
    "": {
        "espeak": ["-v", "en-gb-x-rp+m4", "-p", "38", "-s", "158", "-g", "2"],
        "tone": ["highpass", "90", "bass", "+2", "160", "equalizer", "2600", "1.2q", "+2", "lowpass", "7500"],
        "room": ["reverb", "18", "60", "25", "100", "0", "-6"],
    },
    "kalvo-": {
        "espeak": ["-v", "en-us+m3", "-p", "64", "-s", "182", "-g", "1"],
        "tone": ["highpass", "180", "equalizer", "3200", "1q", "+4", "treble", "+2", "6000", "lowpass", "8000"],
        "room": ["reverb", "25", "40", "35", "100", "0", "-6"],
    },
}

# Broadcast-style compression: evens out the words without pumping.
COMPRESS = ["compand", "0.005,0.12", "6:-60,-60,-30,-18,-10,-10", "-4", "-70", "0.005"]


def speak(scratch, prefix, text):
    """The dry voice of one commentator saying text, silence trimmed at both ends."""
    raw = scratch.wav("raw")
    sfxlib.run(["espeak-ng", *VOICES[prefix]["espeak"], "-a", "140", "-z", "-w", raw, text])
    return process(scratch, raw, "rate", str(RATE), "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01",
                   "-45d", "reverse")


def crowd_bed(scratch, pink, length, cid):
    """Murmur of a stadium: pink noise in the voice band, slowly swelling. Each phrase
    takes its stretch of noise from a place set by its id."""
    start = (zlib.crc32(cid.encode()) % 10000) / 100.0
    rate = 0.5 + 0.1 * (zlib.crc32(cid.encode()) % 4)
    return process(scratch, pink, "trim", "%.4f" % start, "%.4f" % length, "sinc", "250-1800",
                   "tremolo", "%.2f" % rate, "35", "fade", "q", "0.15", "-0", "0.25")


def phrase(scratch, pink, prefix, cid, text):
    voice = speak(scratch, prefix, text)
    styled = process(scratch, voice, *VOICES[prefix]["tone"], *COMPRESS, "pad", "0.12", "0.3",
                     *VOICES[prefix]["room"])
    length = sfxlib.stats(styled)["length"]
    bed = crowd_bed(scratch, pink, length, cid)
    both = mix(scratch, [(styled, 1.0, 0.0), (bed, 0.05, 0.0)])
    shaped = process(scratch, both, "fade", "h", "0.005", "-0", "0.12")
    return sfxlib.loudness(scratch, sfxlib.limit(scratch, shaped, -8.0), TARGET_RMS, -1.0)


def main(only=None):
    with sfxlib.Scratch() as scratch:
        pink = sfxlib.synth(scratch, 110.0, "pinknoise", rate=RATE)
        for cid, rel, _, text in catalogue.comments():
            if only and cid not in only:
                continue
            prefix = "kalvo-" if cid.startswith("kalvo-") else ""
            sfxlib.encode(scratch, phrase(scratch, pink, prefix, cid, text), rel, quality=3)


if __name__ == "__main__":
    import sys

    main(sys.argv[1:])
