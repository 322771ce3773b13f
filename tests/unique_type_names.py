#!/usr/bin/env python3
"""Fails when two files define a class, struct or union of the same qualified name outside an
unnamed namespace, and names each such pair.

Two such definitions in one program break the one-definition rule: the linker keeps one copy of
their inline members and vtables, so objects of one are silently used as the other. Only a
sanitizer build shows it at run time, and only on the paths a test happens to take.

Usage: unique_type_names.py FOLDER...
"""
import os
import re
import sys

TYPE_HEAD = re.compile(
    r"(?:^|[\s;}])(?:template\s*<[^{]*>\s*)?(class|struct|union)\s+"
    r"(?:alignas\s*\([^)]*\)\s*)?(?:\[\[[^\]]*\]\]\s*)?((?:\w+::)*\w+)(\s*<)?[^<{;()]*$",
    re.S)
NAMESPACE_HEAD = re.compile(r"(?:^|[\s;}])(?:inline\s+)?namespace(?:\s+([\w:]+))?\s*$")


def strip_comments_and_literals(text):
    """Blanks comments, string and character literals so braces inside them do not count."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""')
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            # A lone apostrophe is a digit separator (1'000), not a literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and (j >= n or text[j] != c or j - i > 4):
                out.append(c)
                i += 1
                continue
            out.append(c + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            # Preprocessor lines hold no definitions; skip them with their continuations.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    j = n
                    break
                if text[k - 1] != "\\":
                    j = k
                    break
                j = k + 1
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def defined_types(path):
    """Yields the qualified names of the types a file defines at namespace scope outside an
    unnamed namespace."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip_comments_and_literals(f.read())
    # Each entry: ("ns", name or None) or ("type", name) or ("block", None).
    stack = []
    head_start = 0
    for i, c in enumerate(text):
        if c == "{":
            head = text[head_start:i]
            ns = NAMESPACE_HEAD.search(head)
            ty = TYPE_HEAD.search(head) if not ns else None
            if ns:
                stack.append(("ns", ns.group(1)))
            elif ty and "=" not in head.split(ty.group(2), 1)[1]:
                in_namespaces = all(kind == "ns" for kind, _ in stack)
                anonymous = any(kind == "ns" and name is None for kind, name in stack)
                specialisation = ty.group(3) is not None
                if in_namespaces and not anonymous and not specialisation:
                    scope = [name for _, name in stack]
                    yield "::".join(scope + [ty.group(2)])
                stack.append(("type", ty.group(2)))
            else:
                stack.append(("block", None))
            head_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            head_start = i + 1
        elif c == ";":
            head_start = i + 1
    return


def main(folders):
    where = {}
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    path = os.path.join(root, name)
                    for type_name in set(defined_types(path)):
                        where.setdefault(type_name, []).append(path)
    clashes = {name: paths for name, paths in where.items() if len(paths) > 1}
    for name in sorted(clashes):
        print(f"{name} is defined in " + " and ".join(sorted(clashes[name])))
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
