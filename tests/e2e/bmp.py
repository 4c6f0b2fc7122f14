"""Small BMP writer for test pictures whose every pixel is known."""

import struct


def pattern_pixel(x, y):
    """A colour that differs between neighbours in both directions, so a
    shifted, flipped or scaled picture never matches by accident."""
    return ((x * 5 + y) & 0xFF, (y * 3 + x // 7) & 0xFF, (x ^ y) & 0xFF)


def bmp24(width, height, pixel=pattern_pixel, top_down=False):
    """A 24-bit uncompressed BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    row_size = (width * 3 + 3) & ~3
    rows = []
    for row in range(height):
        y = row if top_down else height - 1 - row
        data = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            data += bytes((b, g, r))
        data += b"\0" * (row_size - len(data))
        rows.append(bytes(data))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height,
                       1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels
