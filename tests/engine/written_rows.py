"""The block of rows that a derivation script writes into a test source,
between its two marker lines, and the command line every such script has:

    <script>                   # print the rows
    <script> --check <test>    # the test's rows must be those derived
    <script> --update <test>   # write the derived rows into the test
"""
import difflib
import sys

END = "// ---- end of the written rows ----\n"


def begin_marker(script):
    return f"// ---- rows written by tests/engine/{script}; do not edit ----\n"


def split(text, path, begin):
    """The test's text before the rows, the rows, and the text after them."""
    start, end = text.find(begin), text.find(END)
    if start < 0 or end < start:
        raise SystemExit(f"{path}: no block of written rows")
    return text[: start + len(begin)], text[start + len(begin): end], text[end:]


def main(argv, script, rows, usage):
    """Runs a derivation script's command line; `rows` is the derived text."""
    if len(argv) == 1:
        sys.stdout.write(rows)
        return 0
    if len(argv) != 3 or argv[1] not in ("--check", "--update"):
        sys.stderr.write(usage)
        return 2
    path = argv[2]
    with open(path, encoding="utf-8") as file:
        head, written, tail = split(file.read(), path, begin_marker(script))
    if argv[1] == "--update":
        with open(path, "w", encoding="utf-8") as file:
            file.write(head + rows + tail)
        return 0
    if written != rows:
        sys.stdout.writelines(difflib.unified_diff(
            written.splitlines(True), rows.splitlines(True), path + " (committed)",
            script + " (derived)"))
        return 1
    print(f"{path}: every row as derived")
    return 0
