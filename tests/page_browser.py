#!/usr/bin/python3
"""Checks walkthrough's HTML pages in a real browser: headless Chromium driven by Selenium.

usage: python3 tests/page_browser.py WALKTHROUGH_BINARY OUT_DIR

Writes pages of a tree (orchard), the heap (heapdrill, small and with 40 values), a list
(chainwalk) and rings (ringsort) into OUT_DIR, then opens each from file:// and checks, with
scripting on, that the figures written out for a page without scripting stay out of the
document (they stand in <noscript>), that the figure the page's script draws for a step is the
figure written out for that step (read from the <noscript>'s text, parsed apart), that the
buttons, the slider and the keys move between steps with the position and the address
following, End and Home drawing the last and first steps as written, that Play and Pause work
and that page.html#step-3 opens step 3; that at 1280x720 and 360x720 the figure's box, the
words and the step controls lie within the window, opened and after moves, the figure fitted to
its box (Full size gives its own size) and the marked code line in view, and that the opening,
the legend and the keys fold away and open on request (tests/page_layout.py); that the buttons, the keys and the list of the
operations go to the operations' headings, that Play's speeds differ and "to the end of this
operation" stops on the operation's result, that Enter on Next to the last step leaves the
focus on a control that works, that the live region says each step's words, and that the
address is written a few times a second while the slider moves and ends on its step; with
scripting off, that every step's figure is laid out one below the other and the listings are
shown. The console must stay free of errors, and each screenshot (OUT_DIR/*.png) must show more
than one colour. Each page is printed to PDF (OUT_DIR/*-print.pdf, its first sheet as a PNG
beside it) as its print form chooses: every step, the landmarks or a range, each sheet holding
whole steps, every step's heading, figure, citation and cited lines on one sheet, and no
button. Pages of the landmarks alone (--landmarks) must hold exactly the landmarks, each named
by its step number in the walk. The print form's own choice is every step on a small page and
not on the largest (heapdrill's 999 values, their removals and two more, 22,956 steps), where
the line beside the form says so; printed as the browser's menu prints (Page.printToPDF), it
holds exactly the steps the form chooses, on at most 100 sheets counted by poppler, no more
than the form says, within seconds. A choice past 300 sheets or 40,000 drawn items is refused,
the line saying why and which steps fit, and those steps print in bounded time. Last, the
largest pages (heapdrill with 999 values, and with
their 999 removals too, and orchard's chain of 99 sorted keys) must each go to its last step
and back to its first within a few seconds each, its first step drawn as written, and after
each move keep the marked items inside the visible part of the figure's box, shown at full
size, and the marked code lines in view beside or under it, without the page scrolling.

Prints one line per check passed; exits 1 at the first failure, saying what was wrong.
Needs Debian's chromium, chromium-driver, python3-selenium, python3-pil and poppler-utils.
"""

import base64
import io
import os
import re
import subprocess
import sys
import time

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import Select, WebDriverWait

import page_layout

CHROMEDRIVER = "/usr/bin/chromedriver"
CHROMIUM = "/usr/bin/chromium"
WINDOW = (1280, 1000)
# How long the largest page may take to load, or to go to its last or first step.
LARGE_PAGE_SECONDS = 5.0

# The pages: file name and walkthrough's arguments after --html.
PAGES = [
    ("orchard-seed-7", ["orchard", "--seed", "7"]),
    ("heapdrill", ["heapdrill"]),
    # 40 values in a scattered order (17 is prime to 41), then two removals.
    ("heapdrill-40", ["heapdrill"] + [str(i * 17 % 41) for i in range(1, 41)] + ["-", "-"]),
    ("chainwalk", ["chainwalk"]),
    ("ringsort", ["ringsort"]),
]
# The pages of the landmarks alone (--html --landmarks), each landmark under its step number.
LANDMARKS = [
    ("heapdrill-40-landmarks", ["--landmarks"] + PAGES[2][1]),
    ("orchard-seed-7-landmarks", ["--landmarks", "orchard", "--seed", "7"]),
]
# The largest pages: 999 values in descending order, then also their 999 removals (the most
# steps a documented walk takes, 20,952).
# Orchard's 99 sorted keys make a chain 99 levels deep, its figure far wider and taller than
# the stage.
LARGEST = [
    ("heapdrill-999", ["heapdrill"] + [str(v) for v in range(999, 0, -1)]),
    ("heapdrill-999-removed", ["heapdrill"] + [str(v) for v in range(999, 0, -1)] + ["-"] * 999),
    ("orchard-99-sorted", ["orchard", "--keys"] + [str(k) for k in range(1, 100)]),
]
# The largest page a walk makes, heapdrill's 999 values, their removals and two removals more
# from the empty heap (22,956 steps): its print form must choose a print of at most about 100
# sheets of its own, and refuse what passes PRINT_MOST_SHEETS or PRINT_MOST_ITEMS.
PRINT_LARGEST = ("heapdrill-999-1001",
                 ["heapdrill"] + [str(v) for v in range(999, 0, -1)] + ["-"] * 1001)
PRINT_FEW_SHEETS = 100
PRINT_MOST_SHEETS = 300
PRINT_MOST_ITEMS = 40000
# How long a print the form allows may take, at most, through Chromium's Page.printToPDF.
PRINT_SECONDS = 30.0
# What each page prints, by its print form: ("all",), ("landmarks",) or ("range", A, B).
PRINTS = {
    "orchard-seed-7": [("all",)],
    "heapdrill": [("all",), ("range", 4, 9)],
    "heapdrill-40": [("landmarks",)],
    "chainwalk": [("range", 2, 7)],
    "ringsort": [("landmarks",)],
}

# A canonical form of an SVG figure, computed in the page: its size, title and description,
# and one string per item group (the children of each g.layer, prefixed with their layer's
# number) with attributes sorted and white space collapsed, the list sorted. Costs one walk
# of the figure's elements.
CANONICAL_FIGURE = """
function canonical(element) {
  var attributes = Array.from(element.attributes)
    .map(function (a) { return a.name + '="' + a.value.trim() + '"'; }).sort().join(' ');
  var inside = Array.from(element.childNodes).map(function (node) {
    if (node.nodeType === 1) { return canonical(node); }
    if (node.nodeType === 3) { return node.textContent.replace(/\\s+/g, ' ').trim(); }
    return '';
  }).join('');
  return '<' + element.localName + (attributes ? ' ' + attributes : '') + '>' + inside +
    '</' + element.localName + '>';
}
function figure(svg) {
  if (!svg) { return null; }
  var groups = [];
  svg.querySelectorAll(':scope > g.layer').forEach(function (layer, number) {
    Array.from(layer.children).forEach(function (g) { groups.push(number + ':' + canonical(g)); });
  });
  var title = svg.querySelector(':scope > title'), desc = svg.querySelector(':scope > desc');
  return {
    viewBox: svg.getAttribute('viewBox'),
    width: svg.getAttribute('width'),
    height: svg.getAttribute('height'),
    title: title ? title.textContent : null,
    desc: desc ? desc.textContent : null,
    layers: svg.querySelectorAll(':scope > g.layer').length,
    texts: Array.from(svg.querySelectorAll('text')).map(function (t) { return t.textContent; }),
    groups: groups.sort()
  };
}
"""

# The part of the page written for readers without scripting, as a document of its own: with
# scripting on, the browser keeps the <noscript>'s content as text, so it is parsed here, once
# for each page load. Costs one parse of that text.
WRITTEN_PART = """
function writtenPart() {
  if (!window.writtenPartParsed) {
    var noscript = document.querySelector('noscript');
    window.writtenPartParsed = new DOMParser().parseFromString(
      noscript ? noscript.textContent : '', 'text/html');
  }
  return window.writtenPartParsed;
}
"""

# What the viewer shows now beside the figure written out for the same step.
SHOWN_AND_WRITTEN = CANONICAL_FIGURE + WRITTEN_PART + """
var n = arguments[0];
var written = writtenPart();
var article = written.getElementById('step-' + n);
var cite = article ? article.querySelector('p.cite a') : null;
var listing = cite ? written.querySelector(cite.getAttribute('href') + ' pre') : null;
var code = document.getElementById('code');
return {
  shown: figure(document.querySelector('#figure > svg')),
  written: figure(article ? article.querySelector('svg') : null),
  words: document.getElementById('words').textContent,
  writtenWords: article ? article.querySelectorAll('p')[0].textContent : null,
  writtenHeading: article ? article.querySelector('h2').textContent : null,
  position: document.getElementById('position').textContent,
  citation: document.getElementById('citation').textContent,
  writtenCitation: article ? article.querySelector('p.cite').textContent : null,
  codeLines: Array.from(code.querySelectorAll('.line')).map(function (line) {
    var number = line.querySelector('.ln');
    return [number ? number.textContent : '',
            line.textContent.slice(number ? number.textContent.length : 0)];
  }),
  currentLines: code.querySelectorAll('.line.current').length,
  listingText: listing ? listing.textContent.replace(/\\n$/, '') : null,
  listingFirst: listing ? listing.getAttribute('data-first') : null
};
"""

# Each written step's figure box and whether it is shown, in step order, with scripting off.
WRITTEN_LAYOUT = """
return Array.from(document.querySelectorAll('#steps article.step')).map(function (article) {
  var svg = article.querySelector('svg'), box = svg.getBoundingClientRect();
  return [article.id, box.top + window.scrollY, box.height, box.width,
          svg.getClientRects().length > 0 && getComputedStyle(svg).visibility !== 'hidden'];
});
"""


# Where the marked items of the figure shown stand, against the figure's box (the part of the
# stage that shows the figure, its client area) and the window: the distinct labels of the
# marked items seen whole in both (an item a figure draws twice, a heap's slot in its tree and
# its array, has one label), the most labels any one view of the box could hold (over the
# views whose top is a marked item's top and whose left a marked item's left), the code
# panel's first marked line against its own box and the window, and where the page and the
# figure are scrolled. Costs one walk of the marked items, cubed (a step marks a few).
MARKS_SEEN = """
function clientBox(element) {
  var r = element.getBoundingClientRect();
  var left = r.left + element.clientLeft, top = r.top + element.clientTop;
  return {left: left, top: top, right: left + element.clientWidth,
          bottom: top + element.clientHeight};
}
function inside(r, box) {
  return r.left >= box.left - 1 && r.right <= box.right + 1 && r.top >= box.top - 1 &&
    r.bottom <= box.bottom + 1;
}
var place = document.getElementById('figure'), box = clientBox(place);
var view = {left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight};
var items = Array.from(place.querySelectorAll('svg [class*="mark-"]')).map(function (e) {
  var r = e.getBoundingClientRect();
  return {label: e.textContent, r: r, seen: inside(r, box) && inside(r, view)};
});
var seen = new Set(), labels = new Set(), best = 0;
var height = box.bottom - box.top - 16, width = box.right - box.left - 16;
items.forEach(function (a) {
  labels.add(a.label);
  if (a.seen) { seen.add(a.label); }
  items.forEach(function (c) {
    var held = new Set();
    items.forEach(function (b) {
      if (b.r.top >= a.r.top - 1 && b.r.bottom <= a.r.top + height + 1 &&
          b.r.left >= c.r.left - 1 && b.r.right <= c.r.left + width + 1) { held.add(b.label); }
    });
    best = Math.max(best, held.size);
  });
});
var code = document.getElementById('code'), line = code.querySelector('.line.current');
var lineBox = line ? line.getBoundingClientRect() : null;
return {
  box: box, view: view, marked: items.length, labels: labels.size, seen: seen.size,
  best: best, line: !!line,
  lineSeen: line ? inside(lineBox, clientBox(code)) && inside(lineBox, view) : false,
  wide: place.parentNode.classList.contains('wide'),
  scrolled: place.scrollTop > 0 || place.scrollLeft > 0,
  pageY: window.scrollY, words: document.getElementById('words').textContent
};
"""

# The steps of the printed view, as the script prepared it: each one's heading, citation, the
# heading of its figure's first part and its first cited line. Costs one walk of the view.
PRINTED_STEPS = """
return Array.from(document.querySelectorAll('#print-view article.printed-step')).map(
  function (article) {
    var name = article.querySelector('svg .name text');
    var line = article.querySelector('.printed-code .line');
    var number = line ? line.querySelector('.ln').textContent : '';
    return [article.querySelector('h2').textContent,
            article.querySelector('p.cite').textContent,
            name ? name.textContent : null,
            line ? line.textContent.slice(number.length).trim() : null];
  });
"""


class Failure(Exception):
    """A check that did not hold; its message says what was wrong."""


def passed(page, what):
    """Prints one line for a check that held. Costs one line of output."""
    print(f"ok: {page}: {what}", flush=True)


def require(condition, message):
    """Raises Failure with message unless condition holds. Costs nothing more."""
    if not condition:
        raise Failure(message)


def make_driver(scripting):
    """Starts headless Chromium through Debian's chromedriver, with scripting on or off, the
    browser's console recorded. Costs one browser start (about a second)."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", f"--window-size={WINDOW[0]},{WINDOW[1]}",
                     "--hide-scrollbars", "--force-device-scale-factor=1"):
        options.add_argument(argument)
    if not scripting:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_window_size(*WINDOW)
    return driver


def write_page(binary, out_dir, name, arguments):
    """Writes walkthrough --html ARGUMENTS into OUT_DIR/NAME.html and returns its path. Costs
    one run of walkthrough."""
    path = os.path.join(out_dir, name + ".html")
    try:
        with open(path, "wb") as page:
            result = subprocess.run([binary, "--html"] + arguments, stdout=page,
                                    stderr=subprocess.PIPE, check=False)
    except OSError as error:
        raise Failure(f"cannot run {binary}: {error}") from None
    require(result.returncode == 0,
            f"walkthrough --html {' '.join(arguments[:4])}... exited with {result.returncode}: "
            f"{result.stderr.decode(errors='replace').strip()}")
    require(os.path.getsize(path) > 0, f"{path} is empty")
    return os.path.abspath(path)


def colours_of(png):
    """Returns how many colours the PNG holds, counting at most 2. Costs one decode."""
    image = Image.open(io.BytesIO(png)).convert("RGB")
    colours = image.getcolors(maxcolors=1)
    return 1 if colours is not None else 2


def screenshot(driver, page, out_dir, name, element=None):
    """Saves a screenshot of the window (or of one element) as OUT_DIR/NAME.png and checks it
    is not of one colour. Costs one capture and one decode."""
    png = element.screenshot_as_png if element is not None else driver.get_screenshot_as_png()
    path = os.path.join(out_dir, name + ".png")
    with open(path, "wb") as file:
        file.write(png)
    require(colours_of(png) > 1, f"the screenshot {path} is blank: one colour only")
    passed(page, f"screenshot {name}.png is not blank")


def console_is_clean(driver, page):
    """Checks the browser's console has no error since the last look. Costs one log fetch."""
    severe = [entry for entry in driver.get_log("browser") if entry.get("level") == "SEVERE"]
    require(not severe, f"the console shows errors: {severe}")
    passed(page, "the console shows no error")


def position(driver):
    """The text of #position now. Costs one round trip."""
    return driver.find_element(By.ID, "position").text


def wait_for_step(driver, n, total, seconds=3.0):
    """Waits until #position says step n of total and returns; fails after seconds. Costs one
    poll every 50 ms."""
    wanted = f"Step {n} of {total}"
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.05).until(
            lambda d: position(d).split(" (")[0] == wanted)
    except TimeoutException:
        raise Failure(f"expected \"{wanted}\", the page shows \"{position(driver)}\"") from None


def steps_total(driver):
    """The number of steps, read from the slider's maximum. Costs one round trip."""
    return int(driver.find_element(By.ID, "slider").get_attribute("max"))


def open_page(driver, url):
    """Opens url afresh (through about:blank, so that a new address is a new load, not a
    jump inside the old page) and waits for the script's figure. Costs one page load."""
    driver.get("about:blank")
    driver.get(url)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return !!document.querySelector('#figure > svg')"))


def check_step_matches(driver, page, n):
    """Checks the figure the script drew for step n against the figure written for it: same
    size, title, description and item groups; and the words, citation and listing shown
    beside it. Costs one walk of both figures."""
    seen = driver.execute_script(SHOWN_AND_WRITTEN, n)
    shown, written = seen["shown"], seen["written"]
    require(shown is not None, f"step {n}: #figure holds no <svg>")
    require(shown["title"], f"step {n}: the figure has no <title> text")
    require(shown["desc"], f"step {n}: the figure has no <desc> text")
    require(shown["title"].startswith(f"Step {n} of "),
            f"step {n}: the figure's title is \"{shown['title']}\"")
    require(seen["words"] and seen["words"] in shown["title"],
            f"step {n}: the title \"{shown['title']}\" does not hold the words "
            f"\"{seen['words']}\"")
    require(shown["texts"], f"step {n}: the figure holds no text")
    require(written is not None, f"step {n}: article#step-{n} holds no <svg>")
    for key in ("viewBox", "width", "height", "title", "desc", "layers"):
        require(shown[key] == written[key],
                f"step {n}: the drawn figure's {key} is {shown[key]!r}, "
                f"the written one's {written[key]!r}")
    if shown["groups"] != written["groups"]:
        only_shown = [g for g in shown["groups"] if g not in written["groups"]]
        only_written = [g for g in written["groups"] if g not in shown["groups"]]
        raise Failure(f"step {n}: the drawn figure differs from the written one; only drawn: "
                      f"{only_shown[:3]}; only written: {only_written[:3]}")
    require(sorted(shown["texts"]) == sorted(written["texts"]),
            f"step {n}: texts differ: {shown['texts']} against {written['texts']}")
    require(seen["words"] == seen["writtenWords"],
            f"step {n}: the words shown are \"{seen['words']}\", "
            f"written \"{seen['writtenWords']}\"")
    require(seen["position"] == seen["writtenHeading"],
            f"step {n}: the position says \"{seen['position']}\", the step written out is "
            f"headed \"{seen['writtenHeading']}\"")
    require(seen["citation"] == seen["writtenCitation"],
            f"step {n}: the citation shown is \"{seen['citation']}\", "
            f"written \"{seen['writtenCitation']}\"")
    if seen["listingText"] is not None:
        lines = seen["codeLines"]
        require(lines, f"step {n}: #code shows no line of the cited listing")
        require("\n".join(text for _, text in lines) == seen["listingText"],
                f"step {n}: #code does not show the cited listing's lines")
        require(lines[0][0] == seen["listingFirst"],
                f"step {n}: #code numbers its first line {lines[0][0]}, "
                f"the listing starts at {seen['listingFirst']}")
        # A citation of one numbered step of an operation marks that step's lines.
        if re.search(r" step \d+$", seen["citation"]):
            require(seen["currentLines"] > 0,
                    f"step {n}: no line of #code is marked current for \"{seen['citation']}\"")
    passed(page, f"step {n}: the drawn figure ({len(shown['groups'])} item groups, "
                 f"{len(shown['texts'])} texts) is the written one, with its words and code")


def go_to_address(driver, n, total):
    """Shows step n by setting the address to #step-n. Costs one hash change."""
    driver.execute_script("location.hash = arguments[0];", f"#step-{n}")
    wait_for_step(driver, n, total)


def check_figures(driver, page, total):
    """Compares drawn and written figures over a walk forward, back and forward again, so that
    both the changes applied in order and the replay from a kept copy are covered. Costs one
    comparison per step visited."""
    written = driver.execute_script(
        WRITTEN_PART + "return writtenPart().querySelectorAll('#steps article').length")
    require(written > 0, "section#steps holds no article")
    visits = [1, 2, 3, total // 2, written, max(1, written - 1), 2, written]
    for n in dict.fromkeys(v for v in visits if 1 <= v <= min(total, written)):
        go_to_address(driver, n, total)
        check_step_matches(driver, page, n)
    # Back to a step shown before, after going further, must still match.
    go_to_address(driver, 2, total)
    check_step_matches(driver, page, 2)


def check_ends_disabled(driver, n, total):
    """Checks First and Back are disabled exactly on step 1, Next and Last exactly on the
    last. Costs four round trips."""
    state = {name: not driver.find_element(By.ID, name).is_enabled()
             for name in ("first", "back", "next", "last")}
    for name in ("first", "back"):
        require(state[name] == (n == 1),
                f"step {n}: #{name} is {'disabled' if state[name] else 'enabled'}")
    for name in ("next", "last"):
        require(state[name] == (n == total),
                f"step {n}: #{name} is {'disabled' if state[name] else 'enabled'}")


def wait_for_address(driver, n, seconds=1.0):
    """Waits until the address ends with #step-n (the page writes it at most every 250 ms, so
    after a quick run of moves it follows within that time); fails after seconds. Costs one
    poll every 20 ms."""
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.02).until(
            lambda d: d.execute_script("return location.hash") == f"#step-{n}")
    except TimeoutException:
        address = driver.execute_script("return location.hash")
        raise Failure(f"step {n}: the address ends with \"{address}\"") from None


def check_at(driver, n, total):
    """Checks the page shows step n: position, address, slider and end buttons. Costs a few
    round trips."""
    wait_for_step(driver, n, total)
    wait_for_address(driver, n)
    slider = driver.find_element(By.ID, "slider").get_attribute("value")
    require(slider == str(n), f"step {n}: the slider stands at {slider}")
    check_ends_disabled(driver, n, total)


def press(driver, key):
    """Sends one key to the page's body (nothing else focused). Costs one key event."""
    driver.execute_script("if (document.activeElement) { document.activeElement.blur(); }")
    driver.find_element(By.TAG_NAME, "body").send_keys(key)


def check_controls(driver, page, total):
    """Drives the buttons, the slider and the keys and checks where each one lands. Costs a
    few dozen round trips."""
    require(total >= 4, f"the page has {total} steps, too few to step through")
    go_to_address(driver, 1, total)
    check_at(driver, 1, total)
    passed(page, "step 1: First and Back disabled, Next and Last enabled")

    def click(name, n):
        driver.find_element(By.ID, name).click()
        check_at(driver, n, total)

    click("next", 2)
    click("next", 3)
    click("back", 2)
    passed(page, "Next and Back move one step, the position and the address follow")
    click("last", total)
    passed(page, f"Last shows step {total}: Next and Last disabled, First and Back enabled")
    click("first", 1)
    passed(page, "First shows step 1")

    slider = driver.find_element(By.ID, "slider")
    slider.send_keys(Keys.ARROW_RIGHT)
    check_at(driver, 2, total)
    middle = total // 2
    driver.execute_script("arguments[0].value = arguments[1];"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}));",
                          slider, str(middle))
    check_at(driver, middle, total)
    passed(page, f"the slider moves to step 2 by its key and to step {middle} by its value")

    for key, n in ((Keys.ARROW_RIGHT, middle + 1), (Keys.ARROW_LEFT, middle),
                   (Keys.ARROW_LEFT, middle - 1), (Keys.END, total), (Keys.HOME, 1)):
        press(driver, key)
        check_at(driver, n, total)
    press(driver, Keys.ARROW_LEFT)
    check_at(driver, 1, total)
    press(driver, Keys.END)
    press(driver, Keys.ARROW_RIGHT)
    check_at(driver, total, total)
    passed(page, "the keys Right, Left, Home and End move between steps and stop at the ends")
    # End and Home draw from kept copies: each time as the written figure, End after Home too.
    for key, n in ((Keys.HOME, 1), (Keys.END, total), (Keys.HOME, 1), (Keys.END, total)):
        press(driver, key)
        check_at(driver, n, total)
        check_step_matches(driver, page, n)
    press(driver, Keys.ARROW_LEFT)
    check_at(driver, total - 1, total)
    check_step_matches(driver, page, total - 1)
    passed(page, "End and Home, again and again, draw the last and first steps as written")

    check_play(driver, page, total)


def check_play(driver, page, total):
    """Checks Play advances the steps on its own and Pause stops them. Costs about 4 s."""
    go_to_address(driver, 1, total)
    play = driver.find_element(By.ID, "play")
    play.click()
    require(play.text == "Pause", f"after Play the button reads \"{play.text}\"")
    try:
        WebDriverWait(driver, 5, poll_frequency=0.05).until(
            lambda d: position(d).startswith("Step 3 of"))
    except TimeoutException:
        raise Failure(f"Play did not advance to step 3 in 5 s: \"{position(driver)}\"") from None
    play.click()
    require(play.text == "Play", f"after Pause the button reads \"{play.text}\"")
    stopped = position(driver)
    time.sleep(1.6)
    require(position(driver) == stopped,
            f"Pause did not stop: \"{stopped}\" became \"{position(driver)}\"")
    passed(page, f"Play advances on its own, Pause stops it ({stopped})")


def operations_of(driver):
    """The page's operations from its step data: [title, first, last], steps from 1. Costs
    one parse of the data."""
    return driver.execute_script(
        "return JSON.parse(document.getElementById('walk-data').textContent).operations")


def operation_at(operations, n):
    """The index of the operation that holds step n. Costs a pass over the operations."""
    for k, (_, first, last) in enumerate(operations):
        if first <= n <= last:
            return k
    raise Failure(f"step {n} lies in no operation: {operations[:4]}...")


def check_operation_buttons(driver, page, total, operations):
    """Checks the buttons and the keys that move by operation: each goes to the heading of the
    operation after or before the one shown, from its heading or from inside it, and stops at
    the first and the last. Costs a few dozen round trips."""
    require(len(operations) >= 3, f"{len(operations)} operations, too few to move between")
    headings = [first for _, first, _ in operations]
    require(headings[0] == 1 and operations[-1][2] == total,
            f"the operations do not run from step 1 to {total}: {operations[:2]}...")
    go_to_address(driver, 1, total)
    driver.find_element(By.ID, "next-operation").click()
    check_at(driver, headings[1], total)
    for key, k in ((Keys.PAGE_DOWN, 2), (Keys.PAGE_UP, 1), ("]", 2), ("[", 1)):
        press(driver, key)
        check_at(driver, headings[k], total)
    driver.find_element(By.ID, "previous-operation").click()
    check_at(driver, 1, total)
    passed(page, "Next operation and Previous operation, PageDown, PageUp, ] and [ go from "
                 "heading to heading")
    # From a step inside an operation, or its result, to the next operation's heading.
    inside = operations[1][2]
    go_to_address(driver, inside, total)
    press(driver, Keys.PAGE_DOWN)
    check_at(driver, headings[2], total)
    go_to_address(driver, inside, total)
    press(driver, Keys.PAGE_UP)
    check_at(driver, headings[0], total)
    passed(page, f"from step {inside}, the result of operation 2, PageDown and PageUp go to "
                 f"the headings of operations 3 and 1")
    go_to_address(driver, total, total)
    press(driver, Keys.PAGE_DOWN)
    check_at(driver, total, total)
    require(not driver.find_element(By.ID, "next-operation").is_enabled(),
            "Next operation is enabled in the last operation")
    go_to_address(driver, 1, total)
    press(driver, Keys.PAGE_UP)
    check_at(driver, 1, total)
    require(not driver.find_element(By.ID, "previous-operation").is_enabled(),
            "Previous operation is enabled in the first operation")
    passed(page, "moving by operation stops at the first and the last operation")


def check_operation_list(driver, page, total, operations):
    """Checks the labelled list of the operations: one choice each, named by its title; a
    choice, by the mouse or by a key, shows its heading; the list follows the step shown.
    Costs a few dozen round trips."""
    listing = driver.find_element(By.ID, "operation")
    label = driver.execute_script(
        "var l = document.querySelector('label[for=operation]'); return l ? l.textContent : ''")
    require(label.strip(), "the list of the operations has no label")
    choices = listing.find_elements(By.TAG_NAME, "option")
    require(len(choices) == len(operations),
            f"the list holds {len(choices)} choices for {len(operations)} operations")
    for choice, (title, _, _) in zip(choices[:5], operations):
        require(title in choice.text, f"the choice \"{choice.text}\" does not name \"{title}\"")
    last = len(operations) - 1
    Select(listing).select_by_index(last)
    check_at(driver, operations[last][1], total)
    Select(listing).select_by_index(1)
    check_at(driver, operations[1][1], total)
    # By the keyboard: the list focused, Down chooses the next operation.
    listing.send_keys(Keys.ARROW_DOWN)
    check_at(driver, operations[2][1], total)
    passed(page, f"the list \"{label.strip()}\" of {len(operations)} operations shows the "
                 f"heading chosen, by the mouse and by the key Down")
    # The list follows the step shown, whatever moved it.
    for n in (operations[2][2], operations[last][1] - 1, total):
        go_to_address(driver, n, total)
        value = listing.get_attribute("value")
        require(value == str(operation_at(operations, n)),
                f"step {n}: the list shows operation {value}, not {operation_at(operations, n)}")
    passed(page, "the list shows the operation of the step shown")


def check_focus_kept(driver, page, total):
    """Checks that Enter on Next, pressed until the last step, leaves the focus on a control
    that works: Enter there moves again. Costs a few round trips per step."""
    start = max(1, total - 3)
    go_to_address(driver, start, total)
    driver.find_element(By.ID, "next").send_keys(Keys.ENTER)
    for n in range(start + 1, total + 1):
        check_at(driver, n, total)
        if n < total:
            webdriver.ActionChains(driver).send_keys(Keys.ENTER).perform()
    focused = driver.execute_script(
        "var e = document.activeElement; return e ? [e.localName, e.id, !!e.disabled] : null")
    require(focused and focused[0] in ("button", "input", "select") and not focused[2],
            f"after Enter on Next to the last step the focus is on {focused}")
    webdriver.ActionChains(driver).send_keys(Keys.ENTER).perform()
    wait_for_step(driver, total - 1, total)
    passed(page, f"Enter on Next to step {total} leaves the focus on #{focused[1]}, which "
                 f"Enter works: step {total - 1}")


def check_spoken(driver, page, total):
    """Checks the live region says the step's words after each move, by button, key and
    slider. Costs a few round trips per move."""
    spoken = driver.find_element(By.ID, "spoken")
    require(spoken.get_attribute("aria-live") == "polite",
            f"#spoken has aria-live \"{spoken.get_attribute('aria-live')}\"")
    go_to_address(driver, 1, total)
    moves = (lambda: driver.find_element(By.ID, "next").click(),
             lambda: press(driver, Keys.ARROW_RIGHT),
             lambda: press(driver, Keys.PAGE_DOWN),
             lambda: driver.find_element(By.ID, "slider").send_keys(Keys.ARROW_LEFT))
    for move in moves:
        move()
        said = driver.execute_script("return [document.getElementById('spoken').textContent,"
                                     "document.getElementById('words').textContent,"
                                     "document.getElementById('position').textContent]")
        require(said[1] and said[1] in said[0] and said[0].startswith(said[2]),
                f"the live region says \"{said[0]}\" of \"{said[2]}\": \"{said[1]}\"")
    passed(page, "the live region says each step's position and words, after a button, a key "
                 "and the slider")


# Moves the slider from step 1 to arguments[0], a step every arguments[1] ms, as a drag does,
# recording each address written meanwhile with its time; calls back with the moves' end time
# and the addresses written.
DRAG_SLIDER = """
var last = arguments[0], every = arguments[1], done = arguments[arguments.length - 1];
var slider = document.getElementById('slider'), written = [], replace = history.replaceState;
var start = performance.now();
history.replaceState = function (state, title, url) {
  written.push([performance.now() - start, String(url)]);
  return replace.apply(history, arguments);
};
var n = 1;
function move() {
  n += 1;
  slider.value = String(n);
  slider.dispatchEvent(new Event('input', {bubbles: true}));
  if (n < last) { setTimeout(move, every); } else { done([performance.now() - start, written]); }
}
move();
"""


def check_address_while_sliding(driver, page, total):
    """Checks the address while the slider moves a step every 25 ms: written a few times a
    second, no two writes within 200 ms, steps on the way among them, and, once it stops, the
    step it stopped on. Costs about 1.5 s."""
    last = min(total, 60)
    require(last >= 20, f"{total} steps, too few to drag the slider over")
    go_to_address(driver, 1, total)
    time.sleep(0.3)
    took, written = driver.execute_async_script(DRAG_SLIDER, last, 25)
    during = [entry for entry in written if entry[0] <= took]
    require(len(during) >= 2, f"the address was written {len(during)} times in {took:.0f} ms "
                              f"of sliding: {written}")
    require(len(during) <= took / 250 + 2,
            f"the address was written {len(during)} times in {took:.0f} ms: {during}")
    gaps = [b[0] - a[0] for a, b in zip(written, written[1:])]
    require(all(gap >= 200 for gap in gaps), f"two writes of the address within 200 ms: {written}")
    on_the_way = [url for _, url in during if url not in ("#step-1", f"#step-{last}")]
    require(on_the_way, f"no step on the way was written while sliding: {written}")
    wait_for_step(driver, last, total)
    wait_for_address(driver, last, 0.6)
    passed(page, f"sliding to step {last} in {took:.0f} ms wrote the address {len(during)} "
                 f"times (every {min(gaps):.0f} ms or more), and it ends on #step-{last}")


def steps_played(driver, total, speed, seconds):
    """Plays from step 1 at `speed` for `seconds` and returns how many steps it moved. Costs
    the time played."""
    go_to_address(driver, 1, total)
    Select(driver.find_element(By.ID, "speed")).select_by_value(speed)
    play = driver.find_element(By.ID, "play")
    play.click()
    time.sleep(seconds)
    play.click()
    return int(position(driver).split(" ")[1]) - 1


def check_speeds(driver, page, total, operations):
    """Checks Play's speeds: fast moves more steps than normal and normal than slow in the same
    time; "to the end of this operation" stops on the step that states the operation's result,
    and from there plays the next operation to its result. Costs about 10 s."""
    label = driver.execute_script(
        "var l = document.querySelector('label[for=speed]'); return l ? l.textContent : ''")
    require(label.strip(), "the speed has no label")
    moved = {speed: steps_played(driver, total, speed, 3.2) for speed in ("slow", "normal", "fast")}
    require(moved["fast"] > moved["normal"] > moved["slow"] >= 1 and moved["fast"] >= 8,
            f"steps moved in 3.2 s: {moved}")
    passed(page, f"steps moved in 3.2 s: slow {moved['slow']}, normal {moved['normal']}, fast "
                 f"{moved['fast']}")
    # An operation of three steps or more, followed by one of at most six.
    k = next((k for k, (_, first, last) in enumerate(operations[:-1])
              if last - first >= 2 and operations[k + 1][2] - last <= 6), None)
    require(k is not None, "no operation of three steps or more before one of six at most")
    result, after = operations[k][2], operations[k + 1][2]
    Select(driver.find_element(By.ID, "speed")).select_by_value("operation")
    play = driver.find_element(By.ID, "play")
    for start, end in ((result - 2, result), (result, after)):
        go_to_address(driver, start, total)
        play.click()
        try:
            WebDriverWait(driver, 8, poll_frequency=0.05).until(lambda d: play.text == "Play")
        except TimeoutException:
            raise Failure(f"played from step {start} to the end of its operation, still playing "
                          f"at \"{position(driver)}\"") from None
        check_at(driver, end, total)
        time.sleep(1.0)
        check_at(driver, end, total)
    Select(driver.find_element(By.ID, "speed")).select_by_value("normal")
    passed(page, f"to the end of this operation: from step {result - 2} it stops on step "
                 f"{result}, its result, and from there on step {after}, the next one's")


def check_written_part_left_out(driver, page):
    """Checks that with scripting on the document holds no step written out and no listing:
    they stand in <noscript>, which the browser keeps as text. Costs one round trip."""
    left_in = driver.execute_script(
        "return document.querySelectorAll('article.step, #steps, figure.listing').length")
    require(left_in == 0, f"{left_in} steps or listings written out are in the document")
    passed(page, "the steps and listings written out stay out of the scripted document")


def check_navigation(driver, page, total, out_dir, name):
    """Every check of moving by operation, of Play's speeds, of the focus, of the live region
    and of the address while sliding, then a screenshot of the controls. Costs about 20 s."""
    operations = operations_of(driver)
    check_operation_buttons(driver, page, total, operations)
    check_operation_list(driver, page, total, operations)
    check_focus_kept(driver, page, total)
    check_spoken(driver, page, total)
    check_address_while_sliding(driver, page, total)
    check_speeds(driver, page, total, operations)
    go_to_address(driver, operations[1][1], total)
    screenshot(driver, page, out_dir, name + "-controls",
               driver.find_element(By.CSS_SELECTOR, "#viewer"))
    console_is_clean(driver, page)


def check_scripted(driver, page, url, out_dir, name):
    """Every check of a page with scripting on. Costs a few page loads and about 10 s."""
    open_page(driver, url)
    total = steps_total(driver)
    wait_for_step(driver, 1, total)
    passed(page, f"loads with its figure drawn, step 1 of {total}")
    check_written_part_left_out(driver, page)
    screenshot(driver, page, out_dir, name)
    screenshot(driver, page, out_dir, name + "-figure",
               driver.find_element(By.CSS_SELECTOR, "#figure > svg"))
    check_figures(driver, page, total)
    go_to_address(driver, total // 2, total)
    screenshot(driver, page, out_dir, name + "-middle")
    check_controls(driver, page, total)
    console_is_clean(driver, page)
    check_navigation(driver, page, total, out_dir, name)

    open_page(driver, url + "#step-3")
    check_at(driver, 3, total)
    check_step_matches(driver, page, 3)
    passed(page, "the address page.html#step-3 opens step 3")
    console_is_clean(driver, page)


def check_layout(driver, page, url, out_dir, name):
    """At 1280x720 and at 360x720: opened, at the middle step by its address and after each of
    a few moves on from there, the figure's box, the words and the step controls lie within the
    window, the page unscrolled, the figure fitted to its box and the marked code line in view
    (page_layout.check_in_view); Full size gives the figure its own size and takes it back; the
    folds are closed and open on request. A screenshot of each window at the middle step. Costs
    two page loads and a dozen moves for each window."""
    try:
        for width, height in page_layout.WINDOWS:
            page_layout.set_window(driver, width, height)
            where = f"{name} at {width}x{height}"
            open_page(driver, url)
            page_layout.check_in_view(driver, Failure, where + ", opened")
            total = steps_total(driver)
            middle = max(1, total // 2)
            open_page(driver, url + f"#step-{middle}")
            check_at(driver, middle, total)
            page_layout.check_in_view(driver, Failure, where + f", step {middle}")
            screenshot(driver, page, out_dir, f"{name}-{width}x{height}")
            n = middle
            for _ in range(min(6, total - middle)):
                n += 1
                press(driver, Keys.ARROW_RIGHT)
                wait_for_step(driver, n, total)
                page_layout.check_in_view(driver, Failure, where + f", step {n}")
            page_layout.check_full_size(driver, Failure, where + f", step {n}")
            page_layout.check_folds(driver, Failure, where)
            passed(page, f"at {width}x{height} the figure's box, the words and the step "
                         f"controls are in view, opened and at steps {middle} to {n}; the "
                         f"figure fits its box, Full size gives its own size; the folds open "
                         f"on request")
    finally:
        page_layout.clear_window(driver)
    console_is_clean(driver, page)


def check_unscripted(driver, page, url, out_dir, name):
    """Every check of a page with scripting off: it really is off, each written figure shown,
    sized and below the one before, the viewer hidden, the listings shown. Costs one load."""
    driver.get("about:blank")
    driver.get(url)
    classes = driver.find_element(By.TAG_NAME, "html").get_attribute("class") or ""
    require("js" not in classes.split(), "scripting is on: <html> has the class js")
    require(not driver.find_elements(By.CSS_SELECTOR, "#figure > svg"),
            "scripting is on: #figure holds a drawn figure")
    passed(page, "scripting is off (no class js, no drawn figure)")
    require(not driver.find_element(By.ID, "viewer").is_displayed(), "#viewer is displayed")
    passed(page, "#viewer is hidden")

    layout = driver.execute_script(WRITTEN_LAYOUT)
    require(layout, "section#steps holds no figure")
    below = None
    for article, top, height, width, shown in layout:
        require(shown, f"{article}: its figure is not displayed")
        require(height > 0 and width > 0, f"{article}: its figure is {width} by {height}")
        if below is not None:
            require(top >= below, f"{article}: its figure starts at {top}, above the end "
                                  f"({below}) of the one before")
        below = top + height
    passed(page, f"all {len(layout)} written figures shown, each sized and below the last")
    first = driver.find_element(By.CSS_SELECTOR, "#step-1 svg")
    require(first.is_displayed(), "#step-1's figure is not displayed")

    listings = driver.find_elements(By.CSS_SELECTOR, "#listings figure.listing pre")
    require(listings, "section#listings holds no listing")
    for listing in listings:
        require(listing.is_displayed() and listing.size["height"] > 0,
                "a listing is not displayed")
    passed(page, f"all {len(listings)} listings shown")
    screenshot(driver, page, out_dir, name + "-noscript")
    driver.execute_script("document.getElementById('step-2').scrollIntoView();")
    screenshot(driver, page, out_dir, name + "-noscript-steps")
    console_is_clean(driver, page)


def wait_for_landmark(driver, k, data, seconds=3.0):
    """Waits until the page of landmarks shows landmark k (from 1), with its number in the
    walk in the position and in the address; fails after seconds. Costs one poll every 50 ms."""
    number = data["numbers"][k - 1]
    wanted = f"Landmark {k} of {data['total']}, step {number} of {data['walkTotal']}"
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.05).until(
            lambda d: position(d) == wanted)
    except TimeoutException:
        raise Failure(f"expected \"{wanted}\", the page shows \"{position(driver)}\"") from None
    wait_for_address(driver, number)
    slider = driver.find_element(By.ID, "slider").get_attribute("value")
    require(slider == str(k), f"landmark {k}: the slider stands at {slider}")


def check_landmarks(driver, page, url, out_dir, name):
    """Checks a page of landmarks: it holds the landmarks alone, written out each under its
    number in the walk; the position says "Landmark K of M, step N of T"; the buttons, the keys
    and the address move between them, each drawn as written; an address naming a step that is
    no landmark opens the landmark before it. Costs a page load and a few dozen round trips."""
    open_page(driver, url)
    data = driver.execute_script(
        "var d = JSON.parse(document.getElementById('walk-data').textContent);"
        "return {total: d.total, walkTotal: d.walkTotal, numbers: d.numbers};")
    numbers, count = data["numbers"], data["total"]
    require(numbers and len(numbers) == count and count >= 3 and count < data["walkTotal"],
            f"the page of landmarks holds {count} of {data['walkTotal']} steps: {numbers}")
    written = driver.execute_script(
        WRITTEN_PART + "return Array.from(writtenPart().querySelectorAll('#steps article'))"
        ".map(function (a) { return [a.id, a.querySelector('h2').textContent]; });")
    require([article for article, _ in written] == [f"step-{n}" for n in numbers],
            f"the landmarks written out are {written[:4]}..., not steps {numbers[:4]}...")
    require(all(heading == f"Landmark {k} of {count}, step {n} of {data['walkTotal']}"
                for k, ((_, heading), n) in enumerate(zip(written, numbers), 1)),
            f"the landmarks written out are headed {written[:3]}...")
    passed(page, f"holds the {count} landmarks of {data['walkTotal']} steps, each under its "
                 f"step number")
    require(steps_total(driver) == count, f"the slider goes to {steps_total(driver)}")
    wait_for_landmark(driver, 1, data)
    check_step_matches(driver, page, numbers[0])
    driver.find_element(By.ID, "next").click()
    wait_for_landmark(driver, 2, data)
    check_step_matches(driver, page, numbers[1])
    press(driver, Keys.END)
    wait_for_landmark(driver, count, data)
    check_step_matches(driver, page, numbers[-1])
    press(driver, Keys.HOME)
    wait_for_landmark(driver, 1, data)
    press(driver, Keys.PAGE_DOWN)
    wait_for_landmark(driver, 2, data)
    passed(page, "Next, End, Home and PageDown move between landmarks, each drawn as written, "
                 "the position and the address naming its step in the walk")
    driver.execute_script("location.hash = arguments[0];", f"#step-{numbers[2]}")
    wait_for_landmark(driver, 3, data)
    # A step between two landmarks opens the one before it.
    between = next((n for n in range(numbers[0] + 1, numbers[-1]) if n not in numbers), None)
    require(between is not None, f"no step between the landmarks {numbers}")
    before = max(k for k, n in enumerate(numbers, start=1) if n < between)
    open_page(driver, url + f"#step-{between}")
    wait_for_landmark(driver, before, data)
    passed(page, f"the address #step-{numbers[2]} opens landmark 3, #step-{between} landmark "
                 f"{before}, the last before it")
    screenshot(driver, page, out_dir, name, driver.find_element(By.CSS_SELECTOR, "#viewer"))


def check_marks_seen(driver, n, start_y):
    """Checks that step n, just shown, keeps its marked items inside the visible part of the
    figure's box (all of their labels where one view holds them, else as many as any one view
    holds), the box and the marked code lines in the window, and the page where it was, at
    start_y. Returns what MARKS_SEEN read. Costs one round trip."""
    seen = driver.execute_script(MARKS_SEEN)
    box, view = seen["box"], seen["view"]
    require(box["top"] >= view["top"] - 1 and box["bottom"] <= view["bottom"] + 1,
            f"step {n}: the figure's box ({box['top']:.0f} to {box['bottom']:.0f}) is not "
            f"within the window (0 to {view['bottom']})")
    require(abs(seen["pageY"] - start_y) <= 1,
            f"step {n}: the page scrolled from {start_y} to {seen['pageY']}")
    if seen["marked"] > 0:
        require(seen["seen"] >= max(1, seen["best"]),
                f"step {n}: {seen['seen']} of the {seen['labels']} marked labels are in view, "
                f"where one view holds {seen['best']}: \"{seen['words']}\"")
    if seen["line"]:
        require(seen["lineSeen"], f"step {n}: the marked code line is out of view "
                                  f"({'wide' if seen['wide'] else 'beside'} figure)")
    return seen


def check_moves_keep_marks_seen(driver, page, url, out_dir, name):
    """Steps forward and back from points spread over the walk, checking after each move that
    the marked items and code lines stay in view (check_marks_seen); some steps must need the
    figure scrolled, have a figure wider than the stage, and hold every marked item in view.
    The figure is shown at full size ("Full size" pressed), which its box scrolls to show.
    Costs about a hundred moves."""
    open_page(driver, url)
    driver.find_element(By.ID, "full-size").click()
    total = steps_total(driver)
    driver.execute_script("document.getElementById('viewer').scrollIntoView();")
    start_y = driver.execute_script("return window.scrollY")
    counts = {"moves": 0, "scrolled": 0, "wide": 0, "whole": 0}
    deepest = 0
    for start in dict.fromkeys([2, total // 4, total // 2, 3 * total // 4, total - 12]):
        go_to_address(driver, start, total)
        n = start
        for key in [Keys.ARROW_RIGHT] * 9 + [Keys.ARROW_LEFT] * 2:
            n += 1 if key == Keys.ARROW_RIGHT else -1
            press(driver, key)
            wait_for_step(driver, n, total)
            seen = check_marks_seen(driver, n, start_y)
            counts["moves"] += 1
            counts["scrolled"] += seen["scrolled"]
            counts["wide"] += seen["wide"]
            counts["whole"] += seen["marked"] > 0 and seen["seen"] == seen["labels"]
            depth = re.search(r"at depth (\d+)", seen["words"])
            deepest = max(deepest, int(depth.group(1)) if depth else 0)
        if start == total // 2:
            screenshot(driver, page, out_dir, name + "-marks-in-view")
    require(counts["scrolled"] > 0, f"no step needed its figure scrolled: {counts}")
    require(counts["wide"] > 0, f"no step's figure was wider than half the stage: {counts}")
    require(counts["whole"] > 0, f"no step had every marked item in view: {counts}")
    if page.startswith("orchard"):
        require(deepest >= 49, f"the moves reached depth {deepest} only")
    passed(page, f"after each of {counts['moves']} moves the marked items and code lines are "
                 f"in view, the page unscrolled ({counts['scrolled']} figures scrolled, "
                 f"{counts['wide']} wide, deepest {deepest})")
    console_is_clean(driver, page)


def pdf_pages(path):
    """Returns the text of each sheet of the PDF at path, as lines stripped of blanks, read by
    poppler-utils' pdfinfo and pdftotext. Costs one run of pdftotext per sheet."""
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    sheets = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    pages = []
    for sheet in range(1, sheets + 1):
        text = subprocess.run(["pdftotext", "-f", str(sheet), "-l", str(sheet), path, "-"],
                              capture_output=True, text=True, check=True).stdout
        pages.append([line.strip() for line in text.splitlines() if line.strip()])
    return pages


def check_sheets(pages, printed, what):
    """Checks the PDF's sheets (pages, their lines) against the steps printed (PRINTED_STEPS):
    each step's heading once, in order, and on the sheet of its heading, after it and before
    the next heading, the heading of its figure, its citation and its first cited line; no
    button or print form. Costs one pass over the lines."""
    headings = [step[0] for step in printed]
    found = []
    for sheet, lines in enumerate(pages, 1):
        at = [i for i, line in enumerate(lines) if line in headings]
        for k, i in enumerate(at):
            step = printed[headings.index(lines[i])]
            found.append(lines[i])
            block = lines[i + 1:at[k + 1] if k + 1 < len(at) else len(lines)]
            require(step[1] in block, f"{what}: sheet {sheet}: \"{step[0]}\" without its "
                                      f"citation \"{step[1]}\" on the same sheet")
            if step[2] is not None:
                require(step[2] in block, f"{what}: sheet {sheet}: \"{step[0]}\" without its "
                                          f"figure (\"{step[2]}\") on the same sheet")
            if step[3]:
                after = block[block.index(step[1]):]
                require(any(step[3][:20] in line for line in after),
                        f"{what}: sheet {sheet}: \"{step[0]}\" without its cited line "
                        f"\"{step[3]}\" on the same sheet")
        for line in lines:
            require(line not in ("First", "Back", "Play", "Next", "Last", "Print") and
                    "all steps" not in line and not line.startswith("First Back"),
                    f"{what}: sheet {sheet} prints a control: \"{line}\"")
    require(found == headings, f"{what}: the sheets hold the headings {found[:5]}..., "
                               f"not the {len(headings)} printed {headings[:5]}...")


def choose_print(driver, choice):
    """Sets the print form to choice: ("all",), ("landmarks",) or ("range", A, B). Costs a few
    round trips."""
    driver.find_element(By.CSS_SELECTOR, f"input[name='print-what'][value='{choice[0]}']").click()
    if choice[0] == "range":
        for field, value in (("print-from", choice[1]), ("print-to", choice[2])):
            box = driver.find_element(By.ID, field)
            box.clear()
            box.send_keys(str(value))
        driver.find_element(By.CSS_SELECTOR, "input[name='print-what'][value='range']").click()


def expected_prints(driver, choice, total):
    """The headings of the steps choice prints, from the steps written out for a page without
    scripting (their headings say which are landmarks). Costs one parse of the written part."""
    written = driver.execute_script(
        WRITTEN_PART + "return Array.from(writtenPart().querySelectorAll('#steps article h2'))"
        ".map(function (h) { return h.textContent; })")
    require(len(written) == total, f"only {len(written)} of {total} steps are written out")
    if choice[0] == "landmarks":
        return [h for h in written if re.search(r" \(landmark \d+ of \d+\)$", h)]
    if choice[0] == "range":
        return written[choice[1] - 1:choice[2]]
    return written


def check_print(driver, page, url, out_dir, name):
    """Prints the page to PDF for each choice of PRINTS[page]: through the form's Print button
    (window.print stood in for, the printed view then printed by Chromium to PDF), and once
    through the browser's own printing, the view prepared as printing starts. Checks the
    sheets (check_sheets) and that no screen control prints. Costs one PDF per choice."""
    open_page(driver, url)
    total = steps_total(driver)
    options = PrintOptions()
    options.page_width, options.page_height = 21.0, 29.7
    for number, choice in enumerate(PRINTS.get(page, [])):
        wanted = expected_prints(driver, choice, total)
        driver.execute_script("window.printCalls = 0;"
                              "window.print = function () { window.printCalls += 1; };")
        choose_print(driver, choice)
        driver.find_element(By.ID, "print").click()
        require(driver.execute_script("return window.printCalls") == 1,
                f"{choice}: the Print button did not call window.print()")
        printed = driver.execute_script(PRINTED_STEPS)
        require([step[0] for step in printed] == wanted,
                f"{choice}: the printed view holds {[s[0] for s in printed][:5]}..., "
                f"not {wanted[:5]}...")
        path = os.path.join(out_dir, f"{name}-print-{number + 1}.pdf")
        with open(path, "wb") as pdf:
            pdf.write(base64.b64decode(driver.print_page(options)))
        pages = pdf_pages(path)
        check_sheets(pages, printed, f"{path} ({choice[0]})")
        image = os.path.join(out_dir, f"{name}-print-{number + 1}")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "60", "-png", "-singlefile",
                        path, image], check=True)
        with open(image + ".png", "rb") as png:
            require(colours_of(png.read()) > 1, f"{image}.png, the first sheet, is blank")
        passed(page, f"prints {choice}: {len(printed)} steps on {len(pages)} sheets, each "
                     f"with its heading, figure, citation and cited lines, no control")
    # Printing from the browser's menu, the view empty: it is prepared as printing starts.
    if PRINTS.get(page):
        driver.execute_script("document.getElementById('print-view').textContent = '';")
        choose_print(driver, ("landmarks",))
        wanted = expected_prints(driver, ("landmarks",), total)
        path = os.path.join(out_dir, f"{name}-print-menu.pdf")
        with open(path, "wb") as pdf:
            pdf.write(base64.b64decode(driver.print_page(options)))
        found = [line for lines in pdf_pages(path) for line in lines if line in wanted]
        require(found == wanted, f"printing from the menu printed {found[:5]}..., "
                                 f"not {wanted[:5]}...")
        passed(page, f"printing from the browser's menu prepares the view: {len(wanted)} "
                     f"landmarks printed")
    console_is_clean(driver, page)


def print_to_pdf(driver, path):
    """Prints the page as Chromium's own printing does (Page.printToPDF, A4 with margins of
    about a centimetre, the page's beforeprint and afterprint run), into path. Returns the
    seconds it took and the number of sheets poppler's pdfinfo counts. Costs one print."""
    start = time.monotonic()
    result = driver.execute_cdp_cmd("Page.printToPDF", {
        "paperWidth": 8.27, "paperHeight": 11.69, "marginTop": 0.4, "marginBottom": 0.4,
        "marginLeft": 0.4, "marginRight": 0.4})
    took = time.monotonic() - start
    with open(path, "wb") as pdf:
        pdf.write(base64.b64decode(result["data"]))
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return took, int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def print_form(driver):
    """The print form as it stands: its choice, its range and the line beside it. Costs one
    round trip."""
    return driver.execute_script(
        "return [document.querySelector('input[name=\"print-what\"]:checked').value,"
        " Number(document.getElementById('print-from').value),"
        " Number(document.getElementById('print-to').value),"
        " (document.getElementById('print-note') || {textContent: ''}).textContent];")


def sheets_said(note, what):
    """The sheets the line beside the print form says its choice takes ("on about N sheets")."""
    match = re.search(r"on about ([\d,]+) sheets?\.$", note)
    require(match is not None, f"{what}: the print form says \"{note}\", not how many sheets")
    return int(match.group(1).replace(",", ""))


def check_print_default(driver, page, url, out_dir, name, large):
    """Opens the page and prints the print form's own choice as the browser's menu does (the
    printed view empty, prepared as printing starts): on a large page not every step, the line
    beside the form saying so; on a small one every step. The print holds exactly the steps the
    form's button prepares (check_sheets), on at most PRINT_FEW_SHEETS sheets counted by
    poppler, about as many as the form says (never fewer), within PRINT_SECONDS. Leaves the
    PDF and its first and last sheets as PNGs in out_dir. Costs one print."""
    open_page(driver, url)
    what, first, last, note = print_form(driver)
    total = steps_total(driver)
    if large:
        require(what != "all", f"the print form chooses all {total} steps: \"{note}\"")
        require(re.match(rf"All {total:,} steps would take about [\d,]+ sheets: the form is set "
                         r"to the (first steps|landmarks)\.", note),
                f"the line beside the print form says \"{note}\"")
    else:
        require(what == "all", f"the print form of {total} steps chooses {what}: \"{note}\"")
    said = sheets_said(note, page)
    driver.execute_script("window.printCalls = 0;"
                          "window.print = function () { window.printCalls += 1; };")
    driver.find_element(By.ID, "print").click()
    printed = driver.execute_script(PRINTED_STEPS)
    expected = last - first + 1 if what == "range" else None
    require(expected is None or len(printed) == expected,
            f"the form's range {first} to {last} prepares {len(printed)} steps")
    driver.execute_script("document.getElementById('print-view').textContent = '';")
    path = os.path.join(out_dir, f"{name}-print-default.pdf")
    took, sheets = print_to_pdf(driver, path)
    check_sheets(pdf_pages(path), printed, f"{path} (the form's own choice, {what})")
    require(sheets <= PRINT_FEW_SHEETS, f"the form's own choice printed {sheets} sheets")
    require(sheets <= said <= sheets * 1.3 + 2,
            f"the form says about {said} sheets, the print took {sheets}")
    require(took <= PRINT_SECONDS, f"printing the form's own choice took {took:.1f} s")
    for sheet, suffix in ((1, "first"), (sheets, "last")):
        subprocess.run(["pdftoppm", "-f", str(sheet), "-l", str(sheet), "-r", "60", "-png",
                        "-singlefile", path, os.path.join(out_dir, f"{name}-print-{suffix}")],
                       check=True)
    passed(page, f"the print form chooses {what} {first}-{last} ({len(printed)} steps of "
                 f"{total}); printed from the menu in {took:.1f} s on {sheets} sheets "
                 f"({took / sheets * 1000:.0f} ms a sheet; the form said about {said})")
    console_is_clean(driver, page)


def check_print_refused(driver, page, url, out_dir, name):
    """On the largest page: a choice past PRINT_MOST_SHEETS (the landmarks) or past
    PRINT_MOST_ITEMS (a hundred steps of the full heap) is refused, the line beside the form
    saying why and which steps fit; the Print button then prints nothing and the browser's menu
    prints the refusal alone. The steps the line names print on at most PRINT_MOST_SHEETS
    sheets, no more than the form says, within PRINT_SECONDS. Costs four prints."""
    open_page(driver, url)
    total = steps_total(driver)
    refusals = [(("landmarks",), rf", more than the {PRINT_MOST_SHEETS} a print may take"),
                (("range", 10000, 10100),
                 rf" with [\d,]+ drawn items, more than the {PRINT_MOST_ITEMS:,} a print may draw")]
    fitting = []
    for choice, why in refusals:
        choose_print(driver, choice)
        note = print_form(driver)[3]
        start = choice[1] if choice[0] == "range" else 1
        match = re.match(r"Not printed: .* would take about [\d,]+ sheets" + why +
                         rf"\. Choose fewer steps: steps {start} to (\d+) fit", note)
        require(match is not None, f"{choice}: the line beside the print form says \"{note}\"")
        fitting.append((start, int(match.group(1))))
        driver.execute_script("window.printCalls = 0;"
                              "window.print = function () { window.printCalls += 1; };")
        driver.find_element(By.ID, "print").click()
        require(driver.execute_script("return window.printCalls") == 0,
                f"{choice}: the Print button printed a refused choice")
        require(not driver.execute_script(PRINTED_STEPS),
                f"{choice}: the refused choice left steps in the printed view")
        path = os.path.join(out_dir, f"{name}-print-refused-{len(fitting)}.pdf")
        took, sheets = print_to_pdf(driver, path)
        lines = [line for lines in pdf_pages(path) for line in lines]
        require(sheets == 1 and any(line.startswith("Not printed:") for line in lines),
                f"{choice}: printing from the menu gave {sheets} sheets: {lines[:3]}...")
        passed(page, f"{choice} refused: \"{note}\"; the menu prints the refusal alone")
    for start, end in fitting:
        choose_print(driver, ("range", start, end))
        note = print_form(driver)[3]
        said = sheets_said(note, page)
        require(note.startswith(f"Prints steps {start} to {end} on") and
                said <= PRINT_MOST_SHEETS, f"steps {start} to {end}: the form says \"{note}\"")
        driver.execute_script("document.getElementById('print-view').textContent = '';")
        path = os.path.join(out_dir, f"{name}-print-{start}-{end}.pdf")
        took, sheets = print_to_pdf(driver, path)
        require(sheets <= said and took <= PRINT_SECONDS,
                f"steps {start} to {end}: {sheets} sheets in {took:.1f} s (the form said about "
                f"{said})")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "60", "-png", "-singlefile",
                        path, os.path.join(out_dir, f"{name}-print-{start}-{end}")], check=True)
        passed(page, f"steps {start} to {end}, which the refusal names, print in {took:.1f} s on "
                     f"{sheets} sheets ({took / sheets * 1000:.0f} ms a sheet)")
    console_is_clean(driver, page)


def check_largest(driver, page, url, out_dir, name):
    """Loads the largest page and times End and Home on it. Costs a few seconds."""
    start = time.monotonic()
    open_page(driver, url)
    took = time.monotonic() - start
    total = steps_total(driver)
    require(took < LARGE_PAGE_SECONDS * 2, f"loading took {took:.1f} s")
    passed(page, f"loads in {took:.1f} s, {total} steps")
    check_written_part_left_out(driver, page)
    check_step_matches(driver, page, 1)
    screenshot(driver, page, out_dir, name)
    for key, n in ((Keys.END, total), (Keys.HOME, 1)):
        start = time.monotonic()
        press(driver, key)
        wait_for_step(driver, n, total, LARGE_PAGE_SECONDS)
        took = time.monotonic() - start
        passed(page, f"{'End' if n == total else 'Home'} shows step {n} in {took:.2f} s")
    press(driver, Keys.HOME)
    wait_for_step(driver, 1, total, LARGE_PAGE_SECONDS)
    check_step_matches(driver, page, 1)
    press(driver, Keys.END)
    wait_for_step(driver, total, total, LARGE_PAGE_SECONDS)
    driver.execute_script("document.getElementById('viewer').scrollIntoView();")
    screenshot(driver, page, out_dir, name + "-last")
    console_is_clean(driver, page)
    # A step whose record follows the script: shown once the page is read.
    middle = total // 2
    open_page(driver, url + f"#step-{middle}")
    check_at(driver, middle, total)
    title = driver.execute_script("return document.querySelector('#figure > svg > title')"
                                  ".textContent")
    require(title.startswith(f"Step {middle} of {total}: "),
            f"#step-{middle} opens a figure titled \"{title}\"")
    passed(page, f"the address #step-{middle}, past the first steps' records, opens that step")
    console_is_clean(driver, page)


def main(arguments):
    """Writes the pages and runs every check on them. Costs about a minute."""
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary, out_dir = arguments
    os.makedirs(out_dir, exist_ok=True)
    scripted = unscripted = None
    name = "browser"
    try:
        scripted = make_driver(scripting=True)
        unscripted = make_driver(scripting=False)
        for name, page_arguments in PAGES:
            url = "file://" + write_page(binary, out_dir, name, page_arguments)
            check_scripted(scripted, name, url, out_dir, name)
            check_layout(scripted, name, url, out_dir, name)
            check_unscripted(unscripted, name, url, out_dir, name)
            check_print(scripted, name, url, out_dir, name)
        for name, page_arguments in LANDMARKS:
            url = "file://" + write_page(binary, out_dir, name, page_arguments)
            check_landmarks(scripted, name, url, out_dir, name)
        name, page_arguments = PAGES[1]
        url = "file://" + os.path.join(os.path.abspath(out_dir), name + ".html")
        check_print_default(scripted, name, url, out_dir, name, large=False)
        name, page_arguments = PRINT_LARGEST
        url = "file://" + write_page(binary, out_dir, name, page_arguments)
        check_print_default(scripted, name, url, out_dir, name, large=True)
        check_print_refused(scripted, name, url, out_dir, name)
        for name, page_arguments in LARGEST:
            url = "file://" + write_page(binary, out_dir, name, page_arguments)
            check_largest(scripted, name, url, out_dir, name)
            check_layout(scripted, name, url, out_dir, name)
            check_moves_keep_marks_seen(scripted, name, url, out_dir, name)
    except Failure as failure:
        print(f"page_browser: FAILED: {name}: {failure}", file=sys.stderr)
        return 1
    except WebDriverException as error:
        print(f"page_browser: FAILED: {name}: the browser failed: {error.msg}", file=sys.stderr)
        return 1
    finally:
        for driver in (scripted, unscripted):
            if driver is not None:
                driver.quit()
    print("page_browser: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
