"""Writes src/settings/three_letter_codes.h, the table of languages that a
settings file may name with three letters where locale names use two
(Title[deu], Title[ger] for Title[de]), from Debian's iso-codes (ISO 639-2:
each language's terminology code, its bibliographic code where it has one,
and its two-letter code). Run when iso-codes gains a code; the result is
committed, so that a build needs no iso-codes:

    /usr/bin/python3 scripts/make_language_codes.py [OUTPUT]
"""

import json
import sys
from pathlib import Path

SOURCE = Path("/usr/share/iso-codes/json/iso_639-2.json")
OUTPUT = Path(__file__).resolve().parent.parent / "src" / "settings" / "three_letter_codes.h"


def pairs(languages):
    """(three letters, two letters), sorted, for every language with both."""
    found = {}
    for language in languages:
        if "alpha_2" in language:
            for key in ("alpha_3", "bibliographic"):
                if key in language:
                    found[language[key]] = language["alpha_2"]
    return sorted(found.items())


def header(rows):
    lines = [
        "#pragma once",
        "",
        "// Written by scripts/make_language_codes.py from Debian's iso-codes",
        "// (ISO 639-2); run it again rather than edit this file.",
        "",
        "#include <array>",
        "",
        "struct ThreeLetterCode",
        "{",
        "    const char* threeLetters; // a terminology or bibliographic code",
        "    const char* twoLetters;",
        "};",
        "",
        "// Sorted by the three letters.",
        f"inline constexpr std::array<ThreeLetterCode, {len(rows)}> THREE_LETTER_CODES = {{{{",
    ]
    lines += [f'    {{"{three}", "{two}"}},' for three, two in rows]
    lines += ["}};", ""]
    return "\n".join(lines)


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else OUTPUT
    languages = json.loads(SOURCE.read_text(encoding="utf-8"))["639-2"]
    output.write_text(header(pairs(languages)), encoding="utf-8")


if __name__ == "__main__":
    main()
