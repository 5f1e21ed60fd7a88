"""Composes and renders the game's music into content/sfx/music/ (ids in catalogue.py).

A small step sequencer: each piece is a tempo, a chord progression and a set of parts
(drums, bass, chords, arpeggios, a melody made up from seeded motifs) written on a grid of
sixteenth notes. Every part is rendered as one mono track by joining sox-made notes end to
end, each note cut where the next one starts, so a track's length is exact to the sample.
Tracks are panned, mixed, sent to a shared reverb and brought to one loudness.

Looping pieces are rendered three times over and the middle pass is kept: its start holds
the reverb and the ringing notes of the pass before it, so the end of the file flows into
its own start without a seam or a fade. One-shot pieces end on a ringing chord instead.
Stereo, 44.1 kHz.
"""

import math
import random

import sfxlib
from sfxlib import RATE, decay, midi, mix, process

STEPS_PER_BAR = 16
TARGET_RMS = -16.0


# --- harmony ------------------------------------------------------------------

QUALITIES = {
    "": [0, 4, 7],
    "m": [0, 3, 7],
    "7": [0, 4, 7, 10],
    "m7": [0, 3, 7, 10],
    "maj7": [0, 4, 7, 11],
    "sus4": [0, 5, 7],
    "sus2": [0, 2, 7],
    "add9": [0, 4, 7, 14],
    "madd9": [0, 3, 7, 14],
    "6": [0, 4, 7, 9],
    "m6": [0, 3, 7, 9],
    "dim": [0, 3, 6],
    "5": [0, 7, 12],
}


def chord(symbol):
    """(root pitch class, intervals) of a chord symbol such as "F#m7" or "Bbmaj7"."""
    name = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        name, rest = name + rest[0], rest[1:]
    root = midi(name + "0") % 12
    return root, QUALITIES[rest]


def chord_tones(symbol, low, high):
    """Every pitch of the chord between low and high."""
    root, ivs = chord(symbol)
    classes = {(root + i) % 12 for i in ivs}
    return [p for p in range(low, high + 1) if p % 12 in classes]


def voicing(symbol, centre, size=4, previous=None):
    """A close voicing of the chord near `centre`, moving as little as possible from the
    previous voicing (smooth voice leading)."""
    root, ivs = chord(symbol)
    best = None
    for base in range(centre - 12, centre + 1):
        if base % 12 != root:
            continue
        for inversion in range(len(ivs)):
            notes = sorted(base + iv + (12 if i < inversion else 0) for i, iv in enumerate(ivs))
            notes = notes[:size]
            cost = abs(sum(notes) / len(notes) - centre)
            if previous:
                cost = sum(min(abs(n - p) for p in previous) for n in notes) + 0.3 * cost
            if best is None or cost < best[0]:
                best = (cost, notes)
    return best[1]


MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def scale_pitches(tonic, mode, low, high):
    return [p for p in range(low, high + 1) if (p - tonic) % 12 in mode]


# --- the song model -------------------------------------------------------------


class Track:
    """One instrument line: notes as (start step, length in steps, pitches, velocity)."""

    def __init__(self, name, instrument, gain=1.0, pan=0.0, send=0.2, let_ring=None, release=None):
        self.name = name
        self.instrument = instrument
        # Held sounds (pads, strings) fade out after their written length, overlapping
        # the next chord, so the harmony never breathes out between bars.
        self.release = RELEASES.get(instrument, 0.0) if release is None else release
        # Struck sounds (drums, plucks, bells) ring on past their written length until the
        # next note of the track cuts them, unless told to stop short.
        self.let_ring = instrument in RINGING if let_ring is None else let_ring
        self.gain = gain
        self.pan = pan
        self.send = send
        self.notes = []

    def add(self, step, length, pitches, velocity=1.0):
        if isinstance(pitches, int):
            pitches = [pitches]
        self.notes.append((step, length, tuple(pitches), velocity))


class Song:
    """One piece: tempo, bars, chords, tracks; rendered to content/<rel>."""

    def __init__(self, rel, bpm, bars, progression, loop=True, seed=1, tail_bars=0):
        self.rel = rel
        self.bpm = bpm
        self.bars = bars
        # progression: one entry per bar, either a chord symbol or a list of symbols that
        # share the bar evenly
        self.progression = progression
        self.loop = loop
        self.rng = random.Random(seed)
        self.tracks = []
        self.tail_bars = tail_bars
        self.step_samples = int(round(RATE * 60.0 / bpm / 4))

    @property
    def steps(self):
        return self.bars * STEPS_PER_BAR

    def track(self, *args, **kwargs):
        t = Track(*args, **kwargs)
        self.tracks.append(t)
        return t

    def chord_at(self, step):
        bar = (step // STEPS_PER_BAR) % len(self.progression)
        entry = self.progression[bar]
        if isinstance(entry, str):
            return entry
        part = (step % STEPS_PER_BAR) * len(entry) // STEPS_PER_BAR
        return entry[part]


# --- instruments ------------------------------------------------------------------
# Each takes the scratch folder, the pitches, the sounding length (s) and the velocity
# and returns a mono float WAV of exactly that length.


def _tones(scratch, length, partials, chain, headroom=0.7):
    """Sums sine/saw/... partials given as (wave, frequency, weight) into one channel."""
    generators = []
    weights = []
    for i, (wave, freq, weight) in enumerate(partials):
        generators += [wave, "%.3f" % freq]
        weights.append("%dv%.5f" % (i + 1, weight * headroom))
    return sfxlib.synth(scratch, length, *generators, "remix", ",".join(weights), *chain, channels=len(partials))


def _shape(length, attack, release, ring=None):
    """Envelope: attack, optional exponential decay, release ending exactly at length."""
    chain = decay(ring, length) if ring else []
    return chain + ["fade", "h", "%.5f" % attack, "%.6f" % length, "%.5f" % min(release, length * 0.5)]


def _spread(pitches):
    """Per-note weight so that chords and single notes come out about equally loud."""
    return 1.0 / math.sqrt(len(pitches))


def inst_pluck(scratch, pitches, length, vel, ring=1.4, tone=(60, 20, 90)):
    w = _spread(pitches) * vel * 0.8
    gens, weights = [], []
    for i, p in enumerate(pitches):
        gens += ["pluck", "%.3f" % sfxlib.hz(p), "0", "0", str(tone[0]), str(tone[1]), str(tone[2])]
        weights.append("%dv%.4f" % (i + 1, w))
    return sfxlib.synth(scratch, length, *gens, "remix", ",".join(weights), "highpass", "70",
                        *_shape(length, 0.002, 0.04, ring), channels=len(pitches))


def inst_epiano(scratch, pitches, length, vel):
    w = _spread(pitches) * vel
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sine", f, w), ("sine", 2 * f, 0.22 * w), ("sine", 7.1 * f, 0.05 * w)]
    return _tones(scratch, length, partials, ["tremolo", "4.5", "18", *_shape(length, 0.003, 0.08, 2.2)])


def inst_pad(scratch, pitches, length, vel, bright=1800):
    w = _spread(pitches) * vel * 0.7
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sawtooth", f * 0.996, w), ("sawtooth", f * 1.004, w)]
    return _tones(scratch, length, partials,
                  ["lowpass", str(bright), "lowpass", str(bright), *_shape(length, min(0.25, length / 3), 0.3)])


def inst_strings(scratch, pitches, length, vel):
    w = _spread(pitches) * vel * 0.7
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sawtooth", f * 0.995, w), ("sawtooth", f * 1.003, w), ("triangle", f, 0.5 * w)]
    return _tones(scratch, length, partials,
                  ["lowpass", "2600", "highpass", "180", *_shape(length, min(0.4, length / 3), 0.35)])


def inst_bass(scratch, pitches, length, vel, cutoff=650, ring=1.2):
    f = sfxlib.hz(pitches[0])
    partials = [("sawtooth", f, 0.6 * vel), ("sine", f, 0.8 * vel)]
    return _tones(scratch, length, partials, ["lowpass", str(cutoff), "lowpass", str(cutoff * 2),
                                              *_shape(length, 0.004, 0.03, ring)])


def inst_funkbass(scratch, pitches, length, vel):
    f = sfxlib.hz(pitches[0])
    partials = [("square", f, 0.35 * vel), ("sine", f, 0.9 * vel), ("sine", 2 * f, 0.2 * vel)]
    return _tones(scratch, length, partials, ["lowpass", "1100", *_shape(length, 0.003, 0.025, 0.45)])


def inst_lead(scratch, pitches, length, vel):
    f = sfxlib.hz(pitches[0])
    partials = [("square", f, 0.35 * vel), ("sawtooth", f * 1.005, 0.3 * vel), ("sine", f, 0.5 * vel)]
    return _tones(scratch, length, partials, ["lowpass", "3200", *_shape(length, 0.012, 0.07)])


def inst_brass(scratch, pitches, length, vel):
    w = _spread(pitches) * vel
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sawtooth", f, 0.6 * w), ("sawtooth", f * 1.006, 0.5 * w), ("sine", f, 0.4 * w)]
    return _tones(scratch, length, partials, ["lowpass", "2400", "overdrive", "4", "lowpass", "4000",
                                              *_shape(length, 0.035, 0.09)])


def inst_bell(scratch, pitches, length, vel):
    w = _spread(pitches) * vel
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sine", f, w), ("sine", 2.0 * f, 0.35 * w), ("sine", 3.01 * f, 0.18 * w), ("sine", 5.43 * f, 0.06 * w)]
    return _tones(scratch, length, partials, _shape(length, 0.002, 0.1, 1.6))


def inst_marimba(scratch, pitches, length, vel):
    w = _spread(pitches) * vel
    partials = []
    for p in pitches:
        f = sfxlib.hz(p)
        partials += [("sine", f, w), ("sine", 3.93 * f, 0.2 * w), ("sine", 9.2 * f, 0.04 * w)]
    return _tones(scratch, length, partials, _shape(length, 0.002, 0.05, 0.55))


def inst_flute(scratch, pitches, length, vel):
    f = sfxlib.hz(pitches[0])
    partials = [("sine", f, 0.9 * vel), ("triangle", f, 0.15 * vel), ("sine", 2 * f, 0.12 * vel)]
    return _tones(scratch, length, partials, ["tremolo", "5.2", "10", *_shape(length, 0.05, 0.09)])


def inst_power(scratch, pitches, length, vel):
    root = sfxlib.hz(pitches[0])
    partials = [("sawtooth", root, 0.5 * vel), ("sawtooth", root * 1.498, 0.4 * vel),
                ("sawtooth", root * 2.003, 0.3 * vel)]
    return _tones(scratch, length, partials, ["overdrive", "18", "lowpass", "2800", "lowpass", "3600",
                                              *_shape(length, 0.004, 0.05, 2.0)])


# Drums: pitches are ignored; each is one hit.

def drum_kick(scratch, pitches, length, vel):
    body = process(scratch, sfxlib.drop(scratch, 160, 45, 0.07, length), *_shape(length, 0.001, 0.02, 0.32))
    click = sfxlib.synth(scratch, length, "sine", "1200/300", *_shape(length, 0.0005, 0.005, 0.012))
    return mix(scratch, [(body, 0.95 * vel, 0.0), (click, 0.2 * vel, 0.0)])


def drum_snare(scratch, pitches, length, vel):
    rattle = sfxlib.synth(scratch, length, "whitenoise", "sinc", "900-9000", *_shape(length, 0.001, 0.02, 0.2))
    body = process(scratch, sfxlib.drop(scratch, 240, 180, 0.02, length), *_shape(length, 0.001, 0.01, 0.09))
    return mix(scratch, [(rattle, 0.5 * vel, 0.0), (body, 0.7 * vel, 0.0)])


def drum_clap(scratch, pitches, length, vel):
    layers = []
    for i, offset in enumerate((0.0, 0.011, 0.022)):
        hit = sfxlib.synth(scratch, length, "whitenoise", "sinc", "800-6000",
                           *_shape(length, 0.0005, 0.01, 0.05 if i < 2 else 0.22))
        layers.append((hit, 0.5 * vel, offset))
    return process(scratch, mix(scratch, layers), "trim", "0", "%.6f" % length)


def drum_hat(scratch, pitches, length, vel):
    return sfxlib.synth(scratch, length, "whitenoise", "sinc", "7000-16000", *_shape(length, 0.0005, 0.01, 0.05))


def drum_openhat(scratch, pitches, length, vel):
    return sfxlib.synth(scratch, length, "whitenoise", "sinc", "6000-16000", *_shape(length, 0.001, 0.03, 0.35))


def drum_shaker(scratch, pitches, length, vel):
    return sfxlib.synth(scratch, length, "whitenoise", "sinc", "4500-12000", *_shape(length, 0.012, 0.02, 0.08))


def drum_crash(scratch, pitches, length, vel):
    return sfxlib.synth(scratch, length, "whitenoise", "sinc", "3500-15000", *_shape(length, 0.002, 0.1, 2.2))


def drum_tom(scratch, pitches, length, vel):
    f = sfxlib.hz(pitches[0]) if pitches else 110
    return process(scratch, sfxlib.drop(scratch, f * 1.6, f, 0.05, length), *_shape(length, 0.001, 0.02, 0.4))


def drum_conga(scratch, pitches, length, vel):
    f = sfxlib.hz(pitches[0]) if pitches else 330
    skin = process(scratch, sfxlib.drop(scratch, f * 1.2, f, 0.02, length), *_shape(length, 0.001, 0.02, 0.22))
    slap = sfxlib.synth(scratch, length, "whitenoise", "sinc", "1500-6000", *_shape(length, 0.0005, 0.005, 0.02))
    return mix(scratch, [(skin, 0.9, 0.0), (slap, 0.25, 0.0)])


def drum_clave(scratch, pitches, length, vel):
    return sfxlib.synth(scratch, length, "sine", "2500", *_shape(length, 0.0005, 0.005, 0.06))


def drum_rim(scratch, pitches, length, vel):
    tick = sfxlib.synth(scratch, length, "triangle", "1700", *_shape(length, 0.0005, 0.005, 0.03))
    snap = sfxlib.synth(scratch, length, "whitenoise", "sinc", "2000-8000", *_shape(length, 0.0005, 0.005, 0.02))
    return mix(scratch, [(tick, 0.7, 0.0), (snap, 0.4, 0.0)])


INSTRUMENTS = {name[5:]: fn for name, fn in globals().items() if name.startswith("inst_")}
INSTRUMENTS.update({name[5:]: fn for name, fn in globals().items() if name.startswith("drum_")})
DRUMS = {name[5:] for name in globals() if name.startswith("drum_")}
RINGING = DRUMS | {"pluck", "bell", "marimba", "epiano", "power"}
RELEASES = {"pad": 0.45, "strings": 0.5}


# --- rendering ----------------------------------------------------------------------


class Renderer:
    def __init__(self, scratch):
        self.s = scratch
        self.notes = {}
        self.segments = {}
        self.silences = {}

    def note(self, instrument, pitches, samples, vel):
        key = (instrument, pitches, samples, round(vel, 3))
        if key not in self.notes:
            fn = INSTRUMENTS[instrument]
            out = fn(self.s, list(pitches), samples / float(RATE), vel)
            # Exact length, whatever the instrument did.
            self.notes[key] = process(self.s, out, "pad", "0", "%ds" % samples, "trim", "0", "%ds" % samples)
        return self.notes[key]

    def silence(self, samples):
        if samples not in self.silences:
            self.silences[samples] = sfxlib.silence(self.s, "%ds" % samples)
        return self.silences[samples]

    def segment(self, instrument, pitches, sound_samples, slot_samples, vel):
        """A note sounding for sound_samples inside a slot of slot_samples: cut with a short
        fade when it rings past the slot, padded with silence when it ends early."""
        key = (instrument, pitches, sound_samples, slot_samples, round(vel, 3))
        if key not in self.segments:
            if sound_samples <= slot_samples:
                src = self.note(instrument, pitches, sound_samples, vel)
                out = process(self.s, src, "pad", "0", "%ds" % (slot_samples - sound_samples))
            else:
                src = self.note(instrument, pitches, sound_samples, vel)
                cut = min(0.012, slot_samples / float(RATE) / 3)
                out = process(self.s, src, "trim", "0", "%ds" % slot_samples, "fade", "h", "0", "-0", "%.5f" % cut)
            self.segments[key] = out
        return self.segments[key]

    def track(self, song, track, copies):
        """The whole track, `copies` passes of the song, as one mono WAV. A track with a
        release is played by two lanes taking turns, so each note can fade out under the
        next one."""
        events = sorted(
            (start + c * song.steps, length, pitches, vel)
            for c in range(copies)
            for start, length, pitches, vel in track.notes
        )
        if track.release > 0:
            lanes = [self.lane(song, track, events[0::2], copies), self.lane(song, track, events[1::2], copies)]
            return mix(self.s, [(lanes[0], 1.0, 0.0), (lanes[1], 1.0, 0.0)])
        return self.lane(song, track, events, copies)

    def lane(self, song, track, events, copies):
        step = song.step_samples
        total = song.steps * copies + song.tail_bars * STEPS_PER_BAR
        pieces = []
        if not events or events[0][0] > 0:
            pieces.append(self.silence((events[0][0] if events else total) * step))
        for i, (start, length, pitches, vel) in enumerate(events):
            end = events[i + 1][0] if i + 1 < len(events) else total
            slot = (end - start) * step
            if slot <= 0:
                continue
            ring = length * step + int(track.release * RATE)
            if track.let_ring:
                ring = max(ring, int(RATE * 1.2))
            pieces.append(self.segment(track.instrument, pitches, ring, slot, vel))
        return sfxlib.concat(self.s, pieces)


def render(song):
    """Renders a song into content/<song.rel>."""
    with sfxlib.Scratch() as scratch:
        r = Renderer(scratch)
        copies = 3 if song.loop else 1
        dry_layers, wet_layers = [], []
        for t in song.tracks:
            mono = r.track(song, t, copies)
            # equal-power pan, unity in the centre
            left = t.gain * math.sqrt(2) * math.cos((t.pan + 1) * math.pi / 4)
            right = t.gain * math.sqrt(2) * math.sin((t.pan + 1) * math.pi / 4)
            stereo = process(scratch, mono, "remix", "1v%.4f" % left, "1v%.4f" % right, channels=2)
            dry_layers.append((stereo, 1.0, 0.0))
            if t.send > 0:
                wet_layers.append((stereo, t.send, 0.0))
        dry = mix(scratch, dry_layers, channels=2)
        wet = mix(scratch, wet_layers, channels=2)
        wet = process(scratch, wet, "reverb", "-w", "60", "45", "85", "80", "12", "0")
        full = mix(scratch, [(dry, 1.0, 0.0), (wet, 0.9, 0.0)], channels=2)
        full = process(scratch, full, "highpass", "30", "compand", "0.01,0.25", "6:-40,-40,-12,-9,0,-4", "0",
                       "-60", "0.01")
        if song.loop:
            loop = song.steps * song.step_samples
            full = process(scratch, full, "trim", "%ds" % loop, "%ds" % loop)
        else:
            full = process(scratch, full, "reverse", "silence", "1", "0.01", "-70d", "reverse")
            full = process(scratch, full, "fade", "h", "0", "-0", "0.8")
        full = sfxlib.loudness(scratch, sfxlib.limit(scratch, full, -9.0), TARGET_RMS, -1.0)
        sfxlib.encode(scratch, full, song.rel, quality=3)


# --- composing helpers -----------------------------------------------------------------


def drum_line(song, track, hits, bars=None, skip_last_of=None):
    """hits: a string of 16 characters per bar, "x" loud, "o" soft, "." rest."""
    for bar in bars if bars is not None else range(song.bars):
        if skip_last_of and (bar % skip_last_of) == skip_last_of - 1:
            continue
        for i, c in enumerate(hits):
            if c in "xo":
                track.add(bar * STEPS_PER_BAR + i, 1, [], 1.0 if c == "x" else 0.55)


def fill(song, track, bar, hits, pitch_list=None):
    for i, c in enumerate(hits):
        if c in "xo":
            p = pitch_list[i % len(pitch_list)] if pitch_list else []
            track.add(bar * STEPS_PER_BAR + i, 1, p, 1.0 if c == "x" else 0.55)


def bass_line(song, track, rhythm, octave_low=33):
    """A bass part: rhythm is a list of (step, length, degree) per bar, degree naming the
    chord's root "r", fifth "5", octave "8" or the next chord's approach "a"."""
    for bar in range(song.bars):
        for step, length, degree in rhythm:
            at = bar * STEPS_PER_BAR + step
            symbol = song.chord_at(at)
            root, ivs = chord(symbol)
            base = octave_low + ((root - octave_low) % 12)
            if degree == "r":
                p = base
            elif degree == "5":
                p = base + 7
            elif degree == "8":
                p = base + 12
            elif degree == "3":
                p = base + ivs[1]
            else:  # approach the next bar's root from a step below
                nxt = chord(song.chord_at((at // STEPS_PER_BAR + 1) * STEPS_PER_BAR % song.steps))[0]
                p = octave_low + ((nxt - octave_low) % 12) - 1
            track.add(at, length, p, 0.9 if step % 4 else 1.0)


def chord_part(song, track, rhythm, centre, size=4, vel=0.8):
    """Chords from the progression: rhythm is a list of (step, length) per bar."""
    previous = None
    for bar in range(song.bars):
        for step, length in rhythm:
            at = bar * STEPS_PER_BAR + step
            notes = voicing(song.chord_at(at), centre, size, previous)
            previous = notes
            track.add(at, length, notes, vel * (1.0 if step % 8 == 0 else 0.85))


def arpeggio(song, track, centre, order, rate=2, length=2, vel=0.7, bars=None):
    """Broken chords: order indexes the chord's voicing (two octaves) step by step."""
    for bar in bars if bars is not None else range(song.bars):
        for i in range(STEPS_PER_BAR // rate):
            at = bar * STEPS_PER_BAR + i * rate
            notes = voicing(song.chord_at(at), centre, 3)
            pool = notes + [n + 12 for n in notes]
            track.add(at, length, pool[order[i % len(order)] % len(pool)], vel * (1.0 if i % 2 == 0 else 0.8))


def melody(song, track, tonic, mode, low, high, rhythms, plan, vel=0.9):
    """A melody made of two-bar phrases. plan names a phrase per two bars ("A", "B", ...,
    "-" for rest; a trailing "'" closes the phrase on the chord's root). The first time a
    letter appears its rhythm (rhythms[letter]) gets an arch-shaped line: it rises to a peak
    and settles, chord tones on the beats and on long notes, steps of the scale between;
    later phrases of that letter repeat the shape in scale steps, fitted to their own
    chords, so the tune is recognisable when it comes back. B phrases sit a little higher."""
    rng = song.rng
    scale = scale_pitches(tonic, mode, low - 12, high + 12)
    centre = min(range(len(scale)), key=lambda k: abs(scale[k] - (low + high) // 2))
    shapes = {}

    def snap(pitch, symbol):
        tones = chord_tones(symbol, low - 12, high + 12)
        return min(tones, key=lambda p: (abs(p - pitch), p))

    def fit(pitch):
        while pitch > high:
            pitch -= 12
        while pitch < low:
            pitch += 12
        return pitch

    for phrase_index, letter in enumerate(plan):
        bar0 = phrase_index * 2
        if letter == "-" or bar0 >= song.bars:
            continue
        name = letter.rstrip("'")
        rhythm = rhythms[name]
        if name not in shapes:
            lift = {"A": 0, "B": 2, "C": -1}.get(name, 1)
            height = rng.choice([3, 4, 5])
            steps = []
            for i in range(len(rhythm)):
                arch = math.sin(math.pi * (i + 0.5) / len(rhythm))
                steps.append(lift + int(round(height * arch)) + rng.choice([-1, 0, 0, 1]))
            shapes[name] = steps
        last = None
        repeats = 0
        for i, (step, length) in enumerate(rhythm):
            at = bar0 * STEPS_PER_BAR + step
            symbol = song.chord_at(at)
            idx = max(0, min(len(scale) - 1, centre + shapes[name][i]))
            pitch = scale[idx]
            if step % 4 == 0 or length >= 4:
                pitch = snap(pitch, symbol)
            if i == len(rhythm) - 1 and letter.endswith("'"):
                root = chord(symbol)[0]
                pitch = min((p for p in range(low, high + 1) if p % 12 == root), key=lambda p: abs(p - pitch))
            pitch = fit(pitch)
            repeats = repeats + 1 if pitch == last else 0
            if repeats >= 2:  # no note three times running: step to the next scale tone
                up = [p for p in scale if p > pitch]
                pitch = fit(up[0]) if up else pitch
                repeats = 0
            last = pitch
            track.add(at, length, pitch, vel * (1.0 if step % 8 == 0 else 0.85))


# --- the pieces ---------------------------------------------------------------------


def main_menu():
    """Anthem for the main menu: D major, marching toms, strings, a brass tune."""
    s = Song("sfx/music/main-menu-1.ogg", 118, 16, ["D", "A", "Bm", "G", "D", "A", "G", "A"], seed=11)
    kick, snare, tom, hat, crash = (s.track("kick", "kick", 0.9, 0.0, 0.05), s.track("snare", "snare", 1.2, 0.1, 0.25),
                                    s.track("tom", "tom", 0.45, -0.2, 0.3), s.track("hat", "hat", 0.18, 0.35, 0.1),
                                    s.track("crash", "crash", 0.22, 0.3, 0.3))
    drum_line(s, kick, "x.......x.x.....", skip_last_of=8)
    drum_line(s, snare, "....x.......x...", skip_last_of=8)
    drum_line(s, hat, "x.o.x.o.x.o.x.oo")
    for bar in (7, 15):
        fill(s, tom, bar, "x.x.x.o.x.x.xoxx", [[50], [50], [47], [47], [45], [45], [43], [43]])
    for bar in (0, 8):
        crash.add(bar * 16, 16, [], 1.0)
    bass = s.track("bass", "bass", 0.75, 0.0, 0.05)
    bass_line(s, bass, [(0, 3, "r"), (3, 1, "r"), (6, 2, "r"), (8, 3, "r"), (11, 1, "5"), (14, 2, "8")], 33)
    strings = s.track("strings", "strings", 0.42, -0.3, 0.5)
    chord_part(s, strings, [(0, 16)], 62, 4, 0.8)
    arp = s.track("arp", "pluck", 0.4, 0.45, 0.35)
    arpeggio(s, arp, 69, [0, 1, 2, 3, 1, 2, 4, 2], rate=2, length=2, vel=0.7)
    lead = s.track("lead", "brass", 0.5, -0.1, 0.35)
    rhythms = {
        "A": [(0, 3), (3, 1), (4, 4), (8, 2), (10, 2), (12, 4), (16, 6), (22, 2), (24, 8)],
        "B": [(0, 2), (2, 2), (4, 2), (6, 2), (8, 4), (12, 4), (16, 3), (19, 1), (20, 4), (24, 8)],
    }
    melody(s, lead, 62, MAJOR, 62, 79, rhythms, ["-", "-", "A", "A'", "B", "B'", "A", "A'"], 0.85)
    return s


def level_1():
    """Funk in E minor: clipped guitar chords, busy bass, sixteenth hats, a synth hook."""
    s = Song("sfx/music/level-1.ogg", 108, 16, ["Em7", "Cmaj7", "Am7", "B7"], seed=21)
    kick, snare, hat, openhat = (s.track("kick", "kick", 0.9, 0, 0.05), s.track("snare", "snare", 1.2, 0.1, 0.2),
                                 s.track("hat", "hat", 0.2, 0.4, 0.05), s.track("openhat", "openhat", 0.15, 0.4, 0.1))
    drum_line(s, kick, "x.....x.x.....x.")
    drum_line(s, snare, "....x..o....x...", skip_last_of=8)
    for bar in (7, 15):
        fill(s, snare, bar, "....x..o..o.xoxx")
    drum_line(s, hat, "xoxoxoxoxoxoxo.o")
    drum_line(s, openhat, "..............x.")
    bass = s.track("bass", "funkbass", 0.6, 0, 0.03)
    bass_line(s, bass, [(0, 2, "r"), (3, 1, "8"), (6, 1, "r"), (8, 2, "5"), (10, 1, "8"), (11, 1, "r"),
                        (14, 1, "a")], 28)
    gtr = s.track("guitar", "pluck", 0.65, -0.4, 0.2, let_ring=False)
    chord_part(s, gtr, [(2, 1), (6, 1), (7, 1), (10, 1), (14, 1)], 62, 4, 0.75)
    pad = s.track("pad", "pad", 0.22, 0.3, 0.4)
    chord_part(s, pad, [(0, 16)], 60, 3, 0.6)
    lead = s.track("lead", "lead", 0.34, 0.15, 0.3)
    rhythms = {
        "A": [(0, 2), (3, 1), (4, 2), (6, 2), (10, 2), (12, 4), (19, 1), (20, 2), (22, 2), (24, 6)],
        "B": [(2, 2), (4, 1), (5, 1), (6, 2), (8, 4), (14, 2), (16, 2), (18, 2), (20, 4), (26, 4)],
    }
    melody(s, lead, 64, MINOR, 64, 81, rhythms, ["-", "-", "A", "A'", "B", "B'", "A", "A'"], 0.85)
    return s


def level_2():
    """Bright pop in G: four-on-the-floor, sixteenth plucks, bell hook."""
    s = Song("sfx/music/level-2.ogg", 124, 16, ["G", "Em", "C", "D"], seed=31)
    kick, clap, hat, openhat, crash = (s.track("kick", "kick", 0.9, 0, 0.05), s.track("clap", "clap", 1.3, 0, 0.3),
                                       s.track("hat", "hat", 0.16, -0.35, 0.05),
                                       s.track("openhat", "openhat", 0.14, 0.35, 0.1),
                                       s.track("crash", "crash", 0.2, -0.3, 0.3))
    drum_line(s, kick, "x...x...x...x...")
    drum_line(s, clap, "....x.......x...", skip_last_of=4)
    for bar in (3, 7, 11, 15):
        fill(s, clap, bar, "....x.......x.xx")
    drum_line(s, hat, "x.x.x.x.x.x.x.x.")
    drum_line(s, openhat, "..x...x...x...x.")
    crash.add(0, 16, [], 1.0)
    crash.add(8 * 16, 16, [], 1.0)
    bass = s.track("bass", "bass", 0.7, 0, 0.03)
    bass_line(s, bass, [(0, 2, "r"), (2, 2, "8"), (4, 2, "r"), (6, 2, "8"), (8, 2, "r"), (10, 2, "8"), (12, 2, "r"),
                        (14, 2, "5")], 31)
    arp = s.track("arp", "pluck", 0.34, 0.4, 0.25)
    arpeggio(s, arp, 67, [0, 1, 2, 1, 3, 2, 1, 2], rate=1, length=1, vel=0.6)
    pad = s.track("pad", "pad", 0.25, -0.4, 0.45)
    chord_part(s, pad, [(0, 16)], 64, 4, 0.6)
    bell = s.track("bell", "bell", 0.36, 0.1, 0.4)
    rhythms = {
        "A": [(0, 2), (2, 2), (4, 4), (10, 2), (12, 4), (16, 2), (18, 2), (20, 2), (22, 2), (24, 8)],
        "B": [(0, 4), (4, 2), (6, 2), (8, 4), (12, 4), (16, 4), (20, 4), (24, 8)],
    }
    melody(s, bell, 67, MAJOR, 71, 88, rhythms, ["A", "A'", "B", "B'", "A", "A'", "B", "B'"], 0.8)
    return s


def level_3():
    """Latin in A minor: clave, congas, shaker, tumbao bass, piano montuno, brass tune."""
    s = Song("sfx/music/level-3.ogg", 104, 16, ["Am", "Dm", "E7", "Am", "F", "Dm", "E7", "E7"], seed=41)
    kick, clave, conga, shaker = (s.track("kick", "kick", 0.7, 0, 0.05), s.track("clave", "clave", 0.3, 0.3, 0.2),
                                  s.track("conga", "conga", 0.45, -0.35, 0.2),
                                  s.track("shaker", "shaker", 0.3, 0.45, 0.1))
    drum_line(s, kick, "x.....x.x.....x.")
    for bar in range(s.bars):  # son clave, 3-2, over two bars
        fill(s, clave, bar, "x..x...x........" if bar % 2 == 0 else "....x...x.......")
    for bar in range(s.bars):
        fill(s, conga, bar, "..x...xx..x...xx", [[62], [62], [57], [57]])
    drum_line(s, shaker, "xoooxoooxoooxooo")
    bass = s.track("bass", "bass", 0.75, 0, 0.03)
    bass_line(s, bass, [(0, 2, "r"), (6, 4, "5"), (12, 4, "8")], 33)
    piano = s.track("piano", "epiano", 0.4, -0.2, 0.25)
    chord_part(s, piano, [(0, 1), (3, 1), (6, 1), (8, 1), (10, 1), (13, 1)], 64, 3, 0.7)
    horns = s.track("horns", "brass", 0.42, 0.2, 0.35)
    rhythms = {
        "A": [(0, 2), (3, 2), (6, 2), (8, 4), (14, 2), (16, 2), (18, 1), (19, 3), (22, 2), (24, 6)],
        "B": [(2, 2), (4, 2), (6, 4), (10, 2), (12, 4), (18, 2), (20, 4), (24, 4), (28, 4)],
    }
    melody(s, horns, 69, MINOR, 64, 81, rhythms, ["-", "-", "A", "A'", "B", "B'", "A", "A'"], 0.85)
    return s


def level_4():
    """Laid-back F major with jazzy sevenths: half-time beat, electric piano, flute."""
    s = Song("sfx/music/level-4.ogg", 88, 12, ["Fmaj7", ["Em7", "A7"], "Dm7", ["Gm7", "C7"]], seed=51)
    kick, snare, hat, shaker = (s.track("kick", "kick", 0.8, 0, 0.05), s.track("snare", "rim", 1.5, 0.15, 0.3),
                                s.track("hat", "hat", 0.2, 0.4, 0.1), s.track("shaker", "shaker", 0.3, -0.4, 0.1))
    drum_line(s, kick, "x......x..x.....")
    drum_line(s, snare, "........x.......")
    drum_line(s, hat, "x.xox.xox.xox.xo")
    drum_line(s, shaker, "..x...x...x...x.")
    bass = s.track("bass", "bass", 0.75, 0, 0.05)
    bass_line(s, bass, [(0, 6, "r"), (7, 1, "5"), (8, 4, "r"), (12, 2, "5"), (14, 2, "a")], 29)
    ep = s.track("epiano", "epiano", 0.55, -0.25, 0.35)
    chord_part(s, ep, [(0, 6), (6, 2), (10, 6)], 62, 4, 0.6)
    flute = s.track("flute", "flute", 0.32, 0.25, 0.45)
    rhythms = {
        "A": [(0, 4), (4, 2), (6, 2), (8, 6), (16, 2), (18, 2), (20, 4), (24, 8)],
        "B": [(2, 2), (4, 4), (8, 4), (12, 4), (16, 6), (22, 2), (24, 8)],
    }
    melody(s, flute, 65, MAJOR, 69, 86, rhythms, ["-", "A", "A'", "B", "A", "A'"], 0.8)
    return s


def level_5():
    """Driving rock in C minor: power chords, pumping bass, a saw lead."""
    s = Song("sfx/music/level-5.ogg", 136, 16, ["Cm", "Ab", "Eb", "Bb"], seed=61)
    kick, snare, hat, crash, tom = (s.track("kick", "kick", 0.9, 0, 0.03), s.track("snare", "snare", 1.3, 0.05, 0.25),
                                    s.track("hat", "openhat", 0.1, 0.4, 0.05), s.track("crash", "crash", 0.2, -0.3, 0.3),
                                    s.track("tom", "tom", 0.5, -0.2, 0.2))
    drum_line(s, kick, "x.x.....x.x.....", skip_last_of=8)
    drum_line(s, snare, "....x.......x...", skip_last_of=8)
    drum_line(s, hat, "x.x.x.x.x.x.x.x.")
    for bar in (7, 15):
        fill(s, tom, bar, "x.x.x.x.xxxxxxxx", [[55], [55], [52], [52], [48], [48], [45], [45]])
    for bar in (0, 4, 8, 12):
        crash.add(bar * 16, 16, [], 1.0)
    bass = s.track("bass", "bass", 0.7, 0, 0.02)
    bass_line(s, bass, [(i * 2, 2, "r") for i in range(8)], 31)
    gtr = s.track("guitar", "power", 0.3, -0.45, 0.15)
    gtr2 = s.track("guitar2", "power", 0.3, 0.45, 0.15)
    for t in (gtr, gtr2):
        for bar in range(s.bars):
            root = chord(s.chord_at(bar * 16))[0]
            p = 40 + ((root - 40) % 12)
            for st, ln in ((0, 3), (3, 3), (6, 2), (8, 3), (11, 3), (14, 2)):
                t.add(bar * 16 + st, ln, p, 0.9 if st in (0, 8) else 0.75)
    lead = s.track("lead", "lead", 0.36, 0.1, 0.35)
    rhythms = {
        "A": [(0, 4), (4, 4), (8, 2), (10, 2), (12, 4), (16, 4), (20, 2), (22, 2), (24, 8)],
        "B": [(0, 2), (2, 2), (4, 2), (6, 2), (8, 8), (16, 2), (18, 2), (20, 4), (24, 8)],
    }
    melody(s, lead, 60, MINOR, 67, 84, rhythms, ["-", "-", "A", "A'", "B", "B'", "A", "A'"], 0.85)
    return s


def tables():
    """Thoughtful, light music for the group tables: B flat major sevenths, marimba."""
    s = Song("sfx/music/tabs.ogg", 96, 16, ["Bbmaj7", "Gm7", "Ebmaj7", "F", "Bbmaj7", "Dm7", "Ebmaj7", ["Cm7", "F"]],
             seed=71)
    kick, rim, shaker = (s.track("kick", "kick", 0.6, 0, 0.05), s.track("rim", "rim", 1.2, 0.2, 0.3),
                         s.track("shaker", "shaker", 0.3, -0.4, 0.1))
    drum_line(s, kick, "x.......x.....x.")
    drum_line(s, rim, "....x.......x...")
    drum_line(s, shaker, "x.o.x.o.x.o.x.o.")
    bass = s.track("bass", "bass", 0.65, 0, 0.05)
    bass_line(s, bass, [(0, 4, "r"), (6, 2, "5"), (8, 4, "r"), (12, 2, "3"), (14, 2, "a")], 34)
    ep = s.track("epiano", "epiano", 0.5, -0.3, 0.35)
    chord_part(s, ep, [(0, 3), (3, 5), (10, 6)], 63, 4, 0.55)
    marimba = s.track("marimba", "marimba", 0.65, 0.3, 0.3)
    rhythms = {
        "A": [(0, 2), (2, 2), (4, 2), (8, 2), (10, 2), (12, 4), (16, 2), (18, 2), (20, 4), (24, 8)],
        "B": [(0, 3), (3, 3), (6, 2), (8, 4), (12, 4), (16, 2), (18, 2), (20, 2), (22, 2), (24, 8)],
    }
    melody(s, marimba, 70, MAJOR, 70, 86, rhythms, ["A", "A'", "B", "A'", "A", "A'", "B", "A'"], 0.75)
    return s


def match_win():
    """Victory: a brass fanfare over a drum roll, a short celebration, a final ringing chord."""
    s = Song("sfx/music/match-win.ogg", 120, 11, ["C", "F", "G", "C", "C", "Am", "F", "G", "C", "G", "C"],
             loop=False, seed=81, tail_bars=2)
    snare, kick, crash, hat = (s.track("snare", "snare", 1.0, 0.1, 0.3), s.track("kick", "kick", 0.85, 0, 0.05),
                               s.track("crash", "crash", 0.25, -0.2, 0.3), s.track("hat", "hat", 0.18, 0.35, 0.1))
    fill(s, snare, 0, "xoooxooox.x.x.x.")
    fill(s, snare, 1, "oooooooooooooooo")
    fill(s, snare, 2, "x.oox.oox.ooxxxx")
    for bar in range(3, 10):
        fill(s, kick, bar, "x.....x.x.......")
        fill(s, snare, bar, "....x.......x...")
        fill(s, hat, bar, "x.x.x.x.x.x.x.x.")
    for bar in (3, 7, 10):
        crash.add(bar * 16, 16, [], 1.0)
    kick.add(10 * 16, 16, [], 1.0)
    brass = s.track("brass", "brass", 0.55, 0, 0.35)
    # the fanfare: a rising call and its answer
    fanfare = [(0, 2, 67), (2, 1, 67), (3, 1, 67), (4, 4, 72), (8, 3, 67), (11, 1, 72), (12, 4, 76),
               (16, 2, 74), (18, 1, 74), (19, 1, 74), (20, 4, 79), (24, 4, 77), (28, 4, 74),
               (32, 2, 76), (34, 2, 79), (36, 12, 84)]
    for st, ln, p in fanfare:
        brass.add(st, ln, [p, p - 12] if ln >= 4 else p, 0.9)
    chords = s.track("chords", "brass", 0.35, -0.3, 0.35)
    for bar in range(3, 10):
        sym = s.progression[bar]
        chords.add(bar * 16, 3, voicing(sym, 64, 3), 0.8)
        chords.add(bar * 16 + 6, 2, voicing(sym, 64, 3), 0.7)
        chords.add(bar * 16 + 10, 6, voicing(sym, 64, 3), 0.75)
    strings = s.track("strings", "strings", 0.35, 0.3, 0.5)
    for bar in range(0, 11):
        strings.add(bar * 16, 16 if bar < 10 else 32, voicing(s.progression[bar], 60, 4), 0.7)
    bass = s.track("bass", "bass", 0.7, 0, 0.05)
    for bar in range(0, 11):
        root = chord(s.progression[bar])[0]
        p = 36 + ((root - 36) % 12)
        if bar < 3 or bar == 10:
            bass.add(bar * 16, 16, p, 0.9)
        else:
            for st in (0, 4, 8, 12):
                bass.add(bar * 16 + st, 4, p if st != 12 else p + 7, 0.85)
    glock = s.track("glock", "bell", 0.3, 0.4, 0.4)
    arpeggio(s, glock, 79, [0, 1, 2, 3, 2, 1, 0, 1], rate=2, length=2, vel=0.55, bars=range(3, 10))
    glock.add(10 * 16, 16, [84, 88, 91], 0.7)
    return s


def match_lost():
    """Defeat: slow A minor, a falling piano line over soft strings, ending unresolved-calm."""
    s = Song("sfx/music/match-lost.ogg", 68, 8, ["Am", "F", "Dm", "E", "Am", "Dm", "Fmaj7", ["E", "Am"]],
             loop=False, seed=91, tail_bars=2)
    strings = s.track("strings", "strings", 0.45, -0.2, 0.6)
    chord_part(s, strings, [(0, 16)], 60, 4, 0.6)
    strings.add(8 * 16, 16, voicing("Am", 60, 4), 0.5)
    bass = s.track("bass", "bass", 0.55, 0, 0.2)
    for bar in range(8):
        for st, sym in ((0, s.chord_at(bar * 16)), (8, s.chord_at(bar * 16 + 8))):
            root = chord(sym)[0]
            bass.add(bar * 16 + st, 8, 33 + ((root - 33) % 12), 0.8)
    bass.add(8 * 16, 16, 33, 0.7)
    piano = s.track("piano", "epiano", 0.5, 0.2, 0.45)
    line = [76, 74, 72, 71, 72, 69, 71, 69, 68, 71, 69, 65, 64, 65, 64, 62, 64, 65, 64, 62, 60, 59, 60, 64,
            65, 64, 62, 60, 59, 60, 57, 57]
    for i, p in enumerate(line):
        st = (i // 4) * 16 + (i % 4) * 4
        piano.add(st, 4 if i % 4 != 3 else 4, p, 0.75 if i % 4 == 0 else 0.6)
    piano.add(8 * 16, 16, [57, 60, 64], 0.6)
    return s


PIECES = {
    "main-menu-1": main_menu,
    "level-1": level_1,
    "level-2": level_2,
    "level-3": level_3,
    "level-4": level_4,
    "level-5": level_5,
    "tabs": tables,
    "match-win": match_win,
    "match-lost": match_lost,
}


def main(only=None):
    for name, compose in PIECES.items():
        if only and name not in only:
            continue
        render(compose())


if __name__ == "__main__":
    import sys

    main(sys.argv[1:])
