#!/usr/bin/env python3
"""Checks that every picture and relative link of Markdown files exists.

    check_links.py FILE.md...

Links and pictures in Markdown ([text](target), ![alt](target), [name]: target)
and in HTML (<img src>, <a href>) are checked; addresses with a scheme
(https:, mailto:) are not. A target names a file or folder relative to the
Markdown file; a #fragment must name a heading of the Markdown file it points
to (GitHub's heading anchors). Code blocks and code spans are skipped. Prints
each broken target with its line and exits 1 when there is one.
"""
import os
import re
import sys
import urllib.parse

INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+[\"'(][^)]*)?\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$")
HTML = re.compile(r"<(?:img|a|source)\b[^>]*?\s(?:src|href|srcset)\s*=\s*[\"']([^\"']+)[\"']", re.I)
SCHEME = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
FENCE = re.compile(r"^\s{0,3}(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")


def prose_lines(text):
    """(number, line) of the lines outside fenced code, code spans blanked."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opened = FENCE.match(line)
        if fence:
            if opened and opened.group(1) == fence:
                fence = None
            continue
        if opened:
            fence = opened.group(1)
            continue
        yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def anchors(path):
    """GitHub's anchors of the headings of a Markdown file."""
    seen = {}
    result = set()
    with open(path, encoding="utf-8") as f:
        for _, line in prose_lines(f.read()):
            m = re.match(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
            if not m:
                continue
            title = re.sub(r"<[^>]+>", "", m.group(1))
            title = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", title)
            slug = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
            n = seen.get(slug, 0)
            seen[slug] = n + 1
            result.add(slug if n == 0 else f"{slug}-{n}")
    return result


def targets(text):
    for number, line in prose_lines(text):
        for pattern in (INLINE, REFERENCE, HTML):
            for m in pattern.finditer(line):
                yield number, m.group(1)


def broken(markdown):
    base = os.path.dirname(os.path.abspath(markdown))
    with open(markdown, encoding="utf-8") as f:
        text = f.read()
    for number, target in targets(text):
        if SCHEME.match(target):
            continue
        path, _, fragment = urllib.parse.unquote(target).partition("#")
        path = path.split("?", 1)[0]
        full = os.path.normpath(os.path.join(base, path)) if path else os.path.abspath(markdown)
        if not os.path.exists(full):
            yield f"{markdown}:{number}: {target}: no such file"
        elif fragment and full.endswith(".md") and fragment.lower() not in anchors(full):
            yield f"{markdown}:{number}: {target}: no heading with that anchor"


def main(files):
    if not files:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = [p for markdown in files for p in broken(markdown)]
    for problem in problems:
        print(problem)
    checked = sum(1 for markdown in files for _ in targets(open(markdown, encoding="utf-8").read()))
    print(f"{len(problems)} broken of {checked} links and pictures in {len(files)} file(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
