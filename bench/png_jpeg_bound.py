"""What the largest PNG and JPEG pictures allowed cost, run by hand, as
bench/picture_bound.py measures BMP: the largest pictures a splash may be,
landscape and portrait, as Pillow writes them (PNG with alpha at its default
compression; progressive JPEG at full chroma resolution, the costliest to
decode), the costliest JPEGs the decoding work bound lets through (crafted
scans, the same again and again) and those one scan over it, the crafted
arithmetic-coded JPEGs, and headers that claim pictures far past the bound
(refused: how soon the empty window shows). The
time from the end of the ten-second wait to the picture on the screen, and
the program's peak memory, on Linux (a release build) and, given the Windows
build, under Wine. Writes bench/results/png-jpeg-bound.md.

    scripts/lib/python bench/png_jpeg_bound.py LINUX_BUILD RUNS [WINDOWS_BUILD]
"""

import io
import sys
from pathlib import Path

from PIL import Image

import picture_bound
from picture.png_jpeg_pictures import (at_the_work_bound, crafted_progressive, every_coefficient_crafted,
                                       jpeg_with_frame_size, png)
from picture_bound import WORK, pattern_bmp32, run_once
from support import REPO

RESULTS = REPO / "bench" / "results" / "png-jpeg-bound.md"


def pattern_picture(width, height):
    return Image.open(io.BytesIO(pattern_bmp32(width, height))).convert("RGB")


def encoded(image, **options):
    out = io.BytesIO()
    image.save(out, **options)
    return out.getvalue()


def decoded_pixel(content):
    """The colours the JPEG decodes to (libjpeg, as the program's). Pillow
    hands CMYK back as Adobe's inverted values, whatever the file: the
    loader's conversion of them, for the crafted CMYK files, which have no
    Adobe marker."""
    image = Image.open(io.BytesIO(content))
    if image.mode == "CMYK":
        def pixel(x, y):
            *paper, black = image.getpixel((x, y))
            return tuple((value * black + 127) // 255 for value in paper)
        return pixel
    image = image.convert("RGB")
    return lambda x, y: image.getpixel((x, y))


def cases():
    """(name, file, width, height shown, pixel)."""
    found = []
    for width, height in [(4096, 2304), (2304, 4096)]:
        image = pattern_picture(width, height)
        found.append((f"{width} x {height} PNG, RGBA (largest allowed)",
                      encoded(image.convert("RGBA"), format="PNG"), width, height, None))
        jpeg = encoded(image, format="JPEG", quality=95, subsampling=0, progressive=True)
        found.append((f"{width} x {height} JPEG, progressive, 4:4:4 (largest allowed)", jpeg, width, height,
                      decoded_pixel(jpeg)))
    # The crafted kinds that cost the most for the work they count: the DC
    # scan again and again, one bit a block (colour, CMYK); every AC band
    # again, each coefficient in a code of 14 bits (CMYK: the longest data
    # the length bound allows).
    crafted = {
        "colour, DC scans of 1-bit codes": lambda scans: crafted_progressive(4096, 2304, 3, 1, scans, 0),
        "CMYK, DC scans of 1-bit codes": lambda scans: crafted_progressive(4096, 2304, 4, 1, scans, 0),
        "CMYK, AC scans of 14-bit codes": lambda scans: crafted_progressive(4096, 2304, 4, 14, 1, scans),
    }
    for kind, make in crafted.items():
        within, over = at_the_work_bound(make)
        found.append((f"4096 x 2304 JPEG, {kind}, most scans within the work bound", within, 4096, 2304,
                      decoded_pixel(within)))
        found.append((f"4096 x 2304 JPEG, {kind}, one scan over the work bound (refused)", over, 0, 0, None))
    for components, kind in [(1, "grey"), (4, "CMYK")]:
        found.append((f"4096 x 2304 JPEG, arithmetic-coded, every coefficient crafted, {kind} (refused)",
                      every_coefficient_crafted(4096, 2304, components), 0, 0, None))
    small = encoded(pattern_picture(16, 16), format="JPEG")
    found.append(("PNG header claiming 100000 x 100000 (refused)", png(100000, 100000, b"\0"), 0, 0, None))
    found.append(("JPEG header claiming 65535 x 65535 (refused)", jpeg_with_frame_size(small, 65535, 65535), 0, 0,
                  None))
    return found


def measure(screen, runs, windows=None):
    figures = {}
    for name, content, width, height, pixel in cases():
        picture = WORK / "picture.bmp"
        picture.write_bytes(content)
        options = {"pixel": pixel} if pixel else {}
        results = [run_once(screen, picture, width, height, windows, **options) for _ in range(runs)]
        figures[name] = ([t for t, _ in results], [m for _, m in results], len(content))
    return figures


def write(sections):
    RESULTS.write_text("\n".join([
        "# The largest PNG and JPEG pictures allowed: what they cost", "",
        f"Measured by `bench/png_jpeg_bound.py` on {picture_bound.when_and_where()}), as "
        "[picture-bound.md](picture-bound.md) measures BMP: from the end of the ten-second wait to the "
        "picture on the screen (for the refused headers, to the empty splash window), and the program's "
        "peak resident set one second after. Each file is saved under the picture's BMP name: the content "
        "decides. The bounds: 2 s and 512 MiB.", "", *sections]))


if __name__ == "__main__":
    picture_bound.BUILD = Path(sys.argv[1]).resolve()
    picture_bound.main(measure, write, RESULTS)
