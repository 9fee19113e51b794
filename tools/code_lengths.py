#!/usr/bin/env python3
"""The longest functions and files under a folder of C++ sources.

A function's length runs from its signature's first line to its closing
brace; a file's is its count of lines. Run from the project root:

    tools/code_lengths.py [folder] [--over N] [--files-over N] [--most N]

It lists the longest functions and files (the most of each, default 3) and
every function or file over the limits (default 200 and 1,200 lines), and
exits 1 when any is over them.
"""
import argparse
import pathlib
import re
import sys

CONTAINERS = re.compile(r"^(template\s*<.*>\s*)?(namespace|class|struct|union|enum|extern)\b")
LABEL = re.compile(r"^(public|private|protected|signals|slots|Q_SLOTS|Q_SIGNALS)\s*:")
MACRO_LINE = re.compile(r"^\s*[A-Z_][A-Z0-9_]*\s*$")


def blank_out(text):
    """The text with comments, strings, characters and preprocessor lines as
    spaces, line ends kept."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive, with its continued lines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        raw = re.match(r'R"([^(\s]*)\(', text[i:i + 20]) if c == "R" else None
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + len(raw.group(0)))
            end = n if end < 0 else end + len(close)
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                # A digit separator (1'000).
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
            continue
        out.append(c)
        at_line_start = c == "\n" or (at_line_start and c in " \t")
        i += 1
    return "".join(out)


def is_function_head(head):
    """Whether the text before a brace at file, namespace or class level
    opens a function body."""
    lines = [l for l in head.split("\n") if not MACRO_LINE.match(l)]
    h = " ".join(lines).strip()
    h = LABEL.sub("", h).strip()
    if not h or "(" not in h or CONTAINERS.match(h):
        return False
    if "operator" in h:
        return True
    before_paren = h[: h.index("(")]
    return "=" not in before_paren


def functions(path):
    """(length, first line, name) of every function body in the file."""
    text = blank_out(path.read_text(encoding="utf-8", errors="replace"))
    found = []
    # Each open brace: whether it holds declarations (file, namespace, class)
    # and, for a function, where its head began.
    stack = []
    head_start = 0
    line = 1
    line_at = [0]
    for k, ch in enumerate(text):
        if ch == "\n":
            line += 1
            line_at.append(k + 1)
    pos_line = lambda p: text.count("\n", 0, p) + 1
    for k, ch in enumerate(text):
        at_declarations = all(kind == "scope" for kind, _ in stack)
        if ch == "{":
            if at_declarations:
                head = text[head_start:k]
                if is_function_head(head):
                    first = head_start + (len(head) - len(head.lstrip()))
                    name = re.search(r"([~\w:<>]+)\s*\(", " ".join(head.split()))
                    stack.append(("function", (first, name.group(1) if name else "?")))
                else:
                    stack.append(("scope", None))
            else:
                stack.append(("block", None))
            head_start = k + 1
        elif ch == "}":
            if stack:
                kind, info = stack.pop()
                if kind == "function":
                    first, name = info
                    start = pos_line(first)
                    found.append((pos_line(k) - start + 1, start, name))
            head_start = k + 1
        elif ch == ";" and at_declarations:
            head_start = k + 1
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("folder", nargs="?", default="src")
    ap.add_argument("--over", type=int, default=200)
    ap.add_argument("--files-over", type=int, default=1200)
    ap.add_argument("--most", type=int, default=3)
    a = ap.parse_args()
    files = sorted(
        p for p in pathlib.Path(a.folder).rglob("*") if p.suffix in (".cpp", ".h", ".hpp", ".cc")
    )
    funcs, sizes = [], []
    for p in files:
        sizes.append((p.read_text(encoding="utf-8", errors="replace").count("\n"), str(p)))
        funcs += [(n, str(p), start, name) for n, start, name in functions(p)]
    funcs.sort(key=lambda f: (-f[0], f[1], f[2]))
    sizes.sort(key=lambda s: (-s[0], s[1]))
    long_funcs = [f for f in funcs if f[0] > a.over]
    long_files = [s for s in sizes if s[0] > a.files_over]
    print(f"longest functions ({len(funcs)} in {len(files)} files):")
    for n, p, start, name in funcs[: max(a.most, len(long_funcs))]:
        print(f"  {n:5d} {p}:{start} {name}")
    print("longest files:")
    for n, p in sizes[: max(a.most, len(long_files))]:
        print(f"  {n:5d} {p}")
    print(f"functions over {a.over} lines: {len(long_funcs)}; files over {a.files_over} lines: "
          f"{len(long_files)}")
    return 1 if long_funcs or long_files else 0


if __name__ == "__main__":
    sys.exit(main())
