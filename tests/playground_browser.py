#!/usr/bin/python3
"""Checks the playground page (the web preset's walkthrough.html) in headless Chromium.

usage: python3 tests/playground_browser.py PAGE WALKTHROUGH_BINARY PACKAGES_DIR OUT_DIR

PAGE is build/web/walkthrough.html, WALKTHROUGH_BINARY the native walkthrough the page is held
against, PACKAGES_DIR the folder of the archives (build/packages), OUT_DIR where pages written by
the native walkthrough and screenshots go. Opened from file:// with the browser's network off,
the page must make no request and load its module; then:

- for a table of inputs over the programs (their examples, inputs of their own, and the
  largest each takes), the step data the module computes equals the data `walkthrough --html`
  embeds for the same arguments, addresses compared as shapes (the module is 32-bit); walked
  in the page, the first and the last step show the words and the citation of that page;
- each class of bad input shows the console's own line (less its "walkthrough: ") and keeps the
  walk shown before, saying so, the refused input in the field and the list on its program;
- the quiz answered right throughout, wrong throughout and with one malformed answer ends at
  the scores `walkthrough --quiz --every-step` gives for the same answers;
- a link naming a program, an input and a step opens that walk at that step; one past the
  walk's end opens its last step and says so; the address made from a clock seed of 2^31 and
  more opens the same walk;
- the last step reached at once with the quiz on counts the questions skipped, as the console's
  --step --quiz does;
- input at the bound is walked, past it refused in one line, far past it too without a trap; a
  NUL in a link is refused or taken whole, never cut; the tab's title is the --html page's;
- a hundred walks in a row keep the module's memory within twice what one walk takes, a trap
  inside the module is shown as an error and the page walks again after it, and odd text in
  the field is refused or walked, never breaking the page;
- Play moves; a new walk opens at step 1, or at the heading of the first operation that differs
  from the walk shown before;
- at 1280x720 and 360x720, after the page opens and after each Walk, the figure's box, the
  words and the step controls lie within the window, the figure fitted to its box (Full size
  gives its own size), the marked code line in view; the opening, the legend and the keys fold
  away and open on request; a question of the quiz stands beside the figure;
- at 360 px wide nothing scrolls sideways and the code stands under the figure; every control
  (the folds' summaries too) is reached by Tab, the field and the answer have labels, each
  figure a text alternative;
- with scripting off the form and the quiz are hidden and the steps are written out;
- the Windows archive's walkthrough.html is this page, and its first step is the release
  page's first step for the same input.

Prints one line per check passed; exits 1 at the first failure, saying what was wrong.
"""

import json
import os
import re
import subprocess
import sys
import zipfile

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import page_layout

CHROMEDRIVER = "/usr/bin/chromedriver"
CHROMIUM = "/usr/bin/chromium"
WINDOW = (1280, 1000)


class Failure(Exception):
    """A check that did not hold."""


def require(condition, message):
    """Raises Failure with message unless condition holds."""
    if not condition:
        raise Failure(message)


def passed(what):
    """Says one check passed."""
    print(f"ok: {what}", flush=True)


# The inputs walked, as typed into the field: each program's example comes first, from the
# module's own table; then inputs of their own, and the largest each program takes.
DOWN_999 = " ".join(str(v) for v in range(999, 0, -1))
OWN_INPUTS = [
    ("orchard", "15 17 --keys 20 10 30 15 17 25"),
    ("orchard", "--keys " + " ".join(str(k) for k in range(1, 100))),
    ("heapdrill", "5 3 - 8 1 - -"),
    ("heapdrill", DOWN_999),
    ("mirrorword", "level"),
    ("pilecap", "1 2 pop 3"),
    ("pileclone", "4 5 6"),
    ("chainwalk", "7 8"),
    ("ringsort", " ".join(str((v * 37) % 101) for v in range(50))),
    ("sapling", "--keys 5 3 8 3"),
    ("addrshow", "42"),
]

# Each class of bad input: the program and the text typed.
REFUSALS = [
    ("heapdrill", "5 x 3"),                         # not a number
    ("pilecap", "1 99999999999"),                   # out of the 32-bit range
    ("ringsort", " ".join(["1"] * 51)),             # too many values
    ("heapdrill", "5 pop"),                         # an unknown word
    ("mirrorword", "a" * 51),                       # a word of 51 letters
    ("orchard", "--keys"),                          # an empty list where one is needed
]

ADDRESS = re.compile(r"0x[0-9a-f]+")

# Where the screenshots go (OUT_DIR), set by main.
OUT = {"dir": "."}


def native(walkthrough, args, stdin=""):
    """Runs the native walkthrough on args; returns (status, stdout, stderr)."""
    done = subprocess.run([walkthrough] + args, input=stdin, capture_output=True, text=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def embedded_data(page_text):
    """The walk-data object a --html page embeds, the records of #walk-rest joined to its
    steps."""
    data = re.search(r'<script type="application/json" id="walk-data">(.*?)</script>',
                     page_text, re.S).group(1)
    rest = re.search(r'<script type="application/json" id="walk-rest">(.*?)</script>',
                     page_text, re.S).group(1)
    parsed = json.loads(data)
    parsed["steps"] = parsed["steps"] + json.loads(rest)
    return parsed


def shape(value):
    """value as JSON with every address written the same way, so that the 32-bit module's data
    and the 64-bit program's compare by shape."""
    return ADDRESS.sub("0xADDR", json.dumps(value, sort_keys=True))


def make_driver(width=WINDOW[0], height=WINDOW[1], scripting=True):
    """Starts headless Chromium, its console recorded, with scripting on or off. Costs one
    browser start."""
    options = webdriver.ChromeOptions()
    if not scripting:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--disable-gpu",
                     "--disable-dev-shm-usage", f"--window-size={width},{height}",
                     "--allow-file-access-from-files"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        # Chromium's sandbox does not run as root.
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_window_size(width, height)
    return driver


def go_offline(driver):
    """Turns the browser's network off (DevTools' network conditions)."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})


def wait_until(driver, condition, seconds, what):
    """Waits until condition(driver) holds; fails saying what after seconds."""
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.05).until(condition)
    except TimeoutException:
        raise Failure(f"timed out waiting for {what}") from None


def open_playground(driver, url):
    """Opens the playground at url afresh and waits for its module: the list of programs is
    filled from it."""
    driver.get("about:blank")
    driver.get(url)
    wait_until(driver, lambda d: d.execute_script(
        "var s = document.getElementById('program'); return s && s.options.length === 9;"),
        30, "the module to fill the list of programs")


def position(driver):
    """The position the viewer shows."""
    return driver.find_element(By.ID, "position").text


def shown_step(driver):
    """The position, words and citation the viewer shows."""
    return driver.execute_script(
        "return [document.getElementById('position').textContent,"
        " document.getElementById('words').textContent,"
        " document.getElementById('citation').textContent];")


def module_walk(driver, program, text):
    """Calls the page's module for program and text; returns its JSON parsed."""
    return json.loads(driver.execute_script(
        "return window.walkthroughPlayground.calls.walk(arguments[0], arguments[1], 7, 0);",
        program, text))


def walk_in_page(driver, program, text, seconds=30):
    """Chooses program, types text into the field and presses Walk (Enter in the field)."""
    Select(driver.find_element(By.ID, "program")).select_by_value(program)
    field = driver.find_element(By.ID, "input")
    field.clear()
    driver.execute_script("arguments[0].value = arguments[1];", field, text)
    before = driver.execute_script("return window.walkthroughPlayground.walks;")
    field.send_keys(Keys.ENTER)
    wait_until(driver, lambda d: d.execute_script(
        "return window.walkthroughPlayground.walks;") != before, seconds,
        f"{program} {text[:40]} to be walked")


def check_no_request(driver):
    """The page asked for nothing but itself: one navigation entry and no resource."""
    entries = driver.execute_script(
        "return performance.getEntries().map(function (e) {"
        " return [e.entryType, e.name.slice(0, 60)]; });")
    resources = [e for e in entries if e[0] == "resource"]
    require(not resources, f"the page made requests: {resources[:5]}")
    passed(f"offline, the page loaded its module and made no request ({len(entries)} entries)")


def check_data_equal(driver, walkthrough, out_dir, programs):
    """For each input of the table, the module's step data is --html's, and walked in the page
    its first and last steps show what the --html page shows."""
    cases = [(p["name"], p["example"]) for p in programs] + OWN_INPUTS
    for program, text in cases:
        result = module_walk(driver, program, text)
        require("data" in result, f"{program} {text[:40]}: the module refused: {result}")
        args = result["args"]
        status, page, err = native(walkthrough, ["--html", program] + args)
        require(status == 0, f"walkthrough --html {program} {text[:40]}: {err}")
        expected = embedded_data(page)
        require(shape(result["data"]) == shape(expected),
                f"{program} {text[:40]}: the module's step data differs from --html's")
        passed(f"{program} {text[:30]}: the module's step data is --html's "
               f"({len(expected['steps'])} steps)")
    # Walked in the page, the viewer shows the steps of the page --html writes.
    viewer = make_driver()
    try:
        for program, text in [cases[0], ("heapdrill", "5 3 - 8"), ("addrshow", "42")]:
            walk_in_page(driver, program, text)
            result = module_walk(driver, program, text)
            path = os.path.join(out_dir, f"{program}.html")
            with open(path, "w") as out:
                out.write(native(walkthrough, ["--html", program] + result["args"])[1])
            viewer.get("file://" + os.path.abspath(path))
            wait_until(viewer, lambda d: d.find_element(By.ID, "position").text, 10,
                       "the --html page's first step")
            for key in (None, Keys.END):
                if key:
                    driver.find_element(By.TAG_NAME, "body").send_keys(key)
                    viewer.find_element(By.TAG_NAME, "body").send_keys(key)
                here, there = shown_step(driver), shown_step(viewer)
                if program == "addrshow":
                    here, there = [ADDRESS.sub("0x", t) for t in here], \
                        [ADDRESS.sub("0x", t) for t in there]
                require(here == there, f"{program}: the page shows {here}, --html {there}")
            passed(f"{program} {text}: walked in the page, its first and last steps show "
                   f"--html's words and citation")
    finally:
        viewer.quit()


def check_refusals(driver, walkthrough):
    """Each class of bad input shows the console's line; the walk shown stays."""
    walk_in_page(driver, "pilecap", "1 2")
    kept = shown_step(driver)
    for program, text in REFUSALS:
        status, _, err = native(walkthrough, [program] + text.split())
        require(status == 2, f"walkthrough {program} {text[:40]}: exit {status}")
        line = err.splitlines()[0]
        require(line.startswith("walkthrough: "), f"the console's refusal is \"{line}\"")
        walk_in_page(driver, program, text)
        refusal = driver.find_element(By.ID, "refusal").text.split("\n")
        require(refusal[0] == line[len("walkthrough: "):],
                f"{program} {text[:40]}: the page says \"{refusal[0]}\", the console \"{line}\"")
        require(refusal[1:] == ["The walk shown is still the one before: pilecap 1 2."],
                f"{program} {text[:40]}: the page says {refusal[1:]} of the walk shown")
        require(shown_step(driver) == kept, f"{program} {text[:40]}: the walk shown changed")
        chosen = Select(driver.find_element(By.ID, "program")).first_selected_option
        field = driver.find_element(By.ID, "input").get_attribute("value")
        require(chosen.get_attribute("value") == program and field == text,
                f"{program} {text[:40]}: after the refusal the form shows "
                f"{chosen.get_attribute('value')} \"{field[:40]}\"")
        passed(f"{program} {text[:30]}: refused with the console's line, the walk kept")
    driver.save_screenshot(os.path.join(OUT["dir"], "playground-refused.png"))


def answer_sheet(walkthrough, program, args):
    """The questions of --quiz --every-step in order: each one's answer and form."""
    _, sheet, _ = native(walkthrough, ["--quiz", "--answers", "--every-step", program] + args)
    forms = re.findall(r"\(([^()]*)\)\n\s*Answer: (.*)", sheet)
    return [(answer.strip(), form) for form, answer in forms]


def wrong_answer(answer, form):
    """An answer of the question's form that is not the right one."""
    if answer in ("yes", "no"):
        return "no" if answer == "yes" else "yes"
    numbers = re.findall(r"-?\d+", form)
    if re.fullmatch(r"-?\d+", answer):
        low = int(numbers[0]) if numbers else None
        value = int(answer) + 1
        high = int(numbers[1]) if len(numbers) > 1 else None
        if high is not None and value > high:
            value = int(answer) - 1
        if low is not None and value < low:
            value = low if low != int(answer) else low + 1
        return str(value)
    if answer == "none":
        return numbers[0] if numbers else "0"
    choices = re.findall(r"\b([A-Za-z]+)\b", form.split(":")[-1])
    others = [c for c in choices if c != answer and c not in ("or", "one", "of")]
    return others[0] if others else answer


def answer_in_page(driver, text):
    """Answers the question shown with text: its button where one is so named, else the
    field and Enter. Returns the verdict's lines."""
    buttons = driver.find_elements(By.CSS_SELECTOR, "#choices button")
    chosen = [b for b in buttons if b.text.strip() == text]
    before = driver.execute_script("return window.walkthroughPlayground.answers;")
    if chosen:
        chosen[0].click()
    else:
        field = driver.find_element(By.ID, "answer")
        field.clear()
        field.send_keys(text + Keys.ENTER)
    wait_until(driver, lambda d: d.execute_script(
        "return window.walkthroughPlayground.answers;") != before, 5, "the answer to be judged")


def quiz_in_page(driver, program, text, typed):
    """Walks program with the quiz on, answering with the strings typed in order, stepping
    with Next to the end; returns the score's text."""
    walk_in_page(driver, program, text)
    box = driver.find_element(By.ID, "quiz")
    if not box.is_selected():
        box.click()
    driver.find_element(By.ID, "first").click()
    queue = list(typed)
    for _ in range(5000):
        # A question waits for its answer while its form shows; after the last answer of an
        # operation the question and its verdict stay, the form gone.
        if driver.find_element(By.ID, "answer-form").is_displayed():
            require(queue, f"{program}: the page asks more questions than the console")
            answer_in_page(driver, queue.pop(0))
            continue
        if driver.find_element(By.ID, "next").get_attribute("disabled"):
            break
        driver.find_element(By.ID, "next").click()
    require(not queue, f"{program}: {len(queue)} answers left unasked")
    return driver.find_element(By.ID, "score").text


def check_quiz(driver, walkthrough):
    """Right throughout, wrong throughout, one malformed: the console's scores."""
    for program, text in [("heapdrill", "5 3 - 8"), ("orchard", "15 17 --keys 20 10 30 15 17 25")]:
        args = module_walk(driver, program, text)["args"]
        sheet = answer_sheet(walkthrough, program, args)
        require(sheet, f"{program}: the answer sheet lists no question")
        right = [a for a, _ in sheet]
        wrong = [wrong_answer(a, f) for a, f in sheet]
        malformed = ["what?"] + right
        for name, typed in (("right", right), ("wrong", wrong), ("one malformed", malformed)):
            _, console, _ = native(walkthrough, ["--quiz", "--every-step", program] + args,
                                   "\n".join(typed) + "\n")
            score = re.search(r"^\d+ of \d+ right$", console, re.M).group(0)
            shown = quiz_in_page(driver, program, text, typed)
            require(score in shown, f"{program} {name}: the page's score is \"{shown}\", "
                                    f"the console's \"{score}\"")
            passed(f"{program}: answered {name}, the page's score is the console's: {score}")
    driver.find_element(By.ID, "quiz").click()


def check_link(driver, url):
    """A link with a program, an input and a step opens that walk at that step."""
    open_playground(driver, url + "#pilecap:1,2,pop,3:step-4")
    wait_until(driver, lambda d: position(d).startswith("Step 4 of "), 20, "step 4")
    program = Select(driver.find_element(By.ID, "program")).first_selected_option
    field = driver.find_element(By.ID, "input").get_attribute("value")
    require(program.get_attribute("value") == "pilecap" and field.split() == "1 2 pop 3".split(),
            f"the link opened {program.get_attribute('value')} with \"{field}\"")
    passed("a link #pilecap:1,2,pop,3:step-4 opens that walk at step 4")


def check_robust(driver, url):
    """A hundred walks in a row, odd text, and a trap inside the module."""
    def memory():
        return driver.execute_script("return window.walkthroughPlayground.memory();")
    # Walks large enough (about a megabyte of step data each) that what one walk left behind
    # would soon pass the memory the first one took.
    values = " ".join(str(v) for v in range(300, 0, -1))
    module_walk(driver, "heapdrill", values)
    one = memory()
    for k in range(100):
        module_walk(driver, "heapdrill", values + " " + str(k))
    after = memory()
    require(after <= 2 * one, f"the module's memory grew from {one} to {after} bytes")
    passed(f"a hundred walks keep the module's memory at {after} bytes (one walk: {one})")
    for text in ["\u00e9\u00e8 \u4e2d", "\x01\x02 - 3", "-" * 5000, "9 " * 3000, " ", "--keys 1",
                 "%s%n", "\\ \" '"]:
        for program in ("heapdrill", "mirrorword", "orchard"):
            walk_in_page(driver, program, text)
            error = driver.find_element(By.ID, "module-error").text
            require(not error, f"{program} {text[:20]!r}: the module failed: {error}")
    passed("odd text in the field is refused or walked, the module never failing")
    driver.execute_script(
        "window.walkthroughPlayground.module._playgroundWalk = function () {"
        " throw new WebAssembly.RuntimeError('unreachable executed'); };")
    walk_in_page(driver, "heapdrill", "4 2")
    error = driver.find_element(By.ID, "module-error").text
    require(error, "a trap inside the module shows no error")
    walk_in_page(driver, "heapdrill", "4 2 1", seconds=30)
    require(position(driver).startswith("Step 1 of "), "the page does not walk after a trap")
    require(not driver.find_element(By.ID, "module-error").text, "the error stays after a walk")
    passed(f"a trap shows \"{error[:60]}\" and the next walk works")


def heading_number(walkthrough, program, args, title):
    """The number of the step of `walkthrough --every-step PROGRAM ARGS` whose words begin with
    title: the heading of that operation."""
    _, out, _ = native(walkthrough, ["--every-step", program] + args)
    found = re.search(r"^Step (\d+) of \d+\. " + re.escape(title), out, re.M)
    require(found, f"{program} {args}: no step begins \"{title}\"")
    return int(found.group(1))


def check_play_and_opening(driver, walkthrough):
    """Play moves; a new walk opens at step 1, or where its input begins with the operations
    of the walk shown, at the heading of the first operation that differs."""
    walk_in_page(driver, "pilecap", "1 2 3 pop")
    driver.execute_script("location.hash = '';")
    Select(driver.find_element(By.ID, "speed")).select_by_value("fast")
    driver.find_element(By.ID, "play").click()
    wait_until(driver, lambda d: not position(d).startswith("Step 1 of"), 5, "Play to move")
    driver.find_element(By.ID, "play").click()
    slider = driver.find_element(By.ID, "slider")
    driver.execute_script("arguments[0].value = 5; arguments[0].dispatchEvent("
                          "new Event('input'));", slider)
    walk_in_page(driver, "pilecap", "1 2 3 pop 4")
    wanted = heading_number(walkthrough, "pilecap", "1 2 3 pop 4".split(), "push 4 onto")
    require(position(driver).startswith(f"Step {wanted} of "),
            f"with a push added, the new walk shows {position(driver)}, not step {wanted}")
    driver.save_screenshot(os.path.join(OUT["dir"], "playground-push-added.png"))
    walk_in_page(driver, "heapdrill", "5 3 8 1")
    driver.find_element(By.ID, "last").click()
    walk_in_page(driver, "heapdrill", "5 3 8 1 - -")
    wanted = heading_number(walkthrough, "heapdrill", "5 3 8 1 - -".split(), "Remove the smallest")
    require(position(driver).startswith(f"Step {wanted} of "),
            f"with two removals added, the new walk shows {position(driver)}, not step {wanted}")
    driver.execute_script("arguments[0].value = 12; arguments[0].dispatchEvent("
                          "new Event('input'));", slider)
    walk_in_page(driver, "heapdrill", "7 2 9")
    require(position(driver).startswith("Step 1 of "), f"other values show {position(driver)}")
    walk_in_page(driver, "pilecap", "7 2 9")
    require(position(driver).startswith("Step 1 of "), f"another program shows {position(driver)}")
    passed("Play moves; a new walk opens at step 1, or at the heading of the first operation "
           "that differs from the walk shown")


def check_links_and_seeds(driver, url, walkthrough):
    """A link past the walk's last step opens that step and says so; the address the page makes
    from a clock seed of 2^31 and more opens the same walk, which the command line takes."""
    open_playground(driver, url + "#ringsort:4,2,4,1,3:step-999")
    wait_until(driver, lambda d: re.match(r"Step (\d+) of \1\b", position(d)), 20, "the last step")
    notice = driver.find_element(By.ID, "notice").text
    require("999" in notice and "last" in notice, f"step-999 says \"{notice}\"")
    driver.save_screenshot(os.path.join(OUT["dir"], "playground-step-999.png"))
    passed(f"#ringsort:4,2,4,1,3:step-999 opens {position(driver)} and says \"{notice}\"")
    for clock in (2 ** 31, 3802714774, 2 ** 32 - 1, 1767225600123):
        before = driver.execute_script("return location.hash;")
        driver.execute_script(f"Date.now = function () {{ return {clock}; }};")
        walk_in_page(driver, "orchard", "")
        wait_until(driver, lambda d: d.execute_script(
            "return location.hash !== arguments[0] &&"
            " location.hash.indexOf('#orchard:--seed,') === 0;", before), 5, "the walk's address")
        hash_ = driver.execute_script("return location.hash;")
        seed = int(re.match(r"#orchard:--seed,(\d+):", hash_).group(1))
        require(seed <= 2 ** 31 - 1, f"the clock {clock} gave the seed {seed}")
        wait_until(driver, lambda d: d.title == "walkthrough --html orchard --seed " + str(seed),
                   5, f"the walk of the seed {seed}, not {driver.title}")
        here = shown_step(driver)
        status, _, err = native(walkthrough, ["orchard", "--seed", str(seed)])
        require(status == 0, f"walkthrough orchard --seed {seed}: {err}")
        open_playground(driver, url + hash_)
        wait_until(driver, lambda d: position(d) == here[0], 20,
                   f"{here[0]} of {hash_}, not {position(driver)}")
        refusal = driver.find_element(By.ID, "refusal").text
        require(not refusal and shown_step(driver) == here,
                f"{hash_} opens {shown_step(driver)[:1]}, refused \"{refusal}\"")
    passed("the address made from a clock of 2^31 and more opens the same walk")


def check_skipped(driver, walkthrough):
    """heapdrill 5 3 8 1 -, Last at once with the quiz on: the two questions asked answered
    right, the score counts and names the three skipped as --step --quiz does."""
    walk_in_page(driver, "heapdrill", "5 3 8 1 -")
    box = driver.find_element(By.ID, "quiz")
    if not box.is_selected():
        box.click()
    driver.find_element(By.ID, "last").click()
    answers = [a for a, _ in answer_sheet(walkthrough, "heapdrill", "5 3 8 1 -".split())]
    for answer in answers[3:]:
        wait_until(driver, lambda d: d.find_element(By.ID, "answer-form").is_displayed(), 5,
                   "a question")
        answer_in_page(driver, answer)
    wait_until(driver, lambda d: re.match(r"Step (\d+) of \1\b", position(d)), 5, "the last step")
    _, console, _ = native(walkthrough, ["--step", "--quiz", "--every-step", "heapdrill", "5", "3",
                                         "8", "1", "-"], "l\n" + "\n".join(answers[3:]) + "\nq\n")
    lines = console.split(" q: quit >\n")[-1].strip()
    require(lines.startswith("2 of 2 right, 3 skipped\nMissed:"), f"the console says {lines}")
    wait_until(driver, lambda d: d.find_element(By.ID, "score").text.startswith("2 of 2 right, 3"),
               5, "the score to count the skipped questions")
    score = driver.find_element(By.ID, "score").text
    require(re.sub(r"\s+", " ", score) == re.sub(r"\s+", " ", lines),
            f"the page's score is \"{score}\", the console's \"{lines}\"")
    driver.save_screenshot(os.path.join(OUT["dir"], "playground-skipped.png"))
    box.click()
    passed(f"Last at once, the score is the console's: {score.splitlines()[0]}")


def check_bound_and_bytes(driver, url, walkthrough):
    """Input at the bound is walked, past it refused in one line; 1,400,000 characters too,
    without a trap. A NUL in a link is refused or taken whole; the title is the --html page's."""
    bound = 100000
    for size, walked in ((bound, True), (bound + 1, False), (1400000, False)):
        walk_in_page(driver, "heapdrill", "5" + " " * (size - 1), seconds=60)
        refusal = driver.find_element(By.ID, "refusal").text.split("\n")[0]
        error = driver.find_element(By.ID, "module-error").text
        require(not error, f"{size} bytes: the module failed: {error}")
        if walked:
            require(not refusal and position(driver).startswith("Step 1 of 4"),
                    f"{size} bytes: refused \"{refusal}\" or shows {position(driver)}")
        else:
            require(refusal == f"heapdrill: the input is {size} bytes long, and the playground "
                               f"takes at most {bound}", f"{size} bytes: refused \"{refusal}\"")
    passed(f"input of {bound} bytes is walked, of {bound + 1} and 1400000 refused in one line")
    open_playground(driver, url + "#heapdrill:1,%00,2,3:step-1")
    wait_until(driver, lambda d: d.find_element(By.ID, "refusal").text, 20, "the refusal")
    refusal = driver.find_element(By.ID, "refusal").text.split("\n")[0]
    require(refusal == 'heapdrill: "\\x00" is neither a 32-bit decimal integer nor "-"',
            f"#heapdrill:1,%00,2,3 says \"{refusal}\"")
    _, page, _ = native(walkthrough, ["--html", "mirrorword", "\u00e9"])
    # A NUL cannot be given to the console on its command line: its title is written as the
    # --html page writes any byte that is not printable ASCII.
    titles = {"%00abc": "walkthrough --html mirrorword \\x00abc",
              "%C3%A9": re.search(r"<title>(.*?)</title>", page).group(1)}
    for hash_, title in titles.items():
        open_playground(driver, url + f"#mirrorword:{hash_}:step-1")
        wait_until(driver, lambda d: d.title == title, 20, f"the title {title}")
        require(not driver.find_element(By.ID, "refusal").text, f"{hash_} was refused")
    passed("a NUL is refused among numbers, taken whole as a letter; the tab's title is the "
           "--html page's, \\x00abc and \\xc3\\xa9")


# The walks the layout is checked after: the page's own, the largest heap (a figure far larger
# than its box) and orchard's chain of 99 sorted keys, at a step of its last insertions.
LAYOUT_WALKS = [
    ("heapdrill", "4 9 1 7 3 -", None),
    ("heapdrill", DOWN_999, 1500),
    ("orchard", "--keys " + " ".join(str(k) for k in range(1, 100)), 5000),
]
# The walk whose questions the quiz asks beside the figure.
QUIZ_WALK = ("orchard", "15 17 --keys 20 10 30 15 17 25")


def question_asked(driver, program, text):
    """Walks program with the quiz on and steps with Next from the first step until a question
    waits for its answer."""
    walk_in_page(driver, program, text)
    if not driver.find_element(By.ID, "quiz").is_selected():
        driver.find_element(By.ID, "quiz").click()
    driver.find_element(By.ID, "first").click()
    for _ in range(500):
        if driver.find_element(By.ID, "answer-form").is_displayed():
            return
        driver.find_element(By.ID, "next").click()
    raise Failure(f"{program} {text}: no question is asked")


def check_layout(url, out_dir):
    """At 1280x720 and 360x720, after the page opens and after each Walk of LAYOUT_WALKS (at
    the step given, by the slider): the figure's box, the words and the step controls lie within
    the window, the figure fitted to its box, the marked code line in view; Full size gives the
    figure its own size and takes it back; the folds of the opening, the legend and the keys are
    closed and open on request, and a fold opened stays open through a Walk. With the quiz on,
    the question stands in the window beside the figure (at 1280, to its right and level with
    it; at 360, under it). Screenshots of each window after a Walk and with a question."""
    driver = make_driver()
    try:
        for width, height in page_layout.WINDOWS:
            page_layout.set_window(driver, width, height)
            where = f"the playground at {width}x{height}"
            open_playground(driver, url)
            wait_until(driver, lambda d: d.execute_script(
                "return window.walkthroughPlayground.walks;") >= 1, 30, "the first walk")
            page_layout.check_in_view(driver, Failure, where + ", opened")
            page_layout.check_folds(driver, Failure, where)
            for program, text, step in LAYOUT_WALKS:
                walk_in_page(driver, program, text)
                if step is not None:
                    driver.execute_script("arguments[0].value = arguments[1]; arguments[0]"
                                          ".dispatchEvent(new Event('input'));",
                                          driver.find_element(By.ID, "slider"), step)
                page_layout.check_in_view(driver, Failure,
                                          f"{where}, after Walk of {program} {text[:20]}")
            driver.save_screenshot(os.path.join(out_dir, f"playground-{width}x{height}.png"))
            page_layout.check_full_size(driver, Failure, where)
            driver.execute_script("document.getElementById('marks').open = true;")
            walk_in_page(driver, "pilecap", "1 2 pop")
            require(page_layout.fold_state(driver, "marks") == [True, True],
                    f"{where}: the legend opened is closed again by a Walk")
            driver.execute_script("document.getElementById('marks').open = false;")
            question_asked(driver, *QUIZ_WALK)
            seen = page_layout.check_in_view(driver, Failure, f"{where}, with a question")
            panel, figure = seen["parts"].get("quiz-panel"), seen["parts"]["figure"]
            require(panel is not None, f"{where}: the question is not shown")
            if width >= 1000:
                require(panel["left"] >= figure["right"] - 1 and panel["top"] < figure["bottom"]
                        and panel["bottom"] > figure["top"],
                        f"{where}: the question ({panel}) is not beside the figure ({figure})")
            else:
                require(panel["top"] >= figure["bottom"] - 1 and
                        panel["top"] - figure["bottom"] < 40,
                        f"{where}: the question ({panel}) is not just under the figure "
                        f"({figure})")
            driver.save_screenshot(os.path.join(out_dir,
                                                f"playground-quiz-{width}x{height}.png"))
            driver.find_element(By.ID, "quiz").click()
            passed(f"{where}: after each Walk the figure's box, the words and the step controls "
                   f"are in view, the figure fitted; Full size works; the folds open on request "
                   f"and stay open through a Walk; the question stands beside the figure")
        severe = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        require(not severe, f"the console shows errors: {severe[:3]}")
    finally:
        driver.quit()


def check_narrow_and_keyboard(url, out_dir):
    """At 360 px: no sideways scrolling, the code under the figure; keyboard and labels."""
    driver = make_driver(360, 800)
    try:
        open_playground(driver, url)
        layout = driver.execute_script(
            "var f = document.getElementById('figure').getBoundingClientRect();"
            "var c = document.getElementById('code-panel').getBoundingClientRect();"
            "return [document.documentElement.scrollWidth, f.bottom, c.top];")
        require(layout[0] <= 360, f"at 360 px the page is {layout[0]} px wide")
        require(layout[2] >= layout[1] - 1, f"at 360 px the code does not stand under the figure")
        driver.save_screenshot(os.path.join(out_dir, "playground-360.png"))
        passed("at 360 px nothing scrolls sideways and the code stands under the figure")
        reached = set()
        body = driver.find_element(By.TAG_NAME, "body")
        body.click()
        for _ in range(80):
            driver.switch_to.active_element.send_keys(Keys.TAB)
            reached.add(driver.execute_script(
                "var e = document.activeElement;"
                "return e.localName === 'summary' ? 'summary of ' + e.parentNode.id : e.id;"))
        # At the first step First and Back are disabled, and out of the way of Tab.
        for control in ("program", "input", "walk", "quiz", "play", "next", "last", "slider",
                        "operation", "next-operation", "speed", "print", "full-size",
                        "summary of about", "summary of marks", "summary of keys"):
            require(control in reached, f"Tab never reaches #{control}")
        labelled = driver.execute_script(
            "return ['input', 'answer', 'program'].map(function (id) {"
            " return document.querySelector('label[for=' + id + ']') !== null; });")
        require(all(labelled), f"the field, the answer and the list have labels: {labelled}")
        alt = driver.execute_script(
            "var s = document.querySelector('#figure svg');"
            "return s && s.querySelector('title') && s.querySelector('title').textContent;")
        require(alt, "the figure has no text alternative")
        passed("Tab reaches every control; the field and the answer are labelled; the figure "
               "has its text alternative")
    finally:
        driver.quit()


def check_without_script(url):
    """With scripting off, the form and the quiz, which need the module, are hidden, and the
    page shows its walk's steps written out, as a --html page does."""
    driver = make_driver(scripting=False)
    try:
        driver.get(url)
        shown = driver.execute_script(
            "return ['playground', 'quiz-panel', 'score'].filter(function (id) {"
            " var e = document.getElementById(id); return e && e.offsetParent !== null; });")
        require(not shown, f"with scripting off the page shows {shown}")
        steps = driver.find_elements(By.CSS_SELECTOR, "#steps article.step")
        require(steps and steps[0].is_displayed(), "with scripting off no step is written out")
        passed(f"with scripting off the form is hidden and {len(steps)} steps are written out")
    finally:
        driver.quit()


def check_windows_archive(page, packages, walkthrough, out_dir, programs):
    """The Windows archive's page is this page; its first step is the release page's."""
    archives = [n for n in os.listdir(packages) if n.endswith("-win32.zip")]
    require(archives, f"no Windows archive in {packages}")
    with zipfile.ZipFile(os.path.join(packages, archives[0])) as archive:
        names = [n for n in archive.namelist() if n.endswith("/walkthrough.html")]
        require(names, "the Windows archive holds no walkthrough.html")
        inside = archive.read(names[0])
    with open(page, "rb") as built:
        require(inside == built.read(), "the archive's walkthrough.html is not the page built")
    unpacked = os.path.join(out_dir, "from-archive.html")
    with open(unpacked, "wb") as out:
        out.write(inside)
    example = [p["example"] for p in programs if p["name"] == "heapdrill"][0]
    release = os.path.join(out_dir, "release-heapdrill.html")
    with open(release, "w") as out:
        out.write(native(walkthrough, ["--html", "heapdrill"] + example.split())[1])
    seen = []
    driver = make_driver()
    try:
        for path in (unpacked, release):
            driver.get("file://" + os.path.abspath(path))
            wait_until(driver, lambda d: d.find_element(By.ID, "position").text, 20,
                       "the first step")
            seen.append(shown_step(driver) + [driver.execute_script(
                "return document.querySelector('#figure svg').outerHTML;")])
    finally:
        driver.quit()
    require(seen[0] == seen[1], "the archive's page's first step is not the release page's")
    passed(f"the Windows archive's walkthrough.html is the page built; its first step is the "
           f"release page's ({seen[0][0]})")


def main(arguments):
    """Runs every check."""
    if len(arguments) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    page, walkthrough, packages, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    OUT["dir"] = out_dir
    size = os.path.getsize(page)
    require(size <= 3_000_000, f"the page weighs {size} bytes, more than 3 MB")
    passed(f"the page weighs {size} bytes")
    url = "file://" + os.path.abspath(page)
    driver = make_driver()
    try:
        go_offline(driver)
        open_playground(driver, url)
        check_no_request(driver)
        programs = json.loads(driver.execute_script(
            "return window.walkthroughPlayground.module.ccall('playgroundPrograms', 'string',"
            " [], []);"))
        driver.save_screenshot(os.path.join(out_dir, "playground.png"))
        check_data_equal(driver, walkthrough, out_dir, programs)
        check_refusals(driver, walkthrough)
        check_quiz(driver, walkthrough)
        check_skipped(driver, walkthrough)
        check_play_and_opening(driver, walkthrough)
        check_link(driver, url)
        check_links_and_seeds(driver, url, walkthrough)
        check_bound_and_bytes(driver, url, walkthrough)
        check_robust(driver, url)
        severe = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        require(not severe, f"the console shows errors: {severe[:3]}")
        passed("the console shows no error")
    finally:
        driver.quit()
    check_layout(url, out_dir)
    check_narrow_and_keyboard(url, out_dir)
    check_without_script(url)
    check_windows_archive(page, packages, walkthrough, out_dir, programs)
    print("playground_browser: every check passed")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
