#!/usr/bin/env python3
"""Writes HTML's named character references, HTML5's whole list as Python's html.entities holds
it (the names with their ';', and the old ones that may go without), as a C++ table sorted by
the bytes of the names.

Usage: html_entity_table.py OUTPUT
"""

import html.entities
import sys


def cxx_bytes(text):
    """`text` as a C++ string literal of its UTF-8 bytes."""
    return '"' + "".join("\\x%02x" % byte for byte in text.encode()) + '"'


def main():
    names = sorted(html.entities.html5, key=str.encode)
    lines = [
        "// Written by html_entity_table.py from Python's html.entities.html5; not to be edited.",
        "constexpr std::size_t kLongestEntityName = %d;" % max(map(len, names)),
        "constexpr HtmlEntity kHtmlEntities[] = {",
    ]
    lines += ['    {"%s", %s},' % (name, cxx_bytes(html.entities.html5[name])) for name in names]
    lines.append("};")
    with open(sys.argv[1], "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
