(function () {
  'use strict';
  // The movement from one step's figure to the next (page.js calls replaced() each time it puts
  // a step's figure in place of another). The figure put in place is the step's own, whole and
  // at once; for a move by Next or Back, or by Play, a copy of the items that change place,
  // come or go is drawn over the figure's box for a moment, and the figure's own groups of
  // them are hidden meanwhile (an animation of their opacity, which leaves their elements as
  // they are): in the copy each item that stays (the same number in the step data, made from
  // the figure's own key of the item: the same node, cell or slot) goes from where the step
  // before drew it to where this step draws it, an item that comes fades in, and one that goes
  // is crossed out where it was, then fades out. When the time is up the copy is taken away and
  // the figure shown is the static one. Nothing moves under prefers-reduced-motion: reduce, or
  // while the page's "Move" box (#move) is not ticked.
  //
  // An item's identity is not written in the figure: page.js gives, for each figure, the
  // numbers of its items in the order it drew them, and the groups of its layers stand in that
  // order. The copy's groups carry them as data-item, for the page's tests.
  var reduced = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  // The numbers of each figure's items in drawn order, by figure (an <svg> element).
  var orders = new WeakMap();
  // How long a move takes, in ms, at each of Play's speeds (page.js's #speed).
  var durations = {slow: 500, normal: 250, fast: 100, operation: 250};
  // The share of a move that draws the cross over an item that goes, before it fades.
  var crossing = 0.4;
  // The move under way, or null: the figure's box (place) and the figure (after), the copy and
  // the cover (the box over the figure's box that holds it), the figure's size and the copy's
  // (the larger of the two figures'), the box's size before, the attributes that move
  // (tracks), the groups that come and those that go (each with its cross), the figure's
  // groups the copy stands for (hide) and the animations that hide them (hidden), the copy's
  // own animation (clock: its time is the move's), its duration, and the frame asked for.
  var running = null;
  // The size of each figure box's client area when its figure was last put in place, by box:
  // a move's cover keeps at least that size, so that what goes from a figure larger than the
  // next is seen going.
  var boxes = new WeakMap();
  var svgns = 'http://www.w3.org/2000/svg';
  var number = /-?\d+(?:\.\d+)?/g;

  // Whether figures move: neither reduced motion asked for nor the Move box unticked.
  // Constant.
  function wanted() {
    var box = document.getElementById('move');
    return !(reduced && reduced.matches) && !(box && !box.checked);
  }
  // The time a move takes at the speed chosen, in ms. Constant.
  function duration() {
    var speed = document.getElementById('speed');
    return durations[speed ? speed.value : 'normal'] || durations.normal;
  }
  // The layers of `svg`, its groups of items (links, cells, texts). Linear in its children.
  function layersOf(svg) {
    return Array.prototype.filter.call(svg.children, function (e) { return e.localName === 'g'; });
  }
  // The groups of the items of `svg` in drawn order, the children of its layers, each with the
  // layer it stands in: [[group, layer]...]. Linear in the number of items.
  function groupsOf(svg) {
    var found = [];
    layersOf(svg).forEach(function (layer, k) {
      Array.prototype.forEach.call(layer.children, function (g) { found.push([g, k]); });
    });
    return found;
  }
  // The groups of `svg`'s items by their numbers (`order`), or null when they do not match.
  // Linear in the number of items.
  function groupsByNumber(svg, order) {
    var groups = groupsOf(svg), by = new Map();
    if (!order || groups.length !== order.length) { return null; }
    order.forEach(function (n, i) { by.set(n, groups[i]); });
    return by;
  }
  // The width and height of a figure from its viewBox. Constant.
  function sizeOf(svg) {
    var box = (svg.getAttribute('viewBox') || '0 0 0 0').split(' ').map(Number);
    return {width: box[2] || 0, height: box[3] || 0};
  }
  // The changes of element `to`'s attributes from those of `from`, its counterpart in the step
  // before, that move it: each attribute whose numbers differ while its other text is the same
  // (x, y, the ends of a line, a polygon's points, a path's), as [element, name, pieces, from,
  // to], the pieces being the text between the numbers. Linear in the attributes.
  function tracksOf(from, to, tracks) {
    Array.prototype.forEach.call(to.attributes, function (attribute) {
      var was = from.getAttribute(attribute.name), now = attribute.value;
      if (was === null || was === now) { return; }
      var pieces = now.split(number), a = was.match(number), b = now.match(number);
      if (!a || !b || a.length !== b.length || was.split(number).join('#') !== pieces.join('#')) {
        return;
      }
      tracks.push([to, attribute.name, pieces, a.map(Number), b.map(Number)]);
    });
  }
  // The tracks of every element of group `to` against the same element (by position) of group
  // `from`, where both are the same kind of element. Linear in their elements.
  function groupTracks(from, to, tracks) {
    var was = from.querySelectorAll('*'), now = to.querySelectorAll('*');
    Array.prototype.forEach.call(now, function (element, i) {
      if (was[i] && was[i].localName === element.localName) { tracksOf(was[i], element, tracks); }
    });
  }
  // Writes each track's attribute at `share` (0 to 1) of its way. Linear in the tracks.
  function drawTracks(tracks, share) {
    tracks.forEach(function (track) {
      var pieces = track[2], out = pieces[0];
      for (var i = 0; i < track[3].length; i += 1) {
        var value = track[3][i] + (track[4][i] - track[3][i]) * share;
        out += String(Math.round(value * 100) / 100) + pieces[i + 1];
      }
      track[0].setAttribute(track[1], out);
    });
  }
  // The cross drawn over group `g` (in the copy, laid out), as two lines corner to corner that
  // grow with the move: [line, line, box]. Constant, besides laying the copy out.
  function crossOver(g) {
    var box = g.getBBox(), lines = [];
    for (var k = 0; k < 2; k += 1) {
      var line = document.createElementNS(svgns, 'line');
      line.setAttribute('class', 'motion-cross');
      line.setAttribute('stroke', '#b91c1c');
      line.setAttribute('stroke-width', '2.5');
      g.appendChild(line);
      lines.push(line);
    }
    return [lines[0], lines[1], {x: box.x - 3, y: box.y - 3, width: box.width + 6,
      height: box.height + 6}];
  }
  // Draws the cross of an item that goes at `share` of its drawing. Constant.
  function drawCross(cross, share) {
    var b = cross[2], w = b.width * share, h = b.height * share;
    [[b.x, b.y, b.x + w, b.y + h], [b.x + b.width, b.y, b.x + b.width - w, b.y + h]]
      .forEach(function (ends, k) {
        ['x1', 'y1', 'x2', 'y2'].forEach(function (name, i) {
          cross[k].setAttribute(name, String(Math.round(ends[i] * 100) / 100));
        });
      });
  }
  // The share of the way at time share t, easing in and out. Constant.
  function eased(t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
  // Puts the cover over `place`'s client area and the copy over the figure `after` there, as
  // they stand now (the page may have scrolled or laid out the box anew since the last frame).
  // Constant, besides the layout read.
  function placeCover(move) {
    var place = move.place, box = place.getBoundingClientRect();
    var left = box.left + place.clientLeft, top = box.top + place.clientTop;
    var style = move.cover.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = Math.max(place.clientWidth, move.box.width) + 'px';
    style.height = Math.max(place.clientHeight, move.box.height) + 'px';
    var shown = move.after.getBoundingClientRect(), size = move.size;
    var scale = Math.min(shown.width / (size.width || 1), shown.height / (size.height || 1)) || 1;
    var copy = move.copy.style;
    copy.left = (shown.left - left + (shown.width - size.width * scale) / 2) + 'px';
    copy.top = (shown.top - top + (shown.height - size.height * scale) / 2) + 'px';
    move.copy.setAttribute('width', String(move.whole.width * scale));
    move.copy.setAttribute('height', String(move.whole.height * scale));
  }
  // Draws the frame of the move at its time now, then asks for the next until it ends. Linear
  // in what moves, comes and goes.
  function frame(move) {
    if (running !== move) { return; }
    var time = Number(move.clock.currentTime) || 0;
    var t = Math.max(0, Math.min(1, time / move.duration)), share = eased(t);
    placeCover(move);
    drawTracks(move.tracks, share);
    move.comes.forEach(function (g) { g.setAttribute('opacity', String(share)); });
    var crossed = Math.min(1, t / crossing), fading = Math.max(0, (t - crossing) / (1 - crossing));
    move.goes.forEach(function (gone) {
      drawCross(gone[1], crossed);
      gone[0].setAttribute('opacity', String(1 - fading));
    });
    move.frame = requestAnimationFrame(function () { frame(move); });
  }
  // Ends the move under way, if any: the copy taken away, the figure shown as it is. Linear
  // in the items it hid.
  function finish() {
    var move = running;
    if (move === null) { return; }
    running = null;
    cancelAnimationFrame(move.frame);
    move.clock.cancel();
    move.hidden.forEach(function (animation) { animation.cancel(); });
    if (move.cover.parentNode) { move.cover.parentNode.removeChild(move.cover); }
  }
  // An empty drawing like figure `after`, `whole` in size, with `count` layers, hidden from
  // screen readers: the copy the items that move are drawn in. Linear in `count`.
  function emptyCopy(after, whole, count) {
    var copy = document.createElementNS(svgns, 'svg');
    copy.setAttribute('class', after.getAttribute('class') || 'figure');
    copy.setAttribute('aria-hidden', 'true');
    copy.setAttribute('viewBox', '0 0 ' + whole.width + ' ' + whole.height);
    copy.style.position = 'absolute';
    copy.style.overflow = 'visible';
    for (var k = 0; k < count; k += 1) {
      var layer = document.createElementNS(svgns, 'g');
      layer.setAttribute('class', 'layer');
      copy.appendChild(layer);
    }
    return copy;
  }
  // The move from figure `before` to figure `after`, or null when the two cannot be matched
  // item to item or nothing moves, comes or goes: a copy holding what moves (a copy of its
  // group in `after`, its attributes set back to `before`'s frame by frame), what comes and
  // what goes (a copy of its group in `before`), each in its layer, and the groups of `after`
  // the copy stands for, hidden while it moves. Items left alone are not in the copy: the
  // figure itself shows them. Linear in the number of items of both figures.
  function moveBetween(place, before, after) {
    var was = groupsByNumber(before, orders.get(before));
    var now = groupsByNumber(after, orders.get(after));
    if (!was || !now) { return null; }
    var old = sizeOf(before), size = sizeOf(after);
    var whole = {width: Math.max(old.width, size.width), height: Math.max(old.height, size.height)};
    var copy = emptyCopy(after, whole, Math.max(layersOf(before).length, layersOf(after).length));
    var layers = layersOf(copy);
    var move = {place: place, after: after, copy: copy, size: size, whole: whole, tracks: [],
      comes: [], goes: [], hide: [], frame: 0, box: boxes.get(place) || {width: 0, height: 0}};
    now.forEach(function (entry, n) {
      var from = was.get(n), moving = null;
      if (!from) {
        moving = entry[0].cloneNode(true);
        move.comes.push(moving);
      } else if (!from[0].isEqualNode(entry[0])) {
        var tracks = [];
        moving = entry[0].cloneNode(true);
        groupTracks(from[0], moving, tracks);
        if (tracks.length === 0) { return; }
        move.tracks = move.tracks.concat(tracks);
      } else {
        return;
      }
      moving.setAttribute('data-item', String(n));
      layers[entry[1]].appendChild(moving);
      move.hide.push(entry[0]);
    });
    was.forEach(function (entry, n) {
      if (now.has(n)) { return; }
      var gone = entry[0].cloneNode(true);
      gone.setAttribute('data-item', String(n));
      gone.setAttribute('class', (gone.getAttribute('class') || '') + ' motion-gone');
      layers[entry[1]].appendChild(gone);
      move.goes.push([gone, null]);
    });
    return move.hide.length || move.goes.length ? move : null;
  }
  // Starts the move `move`: lays its copy over the figure's box, hides the groups of the
  // figure it stands for (an animation of their opacity, which leaves them as they are) for
  // its time, and draws its frames until the time is up, which the copy's own animation (that
  // changes nothing) keeps. Linear in the items that move, come and go.
  function start(move) {
    var cover = document.createElement('div');
    cover.className = 'motion-cover';
    cover.setAttribute('aria-hidden', 'true');
    cover.style.cssText = 'position:fixed;overflow:hidden;pointer-events:none;z-index:1;margin:0';
    cover.appendChild(move.copy);
    document.body.appendChild(cover);
    move.cover = cover;
    move.duration = duration();
    move.goes.forEach(function (gone) { gone[1] = crossOver(gone[0]); });
    var timing = {duration: move.duration};
    move.hidden = move.hide.map(function (g) {
      return g.animate([{opacity: 0}, {opacity: 0}], timing);
    });
    move.clock = move.copy.animate([{opacity: 1}, {opacity: 1}], timing);
    move.clock.onfinish = function () { if (running === move) { finish(); } };
    running = move;
    move.frame = requestAnimationFrame(function () { frame(move); });
  }
  // Told by page.js that figure `after` has just replaced figure `before` (null for none) in
  // `place`, the figure's box: `stepping` when by Next or Back or Play; `order()` gives the
  // numbers of `after`'s items in drawn order (asked once a figure, at once, while the items
  // of its step are at hand). Ends any move under way, then moves from `before` to `after`
  // where a move is wanted; notes the size of `place` once laid out. Linear in the number of
  // items of both figures.
  function replaced(place, before, after, stepping, order) {
    finish();
    if (!after || after.localName !== 'svg') { return; }
    requestAnimationFrame(function () {
      boxes.set(place, {width: place.clientWidth, height: place.clientHeight});
    });
    if (!orders.has(after)) { orders.set(after, order()); }
    if (!stepping || !before || before === after || before.localName !== 'svg' || !wanted() ||
        typeof after.animate !== 'function') { return; }
    var move = moveBetween(place, before, after);
    if (move) { start(move); }
  }
  // What page.js and the page's tests use: replaced(), and moving(), whether a move is under
  // way.
  window.walkthroughMotion = {
    replaced: replaced,
    moving: function () { return running !== null; }
  };
})();
