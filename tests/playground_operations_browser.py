#!/usr/bin/python3
"""Checks the playground's operations one at a time in headless Chromium.

usage: python3 tests/playground_operations_browser.py PAGE WALKTHROUGH_BINARY OUT_DIR

PAGE is build/web/walkthrough.html, WALKTHROUGH_BINARY the native walkthrough it is held
against, OUT_DIR where screenshots go. Opened from file:// with the network off, for each
program of a table of sequences (a start, then operations: a new key or value, a repeated one,
one on an empty structure, one refused, an undo):

- each operation is applied through its own control (its button, its field where it takes an
  argument) and opens at its heading; a refused one shows why and changes nothing (the steps,
  the step shown and the address stay);
- Undo takes the last operation back: the walk has the steps it had before it;
- every step of the walk so made draws the same figure, words and citation as the walk opened
  afresh from the address it leaves, which reopens it at the same step; the module's step data
  of that walk is what `walkthrough --html PROGRAM START --then ...` embeds, and it has as many
  steps as `walkthrough --every-step` writes for the same sequence;
- after Walk and after an operation at 1280x720, the figure's box, the words and the step
  controls lie within the viewport.

Prints one line per check passed; exits 1 at the first failure, saying what was wrong.
"""

import os
import re
import sys

from selenium.webdriver.common.by import By

from playground_browser import (ADDRESS, Failure, embedded_data, go_offline, make_driver,
                                module_walk, native, open_playground, passed, require, shape,
                                wait_until, walk_in_page)

# Each program's sequence: its start as typed, then the operations applied one by one ("undo"
# presses Undo); an operation named with a "!" is one the page must refuse.
SEQUENCES = [
    ("orchard", "--keys 50 30 70 --then",
     ["insert 40", "insert 40", "search 40", "!insert x", "delete 30", "undo", "successor 40",
      "minimum", "inorder"]),
    ("orchard", "- --then", ["search 5", "delete 5", "insert 5", "minimum"]),
    ("sapling", "--keys 5 3 8 --then", ["insert 4", "insert 4", "!insert 1.5", "printout",
                                        "undo", "insert 9"]),
    ("sapling", "- --then", ["printout", "insert 7"]),
    ("heapdrill", "5 3 8 --then", ["insert 1", "insert 1", "remove", "!insert ten", "undo",
                                   "remove"]),
    ("heapdrill", "- --then", ["remove", "insert 2"]),
    ("pilecap", "- --then", ["pop", "push 4", "push 4", "!push", "pop", "undo"]),
    ("pileclone", "- --then", ["copy", "push 3", "push 3", "!push 3.5", "copy", "undo",
                               "print"]),
    ("chainwalk", "- --then", ["count", "link 6", "link 6", "!link y", "print", "undo",
                               "release"]),
    ("ringsort", "- --then", ["sort", "!front x", "undo"]),
    ("mirrorword", "- --then", ["compare", "push a", "push b", "push a", "!push ab", "compare",
                                "undo"]),
    ("addrshow", "5 --then", ["show 7", "show 7", "!show q", "undo"]),
]

# What the page shows of the step on screen: its position, words and citation, and its figure:
# its size, title and text alternative, and the items of each layer, in an order of their own
# (the page draws the items of a layer in the order it first met them, which a walk worked one
# operation at a time meets otherwise than the same walk opened whole; none of them overlaps
# another of its layer).
SHOWN = """
var svg = document.getElementById('figure').querySelector('svg');
var figure = !svg ? '' : [svg.getAttribute('viewBox'), svg.querySelector('title').textContent,
  svg.querySelector('desc').textContent].concat(
  Array.prototype.map.call(svg.querySelectorAll(':scope > g.layer'), function (layer) {
    return Array.prototype.map.call(layer.children, function (item) {
      return item.outerHTML; }).sort().join('');
  })).join('|');
return [document.getElementById('position').textContent,
        document.getElementById('words').textContent,
        document.getElementById('citation').textContent, figure];
"""


def shown(driver):
    """The position, words, citation and figure markup shown, addresses written alike."""
    return [ADDRESS.sub("0x", text) for text in driver.execute_script(SHOWN)]


def total(driver):
    """The number of steps of the walk shown."""
    return driver.execute_script("return window.walkthroughViewer.total();")


def press(driver, operation):
    """Applies `operation` ("insert 40", or "undo") through its control and waits for the
    module's answer; returns the refusal shown, or ""."""
    count = driver.execute_script("return window.walkthroughPlayground.operations;")
    if operation == "undo":
        driver.find_element(By.ID, "undo").click()
    else:
        name, _, argument = operation.partition(" ")
        forms = driver.find_elements(By.CSS_SELECTOR, "#operation-controls form")
        chosen = [f for f in forms if f.find_element(By.TAG_NAME, "button").text == name]
        require(chosen, f"there is no control for {name}")
        fields = chosen[0].find_elements(By.TAG_NAME, "input")
        if fields:
            fields[0].clear()
            fields[0].send_keys(argument)
        chosen[0].find_element(By.TAG_NAME, "button").click()
    wait_until(driver, lambda d: d.execute_script(
        "return window.walkthroughPlayground.operations;") != count, 30,
        f"the module to apply {operation}")
    return driver.find_element(By.ID, "operation-refusal").text


def settled(driver):
    """Waits until the address names the step shown (the page writes it at most four times a
    second), and returns it."""
    wait_until(driver, lambda d: d.execute_script(
        "var v = window.walkthroughViewer;"
        " return location.hash === v.addressOf(v.numberOf(v.shown()));"), 5,
        "the address to name the step shown")
    return driver.current_url


def every_step_shown(driver):
    """What the viewer shows at each step of the walk, from the first to the last, after the
    list of its operations."""
    steps = [driver.execute_script(
        "return Array.prototype.map.call(document.getElementById('operation').options,"
        " function (o) { return o.value + ' ' + o.textContent; });")]
    for n in range(1, total(driver) + 1):
        driver.execute_script("window.walkthroughViewer.show(arguments[0]);", n)
        steps.append(shown(driver))
    return steps


def in_view(driver, what):
    """The figure's box, the words and the step controls lie within the viewport."""
    rects = driver.execute_script("""
        var out = {};
        ['figure', 'words', 'next', 'slider'].forEach(function (id) {
          var r = document.getElementById(id).getBoundingClientRect();
          out[id] = [r.left, r.top, r.right, r.bottom];
        });
        out.view = [window.innerWidth, window.innerHeight];
        return out;""")
    width, height = rects.pop("view")
    for name, (left, top, right, bottom) in rects.items():
        require(left >= 0 and top >= 0 and right <= width + 1 and bottom <= height + 1,
                f"{what}: #{name} at {[left, top, right, bottom]} is not within {width}x{height}")


def check_sequence(driver, url, walkthrough, program, start, operations, out_dir):
    """Applies the operations of one sequence in the page, as the docstring says."""
    walk_in_page(driver, program, start)
    require(driver.find_element(By.ID, "refusal").text == "",
            f"{program} {start}: refused: {driver.find_element(By.ID, 'refusal').text}")
    in_view(driver, f"{program} {start} after Walk")
    applied = []
    counts = [total(driver)]
    for operation in operations:
        if operation.startswith("!"):
            before = (total(driver), shown(driver), settled(driver))
            refusal = press(driver, operation[1:])
            require(refusal, f"{program}: {operation[1:]} was not refused")
            require((total(driver), shown(driver), settled(driver)) == before,
                    f"{program}: the refused {operation[1:]} changed the walk")
            continue
        refusal = press(driver, operation)
        require(refusal == "", f"{program}: {operation} refused: {refusal}")
        if operation == "undo":
            applied.pop()
            counts.pop()
            require(total(driver) == counts[-1],
                    f"{program}: after undo the walk has {total(driver)} steps, not the "
                    f"{counts[-1]} it had before the operation undone")
        else:
            applied.append(operation)
            counts.append(total(driver))
            heading = driver.execute_script(
                "var v = window.walkthroughViewer, n = v.shown();"
                " return n === 1 || v.operationOf(n - 1) !== v.operationOf(n);")
            require(heading, f"{program}: {operation} does not open at its heading")
            in_view(driver, f"{program} {operation}")
    driver.save_screenshot(os.path.join(out_dir, f"operations-{program}.png"))
    worked = every_step_shown(driver)
    # The walk the address names, opened afresh, is the same, step for step.
    address = settled(driver)
    open_playground(driver, address)
    wait_until(driver, lambda d: d.execute_script(
        "return window.walkthroughPlayground.walks;") > 0, 30, "the address's walk")
    require(every_step_shown(driver) == worked,
            f"{program}: the walk reopened from its address differs from the one worked "
            f"(its list of operations, or a step)")
    # And it has the steps the console writes for the same sequence at once: the module's step
    # data of the whole sequence is the data of `walkthrough --html` for the same arguments.
    args = start.split() + " ".join(applied).split()
    result = module_walk(driver, program, " ".join(args))
    require("data" in result, f"{program} {' '.join(args)}: the module refused: {result}")
    status, page, err = native(walkthrough, ["--html", program] + result["args"])
    require(status == 0, f"walkthrough --html {program} {' '.join(args)}: {err}")
    require(shape(result["data"]) == shape(embedded_data(page)),
            f"{program} {' '.join(args)}: the module's step data differs from --html's")
    status, out, err = native(walkthrough, ["--every-step", program] + args)
    require(status == 0, f"walkthrough --every-step {program} {' '.join(args)}: {err}")
    steps = len(re.findall(r"^Step \d+ of \d+", out, re.M))
    require(steps == len(worked) - 1,
            f"{program}: the page worked {len(worked) - 1} steps, the console {steps}")
    passed(f"{program} {start} then {', '.join(operations)}: {len(worked) - 1} steps, the same "
           f"reopened from the address, as --html's data and at the console")


def main(arguments):
    """Runs every check."""
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    page, walkthrough, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    url = "file://" + os.path.abspath(page)
    driver = make_driver(1280, 720)
    try:
        go_offline(driver)
        open_playground(driver, url)
        for program, start, operations in SEQUENCES:
            check_sequence(driver, url, walkthrough, program, start, operations, out_dir)
        severe = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        require(not severe, f"the console shows errors: {severe[:3]}")
        passed("the console shows no error")
    finally:
        driver.quit()
    print("playground_operations_browser: every check passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
