"""Makes the game's short effects in content/sfx/effects/ (ids in catalogue.py).

Every effect is built from sox tones and filtered noise, the crowd ones also from many
espeak-ng voices mixed into a stand; each gets short fades at its ends, a touch of room
and the same loudness target (weighted RMS, see sfxlib.loudness), limited by a peak
ceiling so clicks stay crisp.
Mono, 44.1 kHz.
"""

import math
import random
import zlib

import catalogue
import sfxlib
from sfxlib import decay, mix, process, synth

TARGET_RMS = -17.0
PEAK = -1.0


class Kit:
    """Sound-making helpers that share one scratch folder and one long noise source."""

    def __init__(self, scratch):
        self.s = scratch
        self.white = synth(scratch, 30.0, "whitenoise")
        self.pink = synth(scratch, 30.0, "pinknoise")
        self.cursor = 0.0  # where the next slice of noise starts, so slices never repeat

    # --- noise ---

    def noise(self, length, colour="white"):
        """A fresh stretch of noise of that length."""
        if self.cursor + length > 29.0:
            self.cursor = 0.0
        start = self.cursor
        self.cursor += length + 0.137
        src = self.white if colour == "white" else self.pink
        return process(self.s, src, "trim", "%.6f" % start, "%.6f" % length)

    def burst(self, length, band, ring):
        """A short burst of band-passed noise ("low-high" in Hz) dying away over ring."""
        return process(self.s, self.noise(length), "sinc", band, *decay(ring), "fade", "h", "0.0008", "-0",
                       "0.002")

    def swept_noise(self, length, f_start, f_end, width=0.9, slices=14, colour="white"):
        """Noise through a band-pass whose centre glides from f_start to f_end.

        Made of overlapping slices, each filtered at its own centre and cross-faded with
        equal power (the slices are independent noise)."""
        step = length / slices
        layers = []
        for i in range(slices + 1):
            t = i / float(slices)
            centre = f_start * math.pow(f_end / float(f_start), t)
            piece = process(
                self.s,
                self.noise(2 * step, colour),
                "sinc", "-n", "2048", "%.0f-%.0f" % (centre / (1 + width / 2), centre * (1 + width / 2)),
                "fade", "q", "%.6f" % step, "%.6f" % (2 * step), "%.6f" % step,
            )
            layers.append((piece, 1.0, max(0.0, (i - 1) * step)))
        swept = mix(self.s, layers)
        return process(self.s, swept, "trim", "%.6f" % (0.5 * step), "%.6f" % length)

    # --- tones ---

    def tone(self, wave, freq, length, ring=None, attack=0.002):
        """One tone (freq may be a sweep such as "300/80") with a quick attack and a decay
        that falls by 60 dB over `ring` seconds (or holds when ring is None)."""
        shape = decay(ring, length) if ring else []
        return synth(self.s, length, wave, str(freq), *shape, "fade", "h", "%.6f" % attack, "-0", "0.003")

    def bell(self, freq, length, ring=None, brightness=1.0):
        """A struck bell or chime: a few partials, the high ones dying faster."""
        ring = ring or length
        partials = [(1.0, 1.0, 1.0), (2.0, 0.45 * brightness, 0.6), (3.01, 0.25 * brightness, 0.4),
                    (4.2, 0.12 * brightness, 0.3), (5.43, 0.06 * brightness, 0.2)]
        layers = []
        for ratio, gain, life in partials:
            f = freq * ratio
            if f > 16000:
                continue
            layers.append((self.tone("sine", "%.2f" % f, length, ring=ring * life), gain, 0.0))
        return mix(self.s, layers)

    # --- finishing ---

    def room(self, src, amount=20, size=30, tail=0.15):
        """A small room around the sound; the tail is kept short for a game effect."""
        return process(self.s, src, "pad", "0", "%.3f" % tail, "reverb", str(amount), "50", str(size),
                       "100", "0", "0")

    def finish(self, src, length_max=0.6, rms=TARGET_RMS, fade_out=0.03):
        """Trims silence at the end, caps the length, fades the end, sets the loudness."""
        trimmed = process(self.s, src, "reverse", "silence", "1", "0.002", "-60d", "reverse")
        level = sfxlib.stats(trimmed)
        length = min(level["length"], length_max)
        shaped = process(self.s, trimmed, "trim", "0", "%.6f" % length,
                         "fade", "h", "0.001", "-0", "%.4f" % min(fade_out, length / 3))
        cleaned = process(self.s, shaped, "highpass", "35")
        return sfxlib.loudness(self.s, cleaned, rms, PEAK)


# --- the effects --------------------------------------------------------------


def kick(k, variant):
    """A boot on a ball: a low thump, a leather slap and a little stadium air."""
    base = [118, 132, 108, 140, 124][variant]
    bright = [1800, 2300, 1500, 2600, 2000][variant]
    thump = process(k.s, sfxlib.drop(k.s, base, base * 0.42, 0.05, 0.22), *decay(0.16, 0.22), "fade", "h",
                    "0.001", "-0", "0.003")
    body = k.tone("triangle", "%d/%d" % (base * 2.1, base), 0.08, ring=0.05)
    slap = k.burst(0.06, "%d-%d" % (bright * 0.5, bright * 2.2), 0.035)
    click = k.tone("sine", "%d/%d" % (bright * 1.4, bright * 0.6), 0.012, ring=0.01)
    hit = mix(k.s, [(thump, 1.0, 0.0), (body, 0.35, 0.0), (slap, 0.55 + 0.08 * variant, 0.0), (click, 0.2, 0.0)])
    return k.finish(k.room(hit, amount=18 + 6 * variant, size=40), 0.32)


def match_cards(k):
    """Two cards snapped together, with a small bright chime of success."""
    snap = k.burst(0.05, "2500-9000", 0.03)
    snap2 = k.burst(0.05, "1800-7000", 0.025)
    swish = k.swept_noise(0.12, 2500, 7000, width=1.2, slices=8)
    swish = process(k.s, swish, "fade", "q", "0.04", "-0", "0.07")
    chime = mix(k.s, [(k.bell(1568, 0.3, ring=0.28), 1.0, 0.0), (k.bell(2349, 0.26, ring=0.22), 0.6, 0.03)])
    hit = mix(k.s, [(swish, 0.45, 0.0), (snap, 0.9, 0.06), (snap2, 0.6, 0.085), (chime, 0.22, 0.07)])
    return k.finish(k.room(hit, 15, 20), 0.4)


def deck(k):
    """A card slid off the deck and laid down: a soft swish ending in a light tap."""
    swish = k.swept_noise(0.16, 1400, 5200, width=1.0, slices=10)
    swish = process(k.s, swish, "fade", "q", "0.07", "-0", "0.06")
    tap = k.burst(0.04, "700-4000", 0.03)
    low = k.tone("sine", "220/140", 0.05, ring=0.04)
    hit = mix(k.s, [(swish, 0.7, 0.0), (tap, 0.9, 0.15), (low, 0.3, 0.15)])
    return k.finish(k.room(hit, 12, 20), 0.3)


def restore(k):
    """The drawn cards riffled back into a deck: a burst of card flicks and a final knock."""
    rng = random.Random(7)
    layers = []
    t = 0.0
    count = 26
    for i in range(count):
        gap = 0.006 + 0.012 * (1 - math.sin(math.pi * i / (count - 1)))
        t += gap
        flick = k.burst(0.02, "%d-%d" % (rng.randint(2000, 3200), rng.randint(6500, 9000)), 0.012)
        layers.append((flick, rng.uniform(0.5, 1.0), t))
    riffle = mix(k.s, layers)
    knock = mix(k.s, [(k.burst(0.05, "400-3000", 0.04), 1.0, 0.0),
                      (k.tone("sine", "180/120", 0.07, ring=0.06), 0.5, 0.0)])
    sparkle = mix(k.s, [(k.bell(1175, 0.3, ring=0.25), 1.0, 0.0), (k.bell(1760, 0.25, ring=0.2), 0.7, 0.06)])
    hit = mix(k.s, [(riffle, 0.8, 0.0), (knock, 0.9, t + 0.03), (sparkle, 0.18, t + 0.05)])
    return k.finish(k.room(hit, 15, 25), 0.6)


CROWD_VARIANTS = ["m1", "m2", "m3", "m4", "m5", "m6", "m7", "f1", "f2", "f3", "f4", "m1", "m3", "m6"]


def crowd(k, words, voices, length, bend_cents, seed, roar=0.5, roar_band=(300, 2500)):
    """A stand of fans: many espeak-ng voices at scattered pitches and offsets saying a
    short word, a pitch glide over the whole (down for a groan, up for a cheer) and a
    bed of filtered noise for the rest of the stadium."""
    rng = random.Random(seed)
    layers = []
    for v in range(voices):
        raw = k.s.wav("v")
        variant = CROWD_VARIANTS[v % len(CROWD_VARIANTS)]
        word = words[v % len(words)]
        sfxlib.run(["espeak-ng", "-v", "en-us+" + variant, "-p", str(rng.randint(25, 75)), "-s",
                    str(rng.randint(85, 120)), "-a", "120", "-w", raw, word])
        shift = rng.randint(-250, 250)
        voice = process(
            k.s, raw, "rate", str(sfxlib.RATE), "silence", "1", "0.005", "-40d",
            "pitch", str(shift), "tempo", "-s", "%.3f" % rng.uniform(0.55, 0.8),
            "bend", "0.05,%d,%.3f" % (bend_cents + rng.randint(-80, 80), length * 0.7),
            "silence", "1", "0.002", "-50d", "trim", "0", "%.4f" % length, "fade", "h", "0.02", "-0", "%.4f" % (length * 0.4),
        )
        layers.append((voice, rng.uniform(0.35, 0.7), rng.uniform(0.0, 0.07)))
    voices_mix = mix(k.s, layers)
    bed = process(k.s, k.noise(length, "pink"), "sinc", "%d-%d" % roar_band, "fade", "q", "0.08", "-0",
                  "%.4f" % (length * 0.5))
    stand = mix(k.s, [(voices_mix, 1.0, 0.0), (bed, roar, 0.0)])
    return process(k.s, stand, "sinc", "150-6000", "reverb", "45", "40", "90", "100", "15", "0",
                   "trim", "0", "%.4f" % (length + 0.15))


def claps(k, length, count, seed):
    rng = random.Random(seed)
    layers = []
    for _ in range(count):
        clap = k.burst(0.03, "%d-%d" % (rng.randint(700, 1100), rng.randint(3000, 5000)), 0.025)
        layers.append((clap, rng.uniform(0.3, 1.0), rng.uniform(0.02, length * 0.8)))
    return mix(k.s, layers)


BAD_CROWDS = [
    (["oh", "ohh", "oh no"], -420),
    (["aww", "aw", "ohh"], -350),
    (["ooh", "oh", "ohh"], -500),
    (["no", "oh", "noo"], -380),
    (["ahh", "aww", "oh"], -300),
    (["boo", "ooh", "oh"], -450),
]


def bad(k, variant):
    """A groan of the crowd, falling in pitch."""
    words, bend = BAD_CROWDS[variant]
    stand = crowd(k, words, 12, 0.56, bend, seed=100 + variant, roar=0.35, roar_band=(200, 1400))
    return k.finish(process(k.s, stand, "lowpass", "3500"), 0.6, fade_out=0.18)


GOOD_CROWDS = [(["yeah", "hey", "yes"], 260), (["yay", "hey", "woo"], 320), (["wooo", "yeah", "hey"], 220)]


def good(k, variant):
    """The crowd on its feet: a rising cheer with claps."""
    words, bend = GOOD_CROWDS[variant]
    stand = crowd(k, words, 14, 0.58, bend, seed=200 + variant, roar=0.6, roar_band=(400, 3500))
    hands = claps(k, 0.55, 22, seed=300 + variant)
    return k.finish(mix(k.s, [(stand, 1.0, 0.0), (hands, 0.3, 0.0)]), 0.6, fade_out=0.15)


def perfect(k):
    """A bright sting for a cleared table: a rising major arpeggio of chimes and glitter."""
    notes = [1047, 1319, 1568, 2093]
    layers = [(k.bell(f, 0.5, ring=0.45, brightness=1.2), 1.0 - 0.08 * i, 0.055 * i) for i, f in enumerate(notes)]
    chord = mix(k.s, [(k.tone("triangle", f, 0.45, ring=0.5), 0.25, 0.2) for f in (523, 659, 784)])
    rng = random.Random(11)
    glitter = [(k.tone("sine", rng.randint(4000, 8000), 0.06, ring=0.05), rng.uniform(0.1, 0.3),
                rng.uniform(0.1, 0.45)) for _ in range(14)]
    hit = mix(k.s, layers + [(chord, 1.0, 0.0)] + glitter)
    return k.finish(k.room(hit, 30, 40, tail=0.1), 0.6, fade_out=0.1)


def bessel(n, x):
    """Bessel function of the first kind J_n(x), by its power series (small x is enough)."""
    n = abs(n)
    return sum((-1) ** m / (math.factorial(m) * math.factorial(m + n)) * (x / 2.0) ** (2 * m + n)
               for m in range(40))


def fm_tone(k, length, carrier, rate, deviation):
    """A sine whose pitch swings by +-deviation Hz, `rate` times a second.

    Built from its spectrum: the carrier and sidebands at carrier +- n*rate weighted by
    J_n(deviation / rate), one synth channel each, summed by remix."""
    index = deviation / float(rate)
    bands = [n for n in range(-14, 15) if abs(bessel(n, index)) > 0.002]
    tones = []
    for n in bands:
        tones += ["sine", "%.3f" % (carrier + n * rate)]
    weights = ",".join("%dv%.5f" % (i + 1, bessel(n, index) * (-1 if n < 0 and n % 2 else 1))
                       for i, n in enumerate(bands))
    return synth(k.s, length, *tones, "remix", weights, channels=len(bands))


def whistle_blast(k, length, pitch=3000):
    """One blast of a referee's pea whistle: a bright tone that the rolling pea makes
    warble in pitch and loudness, an octave overtone and breath."""
    warble = fm_tone(k, length, pitch, 26, 140)
    upper = fm_tone(k, length, pitch * 2, 26, 280)
    breath = process(k.s, k.noise(length), "sinc", "%d-%d" % (pitch * 0.8, pitch * 1.3))
    tone = mix(k.s, [(warble, 1.0, 0.0), (upper, 0.1, 0.0), (breath, 0.1, 0.0)])
    return process(k.s, tone, "tremolo", "26", "35", "fade", "q", "0.012", "-0", "0.03")


def gwizdek(k, variant):
    if variant == 0:  # two short tweets: a foul
        blasts = mix(k.s, [(whistle_blast(k, 0.14), 1.0, 0.0), (whistle_blast(k, 0.24), 1.0, 0.2)])
    else:  # one firm blast
        blasts = whistle_blast(k, 0.34, pitch=2850)
    # A whistle sits where the ear is keenest, so it is set a little lower than the rest.
    return k.finish(k.room(blasts, 35, 60, tail=0.12), 0.6, rms=TARGET_RMS - 2, fade_out=0.08)


def gwizdek_begin(k):
    """The kick-off whistle: one long, firm blast."""
    long_blast = whistle_blast(k, 0.5, pitch=2950)
    return k.finish(k.room(long_blast, 40, 70, tail=0.1), 0.6, rms=TARGET_RMS - 2, fade_out=0.08)


def start(k, variant):
    """Teams walk out: a crowd roar swelling (1) or the stadium horn over the crowd (2)."""
    if variant == 1:
        stand = crowd(k, ["hey", "yeah", "ohh"], 14, 0.6, 200, seed=400, roar=0.9, roar_band=(250, 3000))
        swell = process(k.s, stand, "fade", "t", "0.35", "-0", "0.15")
        return k.finish(swell, 0.6, fade_out=0.15)
    horn = mix(k.s, [(synth(k.s, 0.5, "sawtooth", "349"), 1.0, 0.0), (synth(k.s, 0.5, "sawtooth", "440"), 0.8, 0.0),
                     (synth(k.s, 0.5, "square", "351"), 0.4, 0.0)])
    horn = process(k.s, horn, "lowpass", "2200", "overdrive", "6", "fade", "q", "0.03", "-0", "0.08")
    stand = crowd(k, ["hey", "yeah"], 10, 0.55, 150, seed=401, roar=0.8)
    return k.finish(k.room(mix(k.s, [(horn, 0.7, 0.0), (stand, 0.6, 0.05)]), 25, 80, tail=0.1), 0.6,
                    fade_out=0.12)


def click(k, variant):
    """A menu button: a crisp tick (1) or a slightly rounder tock (2)."""
    if variant == 1:
        tick = k.tone("sine", "2600/1400", 0.03, ring=0.025)
        grit = k.burst(0.01, "3000-10000", 0.006)
        hit = mix(k.s, [(tick, 1.0, 0.0), (grit, 0.4, 0.0)])
    else:
        tock = k.tone("sine", "1500/900", 0.045, ring=0.035)
        body = k.tone("triangle", "700/500", 0.03, ring=0.02)
        grit = k.burst(0.01, "2000-8000", 0.006)
        hit = mix(k.s, [(tock, 1.0, 0.0), (body, 0.4, 0.0), (grit, 0.3, 0.0)])
    return k.finish(k.room(hit, 12, 10, tail=0.05), 0.07, rms=-21.0, fade_out=0.02)


def spec_card_find(k):
    """A wild card found: a quick climbing sparkle."""
    notes = [880, 1109, 1319, 1760, 2217, 2637]
    layers = [(k.bell(f, 0.3, ring=0.25), 0.9, 0.045 * i) for i, f in enumerate(notes)]
    shimmer = k.swept_noise(0.4, 3000, 9000, width=0.5, slices=10)
    shimmer = process(k.s, shimmer, "fade", "q", "0.1", "-0", "0.2")
    hit = mix(k.s, layers + [(shimmer, 0.15, 0.0)])
    return k.finish(k.room(hit, 30, 40, tail=0.1), 0.55, fade_out=0.12)


def spec_card_over(k):
    """The pointer over a wild card: a soft, short glint."""
    glint = k.bell(1976, 0.12, ring=0.1, brightness=0.6)
    air = process(k.s, k.noise(0.08), "sinc", "4000-9000", "fade", "q", "0.02", "-0", "0.05")
    return k.finish(mix(k.s, [(glint, 1.0, 0.0), (air, 0.25, 0.0)]), 0.14, rms=-22.0, fade_out=0.04)


def spec_card_use(k):
    """A wild card played: a magic swoosh up into a chord."""
    swoosh = k.swept_noise(0.28, 600, 6000, width=0.8, slices=14)
    swoosh = process(k.s, swoosh, "fade", "q", "0.15", "-0", "0.1")
    chord = mix(k.s, [(k.bell(f, 0.3, ring=0.28), 1.0, 0.0) for f in (784, 988, 1175, 1568)])
    hit = mix(k.s, [(swoosh, 0.6, 0.0), (chord, 0.3, 0.2)])
    return k.finish(k.room(hit, 30, 40, tail=0.08), 0.55, fade_out=0.1)


def card_random(k):
    """One step of the event roulette: a short wooden clack."""
    clack = k.tone("sine", "1900/1500", 0.05, ring=0.035)
    wood = k.tone("triangle", "900/750", 0.04, ring=0.025)
    grit = k.burst(0.012, "2500-7000", 0.008)
    hit = mix(k.s, [(clack, 0.7, 0.0), (wood, 0.6, 0.0), (grit, 0.4, 0.0)])
    return k.finish(k.room(hit, 15, 15, tail=0.05), 0.08, rms=-20.0, fade_out=0.02)


def window_swoosh(k, rising):
    """A panel sliding in (rising) or away (falling)."""
    f0, f1 = (350, 4500) if rising else (4500, 350)
    swoosh = k.swept_noise(0.34, f0, f1, width=0.9, slices=16)
    if rising:
        swoosh = process(k.s, swoosh, "fade", "p", "0.22", "-0", "0.1")
    else:
        swoosh = process(k.s, swoosh, "fade", "q", "0.06", "-0", "0.22")
    thud = k.tone("sine", "160/90" if rising else "120/70", 0.12, ring=0.1)
    hit = mix(k.s, [(swoosh, 1.0, 0.0), (thud, 0.25, 0.22 if rising else 0.0)])
    return k.finish(k.room(hit, 20, 40, tail=0.06), 0.42, fade_out=0.06)


def make(k, effect_id):
    """The sound for one effect id."""
    for stem, maker in (("kick", kick), ("bad", bad), ("good", good), ("start-", start), ("click-", click)):
        rest = effect_id[len(stem):]
        if effect_id.startswith(stem) and rest.isdigit():
            return maker(k, int(rest))
    if effect_id.startswith("gwizdek") and effect_id[7:].isdigit():
        return gwizdek(k, int(effect_id[7:]))
    makers = {
        "match-cards": match_cards,
        "deck": deck,
        "restore": restore,
        "perfect": perfect,
        "gwizdek-begin": gwizdek_begin,
        "spec-card-find": spec_card_find,
        "spec-card-over": spec_card_over,
        "spec-card-use": spec_card_use,
        "card-random": card_random,
        "window-show": lambda kit: window_swoosh(kit, True),
        "window-hide": lambda kit: window_swoosh(kit, False),
    }
    return makers[effect_id](k)


def main(only=None):
    with sfxlib.Scratch() as scratch:
        k = Kit(scratch)
        for effect_id, rel in catalogue.EFFECTS:
            if only and effect_id not in only:
                continue
            # Each effect takes its noise from its own place, so remaking one alone
            # gives the same bytes as remaking them all.
            k.cursor = (zlib.crc32(effect_id.encode()) % 2500) / 100.0
            sfxlib.encode(scratch, make(k, effect_id), rel, quality=5)


if __name__ == "__main__":
    import sys

    main(sys.argv[1:])
