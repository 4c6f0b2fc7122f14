"""PNG and JPEG pictures written by real encoders nobody here wrote
(ImageMagick's convert, Pillow and libjpeg-turbo's cjpeg), and damaged and
hostile ones, each with the reason it must be refused for.

encoded_pictures(directory) writes the encoders' pictures and gives
{file name: (width, height, tolerance)}; the names say the kind and the size,
as in "png-palette-pillow-61x37.png". hostile_pictures(directory) writes the
damaged and hostile files and gives {file name: reason}.
"""

import struct
import subprocess
import zlib
from pathlib import Path

from PIL import Image

# Debian's ImageMagick; a convert earlier on PATH may be something else.
CONVERT = "/usr/bin/convert"
CJPEG = "/usr/bin/cjpeg"
JPEGTRAN = "/usr/bin/jpegtran"
WIDTH, HEIGHT = 61, 37
# The largest difference a JPEG decoded here may show against ImageMagick's
# decode of the same file: both use libjpeg, but the CMYK conversion rounds
# differently.
JPEG_TOLERANCE = 3


def pattern(width=WIDTH, height=HEIGHT, alpha=False):
    """A picture whose colours change in every direction, with a ramp of
    transparency from opaque at the left to clear at the right."""
    image = Image.new("RGBA" if alpha else "RGB", (width, height))
    for y in range(height):
        for x in range(width):
            colour = (x * 255 // (width - 1), y * 255 // (height - 1), (x * 7 + y * 13) % 256)
            image.putpixel((x, y), colour + ((255 - x * 255 // (width - 1),) if alpha else ()))
    return image


# ImageMagick's options for each kind, applied to the pattern with alpha
# ("rgba") or without.
CONVERT_KINDS = {
    "png-palette-im": ("rgb", ["PNG8:"]),
    "png-palette-transparent-im": ("rgba", ["PNG8:"]),
    "png-grey-im": ("rgb", ["-colorspace", "Gray", "-define", "png:color-type=0", "-depth", "8"]),
    "png-grey-alpha-im": ("rgba", ["-colorspace", "Gray", "-define", "png:color-type=4", "-depth", "8"]),
    "png-1bit-im": ("rgb", ["-monochrome"]),
    "png-rgb-im": ("rgb", ["PNG24:"]),
    "png-rgba-im": ("rgba", ["PNG32:"]),
    "png-16bit-rgb-im": ("rgb", ["PNG48:"]),
    "png-16bit-rgba-im": ("rgba", ["PNG64:"]),
    "png-interlaced-im": ("rgba", ["-interlace", "PNG", "PNG32:"]),
    "jpeg-baseline-im": ("rgb", ["-quality", "90"]),
    "jpeg-progressive-im": ("rgb", ["-interlace", "JPEG"]),
    "jpeg-grey-im": ("rgb", ["-colorspace", "Gray"]),
    "jpeg-420-im": ("rgb", ["-sampling-factor", "4:2:0"]),
    "jpeg-422-im": ("rgb", ["-sampling-factor", "4:2:2"]),
    "jpeg-444-im": ("rgb", ["-sampling-factor", "4:4:4"]),
    "jpeg-cmyk-im": ("rgb", ["-colorspace", "CMYK"]),
}


def pillow_kinds():
    """{name: (image, save options)} for Pillow's writers."""
    rgb, rgba = pattern(), pattern(alpha=True)
    exif = Image.Exif()
    exif[0x010F] = "Nobody's camera"  # Make
    exif[0x0112] = 1                  # Orientation: as stored
    return {
        "png-palette-pillow": (rgb.convert("P", palette=Image.ADAPTIVE), {}),
        "png-grey-pillow": (rgb.convert("L"), {}),
        "png-grey-alpha-pillow": (rgba.convert("LA"), {}),
        "png-rgb-pillow": (rgb, {}),
        "png-rgba-pillow": (rgba, {}),
        "png-16bit-grey-pillow": (rgb.convert("L").convert("I").point(lambda v: v * 257).convert("I;16"), {}),
        "jpeg-baseline-pillow": (rgb, {"quality": 85}),
        "jpeg-progressive-pillow": (rgb, {"progressive": True, "optimize": True}),
        "jpeg-444-pillow": (rgb, {"subsampling": 0, "quality": 95}),
        "jpeg-grey-pillow": (rgb.convert("L"), {}),
        "jpeg-exif-pillow": (rgb, {"exif": exif.tobytes()}),
    }


def extension(name):
    return ".png" if name.startswith("png-") else ".jpg"


def encoded_pictures(directory):
    directory = Path(directory)
    sources = {"rgb": directory / "source-rgb.ppm", "rgba": directory / "source-rgba.png"}
    pattern().save(sources["rgb"])
    pattern(alpha=True).save(sources["rgba"])
    pictures = {}
    for kind, (source, options) in CONVERT_KINDS.items():
        name = f"{kind}-{WIDTH}x{HEIGHT}{extension(kind)}"
        # A format prefix in the options ("PNG8:") goes on the output's name.
        prefix = "".join(option for option in options if option.endswith(":"))
        flags = [option for option in options if not option.endswith(":")]
        subprocess.run([CONVERT, str(sources[source]), *flags, prefix + str(directory / name)], check=True)
        pictures[name] = kind
    for kind, (image, options) in pillow_kinds().items():
        name = f"{kind}-{WIDTH}x{HEIGHT}{extension(kind)}"
        image.save(directory / name, **options)
        pictures[name] = kind
    # libjpeg-turbo's own encoder: a restart marker after every block row.
    name = f"jpeg-restart-cjpeg-{WIDTH}x{HEIGHT}.jpg"
    subprocess.run([CJPEG, "-restart", "1B", "-outfile", str(directory / name), str(sources["rgb"])], check=True)
    pictures[name] = "jpeg-restart-cjpeg"
    for source in sources.values():
        source.unlink()
    return {name: (WIDTH, HEIGHT, JPEG_TOLERANCE if name.endswith(".jpg") else 0) for name in pictures}


def reference_pixels(path):
    """ImageMagick's own decode of a file: RGBA, 8 bits a channel."""
    return subprocess.run([CONVERT, str(path), "-colorspace", "sRGB", "-depth", "8", "rgba:-"],
                          check=True, capture_output=True).stdout


# Why each hostile file is refused: part of the log message it must give.
def too_large(width, height):
    return f"the picture is {width} x {height} pixels, larger than a splash can be"


PNG_CUT_SHORT = "the file ends before its picture does"
HEADER_CUT_SHORT = "the file ends before its picture's header does"
NO_SIZE = "the picture has no size"
CRC_ERROR = "CRC error"
TOO_MUCH_DATA = "its data inflates to more than the picture's rows"
DATA_TOO_LONG = "far more than a 16 x 16 picture needs"
UNDECODABLE_PNG = "the PNG file cannot be decoded"
NOT_ENOUGH_DATA = "Not enough image data"
NO_IHDR = "the PNG file does not begin with its header chunk"
CHUNK_TOO_LARGE = "chunk data is too large"
JPEG_CUT_SHORT = "Premature end of JPEG file"
TOO_MANY_SCANS = "the file holds more scans than any sane JPEG needs"
NO_FRAME = "the JPEG file has no frame header before its picture data"
FRAME_TOO_FAR = "the JPEG file has no frame header within its first 16 MiB"
MARKERS_DAMAGED = "the JPEG file's markers are damaged"
ARITHMETIC_CODED = ("the JPEG picture is arithmetic-coded; the front end shows Huffman-coded JPEG pictures: "
                    "save it as a baseline or progressive JPEG")
SHOWN_FORMATS = "the front end shows BMP, PNG and JPEG pictures"
TOO_MUCH_WORK = ("times a splash of its size and colours may take: save it as a baseline JPEG or with fewer "
                 "progressive scans")
EMPTY = "the file is empty"


def png_chunk(kind, data, crc=None):
    crc = zlib.crc32(kind + data) if crc is None else crc
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def png(width, height, rows, depth=8, colour_type=0, extra_chunks=b"", compress=zlib.compress, chunk_length=None):
    """A PNG assembled from parts, checking nothing: `rows` are the filtered
    rows, compressed into one IDAT chunk, or several of `chunk_length`."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    data = compress(rows)
    chunk_length = chunk_length or max(len(data), 1)
    chunks = b"".join(png_chunk(b"IDAT", data[i:i + chunk_length]) for i in range(0, len(data), chunk_length))
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra_chunks + chunks + png_chunk(b"IEND", b"")


def zeros_after(megabytes):
    """A compressor for png(): the rows, then `megabytes` MiB of zeros, in
    a zlib stream about a thousandth of that long. After a full flush no
    match reaches back, so each MiB of zeros compresses to the same bytes,
    written once and repeated. The checksum at the end covers less than
    the whole: the stream must be refused before it is reached."""
    def compress(rows):
        compressor = zlib.compressobj(9)
        head = compressor.compress(rows) + compressor.flush(zlib.Z_FULL_FLUSH)
        mebibyte = compressor.compress(bytes(1 << 20)) + compressor.flush(zlib.Z_FULL_FLUSH)
        return head + mebibyte * megabytes + compressor.flush()
    return compress


def grey_rows(width, height):
    return b"".join(b"\0" + bytes((x + y) % 256 for x in range(width)) for y in range(height))


def flip_byte(data, offset):
    return data[:offset] + bytes((data[offset] ^ 0x55,)) + data[offset + 1:]


def jpeg_with_frame_size(jpeg, width, height):
    """The same JPEG with its frame header claiming another size."""
    frame = next(i for i in range(2, len(jpeg) - 1) if jpeg[i] == 0xFF and jpeg[i + 1] in (0xC0, 0xC1, 0xC2))
    return jpeg[:frame + 5] + struct.pack(">HH", height, width) + jpeg[frame + 9:]


def cjpeg_scans(directory, source, lines):
    """cjpeg's JPEG of `source` with the scan script `lines` (it takes 100
    scans at the most)."""
    script = Path(directory) / "scans.txt"
    script.write_text("\n".join(lines) + "\n")
    try:
        return subprocess.run([CJPEG, "-sample", "1x1,1x1,1x1", "-scans", str(script), str(source)],
                              check=True, capture_output=True).stdout
    finally:
        script.unlink()


DC_SCANS = ["0,1,2: 0 0 0 1;", "0,1,2: 0 0 1 0;"]


def refined_band(component, first, last):
    """Scans for AC coefficients first..last of a component: each alone,
    then refined bit by bit (libjpeg takes 10 bits of refinement)."""
    lines = []
    for coefficient in range(first, last + 1):
        lines.append(f"{component}: {coefficient} {coefficient} 0 10;")
        lines += [f"{component}: {coefficient} {coefficient} {bit + 1} {bit};" for bit in range(9, -1, -1)]
    return lines


def scans_of(jpeg):
    """Where the frame header ends, and each scan with the tables that
    precede it: (start, end) pairs, the last ending at the end marker."""
    offset, frame_end, scans, start = 2, None, [], None
    while True:
        marker = jpeg[offset + 1]
        if marker == 0xD9:
            scans.append((start, offset))
            return frame_end, scans
        length = struct.unpack(">H", jpeg[offset + 2:offset + 4])[0]
        if marker == 0xC2:
            frame_end = offset + 2 + length
        if frame_end is not None and start is None and marker in (0xC4, 0xDA):
            start = offset
        if marker != 0xDA:
            offset += 2 + length
            continue
        # The entropy-coded data runs to the next marker that is neither a
        # stuffed zero nor a restart marker.
        offset += 2 + length
        while not (jpeg[offset] == 0xFF and jpeg[offset + 1] not in (0x00, *range(0xD0, 0xD8))):
            offset += 1
        if jpeg[offset + 1] in (0xC4, 0xDA, 0xD9):
            scans.append((start, offset))
            start = offset if jpeg[offset + 1] != 0xD9 else None
            if jpeg[offset + 1] == 0xD9:
                return frame_end, scans


def many_scans_jpeg(directory, source):
    """A valid progressive JPEG of over two thousand scans: each AC
    coefficient of each component in a scan of its own, refined bit by bit.
    cjpeg writes at most 100 scans a file, so it writes the bands in parts,
    each after the same DC scans, and their scans are put together behind
    the first part's: with the same picture, tables and progression, each
    scan's data is what one file of them all would hold."""
    parts = [cjpeg_scans(directory, source, DC_SCANS + refined_band(component, first, min(first + 7, 63)))
             for component in range(3) for first in range(1, 64, 8)]
    frame_end, scans = scans_of(parts[0])
    whole = bytearray(parts[0][:scans[-1][1]])
    for part in parts[1:]:
        _, part_scans = scans_of(part)
        for start, end in part_scans[len(DC_SCANS):]:
            whole += part[start:end]
    return bytes(whole + b"\xff\xd9")


def jpeg_segment(marker, body):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body


def every_coefficient_crafted(width, height, components):
    """The costliest arithmetic-coded JPEG: a baseline file whose every AC
    coefficient is 16385, each in one code of 16 bits from one-symbol
    tables (every DC difference 0 in one bit), recoded by jpegtran
    -arithmetic. Four components are CMYK."""
    def one_symbol(table, symbol):
        return bytes([table, 1] + [0] * 15 + [symbol])
    ids = range(1, components + 1)
    baseline = (b"\xff\xd8" + jpeg_segment(0xDB, b"\0" + bytes([1] * 64))
                + jpeg_segment(0xC0, struct.pack(">BHHB", 8, height, width, components)
                               + b"".join(bytes([i, 0x11, 0]) for i in ids))
                + jpeg_segment(0xC4, one_symbol(0x00, 0)) + jpeg_segment(0xC4, one_symbol(0x10, 0x0F))
                + jpeg_segment(0xDA, bytes([components]) + b"".join(bytes([i, 0]) for i in ids) + b"\0\x3f\0"))
    # A block is 1 + 63 * 16 bits: eight of them end on a byte, and hold no
    # 0xFF byte that would need stuffing.
    block = "0" + "0100000000000001" * 63
    eight_blocks = int(block * 8, 2).to_bytes(len(block), "big")
    blocks = components * (width // 8) * (height // 8)
    baseline += eight_blocks * (blocks // 8) + b"\xff\xd9"
    return subprocess.run([JPEGTRAN, "-arithmetic"], input=baseline, check=True, capture_output=True).stdout


def one_code_table(table, length, symbol):
    """A Huffman table of one code, `length` zero bits, for `symbol`."""
    counts = [0] * 16
    counts[length - 1] = 1
    return bytes([table] + counts + [symbol])


def ones_padded(bits):
    bits += "1" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big") if bits else b""


def crafted_progressive(width, height, components, code_length, dc_scans, ac_scans):
    """A progressive JPEG whose scans cost libjpeg the most for their
    length: one-code tables of `code_length` bits (past eight, libjpeg
    decodes each code bit by bit), `dc_scans` scans of every component's DC
    coefficient, each difference 0, then `ac_scans` scans of one
    component's whole AC band in turn, each coefficient 1. libjpeg takes a
    first scan again for coefficients already complete, so the same scans
    may follow one another. No 0xFF byte: the codes are zeros and each
    coefficient's bit is 1."""
    ids = range(1, components + 1)
    jpeg = (b"\xff\xd8" + jpeg_segment(0xDB, b"\0" + bytes([1] * 64))
            + jpeg_segment(0xC2, struct.pack(">BHHB", 8, height, width, components)
                           + b"".join(bytes([i, 0x11, 0]) for i in ids))
            + jpeg_segment(0xC4, one_code_table(0x00, code_length, 0))
            + jpeg_segment(0xC4, one_code_table(0x10, code_length, 0x01)))
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    # Eight blocks of either end on a byte.
    dc_mcu = "0" * code_length * components
    dc_data = ones_padded(dc_mcu * 8) * (blocks // 8) + ones_padded(dc_mcu * (blocks % 8))
    dc_scan = jpeg_segment(0xDA, bytes([components]) + b"".join(bytes([i, 0]) for i in ids) + b"\0\0\0") + dc_data
    ac_block = ("0" * code_length + "1") * 63
    ac_data = ones_padded(ac_block * 8) * (blocks // 8) + ones_padded(ac_block * (blocks % 8))
    ac = [jpeg_segment(0xDA, bytes([1, i, 0x00, 1, 63, 0])) + ac_data for i in ids]
    return jpeg + dc_scan * dc_scans + b"".join(ac[n % components] for n in range(ac_scans)) + b"\xff\xd9"


# The decoding work the loader allows a JPEG (src/picture/picture_bounds.h):
# sixteen passes over every coefficient of one colour of the largest
# picture, a block's coefficients and four more; each byte of scan data
# counts three.
BLOCK_WORK, BYTE_WORK = 4, 3
MAX_JPEG_WORK = 16 * (4096 * 2304 // 64) * (64 + BLOCK_WORK)


def decoding_work(jpeg):
    """The work the loader counts for each scan of a JPEG of 1 x 1 sampling,
    as the scan's header is read: every scan's blocks so far, each block its
    band's coefficients and four more, and three times the bytes from the end of
    the first scan's header to the end of the file."""
    offset, blocks, progressive, counted, first_data, work = 2, None, False, 0, None, []
    while jpeg[offset + 1] != 0xD9:
        marker = jpeg[offset + 1]
        length = struct.unpack(">H", jpeg[offset + 2:offset + 4])[0]
        body = jpeg[offset + 4:offset + 2 + length]
        offset += 2 + length
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", body[1:5])
            blocks, progressive = ((width + 7) // 8) * ((height + 7) // 8), marker == 0xC2
        if marker != 0xDA:
            continue
        first_data = offset if first_data is None else first_data
        start, end = body[1 + 2 * body[0]], body[2 + 2 * body[0]]
        counted += body[0] * blocks * ((end - start + 1 if progressive else 64) + BLOCK_WORK)
        work.append(counted + BYTE_WORK * (len(jpeg) - first_data))
        # The scan's data runs to the next marker that is neither a stuffed
        # zero nor a restart marker.
        offset = jpeg.index(b"\xff", offset)
        while jpeg[offset + 1] in (0x00, *range(0xD0, 0xD8)):
            offset = jpeg.index(b"\xff", offset + 2)
    return work


def at_the_work_bound(make):
    """make(n), a JPEG of n scans of its kind, for the most scans the work
    bound allows (the costliest file of the kind within it) and for one
    more: (within, over)."""
    n = 1
    while decoding_work(make(n))[-1] <= MAX_JPEG_WORK:
        n = n * 2
    low, high = n // 2, n
    while high - low > 1:
        middle = (low + high) // 2
        low, high = (middle, high) if decoding_work(make(middle))[-1] <= MAX_JPEG_WORK else (low, middle)
    return make(low), make(low + 1)


def metadata_chunks():
    """Metadata chunks a splash's PNG may carry, far longer than its
    picture: text, international text and a private chunk."""
    return {
        "text-2MiB": png_chunk(b"tEXt", b"Comment\0" + b"x" * (2 << 20)),
        "international-text-1.5MiB": png_chunk(b"iTXt", b"Comment\0\0\0en\0\0" + "ü".encode() * (3 << 18)),
        "private-2MiB": png_chunk(b"prVt", bytes(2 << 20)),
    }


def hostile_pictures(directory):
    directory = Path(directory)
    source = directory / "source.ppm"
    pattern().save(source)
    good_png = png(16, 16, grey_rows(16, 16))
    sound_png = (directory / "sound.png")
    pattern().save(sound_png)
    sound_png = sound_png.read_bytes()
    (directory / "sound.png").unlink()
    good_jpeg = subprocess.run([CJPEG, str(source)], check=True, capture_output=True).stdout
    idat = good_png.index(b"IDAT")
    # A palette of 4 colours, and one pixel a row using colour 200.
    index_past_palette = png(16, 16, b"".join(b"\0" + bytes([1] * 15 + [200]) for _ in range(16)), colour_type=3,
                             extra_chunks=png_chunk(b"PLTE", bytes(range(12))))
    cases = {
        "png-empty-after-signature.png": (b"\x89PNG\r\n\x1a\n", HEADER_CUT_SHORT),
        "png-cut-short.png": (sound_png[:len(sound_png) // 2], PNG_CUT_SHORT),
        "png-without-end-chunk.png": (good_png[:-12], PNG_CUT_SHORT),
        "png-damaged-data.png": (flip_byte(good_png, idat + 10), UNDECODABLE_PNG),
        "png-bad-crc-of-data.png": (flip_byte(good_png, idat + 4 + struct.unpack(">I", good_png[idat - 4:idat])[0]),
                                    CRC_ERROR),
        "png-bad-crc-of-header.png": (flip_byte(good_png, 8 + 8 + 13), CRC_ERROR),
        "png-bad-crc-in-text.png": (png(16, 16, grey_rows(16, 16),
                                        extra_chunks=png_chunk(b"tEXt", b"Title\0Yorvex", crc=0)), CRC_ERROR),
        "png-100000x100000.png": (png(100000, 100000, b"\0"), too_large(100000, 100000)),
        "png-4097x1.png": (png(4097, 1, grey_rows(4097, 1)), too_large(4097, 1)),
        "png-4096x2305.png": (png(4096, 2305, b"\0"), too_large(4096, 2305)),
        "png-width-0.png": (png(0, 16, b"\0" * 16), NO_SIZE),
        # Zlib bombs: a 16 x 16 picture whose data inflates to 100 MB, its
        # data longer than any encoding of the picture, refused unread; and
        # two short enough to be read: 30 MB behind 16 x 16 pixels, 1 GiB
        # behind 1024 x 1024 (libpng would inflate all of it first).
        "png-zlib-bomb.png": (png(16, 16, grey_rows(16, 16) + bytes(100_000_000)), DATA_TOO_LONG),
        "png-zlib-bomb-in-data-bound.png": (png(16, 16, grey_rows(16, 16) + bytes(30_000_000)), TOO_MUCH_DATA),
        "png-zlib-bomb-of-1-GiB-in-data-bound.png": (png(1024, 1024, grey_rows(1024, 1024), compress=zeros_after(1024),
                                                         chunk_length=65536),
                                                     TOO_MUCH_DATA),
        # The largest picture, a few bytes of data: libpng must stop at the
        # data's end, not show a half-empty picture.
        "png-data-missing-4096x2304.png": (png(4096, 2304, b"\0" * 100), NOT_ENOUGH_DATA),
        # Palette indexes past the palette's end: libpng would show them
        # black. The second is one past the end of a 2-bit palette.
        "png-palette-index-past-end.png": (index_past_palette, "a pixel uses colour 200 of a palette of 4 colours"),
        "png-palette-2-bit-index-past-end.png": (png(16, 16, b"".join(b"\0\x1b\x1b\x1b\x1f" for _ in range(16)),
                                                     depth=2, colour_type=3,
                                                     extra_chunks=png_chunk(b"PLTE", bytes(range(9)))),
                                                 "a pixel uses colour 3 of a palette of 3 colours"),
        # Both faults: the file's end is judged first, as every damage libpng
        # finds (the indexes are looked up as the rows come).
        "png-palette-index-past-end-and-no-end-chunk.png": (index_past_palette[:-12], PNG_CUT_SHORT),
        # Past the metadata the loader allows in one chunk.
        "png-text-chunk-over-16MiB.png": (png(16, 16, grey_rows(16, 16),
                                              extra_chunks=png_chunk(b"tEXt", b"Comment\0" + bytes(16 << 20))),
                                          CHUNK_TOO_LARGE),
        "png-without-header-chunk.png": (b"\x89PNG\r\n\x1a\n" + png_chunk(b"tEXt", b"a\0b") + good_png[8:],
                                         NO_IHDR),
        "jpeg-cut-short.jpg": (good_jpeg[:len(good_jpeg) * 2 // 3], JPEG_CUT_SHORT),
        "jpeg-thousands-of-scans.jpg": (many_scans_jpeg(directory, source), TOO_MANY_SCANS),
        "jpeg-65535x65535.jpg": (jpeg_with_frame_size(good_jpeg, 65535, 65535), too_large(65535, 65535)),
        "jpeg-4097x1.jpg": (jpeg_with_frame_size(good_jpeg, 4097, 1), too_large(4097, 1)),
        "jpeg-height-0.jpg": (jpeg_with_frame_size(good_jpeg, 61, 0), NO_SIZE),
        # Ten components would let the file be as long as ten planes of the
        # picture before the decoder turned it down: refused from the frame.
        "jpeg-10-components.jpg": (b"\xff\xd8\xff\xc0" + struct.pack(">HBHHB", 8 + 3 * 10, 8, 16, 16, 10)
                                   + b"".join(bytes([i, 0x11, 0]) for i in range(1, 11)) + b"\xff\xd9",
                                   "the JPEG picture has 10 colour components; the front end shows grey, colour "
                                   "and CMYK JPEG pictures: save it as one of those"),
        # Arithmetic coding: the crafted file of the largest size costs libjpeg
        # seconds, refused from its frame header.
        "jpeg-arithmetic-crafted-4096x2304.jpg": (every_coefficient_crafted(4096, 2304, 1), ARITHMETIC_CODED),
        "jpeg-arithmetic-crafted-cmyk-4096x2304.jpg": (every_coefficient_crafted(4096, 2304, 4), ARITHMETIC_CODED),
        "jpeg-arithmetic-progressive.jpg": (subprocess.run([JPEGTRAN, "-arithmetic", "-progressive"], input=good_jpeg,
                                                           check=True, capture_output=True).stdout, ARITHMETIC_CODED),
        "jpeg-no-frame.jpg": (b"\xff\xd8\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00" + b"\0" * 32 + b"\xff\xd9", NO_FRAME),
        "jpeg-tables-only.jpg": (b"\xff\xd8\xff\xdb\x00\x43\x00" + bytes(range(1, 65)) + b"\xff\xd9", NO_FRAME),
        "jpeg-damaged-markers.jpg": (b"\xff\xd8\xff\xe0\x00\x04ab" + b"xyz" + good_jpeg[2:], MARKERS_DAMAGED),
        "jpeg-cut-in-header.jpg": (good_jpeg[:40], HEADER_CUT_SHORT),
        # EXIF-sized segments past the metadata allowed, before any frame.
        "jpeg-frame-past-16MiB.jpg": (b"\xff\xd8" + (b"\xff\xe1\xff\xff" + bytes(65533)) * 260 + good_jpeg[2:],
                                      FRAME_TOO_FAR),
        "gif-by-imagemagick.gif": (None, "the file is a GIF picture; " + SHOWN_FORMATS),
        "webp-by-pillow.webp": (None, "the file is a WebP picture; " + SHOWN_FORMATS),
        "tiff-by-imagemagick.tif": (None, "the file is a TIFF picture; " + SHOWN_FORMATS),
        "icon-by-imagemagick.ico": (None, "the file is an icon or cursor; " + SHOWN_FORMATS),
        "text.png": (b"Not a picture at all\n", "the file is no picture the front end knows; " + SHOWN_FORMATS),
        "empty.jpg": (b"", EMPTY),
    }
    reasons = {}
    for name, (content, reason) in cases.items():
        if content is None:
            if name.endswith(".webp"):
                pattern().save(directory / name, lossless=True)
            else:
                subprocess.run([CONVERT, str(source), str(directory / name)], check=True)
        else:
            (directory / name).write_bytes(content)
        reasons[name] = reason
    source.unlink()
    return reasons


# Seeds at most this long: libFuzzer's inputs grow no longer than its
# longest seed, and the files past it are about length, not decoding.
SEED_SIZE_LIMIT = 1 << 20


def control_seeds(directory):
    """Files that claim a picture far larger than a splash, in a few
    bytes: the fuzz control's, whose bounds let them through to the
    decoder's allocation."""
    directory = Path(directory)
    (directory / "control-60000x60000.png").write_bytes(png(60000, 60000, b"\0"))
    source = directory / "source.ppm"
    pattern().save(source)
    jpeg = subprocess.run([CJPEG, str(source)], check=True, capture_output=True).stdout
    source.unlink()
    (directory / "control-60000x60000.jpg").write_bytes(jpeg_with_frame_size(jpeg, 60000, 60000))


if __name__ == "__main__":
    # scripts/lib/python -m picture.png_jpeg_pictures [--control] DIRECTORY:
    # the PNG and JPEG fuzz target's seeds there, the encoders' pictures and
    # the hostile files short enough; with --control, the control's.
    import sys
    if sys.argv[1] == "--control":
        control_seeds(sys.argv[2])
    else:
        encoded_pictures(sys.argv[1])
        hostile_pictures(sys.argv[1])
        for seed in Path(sys.argv[1]).iterdir():
            if seed.stat().st_size > SEED_SIZE_LIMIT:
                seed.unlink()
