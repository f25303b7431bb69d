#!/usr/bin/python3
"""Checks the movement of walkthrough's figures from step to step in a real browser: headless
Chromium driven by Selenium, as tests/page_browser.py starts it.

usage: python3 tests/page_motion_browser.py WALKTHROUGH_BINARY OUT_DIR [PLAYGROUND_PAGE]

Writes pages of the heap (heapdrill), a tree (orchard) and a list (chainwalk) into OUT_DIR and
opens each from file://. From the page's own step data it finds a step whose next step draws
an item that stays somewhere else, one whose next step takes an item away and one whose next
step brings one. Then, frame by frame (requestAnimationFrame), it checks that Next, Back (its
button and the Left key) and Play show frames between the two steps: the item that stays at a
place strictly between where it was and where it goes, an item that comes partly faded in, one
that goes crossed out and fading, the figure's own groups of what moves hidden under the
moving copy meanwhile and the copy laid over the figure's box; that the move takes about a
quarter of a second at the normal speed and less at the fast one; and that when it ends the
figure shown is the static figure of the step, element for element the one drawn with the
movement off and the one the page writes out for that step, with no copy and no animation
left. A jump (the slider, First,
Last, Home, End, the address, the list of the operations, PageDown) draws at once: no frame
between. With the "Move" box unticked, and with prefers-reduced-motion: reduce emulated
(DevTools' Emulation.setEmulatedMedia), Next shows no frame between either. Screenshots of a
move held halfway (its animations paused) and of its end are left in OUT_DIR. Given the
playground page (the web preset's walkthrough.html), the same checks run there on the walk it
opens with, the one its page is written with (read from its step data like any page's).

Prints one line per check passed; exits 1 at the first failure, saying what was wrong.
Needs Debian's chromium, chromium-driver, python3-selenium and python3-pil.
"""

import os
import sys

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By

import page_browser
from page_browser import Failure, passed, require

# The pages: file name and walkthrough's arguments after --html.
PAGES = [
    ("motion-heapdrill", ["heapdrill"]),
    ("motion-orchard-seed-7", ["orchard", "--seed", "7"]),
    ("motion-chainwalk", ["chainwalk"]),
]
# How long a move may take at the normal speed (about a quarter of a second), in ms, as seen
# from the frames: from the first frame that shows the copy to the first that does not.
NORMAL_MOVE = (180, 450)

# Replays the page's step data (walkthrough/page/step_data.hpp) and returns, for each step k
# (from 1) but the last, what its next step does to the items drawn at k: the numbers of those
# drawn elsewhere (with their points at k and at k + 1), of those it takes away and of those it
# brings. Linear in the step data.
CHANGES_OF_STEPS = """
var data = JSON.parse(document.getElementById('walk-data').textContent);
var rest = document.getElementById('walk-rest');
var steps = data.steps.concat(rest ? JSON.parse(rest.textContent) : []);
var state = new Map(), out = [];
steps.forEach(function (step, i) {
  var moved = [], came = [], gone = [];
  step[6].forEach(function (item) {
    var was = state.get(item[0]);
    if (item.length === 3) {
      var changed = was.slice();
      changed[6] = item[1];
      changed[7] = item[2];
      state.set(item[0], changed);
      return;
    }
    if (!was) {
      came.push(item[0]);
    } else if (was[1] === item[1] && was.slice(2, 6).join() !== item.slice(2, 6).join()) {
      moved.push([item[0], item[1], was.slice(2, 6), item.slice(2, 6)]);
    }
    state.set(item[0], item);
  });
  step[7].forEach(function (n) { gone.push(n); state.delete(n); });
  if (i > 0) { out.push({step: i, moved: moved, came: came, gone: gone}); }
});
return out;
"""

# Runs one action on the page (arguments[0]: its name, arguments[1]: its value), then records
# every frame for arguments[2] ms: the time since the action, whether the moving copy (the
# cover) is there, the figure's opacity and how many of its item groups are hidden (opacity 0),
# the position shown, and for each item number of
# arguments[3] its group in the copy: the first shape's points (x, y, x1, y1, x2, y2), the
# group's opacity, and the crosses over it (their lengths). Also whether the cover lies over the
# figure's box. The recorder's frame callback is asked for after the action, so it sees each
# frame as the page drew it.
RECORD_FRAMES = """
var action = arguments[0], value = arguments[1], ms = arguments[2], numbers = arguments[3];
var done = arguments[arguments.length - 1], frames = [], t0 = performance.now();
function $(id) { return document.getElementById(id); }
function key(name) {
  document.dispatchEvent(new KeyboardEvent('keydown', {key: name, bubbles: true}));
}
function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
function look() {
  var cover = document.querySelector('.motion-cover'), svg = $('figure').firstElementChild;
  var hidden = Array.from(svg.querySelectorAll(':scope > g.layer > g')).filter(function (g) {
    return getComputedStyle(g).opacity === '0';
  }).length;
  var frame = {t: performance.now() - t0, cover: !!cover, hidden: hidden,
    figureOpacity: Number(getComputedStyle(svg).opacity), position: $('position').textContent,
    overFigure: cover ? overlaps(cover.getBoundingClientRect(),
                                 $('figure').getBoundingClientRect()) : false,
    items: {}};
  numbers.forEach(function (n) {
    var g = cover ? cover.querySelector('[data-item="' + n + '"]') : null;
    if (!g) { return; }
    var shape = g.firstElementChild, points = {};
    ['x', 'y', 'x1', 'y1', 'x2', 'y2'].forEach(function (name) {
      if (shape.hasAttribute(name)) { points[name] = Number(shape.getAttribute(name)); }
    });
    var crosses = Array.from(g.querySelectorAll('.motion-cross')).map(function (line) {
      return Math.hypot(line.getAttribute('x2') - line.getAttribute('x1'),
                        line.getAttribute('y2') - line.getAttribute('y1'));
    });
    frame.items[n] = {points: points, crosses: crosses,
      opacity: g.hasAttribute('opacity') ? Number(g.getAttribute('opacity')) : 1};
  });
  frames.push(frame);
  if (performance.now() - t0 < ms) { requestAnimationFrame(look); } else { done(frames); }
}
if (action === 'click') { $(value).click(); }
if (action === 'key') { key(value); }
if (action === 'slider') {
  $('slider').value = value;
  $('slider').dispatchEvent(new Event('input', {bubbles: true}));
}
if (action === 'address') { location.hash = value; }
if (action === 'operation') {
  $('operation').value = value;
  $('operation').dispatchEvent(new Event('change', {bubbles: true}));
}
requestAnimationFrame(look);
"""

# The figure shown, as markup, and whether anything of a move is left: a copy, an animation of
# the figure or of any of its elements.
FIGURE_LEFT = """
var svg = document.querySelector('#figure > svg');
return {markup: svg ? svg.outerHTML : null,
        covers: document.querySelectorAll('.motion-cover').length,
        animations: svg ? svg.getAnimations({subtree: true}).length : 0,
        marked: document.querySelectorAll('#figure [data-item], #figure .motion-cross').length};
"""


def record(driver, action, value, ms=600, numbers=()):
    """Runs one action and returns the frames drawn over the next ms milliseconds (see
    RECORD_FRAMES). Costs ms of waiting."""
    frames = driver.execute_async_script(RECORD_FRAMES, action, value, ms, list(numbers))
    for frame in frames:
        frame["items"] = {int(n): item for n, item in frame["items"].items()}
    return frames


def go_to(driver, n, total):
    """Shows step n through the viewer's own show(), a jump, and waits for it. Costs a round
    trip or two."""
    driver.execute_script("window.walkthroughViewer.show(arguments[0]);", n)
    page_browser.wait_for_step(driver, n, total)


def set_move(driver, on):
    """Ticks or unticks the page's Move box. Costs a round trip or two."""
    box = driver.find_element(By.ID, "move")
    if box.is_selected() != on:
        box.click()
    require(box.is_selected() == on,
            f"the Move box did not become {'ticked' if on else 'unticked'}")


def reduce_motion(driver, on):
    """Emulates prefers-reduced-motion: reduce, or stops emulating it. Costs one DevTools
    call."""
    features = [{"name": "prefers-reduced-motion", "value": "reduce" if on else ""}]
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
    reduced = driver.execute_script(
        "return matchMedia('(prefers-reduced-motion: reduce)').matches")
    require(reduced == on, f"prefers-reduced-motion: reduce did not become {on}")


def first_with(changes, what):
    """The first change record whose next step does `what` ("moved", "came", "gone"), or
    None. Linear in the steps."""
    return next((change for change in changes if change[what]), None)


def between(a, b, v):
    """Whether v lies strictly between a and b, a pixel's hundredth off either."""
    return min(a, b) + 0.01 < v < max(a, b) - 0.01


def moving_frames(frames):
    """The frames that show the copy."""
    return [frame for frame in frames if frame["cover"]]


def check_static_end(driver, page, total, n, how, button="next"):
    """Checks the move to step n is over and left the step's static figure: no copy, no
    animation, nothing of the move in the figure; the figure element for element the one drawn
    with the movement off by the same button (Next or Back), and the one the page writes out for
    the step. Costs two moves to n and one comparison with the written figure."""
    left = driver.execute_script(FIGURE_LEFT)
    require(left["covers"] == 0, f"{how}: a moving copy is left after the move")
    require(left["animations"] == 0, f"{how}: {left['animations']} animations are left")
    require(left["marked"] == 0, f"{how}: the figure keeps marks of the move")
    set_move(driver, False)
    go_to(driver, n - 1 if button == "next" else n + 1, total)
    record(driver, "click", button, ms=50)
    page_browser.wait_for_step(driver, n, total)
    still = driver.execute_script(FIGURE_LEFT)
    set_move(driver, True)
    require(left["markup"] == still["markup"],
            f"{how}: the figure after the move differs from the one drawn without it")
    page_browser.check_step_matches(driver, page, n)
    passed(page, f"{how}: the move ends on step {n}'s static figure, as drawn without movement")


# The attribute of an item's first shape that holds each of its points (x1, y1, x2, y2), by
# glyph: a box's or a node's rect and a text start at (x, y); an arrow's line runs from (x1, y1)
# to (x2, y2). A loop's path is left out.
POINT_NAMES = {0: ("x", "y"), 1: ("x", "y"), 2: ("x", "y"), 3: ("x", "y"),
               4: ("x1", "y1", "x2", "y2")}


def traced(change):
    """The first item of change["moved"] whose way a shape's attribute shows, as (number,
    attribute, from, to), or None."""
    for number, glyph, was, now in change["moved"]:
        names = POINT_NAMES.get(glyph, ())
        for i, attribute in enumerate(names):
            if was[i] != now[i]:
                return number, attribute, was[i], now[i]
    return None


def check_moved_item(page, frames, moved, how):
    """Checks the frames of a move show the item `moved` (number, attribute, from, to) between
    its two places, on the copy over the figure, the figure's own groups of what moves hidden
    meanwhile. Costs a pass over the frames."""
    number, attribute, was, now = moved
    shown = moving_frames(frames)
    require(shown, f"{how}: no frame shows the figure moving")
    require(all(frame["overFigure"] for frame in shown),
            f"{how}: the moving copy does not lie over the figure's box")
    require(all(frame["hidden"] > 0 and frame["figureOpacity"] == 1 for frame in shown),
            f"{how}: the figure's groups that the moving copy draws are not hidden under it")
    seen = [frame["items"][number]["points"].get(attribute) for frame in shown
            if number in frame["items"]]
    halfway = [v for v in seen if v is not None and between(was, now, v)]
    require(halfway, f"{how}: item {number} is never seen between {attribute} = {was} and "
                     f"{now} (seen {seen[:8]})")
    passed(page, f"{how}: {len(shown)} frames between the steps, item {number} seen at "
                 f"{attribute} = {halfway[len(halfway) // 2]} on its way from {was} to {now}")


def check_next_moves(driver, page, total, changes):
    """Next from a step whose next step moves an item: frames between, then the static
    figure; Back and Left from the step after move too. Costs a few moves."""
    change = next((c for c in changes if traced(c) is not None), None)
    require(change is not None, "no step moves an item the step before drew")
    k, moved = change["step"], traced(change)
    number = moved[0]
    go_to(driver, k, total)
    frames = record(driver, "click", "next", numbers=[number])
    check_moved_item(page, frames, moved, f"Next from step {k}")
    shown = moving_frames(frames)
    took = next(frame["t"] for frame in frames if frame["t"] > shown[0]["t"]
                and not frame["cover"]) - shown[0]["t"]
    require(NORMAL_MOVE[0] <= took <= NORMAL_MOVE[1],
            f"Next from step {k}: the move takes {took:.0f} ms at the normal speed")
    passed(page, f"Next from step {k}: the move takes {took:.0f} ms at the normal speed")
    check_static_end(driver, page, total, k + 1, f"Next from step {k}")
    back = (number, moved[1], moved[3], moved[2])
    for action, value, how in (("click", "back", "Back"), ("key", "ArrowLeft", "Left")):
        go_to(driver, k + 1, total)
        frames = record(driver, action, value, numbers=[number])
        check_moved_item(page, frames, back, f"{how} from step {k + 1}")
        check_static_end(driver, page, total, k, f"{how} from step {k + 1}", button="back")
    return change


def check_fast_is_shorter(driver, page, total, change):
    """At the fast speed a move is shorter than at the normal one. Costs two moves."""
    k = change["step"]
    lengths = {}
    for speed in ("normal", "fast"):
        driver.execute_script("document.getElementById('speed').value = arguments[0];", speed)
        go_to(driver, k, total)
        shown = moving_frames(record(driver, "click", "next"))
        require(shown, f"at the {speed} speed Next from step {k} does not move")
        lengths[speed] = shown[-1]["t"] - shown[0]["t"]
    driver.execute_script("document.getElementById('speed').value = 'normal';")
    require(lengths["fast"] < lengths["normal"] / 1.5,
            f"the fast move ({lengths['fast']:.0f} ms) is not shorter than the normal one "
            f"({lengths['normal']:.0f} ms)")
    passed(page, f"a move lasts {lengths['fast']:.0f} ms fast, {lengths['normal']:.0f} ms normal")


def check_come_and_go(driver, page, total, changes):
    """An item that comes fades in; one that goes is crossed out where it was, then fades out;
    both end on the static figure. Costs two moves."""
    came = first_with(changes, "came")
    if came is not None:
        k, number = came["step"], came["came"][0]
        go_to(driver, k, total)
        frames = moving_frames(record(driver, "click", "next", numbers=[number]))
        faded = [frame["items"][number]["opacity"] for frame in frames
                 if number in frame["items"]]
        require(any(0 < v < 1 for v in faded),
                f"item {number}, new to step {k + 1}, is never seen fading in: {faded[:8]}")
        check_static_end(driver, page, total, k + 1, f"Next from step {k} (an item comes)")
        passed(page, f"item {number} fades in on its way to step {k + 1}")
    gone = first_with(changes, "gone")
    if gone is None:
        return
    k, number = gone["step"], gone["gone"][0]
    go_to(driver, k, total)
    frames = moving_frames(record(driver, "click", "next", numbers=[number]))
    seen = [frame["items"][number] for frame in frames if number in frame["items"]]
    require(seen, f"item {number}, gone at step {k + 1}, is not seen leaving")
    crossed = [item for item in seen if len(item["crosses"]) == 2 and min(item["crosses"]) > 4]
    require(crossed, f"item {number}, gone at step {k + 1}, is never crossed out")
    require(seen[0]["opacity"] > 0.9 and any(item["opacity"] < 0.6 for item in seen),
            f"item {number}, gone at step {k + 1}, does not fade out: "
            f"{[item['opacity'] for item in seen][:8]}")
    # While the cross is still being drawn the item stays whole; it fades once crossed out.
    full = max(min(item["crosses"]) for item in crossed)
    drawing = [item for item in seen if not item["crosses"] or min(item["crosses"]) < 0.9 * full]
    require(drawing and all(item["opacity"] > 0.95 for item in drawing),
            f"item {number} fades before it is crossed out: "
            f"{[(item['crosses'][:1], item['opacity']) for item in drawing][:6]}")
    check_static_end(driver, page, total, k + 1, f"Next from step {k} (an item goes)")
    passed(page, f"item {number} is crossed out, then fades, on the way to step {k + 1}")


def check_play_moves(driver, page, total, change):
    """Play moves each step it shows. Costs about two steps of Play."""
    k = change["step"]
    go_to(driver, k, total)
    frames = record(driver, "click", "play", ms=900)
    driver.execute_script("window.walkthroughViewer.pause();")
    require(any(frame["cover"] and frame["position"].startswith(f"Step {k + 1} of")
                for frame in frames), f"Play from step {k} does not move to step {k + 1}")
    passed(page, f"Play moves from step {k} to step {k + 1}")


def check_jumps_at_once(driver, page, total, operations):
    """A jump draws at once, even to the next step: no frame shows a moving copy, the figure is
    never hidden. Each jump starts from the middle step. Costs one jump each."""
    k = max(2, total // 2)
    heading = next((i for i, operation in enumerate(operations) if operation[1] > k), None)
    jumps = [("slider", str(k + 1), "the slider"), ("click", "last", "Last"),
             ("click", "first", "First"), ("key", "End", "End"), ("key", "Home", "Home"),
             ("address", f"#step-{k + 1}", "the address")]
    if heading is not None:
        jumps += [("operation", str(heading), "the list of the operations"),
                  ("key", "PageDown", "PageDown")]
    for action, value, how in jumps:
        go_to(driver, k, total)
        frames = record(driver, action, value, ms=350)
        require(frames[-1]["position"].split(" (")[0] != f"Step {k} of {total}",
                f"{how} did not move from step {k}")
        require(not moving_frames(frames) and
                all(f["figureOpacity"] == 1 and f["hidden"] == 0 for f in frames),
                f"{how} moves the figure: a jump must draw at once")
    passed(page, f"{len(jumps)} jumps ({', '.join(j[2] for j in jumps)}) draw at once")


def check_no_motion_when_off(driver, page, total, change):
    """With the Move box unticked, and with reduced motion emulated, Next draws at once: the
    first frame already shows the next step, no frame a copy. Costs two moves."""
    k = change["step"]
    for how in ("the Move box unticked", "prefers-reduced-motion: reduce"):
        if how.startswith("the Move"):
            set_move(driver, False)
        else:
            reduce_motion(driver, True)
        go_to(driver, k, total)
        frames = record(driver, "click", "next", ms=350)
        require(not moving_frames(frames), f"with {how}, Next shows a frame between the steps")
        require(frames[0]["position"].startswith(f"Step {k + 1} of") and
                all(frame["figureOpacity"] == 1 and frame["hidden"] == 0 for frame in frames),
                f"with {how}, Next does not draw step {k + 1} at once")
        left = driver.execute_script(FIGURE_LEFT)
        require(left["covers"] == 0 and left["animations"] == 0,
                f"with {how}, Next leaves a copy or an animation")
        page_browser.check_step_matches(driver, page, k + 1)
        set_move(driver, True)
        reduce_motion(driver, False)
        passed(page, f"with {how}, Next draws step {k + 1} at once")


HOLD_HALFWAY = """
var done = arguments[arguments.length - 1], t0 = null;
document.getElementById('next').click();
function look(now) {
  if (t0 === null) { t0 = now; }
  if (now - t0 < 100) { requestAnimationFrame(look); return; }
  document.getAnimations().forEach(function (a) { a.pause(); });
  requestAnimationFrame(function () { requestAnimationFrame(function () { done(true); }); });
}
requestAnimationFrame(look);
"""


def check_screenshots(driver, page, total, change, out_dir, name):
    """Saves a screenshot of a move held halfway (its animations paused) and of its end.
    Costs one move and two captures."""
    k = change["step"]
    go_to(driver, k, total)
    driver.execute_async_script(HOLD_HALFWAY)
    require(driver.execute_script("return window.walkthroughMotion.moving()"),
            "the move held halfway is not under way")
    page_browser.screenshot(driver, page, out_dir, f"{name}-halfway")
    driver.execute_script("document.getAnimations().forEach(function (a) { a.play(); });")
    driver.execute_async_script("setTimeout(arguments[arguments.length - 1], 700);")
    page_browser.screenshot(driver, page, out_dir, f"{name}-end")
    check_static_end(driver, page, total, k + 1, f"Next from step {k}, held halfway")


def check_page(driver, url, out_dir, name):
    """Runs every check on one page. Costs a few dozen moves."""
    page_browser.open_page(driver, url)
    driver.set_script_timeout(10)
    total = page_browser.steps_total(driver)
    changes = driver.execute_script(CHANGES_OF_STEPS)
    operations = page_browser.operations_of(driver)
    change = check_next_moves(driver, name, total, changes)
    check_fast_is_shorter(driver, name, total, change)
    check_come_and_go(driver, name, total, changes)
    check_play_moves(driver, name, total, change)
    check_jumps_at_once(driver, name, total, operations)
    check_no_motion_when_off(driver, name, total, change)
    check_screenshots(driver, name, total, change, out_dir, name)
    page_browser.console_is_clean(driver, name)


def main(arguments):
    """Writes the pages and runs every check on them. Costs about a minute."""
    if len(arguments) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    binary, out_dir = arguments[:2]
    os.makedirs(out_dir, exist_ok=True)
    driver = None
    name = "browser"
    try:
        driver = page_browser.make_driver(scripting=True)
        for name, page_arguments in PAGES:
            url = "file://" + page_browser.write_page(binary, out_dir, name, page_arguments)
            check_page(driver, url, out_dir, name)
        if len(arguments) == 3:
            name = "motion-playground"
            check_page(driver, "file://" + os.path.abspath(arguments[2]), out_dir, name)
    except Failure as failure:
        print(f"page_motion_browser: FAILED: {name}: {failure}", file=sys.stderr)
        return 1
    except WebDriverException as error:
        print(f"page_motion_browser: FAILED: {name}: the browser failed: {error.msg}",
              file=sys.stderr)
        return 1
    finally:
        if driver is not None:
            driver.quit()
    print("page_motion_browser: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
