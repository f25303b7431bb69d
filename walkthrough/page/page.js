(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('walk-data').textContent);
  var steps = data.steps, total = steps.length;
  var glyphs = ['box', 'node', 'label', 'note', 'arrow', 'loop'];
  var layers = {box: 1, node: 1, label: 2, note: 2, arrow: 0, loop: 0};
  // The items drawn at step `at`, by number, kept in the order first seen; every 200 steps a
  // copy is kept, so that going back replays at most 200 steps' changes.
  var items = new Map(), at = 0, kept = [];
  var shown = 0, timer = null;
  function $(id) { return document.getElementById(id); }
  function escaped(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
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
          (Math.trunc((y1 + y2) / 2) + 4) + '" text-anchor="middle">' + label + '</text>';
      }
    } else if (g === 'label' || g === 'note') {
      out += '<text x="' + x1 + '" y="' + y1 + '" text-anchor="' +
        (g === 'label' ? 'middle' : 'start') + '">' + label + '</text>';
    } else if (g === 'arrow') {
      out += '<line x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 + '" y2="' + y2 +
        '"/><polygon points="' + arrowhead(x1, y1, x2, y2) + '"/>';
    } else if (g === 'loop') {
      var bottom = Math.max(y1, y2) + 28;
      out += '<path d="M' + x1 + ' ' + y1 + ' V' + bottom + ' H' + x2 + ' V' + y2 +
        '"/><polygon points="' + arrowhead(x2, bottom, x2, y2) + '"/>';
    }
    return out + '</g>';
  }
  function apply(k) {
    var step = steps[k - 1];
    step[6].forEach(function (item) {
      if (item.length === 3) {
        var moved = items.get(item[0]).slice();
        moved[6] = item[1];
        moved[7] = item[2];
        items.set(item[0], moved);
      } else {
        items.set(item[0], item);
      }
    });
    step[7].forEach(function (number) { items.delete(number); });
  }
  // Brings `items` to step n: forward from where it is, or from the nearest kept copy.
  function reach(n) {
    if (n < at) {
      var from = null;
      kept.forEach(function (copy) { if (copy[0] <= n) { from = copy; } });
      items = from ? new Map(from[1]) : new Map();
      at = from ? from[0] : 0;
    }
    while (at < n) {
      at += 1;
      apply(at);
      if (at % 200 === 0 && (kept.length === 0 || kept[kept.length - 1][0] < at)) {
        kept.push([at, new Map(items)]);
      }
    }
  }
  function figureOf(n) {
    reach(n);
    var step = steps[n - 1], layered = ['', '', ''];
    items.forEach(function (item) { layered[layers[glyphs[item[1]]]] += svgOfItem(item); });
    return '<svg class="figure" role="img" viewBox="0 0 ' + step[4] + ' ' + step[5] +
      '" width="' + step[4] + '" height="' + step[5] + '"><title>' +
      escaped('Step ' + n + ' of ' + total + ': ' + step[1]) + '</title><desc>' +
      escaped(step[3]) + '</desc>' +
      layered.map(function (layer) { return '<g class="layer">' + layer + '</g>'; }).join('') +
      '</svg>';
  }
  // The listings, each line a span, made once for each listing shown.
  var listingLines = {};
  function linesOf(listing) {
    if (!listingLines[listing]) {
      var pre = document.querySelector('#code-' + listing + ' pre');
      var first = Number(pre.getAttribute('data-first'));
      var text = pre.textContent.replace(/\n$/, '');
      listingLines[listing] = text.split('\n').map(function (line, i) {
        return [first + i, line];
      });
    }
    return listingLines[listing];
  }
  function showCode(citation) {
    var cited = data.citations[citation];
    $('citation').textContent = 'code: ' + cited[0];
    var code = $('code');
    if (cited[1] < 0) {
      code.innerHTML = '';
      return;
    }
    code.innerHTML = linesOf(cited[1]).map(function (line, i) {
      var current = i >= cited[2] && i <= cited[3];
      return '<span class="line' + (current ? ' current' : '') + '"><span class="ln">' +
        line[0] + '</span>' + escaped(line[1]) + '</span>';
    }).join('');
    var mark = code.querySelector('.current');
    code.scrollTop = mark ? Math.max(0, mark.offsetTop - 40) : 0;
  }
  function show(n) {
    n = Math.max(1, Math.min(total, n));
    shown = n;
    var step = steps[n - 1];
    $('figure').innerHTML = figureOf(n);
    // A figure wider than half the stage gets the stage's whole width, the code under it.
    var stage = $('figure').parentNode;
    stage.classList.toggle('wide', step[4] > stage.clientWidth / 2);
    $('words').textContent = step[1];
    $('position').textContent = 'Step ' + n + ' of ' + total + (step[0] ? ' (landmark)' : '');
    $('slider').value = String(n);
    $('first').disabled = $('back').disabled = n === 1;
    $('next').disabled = $('last').disabled = n === total;
    showCode(step[2]);
    if (location.hash !== '#step-' + n) {
      history.replaceState(null, '', '#step-' + n);
    }
  }
  function stepOfAddress() {
    var match = /^#step-(\d+)$/.exec(location.hash);
    return match ? Number(match[1]) : 1;
  }
  function pause() {
    if (timer !== null) { clearInterval(timer); timer = null; }
    $('play').textContent = 'Play';
    $('play').setAttribute('aria-pressed', 'false');
  }
  function play() {
    if (shown === total) { show(1); }
    $('play').textContent = 'Pause';
    $('play').setAttribute('aria-pressed', 'true');
    timer = setInterval(function () {
      if (shown >= total) { pause(); } else { show(shown + 1); }
    }, 700);
  }
  if (total === 0) { return; }
  $('slider').max = String(total);
  $('first').addEventListener('click', function () { pause(); show(1); });
  $('back').addEventListener('click', function () { pause(); show(shown - 1); });
  $('next').addEventListener('click', function () { pause(); show(shown + 1); });
  $('last').addEventListener('click', function () { pause(); show(total); });
  $('play').addEventListener('click', function () { if (timer === null) { play(); } else { pause(); } });
  $('slider').addEventListener('input', function () { pause(); show(Number($('slider').value)); });
  document.addEventListener('keydown', function (event) {
    if (event.target === $('slider') || event.altKey || event.ctrlKey || event.metaKey) { return; }
    var moves = {ArrowLeft: shown - 1, ArrowRight: shown + 1, Home: 1, End: total};
    if (Object.prototype.hasOwnProperty.call(moves, event.key)) {
      event.preventDefault();
      pause();
      show(moves[event.key]);
    }
  });
  window.addEventListener('hashchange', function () { show(stepOfAddress()); });
  show(stepOfAddress());
})();
