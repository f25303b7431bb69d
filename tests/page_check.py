#!/usr/bin/env python3
"""Checks the page `walkthrough --html` writes for one walk.

    page_check.py WALKTHROUGH CASE

CASE names a walk: a program's name for its default walk, or one of CASES below. The page is
written by WALKTHROUGH and must:
  - parse as HTML: one html, one head and one body, every element that is not void closed, in
    the order opened (self-closing tags only inside SVG);
  - hold SVG figures that each parse as XML and carry a non-empty <title> and <desc>, their text
    alternative (the legend's sample boxes, hidden from assistive technology, need none);
  - be valid UTF-8 with no control character but the line break, whatever the command line
    held, and repeat the command line in its title with each byte outside printable ASCII
    written \\xNN;
  - fetch nothing: no src attribute, no <link>, no @import, no url() or href to anything but a
    place in the page, no http:// or https:// in any attribute but a namespace declaration;
  - hold no "</" (nor "<!--") inside a script element before its end tag;
  - keep what it writes for a page without scripting, the steps written out in full and the
    listings, inside one <noscript>, after the scripts;
  - hold step data (JSON, the first steps' records before the script and the rest after it)
    with one entry per step, operations that follow one another from the first step to the
    last, each step naming the operation that holds it, each step's words, citation and text alternative (decoded from
    their changes) the same as the figure written out in full for that step, the listings the
    script shows the same as those written out, and, for walks small enough, the same steps as
    `walkthrough --every-step` prints for the same walk;
  - show the source of every operation its steps cite: for each citation "HEADER OPERATION step
    N", a listing captioned with HEADER and OPERATION whose text defines OPERATION and whose
    marked lines start at the comment "// N.";
  - take at most 10,000,000 bytes.
Some walks add checks of their own figures: orchard's tree is drawn top-down with every key it
inserted, heapdrill's array shows slot 0 with its sentinel. Every case prints the page's size
and how long it took to write.

Exit status 0 when every check passes; otherwise each failure is printed and the status is 1.
"""

import html.parser
import json
import random
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

PAGE_LIMIT = 10_000_000
SENTINEL = "-2147483647"
VOID_ELEMENTS = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                 "param", "source", "track", "wbr"}
NAMESPACES = {"http://www.w3.org/2000/svg", "http://www.w3.org/1999/xlink",
              "http://www.w3.org/1999/xhtml"}


def random_values():
    """Returns 999 pseudo-random values over the whole 32-bit range, the same at every run."""
    generator = random.Random(20240607)
    return [str(generator.randint(-2**31, 2**31 - 1)) for _ in range(999)]


# The cases with arguments of their own: each one's walk (the program and its arguments; a bytes
# argument is passed as it is), and whether it is small enough to compare with --every-step.
# Any other CASE is a program's name, whose page is that of its default walk, compared with
# --every-step: the tests run one such case for every program the build makes.
CASES = {
    "orchard_seed_7": (["orchard", "--seed", "7"], True),
    "heapdrill_999_random": (["heapdrill"] + random_values(), False),
    "heapdrill_999_down": (["heapdrill"] + [str(v) for v in range(999, 0, -1)], False),
    # The largest walks the documentation names: each must still make a page.
    "heapdrill_999_down_removed": (["heapdrill"] + [str(v) for v in range(999, 0, -1)] +
                                   ["-"] * 999, False),
    "orchard_keys_1_99": (["orchard", "--keys"] + [str(k) for k in range(1, 100)], False),
    "ringsort_50": (["ringsort"] + [str(v) for v in range(50, 0, -1)], False),
    # Command lines holding invalid UTF-8 and control bytes.
    "mirrorword_invalid_utf8": (["mirrorword", b"orc\x96\x8d"], True),
    "mirrorword_control_byte": (["mirrorword", b"a\x1bb"], True),
}

# The title each of these cases' pages must have: its bytes made printable.
TITLES = {
    "mirrorword_invalid_utf8": "walkthrough --html mirrorword orc\\x96\\x8d",
    "mirrorword_control_byte": "walkthrough --html mirrorword a\\x1bb",
}


def walk_of(case):
    """Returns the walk's arguments of `case` and whether it is small, or None for a case that
    is neither one of CASES nor a program's name."""
    if case in CASES:
        return CASES[case]
    return ([case], True) if re.fullmatch(r"[a-z]+", case) else None


class Failures:
    """Gathers what failed, so that one run reports every broken check, not just the first."""

    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        """Records `message` when `condition` is false; returns the condition."""
        if not condition:
            self.messages.append(message)
        return condition


class Structure(html.parser.HTMLParser):
    """Follows the page's elements as a stack: what is opened, closed, and what attributes say.

    Cost: linear in the page's length."""

    def __init__(self, failures):
        super().__init__(convert_charrefs=True)
        self.failures = failures
        self.open = []
        self.counts = {}
        self.attributes = []  # (tag, name, value) of every attribute
        self.ids = set()
        self.styles = []      # the text of each <style> element

    def handle_starttag(self, tag, attrs):
        self.counts[tag] = self.counts.get(tag, 0) + 1
        for name, value in attrs:
            self.attributes.append((tag, name, value or ""))
            if name == "id":
                self.failures.check(value not in self.ids, f"the id {value!r} is used twice")
                self.ids.add(value)
        if tag not in VOID_ELEMENTS:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        # "<rect .../>" closes itself in SVG; in HTML the slash means nothing, so an element
        # written so outside SVG would stay open.
        self.failures.check(tag in VOID_ELEMENTS or "svg" in self.open,
                            f"<{tag}/> outside SVG does not close the element")
        self.handle_starttag(tag, attrs)
        if tag not in VOID_ELEMENTS:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID_ELEMENTS:
            self.failures.check(False, f"</{tag}> closes a void element")
            return
        if not self.failures.check(self.open and self.open[-1] == tag,
                                   f"</{tag}> closes {self.open[-1:] or 'nothing'}, "
                                   f"open: {self.open[-4:]}"):
            if tag in self.open:
                while self.open.pop() != tag:
                    pass
            return
        self.open.pop()

    def handle_data(self, data):
        if self.open and self.open[-1] == "style":
            self.styles.append(data)


def run(walkthrough, args):
    """Runs walkthrough with `args`; returns its standard output and the seconds it took."""
    start = time.monotonic()
    done = subprocess.run([walkthrough] + args, capture_output=True, check=False)
    seconds = time.monotonic() - start
    if done.returncode != 0 or done.stderr:
        shown = " ".join(repr(a) if isinstance(a, bytes) else a for a in args[:6])
        sys.exit(f"walkthrough {shown}...: status {done.returncode}, "
                 f"standard error: {done.stderr.decode(errors='replace')[:2000]}")
    return done.stdout, seconds


def check_bytes(output, failures):
    """Checks the page is UTF-8 with no control character but the line break; returns its text
    (undecodable bytes replaced, for the other checks). Cost: linear in the page's length."""
    try:
        page = output.decode("utf-8")
    except UnicodeDecodeError as error:
        failures.check(False, f"the page is not valid UTF-8: {error}")
        page = output.decode("utf-8", errors="replace")
    controls = sorted({f"U+{ord(c):04X}" for c in re.findall(r"[\x00-\x09\x0b-\x1f\x7f-\x9f]",
                                                              page)})
    failures.check(not controls, f"the page holds control characters: {controls}")
    return page


def check_scripts(page, failures):
    """Checks no script element holds "</" or "<!--" before its end tag, and that the part for a
    page without scripting (the steps and the listings) is one <noscript> after the scripts.
    Cost: linear in the page's length."""
    scripts = list(re.finditer(r"<script\b[^>]*>(.*?)</script>", page, re.S))
    failures.check(len(scripts) == page.count("<script"), "a script element is left open")
    for found in scripts:
        for sequence in ("</", "<!--"):
            failures.check(sequence not in found.group(1),
                           f"{found.group(0)[:60]!r}...: {sequence!r} inside the script")
    noscript = re.search(r"<noscript>(.*)</noscript>", page, re.S)
    if failures.check(noscript and page.count("<noscript>") == 1,
                      "the page has not one <noscript>"):
        inside = noscript.group(1)
        failures.check(inside.startswith('<section id="steps">') and
                       '<section id="listings">' in inside,
                       "the <noscript> does not hold the steps and the listings")
        failures.check(not scripts or noscript.start() > scripts[-1].end(),
                       "the <noscript> stands before a script")
        failures.check(page.count("<article") == inside.count("<article") and
                       page.count('<figure class="listing"') ==
                       inside.count('<figure class="listing"'),
                       "a step or a listing written out stands outside the <noscript>")


def check_structure(page, failures):
    """Checks the page parses as HTML and fetches nothing; returns the parser's findings.

    Cost: linear in the page's length."""
    structure = Structure(failures)
    structure.feed(page)
    structure.close()
    failures.check(page.startswith("<!DOCTYPE html>"), "the page does not start <!DOCTYPE html>")
    failures.check(not structure.open, f"elements left open: {structure.open}")
    for tag in ("html", "head", "body"):
        failures.check(structure.counts.get(tag) == 1,
                       f"{structure.counts.get(tag, 0)} <{tag}> elements, not one")
    for tag in ("link", "img", "iframe", "object", "embed", "audio", "video", "base"):
        failures.check(tag not in structure.counts, f"the page has a <{tag}> element")
    for tag, name, value in structure.attributes:
        where = f"<{tag} {name}={value[:80]!r}>"
        failures.check(name != "src", f"{where}: the page fetches it")
        if name == "href" or name == "xlink:href":
            failures.check(value.startswith("#"), f"{where}: a link out of the page")
            failures.check(value == "#" or value[1:] in structure.ids,
                           f"{where}: no element has that id")
        elif name == "xmlns" or name.startswith("xmlns:"):
            failures.check(value in NAMESPACES, f"{where}: not a namespace of the page's own")
        else:
            failures.check(not re.search(r"https?://", value), f"{where}: an address outside")
        if name == "style":
            failures.check("url(" not in value, f"{where}: url() in a style attribute")
    for style in structure.styles:
        failures.check("@import" not in style, "a style imports another")
        for target in re.findall(r"url\(\s*['\"]?([^'\")]*)", style):
            failures.check(target.startswith("#"), f"a style's url({target}) leaves the page")
    return structure


def svg_texts(svg):
    """Returns each <text> of the parsed SVG `svg` as (text, x, y), translations applied.

    Cost: linear in the number of elements."""
    found = []

    def walk(element, dx, dy):
        move = re.match(r"\s*translate\(\s*(-?[\d.]+)(?:[\s,]+(-?[\d.]+))?\s*\)",
                        element.get("transform", ""))
        if move:
            dx += float(move.group(1))
            dy += float(move.group(2) or 0)
        if element.tag.rsplit("}", 1)[-1] == "text":
            words = "".join(element.itertext()).strip()
            found.append((words, float(element.get("x", 0)) + dx, float(element.get("y", 0)) + dy))
        for child in element:
            walk(child, dx, dy)

    walk(svg, 0.0, 0.0)
    return found


def check_figures(page, failures):
    """Checks every SVG of the page parses as XML with its text alternative; returns the parsed
    figures of the steps written out in full, by step number.

    Cost: linear in the page's length."""
    # The script's text writes markup of its own: only what stands outside the scripts counts.
    page = re.sub(r"(<script\b[^>]*>).*?(</script>)", r"\1\2", page, flags=re.S)
    svgs = re.findall(r"<svg\b.*?</svg>", page, re.S)
    failures.check(len(svgs) == page.count("<svg") == page.count("</svg>"),
                   "an <svg> is nested or left open")
    by_step = {}
    for number, markup in enumerate(svgs):
        try:
            svg = ElementTree.fromstring(markup)
        except ElementTree.ParseError as error:
            failures.check(False, f"SVG {number} is not well-formed XML ({error}): {markup[:200]}")
            continue
        if svg.get("aria-hidden") == "true":
            continue  # a legend's sample box: decoration, described by the words beside it
        children = {child.tag.rsplit("}", 1)[-1]: "".join(child.itertext()).strip()
                    for child in svg}
        failures.check(children.get("title"), f"SVG {number} has no <title>: {markup[:200]}")
        failures.check(children.get("desc"), f"SVG {number} has no <desc>: {markup[:200]}")
        step = re.match(r"Step (\d+) of \d+", children.get("title", ""))
        if step:
            by_step[int(step.group(1))] = (svg, children.get("title"), children.get("desc"))
    return by_step


def decoded_text(before, text):
    """Returns a step's text from the step data: `text` itself, or [front, back, word...], the
    first `front` and the last `back` words (parts between spaces) of `before` with the words
    given between them. Cost: linear in the texts' lengths."""
    if isinstance(text, str):
        return text
    words = before.split(" ")
    return " ".join(words[:text[0]] + text[2:] + words[len(words) - text[1]:])


def walk_data(page, failures):
    """Returns the page's step data, parsed, its two parts joined and each step's words and
    text alternative decoded (the text alternative with its "Step K of M." before it), or None
    when it does not parse. Cost: linear in the data's length."""
    found = re.search(r'<script type="application/json" id="walk-data">(.*?)</script>', page, re.S)
    rest = re.search(r'<script type="application/json" id="walk-rest">(.*?)</script>', page, re.S)
    if not failures.check(found and rest, "no step data (script#walk-data and script#walk-rest)"):
        return None
    try:
        data = json.loads(found.group(1))
        data["steps"] += json.loads(rest.group(1))
    except json.JSONDecodeError as error:
        failures.check(False, f"the step data is not JSON: {error}")
        return None
    steps, total = data["steps"], len(data["steps"])
    failures.check(data["total"] == total, f"the data says {data['total']} steps, holds {total}")
    words = description = ""
    for k, step in enumerate(steps, start=1):
        words = decoded_text(words, step[1])
        description = decoded_text(description, step[3])
        step[1], step[3] = words, f"Step {k} of {total}." + description
    return data


def check_operations(data, failures):
    """Checks the operations of the step data: one after another from step 1 to the last, each
    with a title, and each step's operation (its last field) the one whose steps hold it.

    Cost: linear in the number of steps."""
    operations, steps = data.get("operations"), data["steps"]
    if not failures.check(isinstance(operations, list) and operations,
                          f"the step data holds no operations: {operations!r}"):
        return
    following = 1
    for k, (title, first, last) in enumerate(operations):
        failures.check(title and first == following and first <= last,
                       f"operation {k + 1} ({title!r}) runs from step {first} to {last}, not from "
                       f"step {following}")
        for n in range(first, min(last, len(steps)) + 1):
            failures.check(steps[n - 1][-1] == k,
                           f"step {n} names operation {steps[n - 1][-1]}, not {k} ({title!r})")
        following = last + 1
    failures.check(following == len(steps) + 1,
                   f"the operations end at step {following - 1} of {len(steps)}")


def check_steps(page, data, figures, failures):
    """Checks the step data against the page: one entry per step, each drawn in full (while the
    page's size allows) with the same words, citation and text alternative.

    Cost: linear in the number of steps."""
    steps = data["steps"]
    total = len(steps)
    said = re.search(r"</code>: (\d+) steps?\.</p>", page)
    failures.check(said and int(said.group(1)) == total,
                   f"the page says {said and said.group(1)} steps, the data has {total}")
    articles = [int(n) for n in re.findall(r'<article class="step" id="step-(\d+)">', page)]
    failures.check(articles == list(range(1, len(articles) + 1)) and articles,
                   f"the steps written out are not 1 to K: {articles[:5]}...")
    shown = len(articles)
    note = re.search(r"Steps (\d+) to (\d+) are drawn only with scripting on", page)
    if shown < total:
        failures.check(note and note.groups() == (str(shown + 1), str(total)),
                       f"{shown} of {total} steps written out, and no note of steps {shown + 1} "
                       f"to {total}")
    else:
        failures.check(not note, "a note of steps drawn only with scripting on, yet all are drawn")
    citations = data["citations"]
    check_operations(data, failures)
    for k, step in enumerate(steps, start=1):
        failures.check(len(step) == 9, f"step {k}'s data has {len(step)} fields, not 9")
        failures.check(0 <= step[2] < len(citations), f"step {k} cites no citation ({step[2]})")
        failures.check(step[3].startswith(f"Step {k} of {total}."),
                       f"step {k}'s text alternative does not start \"Step {k} of {total}.\"")
        if k in figures:
            _, title, desc = figures[k]
            failures.check(title == f"Step {k} of {total}: {step[1]}".strip(),
                           f"step {k}'s figure title {title!r} differs from its words {step[1]!r}")
            failures.check(desc == step[3], f"step {k}'s figure and data describe it otherwise")
        elif k <= shown:
            failures.check(False, f"step {k} is written out without its figure")


def every_step_walk(walkthrough, args):
    """Returns the steps `walkthrough --every-step` prints for `args`: (landmark, words,
    citation) each, the words unwrapped.

    Cost: linear in the output's length."""
    output, _ = run(walkthrough, ["--every-step"] + args)
    text = output.decode()
    steps = []
    for found in re.finditer(
            r"^Step (\d+) of (\d+)( \(landmark \d+ of \d+\))?\. (.*?)\n  code: ([^\n]*)$",
            text, re.M | re.S):
        words = re.sub(r"\n  ", " ", found.group(4))
        steps.append((bool(found.group(3)), words, found.group(5)))
    return steps


def check_against_every_step(walkthrough, args, data, failures):
    """Checks the page's steps are the walk --every-step prints: the same count, and each step's
    landmark, words and citation. Cost: linear in the output's length."""
    printed = every_step_walk(walkthrough, args)
    steps = data["steps"]
    if not failures.check(len(printed) == len(steps),
                          f"--every-step prints {len(printed)} steps, the page has {len(steps)}"):
        return
    for k, (landmark, words, citation) in enumerate(printed, start=1):
        step = steps[k - 1]
        failures.check(bool(step[0]) == landmark, f"step {k}: landmark {step[0]}, not {landmark}")
        failures.check(" ".join(step[1].split()) == " ".join(words.split()),
                       f"step {k}: the page says {step[1]!r}, --every-step {words!r}")
        failures.check(data["citations"][step[2]][0] == citation,
                       f"step {k} cites {data['citations'][step[2]][0]!r}, not {citation!r}")


def listings_of(page):
    """Returns the page's listings by number: (caption, lines, first line number)."""
    listings = {}
    for found in re.finditer(r'<figure class="listing" id="code-(\d+)"><figcaption>(.*?)'
                             r'</figcaption><pre class="code" data-first="(\d+)">(.*?)</pre>',
                             page, re.S):
        caption = html.unescape(re.sub(r"<[^>]*>", "", found.group(2)))
        lines = html.unescape(found.group(4)).split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        listings[int(found.group(1))] = (caption, lines, int(found.group(3)))
    return listings


def check_listings(page, data, failures):
    """Checks every citation of the step data points at a listing of its operation on the page,
    and that a numbered step's marked lines start at its comment "// N.".

    Cost: linear in the page's length."""
    listings = listings_of(page)
    listed = len(re.findall(r'<figure class="listing"', page))
    failures.check(listed == len(listings), f"{listed - len(listings)} listings do not parse")
    # The script's own copy of each listing, for its code panel: the one written out.
    failures.check(len(data["listings"]) == len(listings),
                   f"the data holds {len(data['listings'])} listings, the page {len(listings)}")
    for number, (first, lines) in enumerate(data["listings"]):
        if number in listings:
            failures.check((lines, first) == listings[number][1:],
                           f"listing {number}: the script's copy differs from the one written")
    for text, listing, first, last in data["citations"]:
        named = re.fullmatch(r"(\S+) (\S+)(?: step (\d+))?", text)
        if not failures.check(named, f"the citation {text!r} is not \"HEADER OPERATION step N\""):
            continue
        header, operation, number = named.groups()
        if not failures.check(listing in listings, f"{text}: no listing of its source shown"):
            continue
        caption, lines, _ = listings[listing]
        failures.check(header in caption and operation in caption,
                       f"{text}: the listing's caption {caption!r} names another")
        defines = re.compile(r"^(?:template |\[\[nodiscard\]\] )?\S.*(?<![\w:.>])" +
                             re.escape(operation) + r"\(")
        failures.check(any(defines.search(line) and not line.rstrip().endswith(";")
                           for line in lines),
                       f"{text}: listing {listing} does not define {operation}")
        if number is None:
            continue
        comment = f"// {number}."
        failures.check(any(line.strip().startswith(comment) for line in lines),
                       f"{text}: listing {listing} has no comment {comment!r}")
        if failures.check(0 <= first <= last < len(lines),
                          f"{text}: marked lines {first} to {last} outside its {len(lines)}"):
            failures.check(lines[first].strip().startswith(comment),
                           f"{text}: the marked lines start at {lines[first]!r}, not {comment}")


def data_texts(data, n):
    """Returns the texts of step n's figure as the script draws it from the step data, each as
    (text, x, y) as svg_texts gives them: the items of the first step, then each step's changes
    applied, up to step n. Cost: linear in the size of the changes up to step n."""
    items = {}
    for step in data["steps"][:n]:
        for item in step[6]:
            if len(item) == 3:
                items[item[0]] = items[item[0]][:6] + [item[1], item[2]]
            else:
                items[item[0]] = item
        for number in step[7]:
            del items[number]
    texts = []
    for _, glyph, x1, y1, x2, y2, _, label in items.values():
        if label and glyph in (0, 1):  # a box or a node: its label centred in it
            texts.append((label, float((x1 + x2) // 2), float((y1 + y2) // 2 + 4)))
        elif label and glyph in (2, 3):  # a label or a note: its text at its point
            texts.append((label, float(x1), float(y1)))
    return texts


def check_orchard_tree(data, figures, failures):
    """Checks that the figure of the last insertion (written out, or else drawn from the step
    data) shows every key inserted as a text, each below the node it was linked under (the tree
    drawn top-down).

    Cost: linear in the number of steps and the size of that figure."""
    pattern = re.compile(r"Insertion (\d+) of (\d+): (-?\d+) (?:becomes the root|is linked in "
                         r"as the (?:left|right) child of (the root|-?\d+))")
    inserted = []  # (key, parent key or None), in the order inserted
    full_at = None
    root = None
    for k, step in enumerate(data["steps"], start=1):
        found = pattern.match(step[1])
        if found:
            parent = found.group(4)
            parent = root if parent == "the root" else parent
            if parent is None:
                root = found.group(3)
            inserted.append((found.group(3), parent))
            if found.group(1) == found.group(2):
                full_at = k
    if not failures.check(full_at and root, "orchard's words name no insertion of every key"):
        return
    if full_at in figures:
        texts = svg_texts(figures[full_at][0])
    else:
        # A page too large to write that step out in full: its figure as the script draws it.
        texts = data_texts(data, full_at)
        failures.check(texts, f"step {full_at} (the tree full) is not drawn")
    heights = {}
    for words, _, y in texts:
        heights.setdefault(words, y)
    for key, _ in inserted:
        failures.check(key in heights, f"step {full_at}: the inserted key {key} is not a <text>")
    keys = [key for key, _ in inserted]
    for key, parent in inserted:
        # A repeated key names two nodes: which of them is meant cannot be told from its text.
        if parent is None or keys.count(key) > 1 or keys.count(parent) > 1:
            continue
        if key in heights and parent in heights:
            failures.check(heights[key] > heights[parent],
                           f"step {full_at}: {key} is drawn at y {heights[key]}, not below its "
                           f"parent {parent} at y {heights[parent]}: not top-down")


def check_heap_sentinel(figures, failures):
    """Checks every figure written out shows slot 0: the sentinel and, beside it, its number.

    Cost: linear in the size of the figures."""
    failures.check(figures, "heapdrill's page draws no step")
    for k, (svg, _, _) in sorted(figures.items()):
        texts = svg_texts(svg)
        sentinels = [(x, y) for words, x, y in texts if words == SENTINEL]
        zeros = [(x, y) for words, x, y in texts if re.fullmatch(r"(slot )?\[?0\]?", words)]
        if not failures.check(sentinels, f"step {k}: no <text> {SENTINEL}, the sentinel"):
            continue
        failures.check(any(abs(sx - zx) <= 60 and abs(sy - zy) <= 60
                           for sx, sy in sentinels for zx, zy in zeros),
                       f"step {k}: the sentinel is drawn without its slot number 0 beside it")


def main():
    walk = walk_of(sys.argv[2]) if len(sys.argv) == 3 else None
    if walk is None:
        sys.exit(f"usage: page_check.py WALKTHROUGH CASE (CASE a program's name or one of "
                 f"{', '.join(CASES)})")
    walkthrough, case = sys.argv[1], sys.argv[2]
    args, small = walk
    output, seconds = run(walkthrough, ["--html"] + args)
    print(f"{case}: {len(output)} bytes, written in {seconds:.2f} s")
    failures = Failures()
    failures.check(len(output) <= PAGE_LIMIT, f"the page takes {len(output)} bytes, "
                                              f"{PAGE_LIMIT} at most")
    page = check_bytes(output, failures)
    check_structure(page, failures)
    check_scripts(page, failures)
    if case in TITLES:
        title = re.search(r"<title>(.*?)</title>", page)
        failures.check(title and html.unescape(title.group(1)) == TITLES[case],
                       f"the title is {title and title.group(1)!r}, not {TITLES[case]!r}")
    figures = check_figures(page, failures)
    data = walk_data(page, failures)
    if data is not None:
        check_steps(page, data, figures, failures)
        check_listings(page, data, failures)
        if small:
            # A walk without keys draws them from the clock: replay the seed the page names.
            replay = re.search(r"\(replay: walkthrough (.*?)\)", page)
            check_against_every_step(walkthrough, replay.group(1).split() if replay else args,
                                     data, failures)
        if args[0] == "orchard":
            check_orchard_tree(data, figures, failures)
        if args[0] == "heapdrill":
            check_heap_sentinel(figures, failures)
    for message in failures.messages[:40]:
        print("FAIL:", message)
    if len(failures.messages) > 40:
        print(f"... and {len(failures.messages) - 40} more failures")
    print(f"{case}: {len(failures.messages)} failures, checked in "
          f"{time.monotonic() - start_time:.2f} s")
    return 1 if failures.messages else 0


start_time = time.monotonic()
if __name__ == "__main__":
    sys.exit(main())
