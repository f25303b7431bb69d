(function () {
  'use strict';
  // The playground: walks the input typed into the page's form with the walkthrough module
  // (the C++ of walkthrough compiled to WebAssembly; createWalkthroughModule is defined by its
  // script) and shows the walk in the page's viewer (page.js, window.walkthroughViewer); names
  // the walk and its step in the address, "#PROGRAM:ARGS:step-N"; and, with the quiz on, asks
  // the walk's questions before the steps of their operations. The module records, judges and
  // scores; this script only passes text to it and shows what it returns.
  var viewer = window.walkthroughViewer;
  if (!document.getElementById('playground') || !viewer) { return; }
  function $(id) { return document.getElementById(id); }
  // The module's functions, wrapped (a promise of them), or null when the module is to be made
  // afresh: at first, and after a call into it failed (an abort leaves it unusable).
  var module = null;
  // The programs as the module lists them ({name, form, summary, example} each).
  var programs = [];
  // The walk shown, once walked here: its program, its arguments and its questions.
  var current = null;
  // The quiz: the questions answered (right or wrong) by index into current.quiz, the score's
  // lines, the move held ({n, proceed, question}, or null) and whether the quiz stopped working
  // for this walk (the module failed under it).
  var answered = new Set(), scoreLines = [], held = null, quizBroken = false;
  // The furthest step shown, by its number, since the quiz's answers were last forgotten while
  // it is on: a question not answered on a step up to it was skipped.
  var reached = 0;
  // What the page's tests read of the playground: the module made last and its functions
  // wrapped, the number of walks asked for, of operations and of answers judged so far (each counted once
  // done, a refusal or a failure too), and the module's memory in bytes.
  var seen = window.walkthroughPlayground = {
    module: null, calls: null, walks: 0, operations: 0, answers: 0,
    memory: function () { return seen.module ? seen.module.HEAP8.length : 0; }
  };

  // --- The module ---
  // Calls `work` with the address and the number of bytes of each of `texts` (strings), copied
  // as UTF-8 into the heap of the module `made`, and frees them after it, whatever it does: text
  // is never passed on the module's stack, which a long input would overrun. Returns what
  // `work` returns. Linear in the texts' length.
  function withTexts(made, texts, work) {
    var places = [];
    try {
      texts.forEach(function (text) {
        var size = made.lengthBytesUTF8(text), at = made._malloc(size + 1);
        if (!at) { throw new Error('the module has no room for ' + size + ' bytes of text'); }
        places.push([at, size]);
        if (made.stringToUTF8(text, at, size + 1) !== size) {
          throw new Error('the text was not copied whole into the module');
        }
      });
      return work(places);
    } finally {
      places.forEach(function (place) { made._free(place[0]); });
    }
  }
  // Makes the module and wraps its functions: a promise of {walk, answer, score, reset,
  // programs}, each taking and returning text (JSON) as the module does. Costs the module's
  // start: decoding and compiling its WebAssembly, once per module.
  function makeModule() {
    if (typeof window.createWalkthroughModule !== 'function') {
      return Promise.reject(new Error('the module\'s script is missing from the page'));
    }
    var said = [];
    var options = {
      print: function (text) { said.push(String(text)); },
      printErr: function (text) { said.push(String(text)); }
    };
    return window.createWalkthroughModule(options).then(function (made) {
      seen.module = made;
      seen.calls = {
        walk: function (program, input, seed, asked) {
          return withTexts(made, [program, input], function (at) {
            return made.UTF8ToString(made._playgroundWalk(at[0][0], at[0][1], at[1][0], at[1][1],
              seed, asked));
          });
        },
        operate: function (text) {
          return withTexts(made, [text], function (at) {
            return made.UTF8ToString(made._playgroundOperate(at[0][0], at[0][1]));
          });
        },
        answer: function (question, text) {
          return withTexts(made, [text], function (at) {
            return made.UTF8ToString(made._playgroundAnswer(question, at[0][0], at[0][1]));
          });
        },
        score: made.cwrap('playgroundScore', 'string', ['number']),
        reset: made.cwrap('playgroundQuizReset', null, []),
        programs: made.cwrap('playgroundPrograms', 'string', []),
        said: said
      };
      return seen.calls;
    });
  }
  // Runs `work` with the module once it is made (making it when there is none); a failure,
  // there or in the making, is shown in #module-error and the module is made afresh for the
  // next call. Returns a promise of what `work` returns (undefined after a failure). Costs
  // what `work` costs, and the module's start when it is made.
  function withModule(work) {
    if (module === null) { module = makeModule(); }
    var using = module;
    return using.then(function (calls) {
      return work(calls);
    }).catch(function (error) {
      if (module === using) { module = null; }
      failed(error, using);
    });
  }
  // Calls the module's function `name` with `args` and reads the JSON text it returns: the
  // call's cost, plus linear in the text.
  function call(calls, name, args) {
    return JSON.parse(calls[name].apply(null, args || []));
  }
  // Shows in #module-error what failed inside the module (a trap, an abort, its own words),
  // and stops the quiz of the walk shown. Constant.
  function failed(error, using) {
    var text = error && error.message ? error.message : String(error);
    using.then(function (calls) {
      var last = calls.said.length ? ' (' + calls.said[calls.said.length - 1] + ')' : '';
      $('module-error').textContent = 'The walk failed inside the module: ' + text + last +
        '. The page still works; the next walk starts the module afresh.';
    }, function () {
      $('module-error').textContent = 'The module could not start: ' + text + '.';
    });
    stopQuiz();
  }

  // --- The form ---
  // The program named `name`, or null. Linear in the number of programs.
  function programNamed(name) {
    for (var i = 0; i < programs.length; i += 1) {
      if (programs[i].name === name) { return programs[i]; }
    }
    return null;
  }
  // Fills #program with the programs, keeping the one chosen when there is one. Linear in
  // their number.
  function listPrograms() {
    var list = $('program'), chosen = list.value || 'heapdrill';
    list.textContent = '';
    programs.forEach(function (program) {
      var choice = document.createElement('option');
      choice.value = program.name;
      choice.textContent = program.name;
      list.appendChild(choice);
    });
    list.value = programNamed(chosen) ? chosen : programs[0].name;
  }
  // Shows the chosen program's form and summary in #input-form. Constant.
  function describeProgram() {
    var program = programNamed($('program').value), place = $('input-form');
    place.textContent = '';
    if (!program) { return; }
    var form = document.createElement('code');
    form.textContent = program.form;
    place.appendChild(form);
    place.appendChild(document.createTextNode(' ' + program.summary));
  }
  // Walks `input` (text) with `program` and shows the walk where the module opens it: at the
  // step numbered `number`, or with none (0) at step 1 or where it first differs from the walk
  // shown before; what the module says of that step is shown in #notice. A refusal is shown in
  // #refusal, with what the module says of the walk still shown, and changes nothing else.
  // Costs the walk's recording in the module, linear in its JSON to read, and what viewer.load
  // costs.
  function walk(program, input, number) {
    return withModule(function (calls) {
      // The clock's milliseconds, kept to the seeds --seed takes (0 to 2^31 - 1).
      var seed = Date.now() % 2147483648;
      var asked = Math.min(Math.max(Math.round(Number(number)) || 0, 0), 2147483647);
      var result = call(calls, 'walk', [program, input, seed, asked]);
      if (typeof result.refusal === 'string') {
        $('refusal').textContent = result.refusal + (result.kept ? '\n' + result.kept : '');
        $('notice').textContent = '';
        return false;
      }
      $('refusal').textContent = '';
      $('notice').textContent = result.said;
      $('module-error').textContent = '';
      reopenFolds($('walk-opening'), result.opening);
      document.title = result.title;
      current = {program: result.program, args: result.args, quiz: result.quiz || []};
      resetQuiz(calls, 0);
      listOperationControls(result.forms || []);
      viewer.load(result.data, result.opensAt);
      return true;
    }).then(function (walked) {
      seen.walks += 1;
      return walked;
    });
  }
  // Replaces the walk's opening in `place` with `markup`, the folds the learner opened (the
  // opening, the legend) open again. Linear in the markup's length.
  function reopenFolds(place, markup) {
    var open = Array.prototype.filter.call(place.querySelectorAll('details[open]'),
      function (fold) { return fold.id; }).map(function (fold) { return fold.id; });
    place.innerHTML = markup;
    open.forEach(function (id) {
      var fold = document.getElementById(id);
      if (fold && place.contains(fold)) { fold.open = true; }
    });
  }
  // Walks what the form says: the program chosen and the input typed. Costs what walk costs.
  function walkTheForm(event) {
    event.preventDefault();
    walk($('program').value, $('input').value, 0);
  }

  // --- Operations one at a time ---
  // Makes one control for each operation the walk shown takes (`forms`, {name, argument,
  // help} each): a button that applies it and, where it takes an argument, a field for it;
  // shows the panel with Undo when there is any. Linear in their number.
  function listOperationControls(forms) {
    var place = $('operation-controls');
    place.textContent = '';
    $('operation-refusal').textContent = '';
    forms.forEach(function (form) {
      var control = document.createElement('form');
      control.className = 'operation';
      var button = document.createElement('button');
      button.type = 'submit';
      button.textContent = form.name;
      button.title = form.help;
      var field = null;
      if (form.argument !== '') {
        field = document.createElement('input');
        field.type = 'text';
        field.size = 6;
        field.autocomplete = 'off';
        field.setAttribute('aria-label', form.argument + ' to ' + form.name);
        field.placeholder = form.argument;
        control.appendChild(field);
      }
      control.insertBefore(button, control.firstChild);
      control.addEventListener('submit', function (event) {
        event.preventDefault();
        operate(form.name + (field ? ' ' + field.value : ''));
      });
      place.appendChild(control);
    });
    $('operations').hidden = forms.length === 0;
  }
  // Applies the operation typed as `text` ("insert 35", or "undo") to the structure of the
  // walk shown, in the module, and shows the walk changed, at the heading of the operation
  // applied (after an undo, at the last step kept); a refusal is shown under the controls and
  // changes nothing. The answers to the questions of the steps kept stay. Costs the module's
  // recording of the operation and what viewer.extend costs.
  function operate(text) {
    if (current === null) { return Promise.resolve(false); }
    return withModule(function (calls) {
      var result = call(calls, 'operate', [text]);
      if (typeof result.refusal === 'string') {
        $('operation-refusal').textContent = result.refusal +
          (result.kept ? ' ' + result.kept : '');
        return false;
      }
      $('operation-refusal').textContent = '';
      $('walk-opening').innerHTML = result.opening;
      document.title = result.title;
      current = {program: result.program, args: result.args, quiz: result.quiz || []};
      answered = new Set(Array.from(answered).filter(function (index) {
        return index < current.quiz.length && current.quiz[index].step <= result.keep;
      }));
      held = null;
      $('quiz-panel').hidden = true;
      scoreLines = call(calls, 'score', [Math.min(reached, result.keep)]).lines;
      reached = Math.min(reached, result.keep);
      showScore();
      viewer.extend(result.data, result.keep, result.opensAt);
      return true;
    }).then(function (applied) {
      seen.operations += 1;
      return applied;
    });
  }

  // --- The address: "#PROGRAM:ARGS:step-N" ---
  // The address of the step numbered `number` of the walk shown: its program, its arguments
  // each written with encodeURIComponent and joined with ",", and the step. Linear in the
  // arguments' length.
  function addressOf(number) {
    return '#' + current.program + ':' + current.args.map(encodeURIComponent).join(',') +
      ':step-' + number;
  }
  // What the address `hash` names: {program, args, number}, or null when it names no walk.
  // Linear in its length.
  function walkOfAddress(hash) {
    var match = /^#([a-z]+):([^:]*):step-(\d+)$/.exec(hash);
    if (!match) { return null; }
    try {
      var args = match[2] === '' ? [] : match[2].split(',').map(decodeURIComponent);
      return {program: match[1], args: args, number: Number(match[3])};
    } catch (error) {
      return null;
    }
  }
  // Follows an address that names a walk: the step of the walk shown when it is that walk and
  // has that step, else that walk walked afresh (and written in the form) at that step, which
  // the module opens at its last when it is past its end. Returns false when the address names
  // no walk (page.js follows "#step-N" itself). Costs a step shown, or a walk (see walk).
  function followAddress(hash) {
    var named = walkOfAddress(hash);
    if (named === null) { return false; }
    if (current !== null && named.program === current.program &&
        named.args.join('\n') === current.args.join('\n') && named.number <= viewer.total()) {
      viewer.show(named.number);
      return true;
    }
    if (programNamed(named.program)) {
      $('program').value = named.program;
      describeProgram();
    }
    $('input').value = named.args.join(' ');
    walk(named.program, named.args.join(' '), named.number);
    return true;
  }

  // --- The quiz ---
  // Forgets the answers, here and in the module, and hides the question; the steps up to the
  // one numbered `from` count as passed; shows the score. Constant, besides the module's calls.
  function resetQuiz(calls, from) {
    answered = new Set();
    held = null;
    quizBroken = false;
    reached = from;
    $('quiz-panel').hidden = true;
    calls.reset();
    scoreLines = call(calls, 'score', [reached]).lines;
    showScore();
  }
  // Notes step n shown: with the quiz on, a step past the furthest one shown moves it on, and
  // the score, which counts the questions skipped, is asked for again. Constant, besides the
  // module's call.
  function passed(n) {
    if (!$('quiz').checked || quizBroken || current === null) { return; }
    var number = viewer.numberOf(n);
    if (number > reached) {
      reached = number;
      withModule(function (calls) {
        scoreLines = call(calls, 'score', [reached]).lines;
        showScore();
      });
    }
    showScore();
  }
  // The first question of operation `operation` not answered yet, by index, or -1. Linear in
  // the number of questions.
  function questionOf(operation) {
    var quiz = current === null ? [] : current.quiz;
    for (var i = 0; i < quiz.length; i += 1) {
      if (quiz[i].operation === operation && !answered.has(i)) { return i; }
    }
    return -1;
  }
  // The viewer's hook before a move to step n: with the quiz on, holds the move while the
  // operation of step n has a question not answered and asks it; a move elsewhere lets go of
  // the move held before. Returns whether it holds the move. Linear in the number of
  // questions.
  function beforeShow(n, proceed) {
    if (!$('quiz').checked || quizBroken || current === null) { return false; }
    var question = questionOf(viewer.operationOf(n));
    if (question < 0) {
      if (held !== null) { letGo(); }
      return false;
    }
    var asking = held !== null ? held.question : -1;
    held = {n: n, proceed: proceed, question: question};
    if (asking !== question) { ask(question); }
    return true;
  }
  // Forgets the move held and hides the question. Constant.
  function letGo() {
    held = null;
    $('quiz-panel').hidden = true;
  }
  // Shows question `index` in the panel, with the control its kind asks for, and gives it the
  // focus: the field for a number, buttons for the choices (yes and no beside the field). The
  // verdict before stays when `afterAnswer` (the operation's questions asked one after
  // another), else it is cleared. Linear in the number of choices.
  function ask(index, afterAnswer) {
    var question = current.quiz[index], kind = question.kind;
    var choices = kind === 'yesNo' ? ['yes', 'no'] : kind === 'choice' ? question.choices : [];
    var panel = $('quiz-panel'), place = $('choices'), typed = kind !== 'choice';
    $('question').textContent = question.ask + ' (' + question.form + ')';
    if (!afterAnswer) { $('verdict').textContent = ''; }
    place.textContent = '';
    choices.forEach(function (choice) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = choice;
      button.setAttribute('aria-describedby', 'question');
      button.addEventListener('click', function () { judge(choice); });
      place.appendChild(button);
    });
    $('answer').value = '';
    $('answer').setAttribute('aria-describedby', 'question');
    $('answer-form').hidden = false;
    $('answer').hidden = $('answer-button').hidden = !typed;
    var label = document.querySelector('label[for="answer"]');
    if (label) { label.hidden = !typed; }
    panel.hidden = false;
    var control = typed ? $('answer') : place.firstChild;
    if (control) { control.focus(); }
  }
  // Judges `text` as the answer to the question asked: shows the module's lines; asks again
  // after a malformed answer, else asks the operation's next question or lets the move go on
  // (the question and its verdict stay in view, the focus goes back to Next). Costs the
  // module's judging and, when the move goes on, a step shown.
  function judge(text) {
    if (held === null) { return; }
    var asked = held.question;
    withModule(function (calls) {
      if (held === null || held.question !== asked) { return; }
      var verdict = call(calls, 'answer', [asked, text]);
      $('verdict').textContent = verdict.lines.join('\n');
      seen.answers += 1;
      if (verdict.verdict === 'malformed') {
        var control = $('answer').hidden ? $('choices').firstChild : $('answer');
        if (control) { control.focus(); }
        return;
      }
      answered.add(asked);
      scoreLines = call(calls, 'score', [reached]).lines;
      showScore();
      var next = questionOf(current.quiz[asked].operation);
      if (next >= 0) {
        held.question = next;
        ask(next, true);
        return;
      }
      var proceed = held.proceed;
      held = null;
      $('answer-form').hidden = true;
      $('choices').textContent = '';
      proceed();
      viewer.focusSteps();
    });
  }
  // Stops the quiz for the walk shown, whose questions the module (failed, to be made afresh)
  // no longer knows: hides the question and the score and lets the move held go on. The next
  // walk starts the quiz again. Costs a step shown when a move was held.
  function stopQuiz() {
    quizBroken = true;
    var proceed = held !== null ? held.proceed : null;
    letGo();
    showScore();
    if (proceed) { proceed(); }
  }
  // Shows the score while the quiz is on: its first line ("K of N right"), and at the walk's
  // last step all its lines (with the questions missed). Linear in the lines.
  function showScore() {
    var on = $('quiz').checked && !quizBroken, last = viewer.shown() === viewer.total();
    $('score').textContent = on ? (last ? scoreLines : scoreLines.slice(0, 1)).join('\n') : '';
    $('score').hidden = !on;
  }
  // The quiz switched: on, the answers are forgotten and the quiz starts over; off, the
  // question is hidden and the move held goes on. Costs the module's reset, or a step shown.
  function switchQuiz() {
    if ($('quiz').checked) {
      if (current !== null) {
        withModule(function (calls) { resetQuiz(calls, viewer.numberOf(viewer.shown())); });
      }
      return;
    }
    var proceed = held !== null ? held.proceed : null;
    letGo();
    showScore();
    if (proceed) {
      proceed();
      viewer.focusSteps();
    }
  }

  // --- Starting ---
  // Once the module is made: lists the programs, fills the input with the chosen program's
  // example, then walks what the address names, else the form's input (the walk the page was
  // written with, now walked by the module so that its questions can be asked), at the step
  // the viewer shows. Costs the module's listing of the programs and a walk.
  function start(calls) {
    programs = call(calls, 'programs');
    listPrograms();
    describeProgram();
    var chosen = programNamed($('program').value);
    if ($('input').value === '' && chosen) { $('input').value = chosen.example; }
    viewer.addressOf = function (number) {
      return current !== null ? addressOf(number) : '#step-' + number;
    };
    if (!followAddress(location.hash)) {
      walk($('program').value, $('input').value, viewer.numberOf(viewer.shown()));
    }
  }
  $('playground').addEventListener('submit', walkTheForm);
  $('program').addEventListener('change', function () {
    describeProgram();
    var chosen = programNamed($('program').value);
    if (chosen) { $('input').value = chosen.example; }
  });
  $('answer-form').addEventListener('submit', function (event) {
    event.preventDefault();
    judge($('answer').value);
  });
  // The question's keys are its own: Left and Right move in the answer, not between steps.
  $('quiz-panel').addEventListener('keydown', function (event) { event.stopPropagation(); });
  $('quiz').addEventListener('change', switchQuiz);
  $('undo').addEventListener('click', function () { operate('undo'); });
  // The fields of the operations take their own keys, as the question's do.
  $('operations').addEventListener('keydown', function (event) { event.stopPropagation(); });
  viewer.beforeShow = beforeShow;
  viewer.afterShow = passed;
  viewer.onAddress = followAddress;
  showScore();
  withModule(start);
})();
