#!/usr/bin/env python3
"""Copies a C++ source file, writing every non-ASCII character of its narrow string and character
literals as octal escapes of the character's GB18030 bytes.

The GCC build turns narrow literals into GBK with -fexec-charset=GB18030; clang has no such option,
so a clang build compiles these copies instead and gets the same bytes. Comments, wide and UTF
literals (u"", U"", L"", u8"") and everything else are copied unchanged, and so are the arguments
of QStringLiteral, which the preprocessor makes UTF-16 literals (u"" "text") read as UTF-8.

usage: gbk_literals.py FROM TO PATH...
copies FROM/PATH to TO/PATH for each PATH: one interpreter serves many files, since starting it
costs more than converting a file.
"""

import os
import sys

PREFIXES_KEPT = ("u8", "u", "U", "L")


def escape(ch):
    if ord(ch) < 0x80:
        return ch
    return "".join("\\%03o" % b for b in ch.encode("gb18030"))


def identifier_before(text, i):
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i]


def end_of_call(text, i):
    """The index after the parenthesis that closes the call whose "(" is at i."""
    depth = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            i += 1
            while i < n and text[i] != c:
                i += 2 if text[i] == "\\" else 1
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


UTF16_MACROS = ("QStringLiteral",)


def convert(text):
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        macro = next((m for m in UTF16_MACROS if text.startswith(m, i)), None)
        if macro and not identifier_before(text, i) and not (text[i + len(macro):i + len(macro) + 1].isalnum()
                                                             or text[i + len(macro):i + len(macro) + 1] == "_"):
            j = i + len(macro)
            while j < n and text[j] in " \t\n":
                j += 1
            if j < n and text[j] == "(":
                end = end_of_call(text, j)
                out.append(text[i:end])
                i = end
                continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            i = j
        elif c == '"' or c == "'":
            prefix = identifier_before(text, i)
            if c == "'" and prefix and prefix not in PREFIXES_KEPT:
                # A digit separator (1'000) or an identifier followed by a quote.
                if prefix[0].isdigit():
                    out.append(c)
                    i += 1
                    continue
            if c == '"' and prefix.endswith("R"):
                delimiter = text[i + 1:text.index("(", i)]
                end = text.index(")" + delimiter + '"', i) + len(delimiter) + 2
                literal = text[i:end]
                if prefix == "R" and any(ord(ch) >= 0x80 for ch in literal):
                    raise SystemExit("narrow raw string with non-ASCII text: not supported")
                out.append(literal)
                i = end
                continue
            keep = prefix in PREFIXES_KEPT
            j = i + 1
            body = []
            while j < n and text[j] != c:
                if text[j] == "\\":
                    body.append(text[j:j + 2])
                    j += 2
                    continue
                if text[j] == "\n":
                    break
                body.append(text[j] if keep else escape(text[j]))
                j += 1
            out.append(c + "".join(body) + (c if j < n and text[j] == c else ""))
            i = j + 1 if j < n and text[j] == c else j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def copy(source, target):
    with open(source, encoding="utf-8") as f:
        converted = convert(f.read())
    # An unchanged copy is not rewritten, so a rebuild compiles only what changed.
    if os.path.exists(target):
        with open(target, encoding="utf-8") as f:
            if f.read() == converted:
                return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(converted)


def main():
    source_root, target_root = sys.argv[1], sys.argv[2]
    for path in sys.argv[3:]:
        copy(os.path.join(source_root, path), os.path.join(target_root, path))


if __name__ == "__main__":
    main()
