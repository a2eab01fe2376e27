// The page's side of the editor (host/web/web_host.h is the program's):
// the canvas, the keys, the beep, the saved fonts and the dropped files.
//
// The working folder /fonts holds the bundled libraries (packed with the
// program: the first where Enter at the directory prompt finds it, the
// others in folders such as library-pc/) and every font saved or dropped. The fonts are also copied into
// /kept, a folder kept in the browser's storage (IDBFS), and come back into
// the working folder when the page is opened again. A font the editor saves
// is offered as a download at once and listed beside the canvas.
//
// Address options: ?scale=N draws each frame pixel as N x N (2 when not
// given); ?open=NAME hands the kept file NAME to the editor as its one
// argument, as a dropped file does.
'use strict';

(() => {
  const workFolder = '/fonts';
  const keptFolder = '/kept';
  const libraryFiles = ['HERSHEY.001', 'HERSHEY.002'];
  const shownWidth = 640, shownHeight = 350, fourThreeHeight = 480;
  const beepPitchHz = 800, beepMs = 200;  // as the window's

  const address = new URLSearchParams(location.search);
  const scale = Math.max(1, Math.round(Number(address.get('scale')) || 2));
  const opened = address.get('open');

  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d');
  const frame = document.createElement('canvas');  // the frame at its own size
  const frameContext = frame.getContext('2d');
  const fontList = document.getElementById('fonts');
  const state = document.getElementById('state');
  let fourThree = false;
  let audio = null;
  let wake = null;
  let running = false;
  let nextPicture = 1;

  // Figures for the tests and benchmarks (bench/web_figures.mjs), in
  // milliseconds of the page's clock: when the first frame was drawn, how
  // long each key press took to change the canvas, and when the frame was
  // last drawn whole or nearly (more than half of it).
  const figures = { firstFrameMs: null, keyToCanvasMs: [], pressedAt: null, largeDrawMs: null };

  function placeCanvas() {
    canvas.width = shownWidth * scale;
    canvas.height = (fourThree ? fourThreeHeight : shownHeight) * scale;
    screen.imageSmoothingEnabled = false;
    screen.drawImage(frame, 0, 0, canvas.width, canvas.height);
  }

  function draw(x, y, width, height) {
    const across = canvas.width / frame.width, down = canvas.height / frame.height;
    if (!Number.isInteger(across) || !Number.isInteger(down)) {
      // A stretched frame (the 4:3 view, a frame of 200 rows): its pixels
      // do not fall on whole canvas pixels, so it is drawn whole, the same
      // way every time.
      screen.drawImage(frame, 0, 0, canvas.width, canvas.height);
      return;
    }
    screen.drawImage(frame, x, y, width, height, x * across, y * down, width * across, height * down);
  }

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function fileBlob(path) {
    return new Blob([Module.FS.readFile(path)], { type: 'application/octet-stream' });
  }

  function keptNames() {
    return Module.FS.readdir(keptFolder).filter((name) => name !== '.' && name !== '..').sort();
  }

  function listFonts() {
    fontList.replaceChildren(...keptNames().map((name) => {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = '#';
      link.textContent = name;
      link.addEventListener('click', (event) => {
        event.preventDefault();
        download(name, fileBlob(`${keptFolder}/${name}`));
      });
      item.appendChild(link);
      return item;
    }));
  }

  // Copies a file into the kept folder and stores that folder in the
  // browser; then calls `stored`, if given.
  function keep(name, bytes, stored) {
    Module.FS.writeFile(`${keptFolder}/${name}`, bytes);
    listFonts();
    Module.FS.syncfs(false, (error) => {
      if (error) state.textContent = `Fonts not kept in this browser: ${error}`;
      stored?.();
    });
  }

  // The file writer writes a temporary file and renames it into place:
  // each rename is a whole saved file.
  function watchSaves() {
    const FS = Module.FS;
    const rename = FS.rename;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      const name = to.split('/').pop();
      keep(name, FS.readFile(to));
      download(name, fileBlob(to));
    };
  }

  function prepareFiles() {
    const FS = Module.FS;
    FS.mkdirTree(workFolder);
    FS.mkdirTree(keptFolder);
    FS.mount(IDBFS, {}, keptFolder);  // the glue's own global
    FS.chdir(workFolder);
    Module.addRunDependency('kept fonts');
    FS.syncfs(true, (error) => {
      state.textContent = error ? `No fonts kept in this browser: ${error}` : '';
      if (!error) {
        for (const name of keptNames()) {
          if (!libraryFiles.includes(name)) FS.writeFile(`${workFolder}/${name}`, FS.readFile(`${keptFolder}/${name}`));
        }
      }
      listFonts();
      watchSaves();
      Module.removeRunDependency('kept fonts');
    });
  }

  function beep() {
    if (audio === null) return;  // no key pressed yet: the browser allows no sound
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = beepPitchHz;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + beepMs / 1000);
  }

  function writePicture() {
    const name = `morvetha-${String(nextPicture++).padStart(3, '0')}.png`;
    frame.toBlob((blob) => download(name, blob), 'image/png');
  }

  // The page's own keys (host/keys/window_keys.h): 1 full screen, 2 the
  // 4:3 view, 3 a picture of the frame.
  function act(action) {
    if (action === 1) {
      if (document.fullscreenElement) document.exitFullscreen(); else canvas.requestFullscreen().catch(beep);
    } else if (action === 2) {
      fourThree = !fourThree;
      placeCanvas();
    } else if (action === 3) {
      writePicture();
    }
  }

  document.addEventListener('keydown', (event) => {
    if (!running) return;
    if (audio === null && window.AudioContext) audio = new AudioContext();
    const names = Module._morvetha_key_names();
    Module.stringToUTF8(event.key, names, 64);
    Module.stringToUTF8(event.code, names + 64, 64);
    const flags = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                  (event.getModifierState('AltGraph') ? 8 : 0) | (event.repeat ? 16 : 0);
    const answer = Module._morvetha_key_down(flags);
    if (answer & 1) {
      event.preventDefault();
      figures.pressedAt ??= performance.now();
    }
    act(answer >> 1);
    if (wake) wake();
  });

  // A dropped font or map is kept, and the editor starts again with its
  // name as the argument.
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    const file = event.dataTransfer.files[0];
    if (!file || !/^[^/]+$/.test(file.name) || libraryFiles.includes(file.name)) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    Module.FS.writeFile(`${workFolder}/${file.name}`, bytes);
    keep(file.name, bytes, () => {
      const next = new URL(location.href);
      next.searchParams.set('open', file.name);
      location.assign(next);
    });
  });

  window.Module = {
    arguments: opened ? [opened] : [],
    preRun: [prepareFiles],
    onRuntimeInitialized() {
      running = true;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    figures,
    page: {
      show(rgba, width, height, x, y, w, h) {
        if (frame.width !== width || frame.height !== height) {
          frame.width = width;
          frame.height = height;
          placeCanvas();
        }
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);  // no copy
        frameContext.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
        draw(x, y, w, h);
        const now = performance.now();
        figures.firstFrameMs ??= now;
        if (2 * w * h > width * height) figures.largeDrawMs = now;
        if (figures.pressedAt !== null && w > 0 && h > 0) {
          figures.keyToCanvasMs.push(now - figures.pressedAt);
          figures.pressedAt = null;
        }
      },
      wait(timeoutMs) {
        return new Promise((resolve) => {
          const timer = setTimeout(done, timeoutMs);
          function done() {
            clearTimeout(timer);
            wake = null;
            resolve();
          }
          wake = done;
        });
      },
      beep,
      ended(status) {
        running = false;
        Module.exitStatus = status;
        state.textContent = 'The editor has ended. Reload the page to start it again.';
      },
    },
  };
  placeCanvas();
})();
