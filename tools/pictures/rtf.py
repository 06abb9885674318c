"""Turns the catalogue's document texts into plain rich text (RTF 1).

Text format (written by tools/catalogue): UTF-8; the first line is the title; paragraphs are separated by an
empty line; a line beginning with "- " is an item of a list. The rich text uses only what the program's
reader knows: paragraphs, bold titles and headings, font sizes, \\'hh bytes of Windows-1252 and \\uN for everything else.
"""

from __future__ import annotations

HEADER = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20\n"
TITLE_SIZE = 32
HEADING_SIZE = 24
BULLET = "\\u8226?"


def escape(text: str) -> str:
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp1252")
                out.append("\\'%02x" % byte[0])
            except UnicodeEncodeError:
                code = ord(ch)
                if code > 0xFFFF:
                    out.append("?")
                    continue
                out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def paragraphs(text: str) -> tuple:
    """The title and the blocks of a document text; a block is a list of its lines."""
    lines = text.replace("\r\n", "\n").split("\n")
    title = lines[0].strip()
    blocks, current = [], []
    for line in lines[1:]:
        if line.strip():
            current.append(line.rstrip())
        elif current:
            blocks.append(current)
            current = []
    if current:
        blocks.append(current)
    return title, blocks


def is_heading(block: list) -> bool:
    """A block that opens with a short line without closing punctuation, alone or followed by list items,
    is a heading ("Mints" above the list of mints)."""
    first = block[0].strip()
    rest_are_items = all(line.startswith("- ") for line in block[1:])
    return (not first.startswith("- ") and rest_are_items and len(first) <= 70
            and not first.endswith((".", ":", "!", "?")))


def to_rtf(text: str) -> str:
    title, blocks = paragraphs(text)
    body = [HEADER, "{\\b\\fs%d %s}\\par\n\\par\n" % (TITLE_SIZE, escape(title))]
    for block in blocks:
        if is_heading(block):
            body.append("{\\b\\fs%d %s}\\par\n" % (HEADING_SIZE, escape(block[0].strip())))
            block = block[1:]
        for i, line in enumerate(block):
            if line.startswith("- "):
                body.append("%s %s\\par\n" % (BULLET, escape(line[2:].strip())))
            else:
                joined = escape(line.strip())
                ends_block = i + 1 == len(block) or block[i + 1].startswith("- ")
                body.append(joined + ("\\par\n" if ends_block else " "))
        body.append("\\par\n")
    body.append("}\n")
    return "".join(body)
