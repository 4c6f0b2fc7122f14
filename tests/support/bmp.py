"""BMP writers for the tests, the benchmarks and the demo picture.

bmp() assembles a file from raw parts and checks nothing, so that damaged
files can be made as easily as sound ones; bmp24() makes a 24-bit picture
whose every pixel is known."""

import struct


def bmp(width, height, bits, pixels, compression=0, palette=None, colours_used=0,
        masks=None, pixel_offset=None, header_size=40):
    """A BMP with an info header (40 bytes, or a V4/V5 header's size): the
    colour table is `palette`, or one of `colours_used` (else 1 << bits)
    entries for 8 bits or fewer; `masks` sit after the first 40 header bytes."""
    palette = palette if palette is not None else (
        b"".join(bytes((i * 37 & 255, i * 91 & 255, i * 53 & 255, 0))
                 for i in range(colours_used or (1 << bits))) if bits <= 8 else b"")
    masks_bytes = b"".join(struct.pack("<I", m) for m in masks) if masks else b""
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression,
                       len(pixels), 2835, 2835, colours_used, 0) + masks_bytes
    info += b"\0" * (header_size - len(info))
    start = 14 + len(info) + len(palette)
    offset = start if pixel_offset is None else pixel_offset
    header = struct.pack("<2sIHHI", b"BM", start + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def core_bmp(width, height, bits, pixels, planes=1, colours=None, pixel_offset=None):
    """A BMP with the 12-byte core header: 16-bit sizes, a colour table of
    3-byte entries, as many as the bits allow (or `colours`)."""
    count = colours if colours is not None else (1 << bits if bits <= 8 else 0)
    palette = b"".join(bytes((i * 37 & 255, i * 91 & 255, i * 53 & 255)) for i in range(count))
    info = struct.pack("<IHHHH", 12, width & 0xFFFF, height & 0xFFFF, planes, bits)
    start = 14 + len(info) + len(palette)
    offset = start if pixel_offset is None else pixel_offset
    header = struct.pack("<2sIHHI", b"BM", start + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def rows(width, height, bits, value=lambda x, y: (x + y)):
    """Uncompressed pixel rows, each padded to four bytes; value gives the
    palette index (bits <= 8) or the raw little-endian pixel."""
    out = bytearray()
    for y in range(height):
        row = bytearray()
        if bits <= 8:
            per_byte = 8 // bits
            for start in range(0, width, per_byte):
                byte = 0
                for k in range(per_byte):
                    index = value(start + k, y) & ((1 << bits) - 1) if start + k < width else 0
                    byte |= index << (8 - bits * (k + 1))
                row.append(byte)
        else:
            for x in range(width):
                row += (value(x, y) * 0x010203 & ((1 << bits) - 1)).to_bytes(bits // 8, "little")
        row += b"\0" * (-len(row) % 4)
        out += row
    return bytes(out)


def pattern_pixel(x, y):
    """A colour that differs between neighbours in both directions, so a
    shifted, flipped or scaled picture never matches by accident."""
    return ((x * 5 + y) & 0xFF, (y * 3 + x // 7) & 0xFF, (x ^ y) & 0xFF)


def bmp24(width, height, pixel=pattern_pixel, top_down=False):
    """A 24-bit uncompressed BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in range(height):
        y = row if top_down else height - 1 - row
        start = len(data)
        for x in range(width):
            r, g, b = pixel(x, y)
            data += bytes((b, g, r))
        data += b"\0" * (row_size - (len(data) - start))
    return bmp(width, -height if top_down else height, 24, bytes(data))


def gradient_pixel(width, height):
    """pixel(x, y) of a picture whose red grows from left to right and green
    from top to bottom, 0 to 255 across the picture: however a resample
    shrinks it, each pixel still says where in the picture it came from."""
    def pixel(x, y):
        return (x * 255 // max(width - 1, 1), y * 255 // max(height - 1, 1), 128)
    return pixel


def gradient_bmp24(width, height):
    """bmp24(width, height, gradient_pixel(width, height)), made row by row
    fast enough for the largest pictures allowed."""
    pixel = gradient_pixel(width, height)
    template = bytearray()
    for x in range(width):
        red, _, blue = pixel(x, 0)
        template += bytes((blue, 0, red))
    template += b"\0" * (-len(template) % 4)
    data = bytearray()
    for row in range(height):
        template[1:3 * width:3] = bytes((pixel(0, height - 1 - row)[1],)) * width
        data += template
    return bmp(width, height, 24, bytes(data))


def resampled_bicubic(pixel, width, height, new_width, new_height, region):
    """The pixels of `region` (x, y, width, height) of the picture pixel(x, y)
    of width x height resampled to new_width x new_height as the toolkit's
    wxImage::ResampleBicubic of wxWidgets 3.2 does it: a cubic B-spline on
    the four pixels around each point, end pixels mapped onto end pixels,
    edges clamped. Rows of (r, g, b)."""
    def weight(value):
        def cube(v):
            return v * v * v if v > 0 else 0.0
        return (cube(value + 2) - 4 * cube(value + 1) + 6 * cube(value) - 4 * cube(value - 1)) / 6

    def taps(new_dim, old_dim, position):
        source = position * (old_dim - 1) / (new_dim - 1) if new_dim > 1 else (old_dim - 1) / 2
        fraction = source - int(source)
        return [(min(max(int(source + k), 0), old_dim - 1) if source + k >= 0 else 0, weight(k - fraction))
                for k in (-1, 0, 1, 2)]

    x0, y0, region_width, region_height = region
    columns = [taps(new_width, width, x) for x in range(x0, x0 + region_width)]
    result = []
    for y in range(y0, y0 + region_height):
        row_taps = taps(new_height, height, y)
        row = []
        for column_taps in columns:
            sums = [0.0, 0.0, 0.0]
            for source_y, weight_y in row_taps:
                for source_x, weight_x in column_taps:
                    colour = pixel(source_x, source_y)
                    for channel in range(3):
                        sums[channel] += colour[channel] * weight_y * weight_x
            row.append(tuple(min(max(int(value + 0.5), 0), 255) for value in sums))
        result.append(row)
    return result
