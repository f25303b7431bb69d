#!/usr/bin/python3
"""Times one operation, and its undo, on each program's largest structure in the playground.

usage: /usr/bin/python3 bench/playground_operation.py PAGE [--runs N]

PAGE is the web preset's build/web/walkthrough.html. For each program, opens PAGE from file://
in headless Chromium at 1280x720, walks the program's largest start (a heap of 999 values, a
tree of 99 keys, a ring of 50 values, ...), then applies one operation through its control in
the page and takes it back with Undo, noting for each the time from the press to the second
animation frame after the module answered: the first frame painted with the step it opens at.
Prints the median of each over N runs (5 unless told) in milliseconds; the page aims to keep
each within 100 ms.

A benchmark, run by hand, never a test: a timing says nothing certain on a shared machine.
Needs what the browser leg needs: Debian's chromium, chromium-driver and python3-selenium.
"""

import os
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMEDRIVER = "/usr/bin/chromedriver"
CHROMIUM = "/usr/bin/chromium"


def numbers(first, last, step=1):
    """The numbers from first to last, as words."""
    return " ".join(str(n) for n in range(first, last + step, step))


# Each program's largest start, and the operation timed on it (its name and its argument).
CASES = [
    ("heapdrill", numbers(999, 1, -1) + " --then", "remove", ""),
    ("orchard", "--keys " + numbers(1, 99) + " --then", "search", "99"),
    ("sapling", "--keys " + numbers(1, 99) + " --then", "printout", ""),
    ("ringsort", numbers(1, 50) + " --then", "sort", ""),
    ("pileclone", numbers(1, 99) + " --then", "copy", ""),
    ("chainwalk", numbers(1, 99) + " --then", "print", ""),
    ("pilecap", numbers(1, 8) + " --then", "pop", ""),
    ("mirrorword", "a" * 49 + " --then", "push", "b"),
    ("addrshow", "5 --then", "show", "7"),
]

# Presses the control of the operation named arguments[0] (after typing arguments[1] into its
# field, where it has one), or Undo when it is null, and calls back with the milliseconds from
# the press to the second animation frame after the module answered, or with the refusal.
TIMED_OPERATION = """
var name = arguments[0], value = arguments[1], done = arguments[arguments.length - 1];
var playground = window.walkthroughPlayground, before = playground.operations, button = null;
if (name === null) {
  button = document.getElementById('undo');
} else {
  document.querySelectorAll('#operation-controls form').forEach(function (form) {
    var pressed = form.querySelector('button');
    if (pressed.textContent === name) {
      button = pressed;
      var field = form.querySelector('input');
      if (field) { field.value = value; }
    }
  });
}
if (button === null) { done('no control ' + name); return; }
var start = performance.now();
button.click();
(function wait() {
  if (playground.operations === before) { setTimeout(wait, 0); return; }
  var refused = document.getElementById('operation-refusal').textContent;
  requestAnimationFrame(function () { requestAnimationFrame(function () {
    done(refused ? refused : performance.now() - start); }); });
})();
"""

# Walks arguments[1] with program arguments[0] and calls back once the walk is shown.
WALK = """
var program = arguments[0], text = arguments[1], done = arguments[arguments.length - 1];
var playground = window.walkthroughPlayground, walks = playground.walks;
document.getElementById('program').value = program;
document.getElementById('program').dispatchEvent(new Event('change'));
document.getElementById('input').value = text;
document.getElementById('walk').click();
(function wait() {
  if (playground.walks === walks) { setTimeout(wait, 0); return; }
  done(document.getElementById('refusal').textContent);
})();
"""


def timed(driver, page, program, start, name, value, runs):
    """The times, in ms, of `runs` applications of the operation and of its undo."""
    applied, undone = [], []
    for _ in range(runs):
        driver.get("about:blank")
        driver.get("file://" + os.path.abspath(page))
        WebDriverWait(driver, 60).until(lambda d: d.execute_script(
            "return document.getElementById('program').options.length > 1;"))
        refusal = driver.execute_async_script(WALK, program, start)
        if refusal:
            raise RuntimeError(f"{program} {start[:40]}...: {refusal}")
        for times, operation in ((applied, name), (undone, None)):
            took = driver.execute_async_script(TIMED_OPERATION, operation, value)
            if isinstance(took, str):
                raise RuntimeError(f"{program} {operation}: {took}")
            times.append(took)
    return applied, undone


def main(arguments):
    """Times each case and prints the medians."""
    runs = 5
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at:at + 2]
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,720"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_script_timeout(120)
    print(f"{'operation':<28} {'applied ms':>10} {'undone ms':>10}")
    try:
        for program, start, name, value in CASES:
            applied, undone = timed(driver, arguments[0], program, start, name, value, runs)
            label = f"{program} {name} {value}".strip()
            print(f"{label:<28} {statistics.median(applied):>10.0f} "
                  f"{statistics.median(undone):>10.0f}")
    finally:
        driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
