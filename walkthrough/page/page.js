(function () {
  'use strict';
  // The step data (see walkthrough/page/step_data.hpp): the citations, the listings, the
  // number of steps shown, the walk's and its landmarks', the operations ([title, first,
  // last], the first and last of their steps shown, from 1), on a page of landmarks each step's
  // number in the walk and, for each step, [landmark (its number among the landmarks, 0 for
  // none), words, citation, text alternative, width, height, changed items, gone items,
  // operation], its texts written whole or as their change from the step before's, its items
  // as what changed, its operation into the operations (-1 for none). On a page written by
  // walkthrough the records of the first steps stand before this script and the rest follow
  // it, read once the page is parsed; a walk given to load() holds all its records. A step is
  // named here by its position among those shown, from 1; on a page of every step that is its
  // number in the walk.
  //
  // The controls are listened to once; what belongs to the walk shown is set afresh by
  // reset(), so that the page can show one walk after another (the playground does).
  var glyphs = ['box', 'node', 'label', 'note', 'arrow', 'loop'];
  var layers = {box: 1, node: 1, label: 2, note: 2, arrow: 0, loop: 0};
  // The walk shown: its data and the parts of it read often; `onPage` while it is the walk the
  // page was written with (whose rest is in #walk-rest); `generation` counts the walks shown,
  // so that work begun for a walk stops when another is shown.
  var data = null, steps = [], total = 0, complete = true, onPage = false, generation = 0;
  var walkTotal = 0, landmarks = 0, numbers = null, operations = [];
  // The items drawn at step `at`, by number, kept in the order first seen.
  var items = new Map(), at = 0;
  // Copies of the items kept at every 200th step and at the last, by step number, made as the
  // steps are reached and, once the first figure is shown, ahead of time in short slices: a
  // step is drawn from the nearest copy at or before it, replaying at most 199 steps' changes.
  // The figures (SVG elements) of the first and the last step are kept once built, the last
  // one's ahead of time too, so that Home and End put them back without drawing them again.
  var every = 200, kept = new Map(), drawn = new Map();
  // Each step's words and text alternative (less its "Step K of M."), decoded up to `decoded`.
  var words = [], descriptions = [], decoded = 0;
  // The step shown (0 before the first is), Play's timer, and the step asked for before its
  // record was read (0 for none), shown once the rest is read; `stepping` while a step is
  // shown by Next or Back (their buttons and keys) or by Play, whose figure then moves.
  var shown = 0, timer = null, waiting = 0, stepping = false;
  // The items replayed ahead of time (null once done) and the step they are at.
  var ahead = new Map(), aheadAt = 0;
  // What another script of the page may call and the hooks it may set (see the end).
  var viewer = {};
  function $(id) { return document.getElementById(id); }
  function escaped(text) {
    return String(text).replace(/&/g, '&amp;').replace(/[<]/g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
  }
  function rounded(v) { return Math.floor(v + 0.5); }
  function arrowhead(x1, y1, x2, y2) {
    var dx = x2 - x1, dy = y2 - y1, length = Math.sqrt(dx * dx + dy * dy);
    if (length === 0) { return ''; }
    var ux = dx / length, uy = dy / length, bx = x2 - 9 * ux, by = y2 - 9 * uy;
    return x2 + ',' + y2 + ' ' + rounded(bx - 4 * uy) + ',' + rounded(by + 4 * ux) + ' ' +
      rounded(bx + 4 * uy) + ',' + rounded(by - 4 * ux);
  }
  // One item as SVG, as the page's writer draws it.
  function svgOfItem(item) {
    var g = glyphs[item[1]], x1 = item[2], y1 = item[3], x2 = item[4], y2 = item[5];
    var label = escaped(item[7]);
    var out = '<g class="' + escaped(item[6]) + '">';
    if (g === 'box' || g === 'node') {
      out += '<rect x="' + x1 + '" y="' + y1 + '" width="' + (x2 - x1) + '" height="' +
        (y2 - y1) + '"' + (g === 'node' ? ' rx="10"' : '') + '/>';
      if (label !== '') {
        out += '<text x="' + Math.trunc((x1 + x2) / 2) + '" y="' +
          (Math.trunc((y1 + y2) / 2) + 4) + '" text-anchor="middle">' + label + '<\/text>';
      }
    } else if (g === 'label' || g === 'note') {
      out += '<text x="' + x1 + '" y="' + y1 + '" text-anchor="' +
        (g === 'label' ? 'middle' : 'start') + '">' + label + '<\/text>';
    } else if (g === 'arrow') {
      out += '<line x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 + '" y2="' + y2 +
        '"/><polygon points="' + arrowhead(x1, y1, x2, y2) + '"/>';
    } else if (g === 'loop') {
      var bottom = Math.max(y1, y2) + 28;
      out += '<path d="M' + x1 + ' ' + y1 + ' V' + bottom + ' H' + x2 + ' V' + y2 +
        '"/><polygon points="' + arrowhead(x2, bottom, x2, y2) + '"/>';
    }
    return out + '<\/g>';
  }
  // Applies the changes of step k to `state`, the items of the step before.
  function apply(state, k) {
    var step = steps[k - 1];
    step[6].forEach(function (item) {
      if (item.length === 3) {
        var moved = state.get(item[0]).slice();
        moved[6] = item[1];
        moved[7] = item[2];
        state.set(item[0], moved);
      } else {
        state.set(item[0], item);
      }
    });
    step[7].forEach(function (number) { state.delete(number); });
  }
  function keep(k, state) {
    if ((k % every === 0 || k === total) && !kept.has(k)) { kept.set(k, new Map(state)); }
  }
  // The step of the kept copy nearest step n at or before it, or 0 for none.
  function nearestKept(n) {
    if (kept.has(n)) { return n; }
    for (var k = n - n % every; k > 0; k -= every) {
      if (kept.has(k)) { return k; }
    }
    return 0;
  }
  // Brings `items` to step n: forward from where it is, or from a kept copy nearer n.
  function reach(n) {
    var from = nearestKept(n);
    if (n < at || from > at) {
      items = from > 0 ? new Map(kept.get(from)) : new Map();
      at = from;
    }
    while (at < n) {
      at += 1;
      apply(items, at);
      keep(at, items);
    }
  }
  // A step's text from the data: itself, or [front, back, word...], the first `front` and the
  // last `back` words (parts between spaces) of `before` with the words given between them.
  function decodedText(before, text) {
    if (typeof text === 'string') { return text; }
    var parts = before.split(' ');
    return parts.slice(0, text[0]).concat(text.slice(2), parts.slice(parts.length - text[1]))
      .join(' ');
  }
  // Decodes the texts of the steps up to step n.
  function decodeTo(n) {
    for (; decoded < n; decoded += 1) {
      var step = steps[decoded], first = decoded === 0;
      words.push(decodedText(first ? '' : words[decoded - 1], step[1]));
      descriptions.push(decodedText(first ? '' : descriptions[decoded - 1], step[3]));
    }
  }
  // Step n's figure as SVG markup, drawn from `state`, the items at step n.
  function markupOf(state, n) {
    decodeTo(n);
    var step = steps[n - 1], layered = ['', '', ''], name = stepName(n);
    state.forEach(function (item) { layered[layers[glyphs[item[1]]]] += svgOfItem(item); });
    return '<svg class="figure" role="img" viewBox="0 0 ' + step[4] + ' ' + step[5] +
      '" width="' + step[4] + '" height="' + step[5] + '"><title>' +
      escaped(name + ': ' + words[n - 1]) + '<\/title><desc>' +
      escaped(name + '.' + descriptions[n - 1]) + '<\/desc>' +
      layered.map(function (layer) { return '<g class="layer">' + layer + '<\/g>'; }).join('') +
      '<\/svg>';
  }
  // The numbers of `state`'s items in the order markupOf draws them, layer by layer. Linear.
  function drawnOrder(state) {
    var layered = [[], [], []];
    state.forEach(function (item) { layered[layers[glyphs[item[1]]]].push(item[0]); });
    return layered[0].concat(layered[1], layered[2]);
  }
  // Shows step n's figure in `place`: the one kept of it, or one drawn afresh from its items,
  // kept when it is the first or the last step's; then tells motion.js, which moves the items
  // from the figure before when the step is reached by `stepping`.
  function placeFigure(place, n) {
    var before = place.firstChild, motion = window.walkthroughMotion;
    place.textContent = '';
    if (drawn.has(n)) {
      place.appendChild(drawn.get(n));
    } else {
      reach(n);
      place.innerHTML = markupOf(items, n);
      if (n === 1 || n === total) { drawn.set(n, place.firstChild); }
    }
    if (motion) {
      motion.replaced(place, before, place.firstChild, stepping, function () {
        reach(n);
        return drawnOrder(items);
      });
    }
  }
  // Makes the kept copies from the first step to the last in slices of about 8 ms, so that the
  // page answers between them, then the last step's figure; stops when the walk numbered
  // `walk` is no longer the one shown.
  function prepare(walk) {
    if (walk !== generation || total === 0) { return; }
    var until = performance.now() + 8;
    while (aheadAt < total && performance.now() < until) {
      for (var i = 0; i < 50 && aheadAt < total; i += 1) {
        aheadAt += 1;
        apply(ahead, aheadAt);
        keep(aheadAt, ahead);
      }
    }
    decodeTo(aheadAt);
    if (aheadAt < total) {
      setTimeout(function () { prepare(walk); }, 0);
    } else {
      ahead = null;
      if (!drawn.has(total)) {
        var holder = document.createElement('div');
        holder.innerHTML = markupOf(kept.get(total), total);
        drawn.set(total, holder.firstChild);
      }
    }
  }
  // Starts making the kept copies of the walk shown, after the next frame is painted. Constant
  // here; the copies cost what prepare says.
  function prepareLater() {
    var walk = generation;
    requestAnimationFrame(function () { setTimeout(function () { prepare(walk); }, 0); });
  }
  // Reads the records of the steps past the first of the walk the page was written with, once:
  // linear in their length.
  function readRecords() {
    if (!complete && onPage) {
      steps = steps.concat(JSON.parse(document.getElementById('walk-rest').textContent));
      complete = true;
    }
  }
  // Once the page is parsed: reads the records of the steps past the first, then shows the
  // step asked for meanwhile and starts making the kept copies. Nothing when another walk has
  // been shown since (it holds all its records and prepares its own). Linear in the records.
  function readRest() {
    if (!onPage) { return; }
    readRecords();
    fitPrintForm();
    if (waiting > 0) { show(waiting); }
    prepareLater();
  }
  // The part of `place`'s scrolled content that the rectangle `rect` (of the viewport) takes,
  // in its own coordinates: [left, top, right, bottom].
  function withinScrolled(place, rect) {
    var box = place.getBoundingClientRect();
    var left = rect.left - box.left - place.clientLeft + place.scrollLeft;
    var top = rect.top - box.top - place.clientTop + place.scrollTop;
    return [left, top, left + rect.width, top + rect.height];
  }
  // Where to scroll along one axis so that [start, end] is seen in a view of `size` now at
  // `at`: where it is when it is seen already, else with the span centred, or from its start
  // when it is longer than the view.
  function scrolledTo(at, size, start, end) {
    if (start >= at && end <= at + size) { return at; }
    if (end - start > size) { return start - 8; }
    return (start + end - size) / 2;
  }
  // Of `spans` ([left, top, right, bottom, label] each), those that one view of `width` by
  // `height` holds whole with the most labels among them (an item a figure draws twice, a
  // heap's slot in its tree and in its array, has one label): of the views whose top is that of
  // a span and whose left that of a span, the first, top to bottom, that holds the most.
  // Cubic in their number, which is that of a step's marked items, a few.
  function bestView(spans, width, height) {
    var best = [], most = 0;
    spans.forEach(function (a) {
      spans.forEach(function (c) {
        var held = spans.filter(function (b) {
          return b[1] >= a[1] && b[3] <= a[1] + height && b[0] >= c[0] && b[2] <= c[0] + width;
        });
        var labels = new Set(held.map(function (b) { return b[4]; }));
        if (labels.size > most) { best = held; most = labels.size; }
      });
    });
    return best.length ? best : spans.slice(0, 1);
  }
  // Scrolls the figure in `place` (the stage's figure box, not the page) so that the items the
  // step marks are seen: all of them where the box holds them, else those one view holds with
  // the most of their labels (bestView). Cubic in the number of marked items (a few), linear
  // in the size of the figure.
  function bringMarksIntoView(place) {
    var marked = place.querySelectorAll('svg [class*="mark-"]');
    if (marked.length === 0) { return; }
    var spans = Array.prototype.map.call(marked, function (element) {
      return withinScrolled(place, element.getBoundingClientRect())
        .concat([element.textContent]);
    }).sort(function (a, b) { return a[1] - b[1] || a[0] - b[0]; });
    var seen = bestView(spans, place.clientWidth - 16, place.clientHeight - 16);
    function most(i, pick) {
      return pick.apply(null, seen.map(function (span) { return span[i]; }));
    }
    place.scrollTop = scrolledTo(place.scrollTop, place.clientHeight, most(1, Math.min) - 8,
      most(3, Math.max) + 8);
    place.scrollLeft = scrolledTo(place.scrollLeft, place.clientWidth, most(0, Math.min) - 8,
      most(2, Math.max) + 8);
  }
  // --- The figure's size ---
  // Whether the figure is shown at its full size, its box scrolling, as the learner asked with
  // "Full size"; else it is scaled down to fit its box.
  var fullSize = false;
  // Gives the figure shown the size it takes in its box: its own at full size, else scaled down
  // (never up) so that the box holds it whole. Constant time.
  function fitFigure() {
    var place = $('figure'), svg = place.firstElementChild;
    if (!svg || svg.localName !== 'svg') { return; }
    var width = Number(svg.getAttribute('width')), height = Number(svg.getAttribute('height'));
    var style = getComputedStyle(place);
    var roomX = place.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var roomY = place.clientHeight - parseFloat(style.paddingTop) -
      parseFloat(style.paddingBottom);
    var scale = fullSize || !(roomX > 0 && roomY > 0) || !(width > 0 && height > 0) ? 1 :
      Math.min(1, roomX / width, roomY / height);
    svg.style.width = Math.floor(width * scale) + 'px';
    svg.style.height = Math.floor(height * scale) + 'px';
  }
  // Switches the figure between its full size and the size that fits its box, the button
  // saying which is on, and brings the marked items into view. Linear in the figure's size.
  function switchFullSize() {
    fullSize = !fullSize;
    $('full-size').setAttribute('aria-pressed', String(fullSize));
    $('figure').classList.toggle('full-size', fullSize);
    fitFigure();
    bringMarksIntoView($('figure'));
  }
  // Fits the figure again whenever its box changes size (the window, a fold opened or closed),
  // in the frame after, so that no change is made while the browser measures.
  function listenToResizes() {
    $('full-size').addEventListener('click', switchFullSize);
    if (typeof ResizeObserver !== 'function') { return; }
    var asked = false;
    new ResizeObserver(function () {
      if (asked) { return; }
      asked = true;
      requestAnimationFrame(function () { asked = false; fitFigure(); });
    }).observe($('figure'));
  }
  function showCode(citation) {
    var cited = data.citations[citation];
    $('citation').textContent = 'code: ' + cited[0];
    var code = $('code');
    if (cited[1] < 0) {
      code.innerHTML = '';
      return;
    }
    var listing = data.listings[cited[1]];
    code.innerHTML = listing[1].map(function (line, i) {
      var current = i >= cited[2] && i <= cited[3];
      return '<span class="line' + (current ? ' current' : '') + '"><span class="ln">' +
        (listing[0] + i) + '<\/span>' + escaped(line) + '<\/span>';
    }).join('');
    // The first marked line in view, with up to 40 px of the lines before it where the box has
    // room for them beside it.
    var mark = code.querySelector('.current');
    var before = mark ? Math.max(0, Math.min(40, code.clientHeight - mark.offsetHeight - 8)) : 0;
    code.scrollTop = mark ? Math.max(0, mark.offsetTop - before) : 0;
  }
  // --- Numbers, operations, speeds, focus, the spoken step and the address ---
  // The number in the walk of the step shown at n, and its name, "Step N of T".
  function numberOf(n) { return numbers ? numbers[n - 1] : n; }
  function stepName(n) { return 'Step ' + numberOf(n) + ' of ' + walkTotal; }
  // What the position says of step n: "Step N of T", for a landmark "Step N of T (landmark K
  // of M)", and on a page of landmarks "Landmark K of M, step N of T", as the console says.
  function positionText(n) {
    var rank = steps[n - 1][0];
    if (numbers) {
      return 'Landmark ' + rank + ' of ' + landmarks + ', step ' + numberOf(n) + ' of ' +
        walkTotal;
    }
    return stepName(n) + (rank ? ' (landmark ' + rank + ' of ' + landmarks + ')' : '');
  }
  // The position of the step numbered `number` in the walk: itself, or on a page of landmarks
  // the last landmark at or before it (the first landmark when none is). Logarithmic.
  function positionOfNumber(number) {
    if (!numbers) { return number; }
    // `low` ends as the count of the numbers at or below `number`.
    var low = 0, high = numbers.length;
    while (low < high) {
      var middle = (low + high) >> 1;
      if (numbers[middle] <= number) { low = middle + 1; } else { high = middle; }
    }
    return Math.max(1, low);
  }
  // The operation of step n, into `operations`, or -1.
  function operationOf(n) { return n >= 1 && n <= steps.length ? steps[n - 1][8] : -1; }
  // The step that states the result of the operation of step n; when n is that step, the
  // result of the next operation's; the last step when there is none.
  function operationEnd(n) {
    var k = operationOf(n);
    if (k >= 0 && operations[k][2] === n) { k = operationOf(n + 1); }
    return k >= 0 ? operations[k][2] : total;
  }
  // Play's time between two steps for each speed, in ms.
  var speeds = {slow: 1500, normal: 700, fast: 200, operation: 700};
  // Fills the list of the operations, one choice each, numbered.
  // `from`, where given, is the number of operations already listed that stay as they are (a
  // walk extended past them): only those after are listed afresh.
  function listOperations(from) {
    var list = $('operation'), kept = Math.min(from || 0, list.options.length);
    while (list.options.length > kept) { list.remove(list.options.length - 1); }
    operations.slice(kept).forEach(function (operation, i) {
      var choice = document.createElement('option'), k = kept + i;
      choice.value = String(k);
      choice.textContent = (k + 1) + '. ' + operation[0];
      list.appendChild(choice);
    });
    list.disabled = operations.length === 0;
  }
  // Shows the heading step of the operation `by` after (or, negative, before) the one of the
  // step shown.
  function moveByOperation(by) {
    var k = operationOf(shown) + by;
    if (k >= 0 && k < operations.length) { show(operations[k][1]); }
  }
  // Marks the operation of step n in the list and sets the buttons that move by operation.
  function showOperation(n) {
    var k = operationOf(n);
    if (k >= 0) { $('operation').value = String(k); }
    var focused = document.activeElement;
    $('previous-operation').disabled = k <= 0;
    $('next-operation').disabled = k < 0 || k + 1 >= operations.length;
    keepFocus(focused);
  }
  // Sets the buttons that move to the ends: First and Back off on the first step, Next and Last
  // on the last.
  function showEnds(n) {
    var focused = document.activeElement;
    $('first').disabled = $('back').disabled = n === 1;
    $('next').disabled = $('last').disabled = n === total;
    keepFocus(focused);
  }
  // The control that takes the focus from each button that may turn off under it.
  var partners = {first: 'next', back: 'next', next: 'back', last: 'back',
    'previous-operation': 'next-operation', 'next-operation': 'previous-operation'};
  // When `focused`, the control that had the focus, has just turned off, gives the focus to
  // its partner, or to the slider when that one is off too, so that the focus stays on a
  // control that works (a disabled button drops it).
  function keepFocus(focused) {
    if (!focused || !focused.disabled ||
        !Object.prototype.hasOwnProperty.call(partners, focused.id)) { return; }
    var partner = $(partners[focused.id]);
    (partner.disabled ? $('slider') : partner).focus();
  }
  // Says step n to a screen reader: its position and its words, in the live region.
  function announce(n) {
    $('spoken').textContent = positionText(n) + ': ' + words[n - 1];
  }
  // The address is written at most every `addressEvery` ms while the steps change quickly (a
  // slider dragged, Play at its fastest); the last step asked for is written when that time is
  // up, so the address always ends on the step shown.
  var addressEvery = 250, addressWritten = -Infinity, addressTimer = null, addressWanted = 1;
  function writeAddress(n) {
    addressWanted = n;
    if (addressTimer !== null) { return; }
    var wait = addressWritten + addressEvery - performance.now();
    if (wait <= 0) {
      writeAddressNow();
    } else {
      addressTimer = setTimeout(writeAddressNow, wait);
    }
  }
  // Writes the address of the step asked for last, as viewer.addressOf makes it from the step's
  // number in the walk; nothing while there is no addressOf (on the playground, until its
  // script sets one, so that an address naming a walk is not lost before it is read).
  // Constant.
  function writeAddressNow() {
    if (addressTimer !== null) { clearTimeout(addressTimer); addressTimer = null; }
    addressWritten = performance.now();
    if (typeof viewer.addressOf !== 'function' || total === 0) { return; }
    var hash = viewer.addressOf(numberOf(addressWanted));
    if (location.hash !== hash) { history.replaceState(null, '', hash); }
  }
  // Listens to the buttons and the lists that move by operation and to the speed: a speed
  // chosen while playing plays on at it.
  function listenToOperationControls() {
    $('previous-operation').addEventListener('click', function () {
      pause();
      moveByOperation(-1);
    });
    $('next-operation').addEventListener('click', function () { pause(); moveByOperation(1); });
    $('operation').addEventListener('change', function () {
      pause();
      show(operations[Number($('operation').value)][1]);
    });
    $('speed').addEventListener('change', function () {
      if (timer !== null) { pause(); play(); }
    });
  }
  // Shows step n (kept within the walk): when viewer.beforeShow holds the move, nothing (see
  // held), else display(n). Waits for the rest of the records when n's is not read yet. Costs
  // what display costs.
  function show(n) {
    if (total === 0) { return; }
    n = Math.max(1, Math.min(total, n));
    if (n > steps.length) {
      waiting = n;
      return;
    }
    waiting = 0;
    if (n !== shown && held(n)) { return; }
    display(n);
  }
  // Shows the step `by` after (or, negative, before) the one shown, as Next or Back does.
  function step(by) {
    stepping = true;
    try { show(shown + by); } finally { stepping = false; }
  }
  // Asks viewer.beforeShow whether the move to step n waits: it answers true when it will call
  // the function it is given once the move may go on (that call shows step n, unless another
  // walk is shown by then). A held move stops Play and puts the slider back on the step shown;
  // before the walk's first step is shown, the stage is emptied, the buttons fit step n and
  // the address names it. Constant, besides the hook.
  function held(n) {
    var hook = viewer.beforeShow, walk = generation, by = stepping;
    if (typeof hook !== 'function' || !hook(n, function () {
      if (walk !== generation) { return; }
      stepping = by;
      try { display(n); } finally { stepping = false; }
    })) { return false; }
    pause();
    if (shown > 0) {
      $('slider').value = String(shown);
    } else {
      emptyStage();
      $('slider').value = String(n);
      showEnds(n);
      writeAddress(n);
    }
    return true;
  }
  // Empties the figure, the words, the position and the code, before a walk's first step:
  // linear in what they held.
  function emptyStage() {
    ['figure', 'words', 'position', 'citation', 'code', 'spoken'].forEach(function (id) {
      $(id).textContent = '';
    });
  }
  // Shows step n: its figure, words, position and code, the controls that fit it, the spoken
  // step and the address; then tells viewer.afterShow. Linear in the figure's and the
  // listing's size, plus the changes replayed to reach step n (at most 199 steps').
  function display(n) {
    shown = n;
    var step = steps[n - 1];
    placeFigure($('figure'), n);
    decodeTo(n);
    // A figure wider than half the stage gets the stage's whole width, the code under it.
    var stage = $('figure').parentNode;
    stage.classList.toggle('wide', step[4] > stage.clientWidth / 2);
    $('words').textContent = words[n - 1];
    $('position').textContent = positionText(n);
    $('slider').value = String(n);
    showEnds(n);
    showCode(step[2]);
    // Fitted once the words and the code, which take room from its box, are in place.
    fitFigure();
    bringMarksIntoView($('figure'));
    showOperation(n);
    announce(n);
    writeAddress(n);
    if (typeof viewer.afterShow === 'function') { viewer.afterShow(n); }
  }
  // The step the address names, "#step-N" (N its number in the walk), else the first.
  // Logarithmic.
  function stepOfAddress() {
    var match = /^#step-(\d+)$/.exec(location.hash);
    return match ? positionOfNumber(Number(match[1])) : 1;
  }
  function pause() {
    if (timer !== null) { clearInterval(timer); timer = null; }
    $('play').textContent = 'Play';
    $('play').setAttribute('aria-pressed', 'false');
  }
  // Plays from the step shown: a step every so often, as the speed chosen says, to the last
  // step, or, for "to the end of this operation", to the step that states the result of the
  // operation shown (of the next one when that step is shown already), then stops.
  function play() {
    if (shown === total) {
      show(1);
      if (shown !== 1) { return; }
    }
    var speed = $('speed').value, until = speed === 'operation' ? operationEnd(shown) : total;
    $('play').textContent = 'Pause';
    $('play').setAttribute('aria-pressed', 'true');
    timer = setInterval(function () {
      if (shown < until) { step(1); }
      if (shown >= until) { pause(); }
    }, speeds[speed]);
  }
  // ---- The printed view ----
  // The sheets a print is laid out on, as the page's style prints a step (see page.css): the
  // width and height of a sheet's printed part in CSS pixels, the smaller of A4's and Letter's
  // with a centimetre's margin. A print's cost is its sheets and the items its figures draw:
  // Chromium takes some 15 ms a sheet and 0.1 ms an item to print, so that a sheet of a heap of
  // 999 values costs fifteen of one of a few. A print may take at most `most` of both (some 5 s
  // at worst), the form's own choice at most `few`, and when it chooses the first steps, at
  // most fewSteps of them.
  var sheet = {width: 718, height: 980}, fewSteps = 100;
  var most = {sheets: 300, items: 40000}, few = {sheets: 100, items: 15000};
  // Each step's block as printed, in CSS pixels, and the items its figure draws, for the walk
  // numbered `costsWalk`: made up from its figure's size and its texts' lengths, never laid
  // out, as the style sets them (a heading, the words at about 85 characters a line, the figure
  // at the sheet's width and at most 60% of its height, the citation and the cited lines at
  // about 80 characters a line), with the room between two blocks; the items counted in one
  // pass over the steps' changes.
  var heights = [], itemCounts = [], costsWalk = -1;
  function forgetCosts() {
    if (costsWalk === generation) { return; }
    heights = [];
    itemCounts = [];
    costsWalk = generation;
  }
  function printedHeight(n) {
    forgetCosts();
    if (heights[n - 1] !== undefined) { return heights[n - 1]; }
    decodeTo(n);
    var step = steps[n - 1], cited = data.citations[step[2]];
    var width = Math.min(step[4], sheet.width), figure = step[5] * width / Math.max(1, step[4]);
    var height = 104 + 19 * Math.ceil(words[n - 1].length / 85) +
      Math.min(figure, 0.6 * sheet.height);
    if (cited[1] >= 0 && cited[2] >= 0) {
      height += 28;
      for (var i = cited[2]; i <= cited[3]; i += 1) {
        height += 17.6 * Math.max(1, Math.ceil(data.listings[cited[1]][1][i].length / 80));
      }
    }
    heights[n - 1] = height;
    return height;
  }
  function itemsDrawn(n) {
    forgetCosts();
    if (itemCounts.length < n) {
      var live = new Set();
      itemCounts = [];
      steps.forEach(function (step) {
        step[6].forEach(function (item) { live.add(item[0]); });
        step[7].forEach(function (number) { live.delete(number); });
        itemCounts.push(live.size);
      });
    }
    return itemCounts[n - 1];
  }
  // The cost of printing steps one after another: `add(n)` lays step n's block after those
  // added (from under the page's opening, a block that does not fit the rest of a sheet
  // starting the next) and counts its items; `sheets` and `items` are the totals so far.
  // Constant a step.
  function printCost() {
    var cost = {sheets: 1, items: 0}, used = 0.45 * sheet.height;
    cost.add = function (n) {
      var height = printedHeight(n);
      if (used > 0 && used + height > sheet.height) { cost.sheets += 1; used = 0; }
      used += height;
      while (used > sheet.height) { cost.sheets += 1; used -= sheet.height; }
      cost.items += itemsDrawn(n);
      return cost;
    };
    return cost;
  }
  // The cost of printing the steps `chosen` (positions, in order). Linear in their number.
  function costOf(chosen) {
    var cost = printCost();
    chosen.forEach(function (n) { cost.add(n); });
    return cost;
  }
  // Whether `cost` stays within `bound` ({sheets, items}). Constant.
  function within(cost, bound) { return cost.sheets <= bound.sheets && cost.items <= bound.items; }
  // The positions of the steps from `from` to `to` that `what` chooses ("landmarks" for those
  // alone, else every one). Linear in their number.
  function stepsBetween(what, from, to) {
    var chosen = [];
    for (var n = from; n <= to; n += 1) {
      if (what !== 'landmarks' || steps[n - 1][0]) { chosen.push(n); }
    }
    return chosen;
  }
  // The print form's choice: what ("all", "landmarks" or "range") and the steps from A to B
  // it names (in either order, kept within the walk). Constant.
  function printChoice() {
    var chosen = document.querySelector('input[name="print-what"]:checked');
    var what = chosen ? chosen.value : 'all', from = 1, to = total;
    if (what === 'range') {
      var a = Math.round(Number($('print-from').value)) || 1;
      var b = Math.round(Number($('print-to').value)) || total;
      from = Math.max(1, Math.min(total, a, b));
      to = Math.min(total, Math.max(1, a, b));
    }
    return {what: what, from: from, to: to};
  }
  // The steps the print form chooses, in order: every step, the landmarks, or the steps from
  // A to B. Linear in the number of steps.
  function stepsToPrint() {
    var choice = printChoice();
    return stepsBetween(choice.what, choice.from, choice.to);
  }
  // The last step to which the steps from `from` on print within `bound` ({sheets, items}),
  // `from` itself when it alone passes it. Linear in the steps counted.
  function lastWithin(from, bound) {
    var to = from, cost = printCost();
    for (var n = from; n <= total && within(cost.add(n), bound); n += 1) { to = n; }
    return to;
  }
  // `count` and the word `one` for one of it, plural for any other count: "1,998 landmarks".
  function counted(count, one) {
    return count.toLocaleString('en') + ' ' + one + (count === 1 ? '' : 's');
  }
  // What the form's choice prints, said in a line: "A to B", the landmarks or every step.
  function choiceName(choice, count) {
    if (choice.what === 'landmarks') { return 'the ' + counted(count, 'landmark'); }
    if (choice.what === 'all') { return 'all ' + counted(count, 'step'); }
    return count === 1 ? 'step ' + choice.from : 'steps ' + choice.from + ' to ' + choice.to;
  }
  // The line beside the form for its choice, and whether the choice may print: about how many
  // sheets it takes, or, past `most`, why it is refused and what to choose instead (the most
  // steps from where it starts that fit, and the landmarks when they fit). Linear in the steps
  // chosen and those counted for the advice.
  function printVerdict() {
    readRecords();
    var choice = printChoice(), chosen = stepsBetween(choice.what, choice.from, choice.to);
    var cost = costOf(chosen), name = choiceName(choice, chosen.length);
    var sheets = 'about ' + counted(cost.sheets, 'sheet');
    if (within(cost, most)) {
      return {fits: true, line: 'Prints ' + name + ' on ' + sheets + '.'};
    }
    var why = cost.sheets > most.sheets ? ', more than the ' + most.sheets + ' a print may take'
      : ' with ' + counted(cost.items, 'drawn item') + ', more than the ' +
        most.items.toLocaleString('en') + ' a print may draw';
    var start = choice.what === 'range' ? choice.from : 1, end = lastWithin(start, most);
    var line = 'Not printed: ' + name + ' would take ' + sheets + why +
      '. Choose fewer steps: steps ' + start + ' to ' + end + ' fit';
    if (choice.what !== 'landmarks' && within(costOf(stepsBetween('landmarks', 1, total)), most)) {
      line += ', and so do the landmarks';
    }
    return {fits: false, line: line + '.'};
  }
  // Says beside the form what its choice prints (printVerdict), and returns the verdict.
  function showPrintVerdict() {
    var verdict = printVerdict();
    $('print-note').textContent = (printDefault ? printDefault + ' ' : '') + verdict.line;
    return verdict;
  }
  // What fitPrintForm said of the form's own choice, kept beside the verdict until the form
  // is changed ("" when every step is its choice).
  var printDefault = '';
  // Step n's cited lines as the printed view shows them: the citation, then the lines of its
  // step in the listing, numbered (none where it names no step or its source was not found).
  function printedCode(n) {
    var cited = data.citations[steps[n - 1][2]];
    var out = '<p class="cite">code: ' + escaped(cited[0]) + '<\/p>';
    if (cited[1] < 0 || cited[2] < 0) { return out; }
    var listing = data.listings[cited[1]], lines = '';
    for (var i = cited[2]; i <= cited[3]; i += 1) {
      lines += '<span class="line"><span class="ln">' + (listing[0] + i) + '<\/span>' +
        escaped(listing[1][i]) + '<\/span>';
    }
    return out + '<pre class="code printed-code">' + lines + '<\/pre>';
  }
  // Step n as the printed view shows it, drawn from `state`, its items: an element holding its
  // heading, its words, its figure and its cited lines, one block kept on one sheet.
  function printedStep(state, n) {
    var block = document.createElement('article');
    block.className = 'printed-step';
    block.innerHTML = '<h2>' + positionText(n) + '<\/h2><p class="printed-words">' +
      escaped(words[n - 1]) + '<\/p><div class="printed-figure">' + markupOf(state, n) +
      '<\/div>' + printedCode(n);
    return block;
  }
  // The choice the printed view holds (its what, from and to), or '' while it is empty.
  var printedFor = '';
  // Fills the printed view with the steps the print form chooses, each drawn from the items
  // replayed from the kept copy nearest before the first of them (see keep), and returns true;
  // when the choice would pass `most`, the view holds only the line that refuses it, and
  // returns false. Linear in the steps from that copy to the last chosen, and in the size of
  // the figures chosen: in the sheets printed.
  function preparePrint() {
    var verdict = showPrintVerdict(), choice = printChoice(), view = $('print-view');
    printedFor = [choice.what, choice.from, choice.to].join(' ');
    view.textContent = '';
    var line = document.createElement('p');
    line.className = 'printed-choice';
    view.appendChild(line);
    if (!verdict.fits) {
      line.textContent = verdict.line;
      return false;
    }
    var chosen = stepsToPrint(), wanted = new Set(chosen);
    var last = chosen.length ? chosen[chosen.length - 1] : 0;
    line.textContent = counted(chosen.length, 'step') + ' of ' + total + '.';
    var from = chosen.length ? nearestKept(chosen[0]) : 0;
    var state = from > 0 ? new Map(kept.get(from)) : new Map();
    decodeTo(last);
    for (var n = from + 1; n <= last; n += 1) {
      apply(state, n);
      if (wanted.has(n)) { view.appendChild(printedStep(state, n)); }
    }
    return true;
  }
  // Runs the print form: its button prepares the printed view, then prints, or refuses a
  // choice that would pass `most` (the line beside the form says why); printing from the
  // browser's own menu prepares the view as the form stands, unless it holds that choice
  // already; the view is emptied afterwards. Each change to the form says again what it
  // prints. The form's keys stay its own (Left and Right move in a number, not between steps).
  function setUpPrinting() {
    var form = $('print-form');
    if (!form) { return; }
    form.addEventListener('keydown', function (event) { event.stopPropagation(); });
    ['print-from', 'print-to'].forEach(function (id) {
      $(id).addEventListener('input', function () {
        document.querySelector('input[name="print-what"][value="range"]').checked = true;
      });
    });
    ['input', 'change'].forEach(function (type) {
      form.addEventListener(type, function () {
        printDefault = '';
        if (total > 0) { showPrintVerdict(); }
      });
    });
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      pause();
      if (preparePrint()) {
        window.print();
      } else {
        $('print-view').textContent = '';
        printedFor = '';
      }
    });
    window.addEventListener('beforeprint', function () {
      var choice = printChoice();
      if (total > 0 && (printedFor !== [choice.what, choice.from, choice.to].join(' ') ||
                        !$('print-view').firstChild)) {
        preparePrint();
      }
    });
    window.addEventListener('afterprint', function () {
      $('print-view').textContent = '';
      printedFor = '';
    });
  }
  // Sets the print form's range to the walk shown, from 1 to its last step, and, once all its
  // records are read, its choice to one whose cost stays within `few`: every step where they
  // do, else the landmarks where they do, else the first steps (at most fewSteps) that do; the
  // line beside the form says which and why. Linear in the number of steps.
  function fitPrintForm() {
    if (!$('print-form')) { return; }
    $('print-from').max = $('print-to').max = String(total);
    $('print-to').value = String(total);
    $('print-view').textContent = '';
    printedFor = '';
    printDefault = '';
    if (!complete || total === 0) { return; }
    var every = costOf(stepsBetween('all', 1, total)), what = 'all';
    if (!within(every, few)) {
      what = within(costOf(stepsBetween('landmarks', 1, total)), few) ? 'landmarks' : 'range';
      printDefault = 'All ' + counted(total, 'step') + ' would take about ' +
        counted(every.sheets, 'sheet') + ': the form is set to ' +
        (what === 'range' ? 'the first steps' : 'the landmarks') + '.';
    }
    if (what === 'range') {
      $('print-from').value = '1';
      $('print-to').value = String(Math.min(fewSteps, lastWithin(1, few)));
    }
    document.querySelector('input[name="print-what"][value="' + what + '"]').checked = true;
    showPrintVerdict();
  }
  // Makes `walk` (step data as above) the walk shown, none of its steps shown yet, forgetting
  // all that was kept of the walk before: `fromPage` when it is the one the page was written
  // with. Stops Play. Linear in the number of operations (the list of them is made afresh).
  function reset(walk, fromPage) {
    pause();
    generation += 1;
    data = walk;
    steps = walk.steps;
    total = walk.total;
    complete = steps.length === total;
    onPage = fromPage;
    walkTotal = walk.walkTotal;
    landmarks = walk.landmarks;
    numbers = walk.numbers || null;
    operations = walk.operations;
    items = new Map();
    at = 0;
    kept = new Map();
    drawn = new Map();
    words = [];
    descriptions = [];
    decoded = 0;
    shown = 0;
    waiting = 0;
    ahead = new Map();
    aheadAt = 0;
    $('slider').max = String(total);
    listOperations();
    fitPrintForm();
  }
  // Shows the walk `walk`, whose records are all in walk.steps, at the step numbered `number`
  // in it where it has that step, else at its first; then makes its kept copies ahead of time.
  // The step goes through viewer.beforeShow like any other move. Costs what reset and show
  // cost; the kept copies are made later, in slices.
  function load(walk, number) {
    reset(walk, false);
    var n = Math.round(Number(number)) || 0;
    show(n >= 1 && n <= total ? positionOfNumber(n) : 1);
    prepareLater();
  }
  // Makes the walk shown the same walk changed after its first `keep` steps (an operation
  // applied in the playground, or taken back): `change` is its step data with the records of
  // the steps after those alone. What was made of the steps kept stays: their records, their
  // decoded texts and their kept copies; the figures kept whole are drawn again, since their
  // titles count the steps. Shows the step numbered `number`. Costs the new records, the list
  // of operations made afresh and the changes replayed to reach the step shown; the kept copies
  // past `keep` are made again later, in slices.
  function extend(change, keep, number) {
    pause();
    readRecords();
    generation += 1;
    steps = steps.slice(0, keep).concat(change.steps);
    data = change;
    data.steps = steps;
    total = change.total;
    complete = true;
    onPage = false;
    walkTotal = change.walkTotal;
    landmarks = change.landmarks;
    numbers = change.numbers || null;
    operations = change.operations;
    kept.forEach(function (copy, k) { if (k > keep) { kept.delete(k); } });
    drawn = new Map();
    if (at > keep) {
      items = new Map();
      at = 0;
    }
    decoded = Math.min(decoded, keep);
    words.length = decoded;
    descriptions.length = decoded;
    aheadAt = nearestKept(keep);
    ahead = aheadAt > 0 ? new Map(kept.get(aheadAt)) : new Map();
    shown = 0;
    waiting = 0;
    $('slider').max = String(total);
    // The operations that end before the first step redrawn are listed as they were.
    var listed = 0;
    while (listed < operations.length && operations[listed][2] <= keep) { listed += 1; }
    listOperations(listed);
    var n = Math.round(Number(number)) || 0;
    show(n >= 1 && n <= total ? positionOfNumber(n) : total);
    // The print form's choice waits for the frame painted with the step shown.
    var walk = generation;
    setTimeout(function () { if (walk === generation) { fitPrintForm(); } }, 0);
    prepareLater();
  }
  // Listens to the buttons, the slider and the keys that move between steps. A key typed into
  // a field of text is the field's. Done once; each listener costs what show costs.
  function listenToMoves() {
    $('first').addEventListener('click', function () { pause(); show(1); });
    $('back').addEventListener('click', function () { pause(); step(-1); });
    $('next').addEventListener('click', function () { pause(); step(1); });
    $('last').addEventListener('click', function () { pause(); show(total); });
    $('play').addEventListener('click', function () {
      if (timer === null) { play(); } else { pause(); }
    });
    $('slider').addEventListener('input', function () {
      pause();
      show(Number($('slider').value));
    });
    $('slider').addEventListener('change', writeAddressNow);
    listenToOperationControls();
    listenToResizes();
    document.addEventListener('keydown', function (event) {
      var target = event.target;
      if (total === 0 || target === $('slider') || (target && target.localName === 'select') ||
          typedInto(target) || event.altKey || event.ctrlKey || event.metaKey) { return; }
      var moves = {Home: 1, End: total}, byStep = {ArrowLeft: -1, ArrowRight: 1};
      var byOperation = {PageUp: -1, '[': -1, PageDown: 1, ']': 1};
      if (Object.prototype.hasOwnProperty.call(byOperation, event.key)) {
        event.preventDefault();
        pause();
        moveByOperation(byOperation[event.key]);
      } else if (Object.prototype.hasOwnProperty.call(byStep, event.key)) {
        event.preventDefault();
        pause();
        step(byStep[event.key]);
      } else if (Object.prototype.hasOwnProperty.call(moves, event.key)) {
        event.preventDefault();
        pause();
        show(moves[event.key]);
      }
    });
    window.addEventListener('hashchange', function () {
      var hook = viewer.onAddress;
      if (typeof hook === 'function' && hook(location.hash)) { return; }
      show(stepOfAddress());
    });
  }
  // Whether `target` is a field that text is typed into (its keys move its caret). Constant.
  function typedInto(target) {
    if (!target) { return false; }
    if (target.localName === 'textarea' || target.isContentEditable) { return true; }
    return target.localName === 'input' &&
      !/^(range|checkbox|radio|button|submit|reset)$/.test(target.type);
  }
  // What the page's other scripts use: load(walk, number) shows another walk; extend(change,
  // keep, number) the same walk changed past its first `keep` steps; show(n) moves to
  // step n; shown() and total() say the step shown (0 for none) and the number of steps;
  // numberOf(n) is step n's number in the walk; operationOf(n) its operation (-1 for none);
  // focusSteps() gives the focus back to the controls that move between steps. The hooks:
  // beforeShow(n, proceed), asked before moving to step n, returns true to hold the move until
  // it calls proceed(); afterShow(n), told each step shown; addressOf(number), the address of
  // the step with that number ("#step-N" unless set; none written while it is null);
  // onAddress(hash), told of an address changed by hand, returns true when it has followed it.
  viewer.load = load;
  viewer.extend = extend;
  viewer.show = show;
  viewer.shown = function () { return shown; };
  viewer.total = function () { return total; };
  viewer.numberOf = numberOf;
  viewer.operationOf = operationOf;
  viewer.pause = pause;
  viewer.focusSteps = function () { ($('next').disabled ? $('back') : $('next')).focus(); };
  viewer.beforeShow = null;
  viewer.afterShow = null;
  viewer.onAddress = null;
  // On the playground the address names the walk too: its script sets addressOf once it can.
  viewer.addressOf = $('playground') ? null : function (number) { return '#step-' + number; };
  window.walkthroughViewer = viewer;
  setUpPrinting();
  reset(JSON.parse(document.getElementById('walk-data').textContent), true);
  listenToMoves();
  if (total === 0) { return; }
  show(stepOfAddress());
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', readRest);
  } else {
    readRest();
  }
})();
