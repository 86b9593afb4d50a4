// The running program's page on screens of any size: where the buttons, the
// key panel and the "Dateien" panel go, and how large the 640x480 picture
// is drawn.
//
// Arrangements (the class of #program):
//   beside  landscape with room for the side column (buttons, key panel,
//           Dateien) right of a picture of at least 640 CSS px;
//   folded  landscape without that room: the buttons and the key panel below
//           the picture, the Dateien panel folded to a button that opens it
//           over the picture;
//   below   portrait: the picture across the width, everything else below.
// While the key panel is shown beside the picture, the Dateien panel is
// folded as well (keys-shown), so that every key is on the screen.
//
// The picture's size, in device pixels (devicePixelRatio counted, so a
// zoomed page stays crisp where it can): a whole factor when one of 2 or
// more fits (each pixel a square of k x k device pixels); otherwise the
// largest size that fits, by nearest-neighbour scaling (pixels of one or two
// device pixels, never blended); below 1 (a screen smaller than 640x480) the
// picture is reduced smoothly, so that no row of a letter is lost.
'use strict';

window.FraktalLayout = (function () {
  const WIDTH = 640;
  const HEIGHT = 480;
  const SIDE_WIDTH = 312;   // the side column, CSS px
  const SIDE_WIDTH_KEYS = 352;  // with the key panel: eight keys of 40 px a line and a scroll bar
  const GAP = 8;
  const PROGRESS_ROOM = 22; // the progress bar's line below the picture

  const $ = (id) => document.getElementById(id);
  let shown = { arrangement: '', factor: 1, whole: false, deviceFactor: 1 };

  function arrangementFor(width, height, keys) {
    if (height > width) return 'below';
    return width - (keys ? SIDE_WIDTH_KEYS : SIDE_WIDTH) - 3 * GAP >= WIDTH ? 'beside' : 'folded';
  }

  // The picture's factor (CSS px per screen pixel) for a room in CSS px.
  function factorFor(roomWidth, roomHeight, ratio) {
    const css = Math.max(0.1, Math.min(roomWidth / WIDTH, roomHeight / HEIGHT));
    const device = css * ratio;
    if (device >= 2) {
      const whole = Math.floor(device + 1e-9);
      return { factor: whole / ratio, whole: true, deviceFactor: whole };
    }
    // Whole device pixels across and down the picture (a multiple of 4 by
    // 3), so that its edges are sharp.
    const deviceWidth = Math.max(4, 4 * Math.floor(WIDTH * device / 4 + 1e-9));
    return { factor: deviceWidth / WIDTH / ratio, whole: false, deviceFactor: deviceWidth / WIDTH };
  }

  function heightOf(id) {
    const element = $(id);
    return element && !element.hidden ? element.getBoundingClientRect().height : 0;
  }

  function fit() {
    const program = $('program');
    const canvas = $('screen');
    const frame = $('screen-frame');
    if (!program || program.hidden) return shown;
    const ratio = window.devicePixelRatio || 1;
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    let roomWidth;
    let roomHeight;
    let arrangement = shown.arrangement;
    if (document.fullscreenElement === frame) {
      roomWidth = window.innerWidth;
      roomHeight = window.innerHeight;
    } else {
      const keys = !$('touch-keys').hidden;
      // (by the window's width with a page scroll bar: the arrangement
      // decides whether the page scrolls)
      arrangement = arrangementFor(window.innerWidth, height, keys);
      program.classList.remove('beside', 'folded', 'below');
      program.classList.add(arrangement);
      program.classList.toggle('keys-shown', arrangement === 'beside' && keys);
      const above = $('program').getBoundingClientRect().top + window.scrollY;
      if (arrangement === 'beside') {
        roomWidth = width - (keys ? SIDE_WIDTH_KEYS : SIDE_WIDTH) - 3 * GAP;
        roomHeight = height - above - PROGRESS_ROOM - 2 * GAP;
      } else {
        // The buttons and the key panel take their height below the picture.
        roomWidth = width - 2 * GAP;
        // (the gap below the picture's area and the page's margin)
        const withoutKeys = height - above - PROGRESS_ROOM - heightOf('controls') - 2 * GAP - 4;
        // The key panel below, unless the picture would shrink below three
        // quarters of its size for it (the keys are then scrolled to).
        const withKeys = keys ? withoutKeys - heightOf('touch-keys') - GAP : withoutKeys;
        roomHeight = Math.max(withKeys, Math.min(withoutKeys, 0.75 * HEIGHT));
      }
    }
    const size = factorFor(roomWidth, roomHeight, ratio);
    canvas.style.width = WIDTH * size.factor + 'px';
    canvas.style.height = HEIGHT * size.factor + 'px';
    canvas.classList.toggle('reduced', size.deviceFactor < 1);
    shown = { arrangement, factor: size.factor, whole: size.whole, deviceFactor: size.deviceFactor };
    return shown;
  }

  // The folded Dateien panel opens over the picture and closes again.
  function toggleFiles() {
    $('program').classList.toggle('files-open');
  }

  function attach() {
    window.addEventListener('resize', fit);
    document.addEventListener('fullscreenchange', fit);
    // A change of the zoom (devicePixelRatio) that leaves the window's size.
    let query = null;
    const watchRatio = () => {
      if (query) query.removeEventListener('change', onRatio);
      query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', onRatio);
    };
    const onRatio = () => {
      watchRatio();
      fit();
    };
    watchRatio();
    for (const id of ['show-files', 'close-files']) $(id).addEventListener('click', toggleFiles);
  }

  return { attach, fit, factorFor, arrangementFor, current: () => shown };
})();
