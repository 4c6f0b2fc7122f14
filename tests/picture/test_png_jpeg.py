"""PNG and JPEG pictures through the front end's picture loading: files
written by real encoders are shown at their size with ImageMagick's own
pixels (within JPEG's tolerance); damaged and hostile files are refused, each
for its reason; the content decides the kind, not the name. The same builds
of the loader as the BMP corpus: Debug (also under valgrind memcheck), the
release flags, UBSan, and the Windows program's under Wine."""

import os
import subprocess

import pytest

from picture.png_jpeg_pictures import (BYTE_WORK, CONVERT, HEIGHT, MAX_JPEG_WORK, WIDTH, TOO_MUCH_WORK,
                                       at_the_work_bound, crafted_progressive, decoding_work, encoded_pictures,
                                       grey_rows, hostile_pictures, metadata_chunks, pattern, png, reference_pixels)
from picture.test_pictures import (RUN_IDS, RUNS, assert_opened_once, assert_refused_for_their_reasons, load_all,
                                   wine_prefix)
from support import SLOWDOWN
from support.bmp import bmp24

__all__ = ["wine_prefix"]  # the fixture, shared with the BMP corpus's tests


@pytest.fixture(scope="module")
def encoded(tmp_path_factory):
    directory = tmp_path_factory.mktemp("encoded")
    return directory, encoded_pictures(directory)


@pytest.fixture(scope="module")
def hostile(tmp_path_factory):
    directory = tmp_path_factory.mktemp("hostile")
    return directory, hostile_pictures(directory)


def first_difference(actual, expected, width, tolerance):
    if len(actual) != len(expected):
        return f"{len(actual)} bytes of pixels, ImageMagick has {len(expected)}"
    for index, (got, want) in enumerate(zip(actual, expected)):
        if abs(got - want) > tolerance:
            pixel = index // 4
            return (f"pixel ({pixel % width}, {pixel // width}) channel {index % 4} is {got}, "
                    f"ImageMagick decodes {want}")
    return None


@pytest.mark.parametrize("build,under_valgrind", RUNS, ids=RUN_IDS)
def test_encoders_pictures_are_shown_at_their_size_with_imagemagicks_pixels(encoded, build, under_valgrind,
                                                                             wine_prefix, tmp_path):
    directory, pictures = encoded
    names = sorted(pictures)
    loaded, messages = load_all(build, directory, names, under_valgrind, wine_prefix, pixels=tmp_path)
    mismatches = {}
    for name in names:
        width, height, tolerance = pictures[name]
        if loaded[name] != f"{width}x{height}":
            mismatches[name] = f"loaded as {loaded[name]}: {messages[name]}"
            continue
        difference = first_difference((tmp_path / f"{name}.rgba").read_bytes(),
                                      reference_pixels(directory / name), width, tolerance)
        if difference:
            mismatches[name] = difference
    assert mismatches == {}


@pytest.mark.parametrize("build,under_valgrind", RUNS, ids=RUN_IDS)
def test_damaged_and_hostile_files_are_refused_for_their_reasons(hostile, build, under_valgrind, wine_prefix):
    directory, reasons = hostile
    loaded, messages = load_all(build, directory, sorted(reasons), under_valgrind, wine_prefix)
    assert_refused_for_their_reasons(loaded, messages, sorted(reasons), reasons)
    # One sentence each, naming the file: the log dialog shows it whole.
    for name in reasons:
        assert len(messages[name].splitlines()) == 1, messages[name]


@pytest.mark.parametrize("build", ["debug", "wine"])
def test_the_content_decides_the_kind_not_the_name(tmp_path, build, wine_prefix):
    pattern().save(tmp_path / "png-named.bmp", format="PNG")
    pattern().save(tmp_path / "jpeg-named.png", format="JPEG")
    (tmp_path / "bmp-named.png").write_bytes(bmp24(61, 37))
    (tmp_path / "bmp-named.jpg").write_bytes(bmp24(61, 37))
    names = ["png-named.bmp", "jpeg-named.png", "bmp-named.png", "bmp-named.jpg"]
    loaded, messages = load_all(build, tmp_path, names, wine_prefix=wine_prefix)
    assert loaded == {name: "61x37" for name in names}, messages


@pytest.fixture(scope="module")
def largest(tmp_path_factory):
    """The largest pictures a splash may be, landscape and portrait, as
    ImageMagick writes them: PNG with alpha, interlaced, and progressive
    JPEG at full chroma resolution."""
    directory = tmp_path_factory.mktemp("largest")
    kinds = {".png": ["-interlace", "PNG", "PNG32:"], ".jpg": ["-interlace", "JPEG", "-sampling-factor", "4:4:4"]}
    names = []
    for width, height in [(4096, 2304), (2304, 4096)]:
        for suffix, options in kinds.items():
            name = f"largest-{width}x{height}{suffix}"
            prefix = "".join(option for option in options if option.endswith(":"))
            flags = [option for option in options if not option.endswith(":")]
            subprocess.run([CONVERT, "-size", f"{width}x{height}", "plasma:", "-seed", "7", "-alpha", "set",
                            *flags, prefix + str(directory / name)], check=True, timeout=600 * SLOWDOWN)
            names.append(name)
    return directory, names


@pytest.mark.parametrize("build", ["debug", "release", "wine"])
def test_the_largest_pictures_a_splash_may_be_are_shown(largest, build, wine_prefix):
    directory, names = largest
    loaded, messages = load_all(build, directory, names, wine_prefix=wine_prefix)
    assert loaded == {name: name.split("-")[1].split(".")[0] for name in names}, messages


@pytest.fixture(scope="module")
def at_the_work_bound_files(tmp_path_factory):
    """The costliest JPEGs of the largest size for their length: the same
    scan of every colour's DC coefficient again and again, one bit a block,
    as many times as the work bound allows and once more; colour and CMYK.
    And the bytes: one such scan with as many bytes behind it as the bound
    allows, and one more, which only a count of the last scan's data (and
    whatever follows it) sees."""
    directory = tmp_path_factory.mktemp("work-bound")
    expected = {}
    for name, components in [("colour", 3), ("cmyk", 4)]:
        within, over = at_the_work_bound(lambda scans: crafted_progressive(4096, 2304, components, 1, scans, 0))
        (directory / f"{name}-within.jpg").write_bytes(within)
        (directory / f"{name}-over.jpg").write_bytes(over)
        expected.update({f"{name}-within.jpg": "4096x2304", f"{name}-over.jpg": "empty"})
    one_scan = crafted_progressive(4096, 2304, 3, 1, 1, 0)
    room = (MAX_JPEG_WORK - decoding_work(one_scan)[-1]) // BYTE_WORK
    for name, length in [("bytes-within.jpg", room), ("bytes-over.jpg", room + 1)]:
        content = one_scan + bytes(length)
        assert (decoding_work(content)[-1] <= MAX_JPEG_WORK) == (length == room)
        (directory / name).write_bytes(content)
    expected.update({"bytes-within.jpg": "4096x2304", "bytes-over.jpg": "empty"})
    return directory, expected


@pytest.mark.parametrize("build", ["debug", "release", "ubsan", "wine"])
def test_a_jpeg_is_held_to_the_work_bound_by_its_scans_not_by_a_clock(at_the_work_bound_files, build, wine_prefix):
    """The same count on every build and machine: the file just within is
    shown, the file one scan over refused, saying what to do."""
    directory, expected = at_the_work_bound_files
    loaded, messages = load_all(build, directory, sorted(expected), wine_prefix=wine_prefix)
    assert loaded == expected, messages
    for name in expected:
        if expected[name] == "empty":
            assert TOO_MUCH_WORK in messages[name], messages[name]


@pytest.mark.parametrize("start", ["png", "jpeg"])
@pytest.mark.parametrize("under_valgrind", [False, True], ids=["plain", "valgrind"])
def test_a_file_much_longer_than_its_picture_is_refused_before_it_is_read(tmp_path, start, under_valgrind):
    """A sparse file behind a small picture: read whole, it would take the
    memory; the header and the length alone refuse it."""
    huge = tmp_path / f"huge.{start}"
    pattern().save(huge, format=start.upper())
    os.truncate(huge, 4 << 30)
    loaded, messages = load_all("debug", tmp_path, [huge.name], under_valgrind)
    assert loaded == {huge.name: "empty"}
    assert "bytes, far larger than a 61 x 37 picture can be" in messages[huge.name]


@pytest.mark.parametrize("build", ["debug", "release", "wine"])
def test_metadata_chunks_up_to_the_allowance_are_skipped_and_the_picture_shown(tmp_path, build, wine_prefix):
    """libpng holds the chunks it skips to its per-chunk limit too: that
    limit is the metadata the loader allows, not less."""
    names = []
    for kind, chunk in metadata_chunks().items():
        names.append(f"{kind}.png")
        (tmp_path / names[-1]).write_bytes(png(WIDTH, HEIGHT, grey_rows(WIDTH, HEIGHT), extra_chunks=chunk))
    loaded, messages = load_all(build, tmp_path, names, wine_prefix=wine_prefix)
    assert loaded == {name: f"{WIDTH}x{HEIGHT}" for name in names}, messages


@pytest.mark.parametrize("kind", ["PNG", "JPEG"])
def test_the_picture_is_opened_once(tmp_path, kind):
    picture = tmp_path / f"picture.{kind.lower()}"
    pattern().save(picture, format=kind)
    assert_opened_once(picture, "61x37")


def test_transparent_parts_keep_their_alpha(tmp_path):
    """Alpha is kept, for the window to draw over its background, not
    dropped or made black."""
    pattern(alpha=True).save(tmp_path / "ramp.png")
    loaded, _ = load_all("debug", tmp_path, ["ramp.png"], pixels=tmp_path)
    assert loaded == {"ramp.png": "61x37"}
    pixels = (tmp_path / "ramp.png.rgba").read_bytes()
    assert (pixels[3], pixels[60 * 4 + 3]) == (255, 0), "opaque at the left, clear at the right"
