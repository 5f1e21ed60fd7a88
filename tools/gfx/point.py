"""content/gfx/point.png: one opaque white pixel, the image the game probes the mouse with."""

from PIL import Image

import common as c


def main():
    c.save_png(Image.new("RGBA", (1, 1), (255, 255, 255, 255)), "gfx", "point.png")


if __name__ == "__main__":
    main()
