"""BMP files of every kind the toolkit reads, and damaged ones.

valid_pictures() gives {name: bytes}, each named with its size, as in
"rle8-13x7"; damaged_pictures() gives {name: (bytes, why it is refused)},
and damaged_pictures_by_row() adds the row of src/picture/
reader_conditions.md that refuses each; overflow_pictures() writes the
pictures too big to keep (tens of megabytes each) into a directory and gives
their reasons.
"""

import struct
import subprocess
import sys
from pathlib import Path

from support.bmp import bmp, core_bmp, rows


def rle8_rows(width, height):
    """A valid RLE8 picture: a run, an absolute block and end-of-line per row."""
    out = bytearray()
    for y in range(height):
        out += bytes((width - 3, y % 200, 0, 3, 1, 2, 3, 0, 0, 0))
    return bytes(out + b"\0\1")


def rle4_rows(width, height):
    out = bytearray()
    for y in range(height):
        out += bytes((width - 4, 0x12, 0, 4, 0x34, 0x56, 0, 0))
    return bytes(out + b"\0\1")


def valid_pictures():
    pictures = {
        "1bit-17x5": bmp(17, 5, 1, rows(17, 5, 1)),
        "4bit-9x6": bmp(9, 6, 4, rows(9, 6, 4)),
        "8bit-13x7": bmp(13, 7, 8, rows(13, 7, 8)),
        "8bit-short-palette-10x4": bmp(10, 4, 8, rows(10, 4, 8, lambda x, y: (x + y) % 16), colours_used=16),
        "16bit-11x3": bmp(11, 3, 16, rows(11, 3, 16)),
        "24bit-7x9": bmp(7, 9, 24, rows(7, 9, 24)),
        "24bit-top-down-8x5": bmp(8, -5, 24, rows(8, 5, 24)),
        "32bit-6x6": bmp(6, 6, 32, rows(6, 6, 32)),
        "rle8-13x7": bmp(13, 7, 8, rle8_rows(13, 7), compression=1),
        "rle4-12x5": bmp(12, 5, 4, rle4_rows(12, 5), compression=2),
        "bitfields565-10x4": bmp(10, 4, 16, rows(10, 4, 16), compression=3,
                                 masks=(0xF800, 0x07E0, 0x001F, 0), header_size=108),
        "bitfields32-5x5": bmp(5, 5, 32, rows(5, 5, 32), compression=3,
                               masks=(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000), header_size=124),
        "v5-header-4x4": bmp(4, 4, 24, rows(4, 4, 24), header_size=124),
        "rle8-with-delta-8x8": bmp(8, 8, 8, bytes((0, 2, 3, 2, 4, 9, 0, 1)), compression=1),
        "core-1bit-17x5": core_bmp(17, 5, 1, rows(17, 5, 1)),
        "core-4bit-9x6": core_bmp(9, 6, 4, rows(9, 6, 4)),
        "core-8bit-13x7": core_bmp(13, 7, 8, rows(13, 7, 8)),
        "core-24bit-7x9": core_bmp(7, 9, 24, rows(7, 9, 24)),
        # As tall as a splash may be, top-down.
        "8bit-top-down-1x4096": bmp(1, -4096, 8, rows(1, 4096, 8)),
        # Some writers pad the file; a little more than the pixels is fine.
        "8bit-padded-file-4x4": bmp(4, 4, 8, rows(4, 4, 8)) + b"\0\0",
        # The reader forgives the last row's padding, and so does the check.
        "8bit-last-padding-missing-13x7": bmp(13, 7, 8, rows(13, 7, 8))[:-3],
        # The largest pictures a splash may be, as RLE that only ends (the
        # reader fills the background): landscape and portrait.
        "rle8-end-only-4096x2304": bmp(4096, 2304, 8, b"\0\1", compression=1),
        "rle8-end-only-2304x4096": bmp(2304, -4096, 8, b"\0\1", compression=1),
    }
    return pictures


# Why a damaged picture is refused: the structure check's message, or for
# files the toolkit's reader refuses safely by itself, the toolkit's own.
NO_SIZE = "the picture has no size"


def too_large(width, height):
    return f"the picture is {width} x {height} pixels, larger than a splash can be"


ROWS_CUT_SHORT = "the file is too short for the picture's rows"
DELTA_PAST_END = "an RLE delta moves past the picture's last row"
NOT_REGULAR = "it is not a regular file"
ONE_PLANE = "the picture does not have exactly one plane"
HEADER_TOO_SMALL = "the picture header is too small"
CORE_DEPTH = "a core header allows only 1, 4, 8 or 24 bits per pixel"
MASK_TOO_WIDE = "a colour mask is wider than the reader can scale"
TABLE_CUT_SHORT = "the colour table is cut short by the pixel data"
PIXELS_PAST_END = "the pixel data starts past the end of the file"
FILE_TOO_LONG = "the file is larger than its picture can be"
PIXEL_PAST_TABLE = "a pixel uses a colour past the colour table"
RUN_OUTSIDE = "an RLE run lies outside the picture"
RUN_PAST_TABLE = "an RLE run uses a colour past the colour table"
ABSOLUTE_RUN_OUTSIDE = "an RLE absolute run lies outside the picture"
TOOLKIT_CUT_SHORT = "Error in reading image DIB"
TOOLKIT_FAILED = "Failed to load image from file"
EMPTY_FILE = "the file is empty"
GIF_REFUSED = "the file is a GIF picture; the front end shows BMP, PNG and JPEG pictures"


def damaged_pictures():
    """{name: (content, reason)}: `reason` is part of the log message that
    the picture's refusal must give."""
    return {name: (content, reason) for name, (content, reason, _) in damaged_pictures_by_row().items()}


def damaged_pictures_by_row():
    """{name: (content, reason, row)}: `row` is the row of
    src/picture/reader_conditions.md that refuses the file, None for a file
    the structure check lets through and the toolkit's reader refuses."""
    good = bmp(16, 16, 24, rows(16, 16, 24))
    pictures = {
        # Not BMPs at all: named for what they are, never handed to a reader.
        "empty-file": (b"", EMPTY_FILE, None),
        "not-a-bmp": (b"GIF89a" + b"\0" * 64, GIF_REFUSED, None),
        "truncated-in-file-header": (good[:10], TOOLKIT_FAILED, None),
        "truncated-in-info-header": (good[:30], TOOLKIT_FAILED, None),
        "truncated-in-pixels": (good[:len(good) // 2], ROWS_CUT_SHORT, 19),
        # One pixel's bytes short of the last row.
        "8bit-last-row-cut": (bmp(13, 7, 8, rows(13, 7, 8))[:-4], ROWS_CUT_SHORT, 19),
        "bitfields-rows-cut": (bmp(10, 4, 16, rows(10, 4, 16), compression=3, masks=(0xF800, 0x07E0, 0x001F, 0),
                                   header_size=108)[:-30], ROWS_CUT_SHORT, 19),
        # Headers alone, claiming the largest picture a splash may be: the
        # reader would allocate it all before it found the rows missing.
        "24bit-headers-only-4096x2304": (bmp(4096, 2304, 24, b""), ROWS_CUT_SHORT, 19),
        # Larger than a screen, in as few bytes as the reader accepts: its
        # cost is the size alone.
        "24bit-headers-only-23170x23170": (bmp(23170, 23170, 24, b""), too_large(23170, 23170), 15),
        "rle8-end-only-23170x23170": (bmp(23170, 23170, 8, b"\0\1", compression=1), too_large(23170, 23170), 15),
        "rle8-end-only-4097x1": (bmp(4097, 1, 8, b"\0\1", compression=1), too_large(4097, 1), 15),
        "rle8-end-only-1x4097": (bmp(1, -4097, 8, b"\0\1", compression=1), too_large(1, 4097), 15),
        "rle8-end-only-4096x2305": (bmp(4096, 2305, 8, b"\0\1", compression=1), too_large(4096, 2305), 15),
        "rle8-end-only-2305x4096": (bmp(2305, 4096, 8, b"\0\1", compression=1), too_large(2305, 4096), 15),
        "rle8-end-only-7680x4320": (bmp(7680, 4320, 8, b"\0\1", compression=1), too_large(7680, 4320), 15),
        "core-24bit-32767x32767": (core_bmp(32767, 32767, 24, b""), too_large(32767, 32767), 15),
        "width-intmax": (bmp(2**31 - 1, 1, 24, b""), too_large(2**31 - 1, 1), 15),
        "height-intmin-plus-one": (bmp(1, -2**31 + 1, 24, b""), too_large(1, 2**31 - 1), 15),
        "height-intmin": (bmp(1, -2**31, 24, b""), NO_SIZE, 5),
        "width-0": (bmp(0, 16, 24, rows(1, 16, 24)), NO_SIZE, 5),
        "height-0": (bmp(16, 0, 24, b""), NO_SIZE, 5),
        "width-negative": (bmp(-16, 16, 24, rows(16, 16, 24)), NO_SIZE, 5),
        "32767x32767": (bmp(32767, 32767, 24, rows(4, 4, 24)), too_large(32767, 32767), 15),
        "32767x32767-rle8": (bmp(32767, 32767, 8, b"\0\1", compression=1), too_large(32767, 32767), 15),
        "colour-count-past-limit": (bmp(4, 4, 8, rows(4, 4, 8), colours_used=300, palette=b"\0" * 1024),
                                    "BMP: header has biClrUsed=300 when biBitCount=8", None),
        "pixel-offset-past-end": (bmp(4, 4, 24, rows(4, 4, 24), pixel_offset=100000), PIXELS_PAST_END, 14),
        "8bit-index-past-palette": (bmp(8, 8, 8, rows(8, 8, 8, lambda x, y: 200), colours_used=2),
                                    PIXEL_PAST_TABLE, 18),
        "1bit-index-past-palette": (bmp(8, 2, 1, rows(8, 2, 1, lambda x, y: 1), colours_used=1),
                                    PIXEL_PAST_TABLE, 16),
        "4bit-index-past-palette": (bmp(8, 2, 4, rows(8, 2, 4, lambda x, y: 15), colours_used=4),
                                    PIXEL_PAST_TABLE, 17),
        "rle8-absolute-run-past-end": (bmp(8, 2, 8, bytes((0, 255)) + bytes(range(255)) + b"\0\0\0\1",
                                           compression=1), ABSOLUTE_RUN_OUTSIDE, 24),
        # A delta to the last row, then an absolute block past its end.
        "rle8-delta-below-last-row": (bmp(8, 2, 8, bytes((8, 1, 0, 2, 0, 1, 0, 3, 1, 2, 3, 0, 0, 1)),
                                          compression=1), ABSOLUTE_RUN_OUTSIDE, 24),
        "rle8-delta-past-bottom": (bmp(8, 4, 8, bytes((0, 2, 0, 200, 4, 1, 0, 1)), compression=1), DELTA_PAST_END, 23),
        # A delta to just past the last row is harmless by itself; the run
        # after it is not.
        "rle8-delta-to-end-then-run": (bmp(8, 4, 8, bytes((0, 2, 0, 4, 4, 1, 0, 1)), compression=1), RUN_OUTSIDE, 20),
        "rle8-delta-then-absolute-past-right": (bmp(8, 4, 8, bytes((0, 2, 7, 0, 0, 4, 1, 2, 3, 4, 0, 1)),
                                                    compression=1), ABSOLUTE_RUN_OUTSIDE, 24),
        "rle8-run-index-past-palette": (bmp(8, 2, 8, bytes((8, 77, 0, 0, 0, 1)), compression=1, colours_used=4),
                                        RUN_PAST_TABLE, 20),
        "rle4-absolute-run-past-end": (bmp(8, 2, 4, bytes((0, 200)) + b"\x11" * 100 + b"\0\1", compression=2),
                                       ABSOLUTE_RUN_OUTSIDE, 24),
        "rle4-index-past-palette": (bmp(8, 2, 4, bytes((8, 0xEE, 0, 0, 0, 1)), compression=2, colours_used=2),
                                    RUN_PAST_TABLE, 20),
        "bitfields-mask-too-wide": (bmp(4, 4, 16, rows(4, 4, 16), compression=3, masks=(0xFFFF, 0, 0, 0),
                                        header_size=108), MASK_TOO_WIDE, 10),
        "bitfields-mask-outside-pixel": (bmp(4, 4, 16, rows(4, 4, 16), compression=3,
                                             masks=(0xFF0000, 0xFF00, 0xFF, 0), header_size=108), MASK_TOO_WIDE, 10),
        "header-size-too-small": (bmp(4, 4, 24, rows(4, 4, 24))[:14] + struct.pack("<I", 20) + b"\0" * 80,
                                  HEADER_TOO_SMALL, 2),
        "planes-0": (bmp(4, 4, 24, rows(4, 4, 24))[:26] + b"\0\0" + bmp(4, 4, 24, rows(4, 4, 24))[28:], ONE_PLANE, 6),
    }
    # Top-down pictures taller than the reader's own limit, which compares
    # the signed height: it would decode them, and 129 deltas of 255 rows
    # would put a run 381 bytes past the pixel buffer. No splash is that tall.
    deltas_past_end = b"\0\2\0\xff" * 129
    pictures.update({
        "rle8-top-down-32768-run-past-end": (bmp(1, -32768, 8, deltas_past_end + b"\1\7\0\1", compression=1),
                                             too_large(1, 32768), 15),
        "rle4-top-down-32768-run-past-end": (bmp(1, -32768, 4, deltas_past_end + b"\1\x77\0\1", compression=2),
                                             too_large(1, 32768), 15),
        "8bit-top-down-32768-index-past-palette": (
            bmp(1, -32768, 8, rows(1, 32768, 8, lambda x, y: 200), colours_used=2), too_large(1, 32768), 15),
        # A megabyte more than any encoding of a 4 x 4 picture.
        "8bit-megabyte-too-long": (bmp(4, 4, 8, rows(4, 4, 8)) + b"\0" * (1 << 20), FILE_TOO_LONG, 27),
        # The whole file is read: pictures without a colour table too.
        "24bit-megabyte-too-long": (bmp(4, 4, 24, rows(4, 4, 24)) + b"\0" * (1 << 20), FILE_TOO_LONG, 27),
        "24bit-pixels-a-megabyte-on": (bmp(4, 4, 24, b"\0" * (1 << 20) + rows(4, 4, 24), pixel_offset=54 + (1 << 20)),
                                       FILE_TOO_LONG, 27),
    })
    core_good = core_bmp(16, 16, 24, rows(16, 16, 24))
    large_8bit = rows(40, 40, 8)
    pictures.update({
        # The table's 256 entries are cut to 16, and the pixels follow them.
        "core-short-colour-table": (core_bmp(40, 40, 8, large_8bit, colours=16), TABLE_CUT_SHORT, 14),
        "core-missing-colour-table": (core_bmp(13, 7, 8, rows(13, 7, 8), colours=0), TABLE_CUT_SHORT, 14),
        "core-missing-colour-table-large": (core_bmp(40, 40, 8, large_8bit, colours=0), TABLE_CUT_SHORT, 14),
        "core-width-0": (core_bmp(0, 16, 24, rows(1, 16, 24)), NO_SIZE, 5),
        "core-height-0": (core_bmp(16, 0, 24, b""), NO_SIZE, 5),
        # The reader takes the core header's sizes as signed: -1.
        "core-width-65535": (core_bmp(65535, 2, 24, rows(16, 2, 24)), NO_SIZE, 5),
        "core-16bit": (core_bmp(8, 8, 16, rows(8, 8, 16)), CORE_DEPTH, 7),
        "core-32bit": (core_bmp(8, 8, 32, rows(8, 8, 32)), CORE_DEPTH, 7),
        "core-2bit": (core_bmp(8, 8, 2, b"\0" * 64, colours=4), CORE_DEPTH, 7),
        "core-planes-0": (core_bmp(8, 8, 24, rows(8, 8, 24), planes=0), ONE_PLANE, 6),
        "core-header-cut": (core_good[:20], TOOLKIT_FAILED, None),
        "core-pixels-cut": (core_good[:len(core_good) // 2], ROWS_CUT_SHORT, 19),
        "core-8bit-pixels-cut": (core_bmp(40, 40, 8, large_8bit)[:900], ROWS_CUT_SHORT, 19),
        # Compressed, a file cut short is the reader's to notice.
        "rle8-cut-short": (bmp(13, 7, 8, rle8_rows(13, 7), compression=1)[:-20], TOOLKIT_CUT_SHORT, None),
    })
    return pictures


# 2^31 rows in deltas of 255, and a delta with the rest: a row counter of
# 32 bits wraps to just inside the picture, where the run that follows lands.
# 3000 x 3000 as first found; 4096 x 2304, the largest size allowed, takes a
# file of that length too.
OVERFLOW_SIZE = 3000
OVERFLOW_DELTAS = (2**31 + OVERFLOW_SIZE) // 255


def overflow_program(bits):
    """The overflowing RLE stream as (repeat, bytes) pairs."""
    rest = 2**31 + OVERFLOW_SIZE - 255 * OVERFLOW_DELTAS
    run = b"\xff\x05" if bits == 8 else b"\xff\x11"
    return [(OVERFLOW_DELTAS, b"\0\2\0\xff"), (1, bytes((0, 2, 0, rest))), (1, run), (1, b"\0\1")]


def overflow_headers(bits, top_down, width=OVERFLOW_SIZE, height=OVERFLOW_SIZE):
    return bmp(width, -height if top_down else height, bits, b"", compression=1 if bits == 8 else 2)


def overflow_pictures(directory):
    """Writes the overflow pictures (about 33 MB each: bottom-up and top-down,
    RLE8 and RLE4, and one at the largest size allowed) into `directory`:
    {name: reason}."""
    reasons = {}
    variants = [(bits, top_down, OVERFLOW_SIZE, OVERFLOW_SIZE) for bits in (8, 4) for top_down in (False, True)]
    variants += [(8, False, 4096, 2304), (4, True, 4096, 2304)]
    for bits, top_down, width, height in variants:
        name = f"rle{bits}-{'top-down-' if top_down else ''}row-overflow-{width}x{height}"
        with open(Path(directory) / name, "wb") as out:
            out.write(overflow_headers(bits, top_down, width, height))
            for repeat, chunk in overflow_program(bits):
                out.write(chunk * repeat)
        # Two bytes a pixel is all an RLE file may hold: 2^31 rows of deltas
        # do not fit into a file that any picture allowed may have.
        reasons[name] = too_large(width, height) if width * height > 4096 * 2304 else FILE_TOO_LONG
    return reasons


def edge_pictures():
    """Seeds for the fuzzer at the edges the structure check reasons about:
    {name: bytes}, valid or not."""
    pictures = {}
    sizes = {"0": 0, "1": 1, "-1": -1, "32767": 32767, "-32767": -32767, "32768": 32768, "-32768": -32768,
             "intmin": -2**31, "intmax": 2**31 - 1}
    for width_name, width in sizes.items():
        for height_name, height in sizes.items():
            pictures[f"edge-rle8-{width_name}x{height_name}"] = bmp(width, height, 8, b"\0\2\0\xff\1\0\0\1",
                                                                     compression=1)
            pictures[f"edge-core-8bit-{width_name}x{height_name}"] = core_bmp(width, height, 8, b"\0" * 64)
    for bits in (1, 4, 8):
        for colours in (0, 1, 2, 16, 256, 257):
            pictures[f"edge-{bits}bit-{colours}-colours"] = bmp(4, -4, bits, rows(4, 4, bits), colours_used=colours)
    compressed = {1: lambda height: rle8_rows(8, height), 2: lambda height: rle4_rows(8, height)}
    for bits in (1, 2, 4, 8, 16, 24, 32):
        for compression in (0, 1, 2, 3):
            for height in (4, -4):
                pixels = compressed.get(compression, lambda h: rows(8, abs(h), bits))(abs(height))
                masks = (0xF800, 0x07E0, 0x001F, 0) if compression == 3 else None
                pictures[f"edge-{bits}bit-compression{compression}-height{height}"] = bmp(
                    8, height, bits, pixels, compression=compression, masks=masks,
                    header_size=108 if masks else 40)
        if bits in (1, 4, 8, 24):
            for height in (4, -4):
                pictures[f"edge-core-{bits}bit-height{height}"] = core_bmp(8, height, bits, rows(8, 4, bits))
    return pictures


def program(start, operations=()):
    """An input of the structure-aware fuzz target (tests/fuzz/
    picture_program_fuzz.cpp): the file's start, then (repeat, bytes) pairs."""
    out = struct.pack("<H", len(start)) + start
    for repeat, chunk in operations:
        out += struct.pack("<I", repeat)[:3] + bytes((len(chunk),)) + chunk
    return out


def program_seeds():
    """Seeds of the structure-aware target: every picture here that fits a
    program's start whole, and the overflow pictures' programs with a
    thousand deltas (quick to run; the mutator grows repeat counts), in the
    picture's own size and in the largest allowed, and in the largest with
    nearly as many deltas as it takes to overflow."""
    seeds = {name: program(content) for name, content in all_seeds().items() if len(content) < 65536}
    for bits in (8, 4):
        for top_down in (False, True):
            operations = overflow_program(bits)
            operations[0] = (1000, operations[0][1])
            name = f"rle{bits}-{'top-down-' if top_down else ''}deltas"
            seeds[f"program-{name}"] = program(overflow_headers(bits, top_down), operations)
            largest = overflow_headers(bits, top_down, 4096, 2304)
            seeds[f"program-{name}-4096x2304"] = program(largest, operations)
            # A walk within a quarter of a percent of 2^31 rows: slow to run,
            # but most ways of growing its count take it over.
            operations[0] = (8_400_000, operations[0][1])
            seeds[f"program-{name}-near-overflow-4096x2304"] = program(largest, operations)
    return seeds


def pixels32(width, height, alpha):
    """32-bit rows: every pixel's colour differs; alpha(x, y) its top byte."""
    return b"".join(bytes((x * 40 & 255, y * 50 & 255, (x + y) * 30 & 255, alpha(x, y)))
                    for y in range(height) for x in range(width))


def decoder_pictures():
    """Files whose pixels depend on how the toolkit's BMP reader takes them,
    beyond the valid pictures: {name: (bytes, whether it loads)}. The
    decoder must give the reader's pixels and alpha, or fail where it does."""
    sign_bit_masks = (0xF0000000, 0x0FF00000, 0x000FFFFF, 0)
    words = lambda x, y: (x * 0x1357 + y * 0x2468) & 0xFFFF  # noqa: E731
    masks40 = bmp(6, 4, 16, rows(6, 4, 16, words), compression=3, masks=(0xF800, 0x07E0, 0x001F, 0))
    rle4 = bytes((0, 5, 0x12, 0x34, 0x50, 0, 3, 0x67,       # an odd absolute block, its pad, a run to the end
                  0, 2, 2, 1, 4, 0xAB, 0, 0,                # a delta down and across, a run, an end of line
                  2, 0xCD, 0, 1))                           # a short run, the end
    rle8_past_right = bytes((4, 5, 0, 2, 6, 0, 8, 7, 0, 3, 9, 10, 11, 0, 0, 0, 0, 1))
    return {
        # Alpha from the top byte, and none when every alpha byte is 0.
        "32bit-alpha-7x5": (bmp(7, 5, 32, pixels32(7, 5, lambda x, y: x * 36 + y)), True),
        "32bit-alpha-top-down-7x5": (bmp(7, -5, 32, pixels32(7, 5, lambda x, y: 255 - x * y)), True),
        "32bit-zero-alpha-7x5": (bmp(7, 5, 32, pixels32(7, 5, lambda x, y: 0)), True),
        "32bit-one-alpha-7x5": (bmp(7, 5, 32, pixels32(7, 5, lambda x, y: int(x == 6 and y == 4))), True),
        # Bit fields at 32 bits: no alpha whatever the masks, the channels
        # shifted down as signed numbers and cut to 8 bits.
        "bitfields32-alpha-mask-7x5": (bmp(7, 5, 32, pixels32(7, 5, lambda x, y: 128 + x), compression=3,
                                           masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000), header_size=124), True),
        "bitfields32-sign-bit-7x5": (bmp(7, 5, 32, pixels32(7, 5, lambda x, y: x * 40 + y), compression=3,
                                         masks=sign_bit_masks, header_size=108), True),
        "bitfields32-top-down-7x5": (bmp(7, -5, 32, pixels32(7, 5, lambda x, y: 9), compression=3,
                                         masks=(0xFF00, 0xFF0000, 0xFF000000, 0), header_size=108), True),
        # Bit fields at 16 bits: shifted up by 8 less the mask's width.
        "bitfields16-444-6x4": (bmp(6, 4, 16, rows(6, 4, 16, words), compression=3,
                                    masks=(0x0F00, 0x00F0, 0x000F, 0), header_size=108), True),
        "bitfields16-narrow-and-empty-6x4": (bmp(6, -4, 16, rows(6, 4, 16, words), compression=3,
                                                 masks=(0x00C0, 0, 0x8700, 0), header_size=108), True),
        "16bit-top-down-6x4": (bmp(6, -4, 16, rows(6, 4, 16, words)), True),
        # After a 40-byte header the reader reads the masks but counts only
        # the header: it takes the pixels 16 bytes past the offset, so
        # a file 16 bytes longer loads shifted, and the file as written
        # does not load.
        "bitfields16-40-byte-header-6x4": (masks40 + bytes(range(16)), True),
        "bitfields16-40-byte-header-cut-6x4": (masks40, False),
        # At 16 bits and more the colour table is read all the same, and an
        # offset pointing into it is passed over.
        "24bit-colour-table-offset-inside-5x3": (bmp(5, 3, 24, rows(5, 3, 24), palette=bytes(range(16)),
                                                     colours_used=4, pixel_offset=54), True),
        "8bit-gap-before-pixels-5x3": (bmp(5, 3, 8, b"\xee" * 7 + rows(5, 3, 8), pixel_offset=54 + 1024 + 7), True),
        "rle4-deltas-8x4": (bmp(8, 4, 4, rle4, compression=2, colours_used=16), True),
        "rle4-top-down-deltas-8x4": (bmp(8, -4, 4, rle4, compression=2, colours_used=16), True),
        # A delta past the right edge ends the row, and the loop moves one
        # row more.
        "rle8-delta-past-right-8x4": (bmp(8, 4, 8, rle8_past_right, compression=1, colours_used=16), True),
        "rle8-top-down-delta-past-right-8x4": (bmp(8, -4, 8, rle8_past_right, compression=1, colours_used=16),
                                               True),
    }


# ImageMagick's BMP writers, each on one plasma picture (the same for every
# run): {name: options}.
IMAGEMAGICK_KINDS = {
    "im-1bit": ["-monochrome", "BMP3:"],
    "im-4bit": ["-colors", "16", "-type", "Palette", "-compress", "None", "BMP3:"],
    "im-8bit": ["-type", "Palette", "-compress", "None", "BMP3:"],
    "im-rle8": ["-type", "Palette", "BMP3:"],
    "im-24bit": ["BMP3:"],
    "im-24bit-v5": ["BMP:"],
    "im-core-24bit": ["BMP2:"],
    "im-555": ["-define", "bmp:subtype=RGB555", "BMP:"],
    "im-565": ["-define", "bmp:subtype=RGB565", "BMP:"],
    "im-argb4444": ["-alpha", "set", "-define", "bmp:subtype=ARGB4444", "BMP:"],
    "im-argb1555": ["-alpha", "set", "-define", "bmp:subtype=ARGB1555", "BMP:"],
    "im-32bit-alpha": ["-alpha", "set", "-channel", "A", "-fx", "i/w", "+channel", "BMP:"],
    "im-32bit-opaque": ["-type", "TrueColorAlpha", "BMP:"],
}
IMAGEMAGICK_SIZE = (61, 37)


def imagemagick_pictures(directory):
    """Writes ImageMagick's BMPs into `directory`: their names."""
    from picture.png_jpeg_pictures import CONVERT
    width, height = IMAGEMAGICK_SIZE
    names = []
    for kind, options in IMAGEMAGICK_KINDS.items():
        name = f"{kind}-{width}x{height}.bmp"
        *flags, prefix = options
        subprocess.run([CONVERT, "-seed", "7", "-size", f"{width}x{height}", "plasma:fractal", *flags,
                        prefix + str(Path(directory) / name)], check=True)
        names.append(name)
    return names


def all_seeds():
    return {**valid_pictures(), **{name: content for name, (content, _) in damaged_pictures().items()},
            **edge_pictures(), **{name: content for name, (content, _) in decoder_pictures().items()}}


if __name__ == "__main__":
    # scripts/lib/python -m picture.corpus DIRECTORY: every picture
    # here as a file there (the fuzzer's seeds); with --programs before the
    # directory, the structure-aware target's seeds.
    seeds = program_seeds() if sys.argv[1] == "--programs" else all_seeds()
    for name, content in seeds.items():
        (Path(sys.argv[-1]) / name).write_bytes(content)
