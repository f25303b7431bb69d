#!/usr/bin/python3
"""Times how soon walkthrough's largest pages show their first figure, beside the default page.

usage: /usr/bin/python3 bench/page_first_figure.py WALKTHROUGH_BINARY [OUT_DIR] [--runs N]

Writes, with `WALKTHROUGH_BINARY --html`, the default heapdrill page and the largest pages the
documentation names (heapdrill with 999 values in descending order, then with their 999
removals too; orchard with the keys 1 to 99 in order) into OUT_DIR (a temporary folder when none
is given), then opens each N times (5 unless told) from file:// in headless Chromium, scripting
on. A script put into every page before its own (through the DevTools protocol) notes the time,
from the start of the page's load, at which #figure first holds an <svg>, and the time of the
second animation frame after it: the first frame painted with the figure. Prints, for each page,
its size, the median of both times over the runs, and that median divided by the default page's:
the ratio the page's design aims to keep within 5 for the largest page.

A benchmark, run by hand, never a test: a timing says nothing certain on a shared machine, so
compare ratios of one run, not seconds from two machines. Needs what the browser leg needs:
Debian's chromium, chromium-driver and python3-selenium.
"""

import os
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMEDRIVER = "/usr/bin/chromedriver"
CHROMIUM = "/usr/bin/chromium"
WINDOW = (1280, 1000)

# The pages: file name and walkthrough's arguments after --html; the first is the yardstick.
DOWN = [str(v) for v in range(999, 0, -1)]
PAGES = [
    ("heapdrill", ["heapdrill"]),
    ("heapdrill-999-down", ["heapdrill"] + DOWN),
    ("heapdrill-999-down-removed", ["heapdrill"] + DOWN + ["-"] * 999),
    ("orchard-keys-1-99", ["orchard", "--keys"] + [str(k) for k in range(1, 100)]),
]

# Run in every page before its own script: watches for the first <svg> in #figure and notes
# when it came (performance.now(), from the start of the load) and the second animation frame
# after it, by when the figure has been painted once.
WATCHER = """
window.__firstFigure = null;
new MutationObserver(function (changes, observer) {
  var figure = document.getElementById('figure');
  if (!figure || !figure.querySelector('svg')) { return; }
  observer.disconnect();
  var drawn = performance.now();
  requestAnimationFrame(function () {
    requestAnimationFrame(function () {
      window.__firstFigure = {drawn: drawn, painted: performance.now()};
    });
  });
}).observe(document, {childList: true, subtree: true});
"""


def make_driver():
    """Starts headless Chromium with scripting on and the watcher put into every page. Costs
    one browser start (about a second)."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", f"--window-size={WINDOW[0]},{WINDOW[1]}",
                     "--force-device-scale-factor=1"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_window_size(*WINDOW)
    driver.set_page_load_timeout(120)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCHER})
    return driver


def write_page(binary, out_dir, name, arguments):
    """Writes walkthrough --html ARGUMENTS into OUT_DIR/NAME.html; returns its path and size.
    Costs one run of walkthrough."""
    path = os.path.join(out_dir, name + ".html")
    with open(path, "wb") as page:
        done = subprocess.run([binary, "--html"] + arguments, stdout=page,
                              stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        sys.exit(f"walkthrough --html {' '.join(arguments[:4])}...: status {done.returncode}: "
                 f"{done.stderr.decode(errors='replace').strip()}")
    return os.path.abspath(path), os.path.getsize(path)


def first_figure(driver, url):
    """Opens url afresh and returns (drawn, painted): the milliseconds from the start of its
    load to its first figure and to the frame that shows it. Costs one page load."""
    driver.get("about:blank")
    driver.get(url)
    seen = WebDriverWait(driver, 120, poll_frequency=0.05).until(
        lambda d: d.execute_script("return window.__firstFigure"))
    return seen["drawn"], seen["painted"]


def main(arguments):
    """Writes the pages, times each, prints the table. Costs N loads of each page."""
    runs = 5
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at:at + 2]
    if not 1 <= len(arguments) <= 2 or runs < 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary = arguments[0]
    out_dir = arguments[1] if len(arguments) == 2 else tempfile.mkdtemp(prefix="page-bench-")
    os.makedirs(out_dir, exist_ok=True)
    driver = make_driver()
    try:
        rows = []
        for name, page_arguments in PAGES:
            path, size = write_page(binary, out_dir, name, page_arguments)
            first_figure(driver, "file://" + path)  # one load to warm the browser's caches
            times = [first_figure(driver, "file://" + path) for _ in range(runs)]
            rows.append((name, size, statistics.median(t[0] for t in times),
                         statistics.median(t[1] for t in times)))
    finally:
        driver.quit()
    _, _, base_drawn, base_painted = rows[0]
    print(f"first figure, median of {runs} loads (ms from the start of the load), and its ratio "
          f"to {rows[0][0]}'s")
    print(f"{'page':28} {'bytes':>10} {'drawn':>9} {'ratio':>6} {'painted':>9} {'ratio':>6}")
    for name, size, drawn, painted in rows:
        print(f"{name:28} {size:>10} {drawn:>9.1f} {drawn / base_drawn:>6.1f} "
              f"{painted:>9.1f} {painted / base_painted:>6.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
