"""Writes src/settings/language_codes.h, the languages a settings file may
name, from Debian's iso-codes: every two-letter code (ISO 639-1); every
three-letter code of a language that has no two-letter one (ISO 639-3, and
ISO 639-2's codes for groups of languages, such as ber, which locales use
too); and the three-letter codes of the languages that have two letters,
which locale names never use (Title[deu], Title[ger] for Title[de]). Run it
when iso-codes gains a code; the result is committed, so that a build needs
no iso-codes:

    /usr/bin/python3 scripts/make_language_codes.py [OUTPUT]
"""

import json
import sys
from pathlib import Path

SOURCES = Path("/usr/share/iso-codes/json")
OUTPUT = Path(__file__).resolve().parent.parent / "src" / "settings" / "language_codes.h"
# ISO 639-2's codes that name no language: for local use (qaa to qtz), and
# the special ones (uncoded, multiple, undetermined, no linguistic content).
NO_LANGUAGE = {"mis", "mul", "und", "zxx"}


def read(name, part):
    return json.loads((SOURCES / name).read_text(encoding="utf-8"))[part]


def pairs(languages):
    """(three letters, two letters), sorted, for every language with both."""
    found = {}
    for language in languages:
        if "alpha_2" in language:
            for key in ("alpha_3", "bibliographic"):
                if key in language:
                    found[language[key]] = language["alpha_2"]
    return sorted(found.items())


def three_letter_languages(part2, part3, twinned):
    codes = {language["alpha_3"] for language in part3 if "alpha_2" not in language and language.get("type") != "S"}
    codes |= {language["alpha_3"] for language in part2 if "alpha_2" not in language}
    return sorted(code for code in codes - twinned - NO_LANGUAGE if not "qaa" <= code <= "qtz")


def packed(name, codes, width, what):
    """A constant string of `codes`, sorted, each `width` letters, in lines
    of a readable length."""
    per_line = 96 // width
    lines = [f"// {what}, sorted, {width} letters each.", f"inline constexpr char {name}[] ="]
    for start in range(0, len(codes), per_line):
        lines.append('    "' + "".join(codes[start:start + per_line]) + '"')
    lines[-1] += ";"
    return lines + [""]


def header(rows, two_letters, three_letters):
    lines = [
        "#pragma once",
        "",
        "// Written by scripts/make_language_codes.py from Debian's iso-codes",
        "// (ISO 639-1, 639-2 and 639-3); run it again rather than edit this file.",
        "",
        "#include <array>",
        "",
    ]
    lines += packed("TWO_LETTER_LANGUAGES", two_letters, 2, "Every language with a two-letter code")
    lines += packed("THREE_LETTER_LANGUAGES", three_letters, 3,
                    "Every language (or group of languages) with no two-letter code")
    lines += [
        "struct ThreeLetterCode",
        "{",
        "    const char* threeLetters; // a terminology or bibliographic code",
        "    const char* twoLetters;",
        "};",
        "",
        "// The three-letter codes of the languages with two letters, sorted by the three letters.",
        f"inline constexpr std::array<ThreeLetterCode, {len(rows)}> THREE_LETTER_CODES = {{{{",
    ]
    lines += [f'    {{"{three}", "{two}"}},' for three, two in rows]
    lines += ["}};", ""]
    return "\n".join(lines)


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else OUTPUT
    part2, part3 = read("iso_639-2.json", "639-2"), read("iso_639-3.json", "639-3")
    rows = pairs(part2)
    two_letters = sorted({language["alpha_2"] for language in part2 if "alpha_2" in language})
    twinned = {three for three, _ in rows}
    output.write_text(header(rows, two_letters, three_letter_languages(part2, part3, twinned)), encoding="utf-8")


if __name__ == "__main__":
    main()
