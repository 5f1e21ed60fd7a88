"""Makes content/sfx/inne/intr.ogg, the sound under the logo intro at start-up.

About six seconds: a swell of air rising into a kick of the ball, a bright brass-and-bell
chord with the crowd cheering, a sparkling run of chimes, then the chord rings away.
Played once; the intro stops it when it ends. Stereo, 44.1 kHz.
"""

import catalogue
import effects
import music
import sfxlib
from sfxlib import mix, process

LENGTH = 6.0
HIT = 1.3  # when the ball is struck


def stereo(scratch, mono, pan, gain=1.0):
    import math

    left = gain * math.sqrt(2) * math.cos((pan + 1) * math.pi / 4)
    right = gain * math.sqrt(2) * math.sin((pan + 1) * math.pi / 4)
    return process(scratch, mono, "remix", "1v%.4f" % left, "1v%.4f" % right, channels=2)


def main():
    with sfxlib.Scratch() as scratch:
        kit = effects.Kit(scratch)
        rise = kit.swept_noise(HIT, 200, 6000, width=0.8, slices=20)
        rise = process(scratch, rise, "fade", "p", "%.2f" % (HIT - 0.1), "-0", "0.05")
        kick = effects.kick(kit, 3)
        chord = [60, 64, 67, 72, 74]
        brass = music.inst_brass(scratch, chord, 2.2, 0.9)
        brass = process(scratch, brass, "fade", "h", "0", "-0", "1.2")
        strings = music.inst_strings(scratch, [48, 55, 60, 64, 67], LENGTH - HIT, 0.8)
        strings = process(scratch, strings, "fade", "h", "0", "-0", "2.5")
        bells = [(music.inst_bell(scratch, [p], 2.0, 0.7), 0.5, HIT + 0.25 + 0.09 * i)
                 for i, p in enumerate([72, 76, 79, 84, 88, 91, 96])]
        run = mix(scratch, bells)
        cheer = effects.crowd(kit, ["yeah", "hey", "woo"], 16, 2.4, 250, seed=500, roar=0.7, roar_band=(300, 3000))
        cheer = process(scratch, cheer, "fade", "q", "0.3", "-0", "1.6")
        layers = [
            (stereo(scratch, rise, 0.0), 0.5, 0.0),
            (stereo(scratch, kick, 0.0), 0.9, HIT - 0.02),
            (stereo(scratch, brass, -0.2), 0.55, HIT),
            (stereo(scratch, strings, 0.2), 0.45, HIT),
            (stereo(scratch, run, 0.35), 0.6, 0.0),
            (stereo(scratch, cheer, -0.1), 0.35, HIT + 0.05),
        ]
        full = mix(scratch, layers, channels=2)
        full = process(scratch, full, "reverb", "40", "50", "90", "100", "10", "-4",
                       "trim", "0", "%.3f" % LENGTH)
        full = process(scratch, full, "fade", "h", "0.01", "-0", "1.5")
        full = sfxlib.loudness(scratch, sfxlib.limit(scratch, full, -9.0), -16.0, -1.0)
        sfxlib.encode(scratch, full, catalogue.INTRO_SOUND, quality=4)


if __name__ == "__main__":
    main()
