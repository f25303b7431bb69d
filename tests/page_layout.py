"""The layout checks that a --html page and the playground page share, in headless Chromium
driven by Selenium: at a window of 1280x720 and of 360x720 (set through DevTools' device
metrics, so that the viewport is exactly that), the figure's box, the step's words and the
controls that move between steps lie within the window without the page scrolling, the figure
fits its box (scaled down, never up) until "Full size" gives it its own size, and the marked
code lines are in view; the folds (the opening, the legend, the keys) are closed, and open and
close again by Enter on their summary.

Imported by tests/page_browser.py and tests/playground_browser.py; Failure is theirs, given.
"""

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The windows the page must fit: a laptop's and a narrow phone's.
WINDOWS = ((1280, 720), (360, 720))
# The controls that move between steps, which must all be in view.
STEP_CONTROLS = ("first", "back", "play", "next", "last", "slider", "full-size")
# The folds, closed when the page opens: the opening, the legend and the keys.
FOLDS = ("about", "marks", "keys")

# Where the parts of the viewer stand against the window, read in the page: each part's
# bounding rectangle, the figure's box (its client area), the figure's drawn size against the
# size it is written with, the code panel's first marked line against its own box, the page's
# scroll and the window. Costs one walk of the parts.
LAYOUT = """
function rect(element) {
  if (!element) { return null; }
  var r = element.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
          height: r.height};
}
function clientBox(element) {
  var r = element.getBoundingClientRect();
  var left = r.left + element.clientLeft, top = r.top + element.clientTop;
  return {left: left, top: top, right: left + element.clientWidth,
          bottom: top + element.clientHeight};
}
var figure = document.getElementById('figure'), svg = figure.querySelector('svg');
var code = document.getElementById('code'), line = code.querySelector('.line.current');
var parts = {figure: rect(figure), words: rect(document.getElementById('words'))};
arguments[0].forEach(function (id) { parts[id] = rect(document.getElementById(id)); });
var question = document.getElementById('quiz-panel');
if (question && !question.hidden) { parts['quiz-panel'] = rect(question); }
return {
  parts: parts,
  view: {width: window.innerWidth, height: window.innerHeight},
  scrollX: window.scrollX, scrollY: window.scrollY,
  pageWidth: document.documentElement.scrollWidth,
  box: clientBox(figure),
  drawn: rect(svg),
  written: svg ? [Number(svg.getAttribute('width')), Number(svg.getAttribute('height'))] : null,
  full: !!document.querySelector('#full-size[aria-pressed="true"]'),
  line: rect(line), codeBox: clientBox(code),
  words: document.getElementById('words').textContent
};
"""


def set_window(driver, width, height):
    """Makes the page's viewport exactly width by height CSS pixels. Costs one DevTools call."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def clear_window(driver):
    """Gives the page its window's own viewport again. Costs one DevTools call."""
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def inside(r, left, top, right, bottom):
    """Whether the rectangle r lies within [left, right] x [top, bottom], to a pixel."""
    return (r["left"] >= left - 1 and r["top"] >= top - 1 and r["right"] <= right + 1 and
            r["bottom"] <= bottom + 1)


def check_in_view(driver, failure, where, controls=STEP_CONTROLS):
    """Checks that the figure's box, the words, each of `controls` (and the question, where it
    shows) are drawn and lie within the window, the page unscrolled and no wider than the
    window; that the figure lies within its box, scaled down to fit and never up, unless shown
    at full size; and that the first marked code line is seen in its box and the window.
    Returns what LAYOUT read. Raises `failure` saying `where` and what was wrong."""
    seen = driver.execute_script(LAYOUT, list(controls))
    width, height = seen["view"]["width"], seen["view"]["height"]

    def require(condition, message):
        if not condition:
            raise failure(f"{where} at {width}x{height}: {message}")

    require(seen["scrollX"] == 0 and seen["scrollY"] == 0,
            f"the page is scrolled to {seen['scrollX']}, {seen['scrollY']}")
    require(seen["pageWidth"] <= width, f"the page is {seen['pageWidth']} px wide")
    for name, r in seen["parts"].items():
        require(r is not None, f"#{name} is missing")
        require(r["width"] > 0 and r["height"] > 0, f"#{name} is not drawn: {r}")
        require(inside(r, 0, 0, width, height),
                f"#{name} ({r['left']:.0f}, {r['top']:.0f} to {r['right']:.0f}, "
                f"{r['bottom']:.0f}) is not within the window")
    drawn, written, box = seen["drawn"], seen["written"], seen["box"]
    require(drawn is not None, "no figure is drawn")
    if not seen["full"]:
        require(inside(drawn, box["left"], box["top"], box["right"], box["bottom"]),
                f"the figure ({drawn['width']:.0f}x{drawn['height']:.0f}) is not within its "
                f"box ({box['right'] - box['left']:.0f}x{box['bottom'] - box['top']:.0f})")
        require(drawn["width"] <= written[0] + 1 and drawn["height"] <= written[1] + 1,
                f"the figure is scaled up: {drawn['width']:.0f}x{drawn['height']:.0f} "
                f"drawn, {written[0]}x{written[1]} written")
        room = min((box["right"] - box["left"]) / written[0],
                   (box["bottom"] - box["top"]) / written[1])
        require(drawn["width"] >= written[0] * min(1, room) * 0.9 - 1,
                f"the figure is drawn {drawn['width']:.0f} px wide, far less than its box "
                f"allows ({written[0] * min(1, room):.0f})")
    else:
        require(abs(drawn["width"] - written[0]) <= 1 and abs(drawn["height"] - written[1]) <= 1,
                f"at full size the figure is {drawn['width']:.0f}x{drawn['height']:.0f}, "
                f"written {written[0]}x{written[1]}")
    if seen["line"] is not None:
        code = seen["codeBox"]
        require(inside(seen["line"], code["left"], code["top"], code["right"], code["bottom"]) and
                inside(seen["line"], 0, 0, width, height),
                f"the marked code line ({seen['line']['top']:.0f} to "
                f"{seen['line']['bottom']:.0f}) is out of view: \"{seen['words']}\"")
    return seen


def check_full_size(driver, failure, where, controls=STEP_CONTROLS):
    """Presses "Full size": the figure takes its own size, its box and the controls still in
    view; presses it again: the figure fits its box again. Raises `failure` where one fails."""
    button = driver.find_element(By.ID, "full-size")
    button.click()
    seen = check_in_view(driver, failure, where + ", at full size", controls)
    if not seen["full"]:
        raise failure(f"{where}: Full size is not pressed once clicked")
    button.click()
    seen = check_in_view(driver, failure, where + ", fitted again", controls)
    if seen["full"]:
        raise failure(f"{where}: Full size stays pressed once clicked again")


def fold_state(driver, fold):
    """Whether the fold `fold` is open, and whether its content past the summary is shown."""
    return driver.execute_script(
        "var d = document.getElementById(arguments[0]);"
        "if (!d || d.localName !== 'details') { return null; }"
        "var inner = Array.from(d.children).filter(function (c) {"
        " return c.localName !== 'summary'; });"
        "return [d.open, inner.length > 0 && inner.every(function (c) {"
        " return c.checkVisibility() && c.getBoundingClientRect().height > 0; })];", fold)


def check_folds(driver, failure, where):
    """Checks each fold is a closed <details>, its content hidden; that Enter on its summary,
    focused, opens it and shows its content, and Enter again closes it. Raises `failure`."""
    for fold in FOLDS:
        state = fold_state(driver, fold)
        if state is None:
            raise failure(f"{where}: no fold #{fold}")
        if state != [False, False]:
            raise failure(f"{where}: the fold #{fold} is open when the page opens: {state}")
        summary = driver.find_element(By.CSS_SELECTOR, f"#{fold} > summary")
        driver.execute_script("arguments[0].focus();", summary)
        summary.send_keys(Keys.ENTER)
        state = fold_state(driver, fold)
        if state != [True, True]:
            raise failure(f"{where}: Enter on #{fold}'s summary does not open it: {state}")
        summary.send_keys(Keys.ENTER)
        if fold_state(driver, fold) != [False, False]:
            raise failure(f"{where}: Enter again does not close #{fold}")
