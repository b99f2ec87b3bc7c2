#!/usr/bin/env python3
"""The winding sheet's page of the first worked example, printed by a real
browser: Debian's Chromium, headless, prints it to PDF; poppler's tools then
say that the PDF is one A4 page and that its text holds the whole turns, the
wire lengths and the output under load; a PNG of the page is left beside it.
Then the pages of designs that push the layout (every kind, long entries,
extreme formers, the smallest and a large design) are printed too: each must
be one A4 sheet. On every printed sheet the page's 50 mm ruler is measured
between the centres of its end numbers, "0" and "50": at 100 % it is
141.7 pt, so a page that a browser shrank to fit shows it shorter.

    browser_check.py WRITE_SHEET_PAGE WORK_FOLDER

WORK_FOLDER ends up holding winding_sheet.html, .pdf and .png, and layout/
the other pages with their PDFs. Without
Chromium or poppler-utils the check skips (status 77), unless CI is "true":
there a check that cannot run is a failure. Every wait is bounded.
"""
import os
import re
import signal
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

SKIP = 77
# The whole turns of the first worked example on EI 75, worked out by hand
# beside the engine's tests: 1295.23 and 70.65 turns rounded up.
WHOLE_TURNS = ["1296", "71"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(command, timeout, env=None):
    """Runs a program in a session of its own, so that a program that hangs
    is ended together with the children it started; its output as text."""
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               env=env, start_new_session=True)
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        fail(f"{command[0]} did not finish within {timeout} s")
    if process.returncode != 0:
        fail(f"{' '.join(command)} ended with status {process.returncode}:\n"
             + err.decode(errors="replace")[-2000:])
    return out.decode(errors="replace"), time.monotonic() - started


def print_to_pdf(chromium, page, pdf):
    """Chromium prints the page to PDF; the seconds it took."""
    if os.path.exists(pdf):
        os.remove(pdf)
    with tempfile.TemporaryDirectory(prefix="sheet-page-browser-") as home:
        profile = os.path.join(home, "profile")
        os.mkdir(profile)
        # The machine's network may be closed: nothing in the background
        # tries to reach it. The browser's home is a fresh folder.
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
        _, seconds = run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                          "--disable-quic", "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update", "--disable-sync",
                          "--user-data-dir=" + profile, "--no-pdf-header-footer",
                          "--print-to-pdf=" + pdf, "file://" + os.path.abspath(page)],
                         timeout=120, env=env)
    if not os.path.exists(pdf):
        fail(f"Chromium wrote no PDF of {page}")
    return seconds


RULER_POINTS = 50 / 25.4 * 72  # 50 mm in PostScript points


def check_one_sheet_at_scale(pdf):
    """One A4 sheet, and the page's ruler 50 mm long on it."""
    info, _ = run(["pdfinfo", pdf], timeout=30)
    pages = re.search(r"^Pages:\s+(\d+)$", info, re.M)
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    if not pages or pages.group(1) != "1":
        fail(f"{pdf} does not print on one sheet:\n" + info)
    width, height = float(size.group(1)), float(size.group(2))
    if not (594.5 <= width <= 596 and 841 <= height <= 843):
        fail(f"{pdf}: the sheet is {width} x {height} pt, not A4 (595 x 842)")
    # Every word with its box; the ruler's end numbers are a "0" and the
    # "50" to its right on one line, beside or below its caption's "Линейка".
    boxes, _ = run(["pdftotext", "-bbox", pdf, "-"], timeout=30)
    words = [(float(x0), float(y0), float(x1), float(y1), text) for x0, y0, x1, y1, text in
             re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                        r'yMax="([\d.]+)">([^<]*)</word>', boxes)]
    captions = [w for w in words if w[4] == "Линейка"]
    if len(captions) != 1:
        fail(f"{pdf}: the ruler's caption is not on the sheet once")
    near = [w for w in words if captions[0][1] - 10 < w[1] < captions[0][1] + 60]
    for zero in (w for w in near if w[4] == "0"):
        ends = [w for w in near
                if w[4] == "50" and abs(w[1] - zero[1]) < 0.5 and w[0] > zero[2]]
        if ends:
            length = (ends[0][0] + ends[0][2]) / 2 - (zero[0] + zero[2]) / 2
            if abs(length - RULER_POINTS) > 0.01 * RULER_POINTS:
                fail(f"{pdf}: the 50 mm ruler prints {length:.1f} pt long, not "
                     f"{RULER_POINTS:.1f} pt: the page was not printed at its scale")
            return length
    fail(f"{pdf}: the ruler's end numbers are not on the sheet")


def main():
    writer, work = sys.argv[1], sys.argv[2]
    ci = os.environ.get("CI") == "true"
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    missing = [name for name, path in [("chromium", chromium)] +
               [(tool, shutil.which(tool)) for tool in ("pdfinfo", "pdftotext", "pdftoppm")]
               if path is None]
    if missing:
        message = ("not installed: " + ", ".join(missing) +
                   " (Debian packages chromium and poppler-utils; scripts/install-deps.sh "
                   "chromium poppler-utils installs them)")
        if ci:
            fail(message)
        print("SKIPPED: the page is not printed in a browser: " + message)
        return SKIP

    started = time.monotonic()
    os.makedirs(work, exist_ok=True)
    page = os.path.join(work, "winding_sheet.html")
    pdf = os.path.join(work, "winding_sheet.pdf")
    png_root = os.path.join(work, "winding_sheet")
    figures_file = os.path.join(work, "figures.txt")
    for stale in (pdf, png_root + ".png"):
        if os.path.exists(stale):
            os.remove(stale)
    layout = os.path.join(work, "layout")
    shutil.rmtree(layout, ignore_errors=True)
    os.makedirs(layout)
    run([writer, page, figures_file, layout], timeout=60)
    with open(figures_file, encoding="utf-8") as f:
        figures = f.read().split()

    # Python's own XML parser reads the page and its SVG too.
    try:
        ElementTree.parse(page)
    except ElementTree.ParseError as error:
        fail(f"the page is not well-formed XML: {error}")

    browser_seconds = print_to_pdf(chromium, page, pdf)
    check_one_sheet_at_scale(pdf)

    text, _ = run(["pdftotext", "-layout", pdf, "-"], timeout=30)
    words = {word.strip(",.") for word in re.findall(r"[\d.,]+", text)}
    shown = list(dict.fromkeys(WHOLE_TURNS + figures))
    for figure in shown:
        if figure not in words:
            fail(f"the printed page does not show {figure}:\n{text}")

    run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, png_root], timeout=60)
    print(f"one A4 page showing {', '.join(shown)}")

    for name in sorted(os.listdir(layout)):
        if not name.endswith(".html"):
            continue
        sheet = os.path.join(layout, name)
        sheet_pdf = sheet[:-len(".html")] + ".pdf"
        print_to_pdf(chromium, sheet, sheet_pdf)
        length = check_one_sheet_at_scale(sheet_pdf)
        print(f"{name}: one A4 page, the 50 mm ruler {length:.2f} pt "
              f"({RULER_POINTS:.2f} pt at 100 %)")
    print(f"picture of the printed page: {png_root}.png")
    print(f"Chromium took {browser_seconds:.1f} s, the whole check "
          f"{time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
