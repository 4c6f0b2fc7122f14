"""Draws the bundled demo installation's splash picture (640 x 352, 24-bit BMP):
a dusk sky over two ridges of hills, and its double-size copy for scaled
displays (1280 x 704, the same scene drawn at twice the detail, beside it
with "@2x" before the extension). Run once; the results are committed:

    scripts/lib/python scripts/make_demo_picture.py [OUTPUT]
"""

import math
import sys

from support.bmp import bmp24

WIDTH, HEIGHT = 640, 352


def colour(x, y):
    far_ridge = 200 + 30 * math.sin(x / 53.0) + 12 * math.sin(x / 17.0)
    near_ridge = 260 + 25 * math.sin(x / 71.0 + 2.0) + 8 * math.sin(x / 11.0)
    if y > near_ridge:
        shade = (y - near_ridge) / (HEIGHT - near_ridge + 1)
        return (int(20 + 20 * shade), int(30 + 40 * shade), int(45 + 30 * shade))
    if y > far_ridge:
        return (58, 52, 88)
    sun = math.hypot(x - 470, y - 170)
    if sun < 38:
        return (255, 214, 140)
    t = y / far_ridge
    glow = max(0.0, 1.0 - sun / 260.0) * 60
    return (min(255, int(40 + 200 * t + glow)), min(255, int(30 + 90 * t + glow / 2)),
            min(255, int(90 + 40 * (1 - t))))


def main(path):
    with open(path, "wb") as out:
        out.write(bmp24(WIDTH, HEIGHT, colour))
    stem, dot, extension = path.rpartition(".")
    with open(f"{stem}@2x{dot}{extension}", "wb") as out:
        out.write(bmp24(2 * WIDTH, 2 * HEIGHT, lambda x, y: colour((x - 0.5) / 2, (y - 0.5) / 2)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "demo/vostrelan/yorvex1.bmp")
