"""The particle catalogue: content/data/particles.dat.

"particles::i" is the highest image index and "particles::p0" ... "particles::p<i>" the
images, in the order of gfx/particles.PARTICLES (see that file for what each index is for).
"particles::detail" says how many texels of each image make one screen pixel, each way.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gfx"))

import particles  # noqa: E402
import rcm  # noqa: E402


def main():
    group = rcm.Group("particles")
    group.set("i", len(particles.PARTICLES) - 1)
    group.set("detail", particles.DETAIL)
    for i, (name, _size) in enumerate(particles.PARTICLES):
        group.set("p%d" % i, particles.path_of(name))
    rcm.write([group], "data", "particles.dat")


if __name__ == "__main__":
    main()
