#!/usr/bin/python3
"""Times the playground page's walks of the largest inputs against the native walkthrough.

usage: /usr/bin/python3 bench/playground_first_figure.py PAGE WALKTHROUGH_BINARY [--runs N]

PAGE is the web preset's build/web/walkthrough.html, WALKTHROUGH_BINARY a release walkthrough.
For heapdrill with 999 values in descending order and orchard with the keys 1 to 99 in order,
opens PAGE from file:// in headless Chromium, types the input, presses Walk and notes the time
from the press to the first animation frame painted with the new walk's first figure; and runs
`WALKTHROUGH_BINARY --html` on the same arguments, its time from start to exit. Prints the
median of each over N runs (5 unless told) and their ratio, which the page aims to keep within
3.

A benchmark, run by hand, never a test: a timing says nothing certain on a shared machine, so
compare ratios of one run, not seconds from two machines. Needs what the browser leg needs:
Debian's chromium, chromium-driver and python3-selenium.
"""

import os
import statistics
import subprocess
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMEDRIVER = "/usr/bin/chromedriver"
CHROMIUM = "/usr/bin/chromium"

CASES = [
    ("heapdrill", [str(v) for v in range(999, 0, -1)]),
    ("orchard", ["--keys"] + [str(k) for k in range(1, 100)]),
]

# Presses Walk for the program and input given and calls back with the milliseconds from the
# press to the second animation frame after the viewer's position changed: the first frame
# painted with the new walk's first figure.
TIMED_WALK = """
var program = arguments[0], text = arguments[1], done = arguments[arguments.length - 1];
var playground = window.walkthroughPlayground, walks = playground.walks;
document.getElementById('program').value = program;
document.getElementById('program').dispatchEvent(new Event('change'));
document.getElementById('input').value = text;
var start = performance.now();
document.getElementById('walk').click();
(function wait() {
  if (playground.walks === walks) { setTimeout(wait, 0); return; }
  requestAnimationFrame(function () { requestAnimationFrame(function () {
    done(performance.now() - start); }); });
})();
"""


def page_times(page, program, args, runs):
    """The times, in ms, of `runs` walks of program and args in the page, each in a fresh
    load."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,1000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_script_timeout(120)
    times = []
    try:
        for _ in range(runs):
            driver.get("about:blank")
            driver.get("file://" + os.path.abspath(page))
            WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                "return document.getElementById('program').options.length === 9;"))
            times.append(driver.execute_async_script(TIMED_WALK, program, " ".join(args)))
    finally:
        driver.quit()
    return times


def native_times(walkthrough, program, args, runs):
    """The times, in ms, of `runs` runs of walkthrough --html on program and args."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([walkthrough, "--html", program] + args, stdout=subprocess.DEVNULL,
                       check=True)
        times.append((time.perf_counter() - start) * 1000)
    return times


def main(arguments):
    """Times each case and prints the medians and their ratio."""
    runs = 5
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at:at + 2]
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    page, walkthrough = arguments
    print(f"{'walk':<24} {'page ms':>9} {'native ms':>10} {'ratio':>6}")
    for program, args in CASES:
        in_page = statistics.median(page_times(page, program, args, runs))
        natively = statistics.median(native_times(walkthrough, program, args, runs))
        name = f"{program} {args[0]}..{args[-1]}"
        print(f"{name:<24} {in_page:>9.0f} {natively:>10.0f} {in_page / natively:>6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
