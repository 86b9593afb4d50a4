"""The page on school devices: checks of the browser test (browser_test.py
runs them with its page and headless back end).

- touch: whole runs by taps alone (touch emulation, Input.dispatchTouchEvent)
  on the key panel and the picture, and keys of the device's own keyboard
  through the panel's text field, against the headless screens and files;
- screen sizes: 1024x600, 1366x768, 1920x1080 (also at 150 %) and a
  portrait 768x1024: the picture as large as fits, every button on the
  screen, its pixels scaled without blending;
- the chooser: German names, the icons the build drew, the lines; the page
  installable as an app, with a shortcut per program;
- offline: the page reopened and a program run with the network gone, and a
  new build taking over without touching the stored files;
- the installed folder (cmake --install of the web build) served by a plain
  python3 -m http.server.
"""
import base64
import os
import re
import shutil
import subprocess
import tempfile
import time


from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser_test import (Failure, HEIGHT, WIDTH, PICTURE_STORE, PICTURE_STORED_FILES, compare_screens,
                          free_port, read_png_rgb, wait_for_port)

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

FERN = "14\ri10\r jjjjjjjjj"  # limitset: Barnsley-Fan, stage 10


def click(x, y):
    return ("tap", x, y)


# (touch screen in CSS px, program, keys and taps on the picture, files it
# stores): each run by taps alone, against the headless run of the same keys
# and clicks. Every key tapped must be on the screen.
TOUCH_RUNS = [
    ((1024, 600), "limitset", [FERN], []),
    # A polygon of three vertices tapped on collage's grid, each accepted,
    # stored as klick.pol.
    ((1024, 768), "collage", ["5\rpc", click(250, 380), "jj", click(500, 380), "jj", click(390, 100), "jn", "jklick\r"],
     ["klick.pol"]),
    # A detail of the Apfelmännchen: its corners tapped, accepted, drawn
    # with r = 2 and 100 iterations.
    ((1024, 768), "escapetime", ["a\r100\rj\r d", click(150, 100), "j", click(260, 200), "jj2\r100\r"], []),
]

# Typed on the device's own keyboard through the panel's text field, on a
# portrait tablet: a collage stored under a name with an umlaut.
DEVICE_KEYBOARD_RUN = ((768, 1024), "collage", "5\rn4\r2\r1\rxxj\rn5\rsmöwe\rj", ["möwe", "möwe.pol"])

# (CSS width, CSS height, device pixel ratio, the whole factor in device
# pixels where one of at least 2 fits, else None) of the screens the page is
# checked on. At 150 % a 1920x1080 screen is 1280x720 CSS px (room for
# 1.97 device pixels a pixel), a 2400x1350 one 1600x900 (for 2.5).
# 900x700 is too narrow for the Dateien panel beside a 640-px picture.
SCREENS = [(1024, 600, 1, None), (1366, 768, 1, None), (1920, 1080, 1, 2), (768, 1024, 1, None),
           (1280, 720, 1.5, None), (1600, 900, 1.5, 2), (900, 700, 1, None)]


# ---- touch ----

def tap(page, x, y):
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def typed_count(page):
    return page.js("return fraktalPage.state().typed;")


def wait_typed(page, before, what):
    deadline = time.time() + 15
    while typed_count(page) <= before:
        if time.time() > deadline:
            raise Failure("the tap on %s typed nothing" % what)
        time.sleep(0.02)
    page.js_async("return fraktalPage.nextWait();")


def tap_key(page, key):
    """Taps the panel's key that types key; it must be on the screen."""
    box = page.js(
        "const b = Array.from(document.querySelectorAll('#touch-keys button')).find((b) => b.dataset.key === arguments[0]);"
        "if (!b || !b.offsetParent) return null; const r = b.getBoundingClientRect();"
        "return {x: r.left + r.width / 2, y: r.top + r.height / 2, w: r.width, h: r.height,"
        " inside: r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth};", key)
    if box is None:
        raise Failure("the key panel has no key for %r" % key)
    if not box["inside"]:
        raise Failure("the key %r is off the screen" % key)
    if box["w"] < 40 or box["h"] < 40:
        raise Failure("the key %r is %.0fx%.0f CSS px, smaller than a finger's 40" % (key, box["w"], box["h"]))
    before = typed_count(page)
    tap(page, box["x"], box["y"])
    wait_typed(page, before, "the key %r" % key)


def tap_picture(page, x, y):
    """Taps the centre of the screen pixel (x, y) on the scaled canvas."""
    rect = page.js("return document.getElementById('screen').getBoundingClientRect().toJSON();")
    before = typed_count(page)
    tap(page, rect["left"] + (x + 0.5) * rect["width"] / WIDTH, rect["top"] + (y + 0.5) * rect["height"] / HEIGHT)
    wait_typed(page, before, "the picture at %d,%d" % (x, y))


def touch_device(page, width=1024, height=768):
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
    page.open()


def leave_device(page):
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def start_by_tap(page, program):
    box = page.js("const r = document.querySelector('button[data-program=\"' + arguments[0] + '\"]')"
                  ".getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + Math.min(r.height / 2, 40)};",
                  program)
    tap(page, box["x"], box["y"])
    WebDriverWait(page.driver, 60).until(
        lambda d: d.execute_script("const s = fraktalPage.state(); return s.running && s.waiting;"))
    page.js_async("return fraktalPage.nextWait();")
    if page.js("return document.getElementById('touch-keys').hidden;"):
        raise Failure("a program started on a touch screen shows no key panel")


# Whether the Dateien panel is shown (also where it is opened over the
# picture, position: fixed, which has no offsetParent).
FILES_SHOWN = "return document.getElementById('files').getClientRects().length > 0;"


def empty_folder(page):
    """Empties the program's folder through the Dateien panel, opened by its
    button where it is folded."""
    folded = not page.js(FILES_SHOWN)
    if folded:
        page.driver.find_element(By.ID, "show-files").click()
    page.empty_folder()
    if folded:
        page.driver.find_element(By.ID, "close-files").click()
        if page.js(FILES_SHOWN):
            raise Failure("the Dateien panel does not fold again")


def script_of(steps):
    """The steps as fraktale-bild's key script."""
    out = ""
    for step in steps:
        if isinstance(step, tuple):
            out += "\\m%d,%d;" % (step[1], step[2])
        else:
            out += step.replace("\\", "\\\\").replace("\r", "\\r").replace("\x1b", "\\e").replace("\b", "\\b")
    return out


def compare_files(page, label, names, folder):
    listed = page.files()
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            expected = f.read()
        if name not in listed or bytes(page.js("return fraktalPage.readFile(arguments[0]);", name)) != expected:
            raise Failure("%s: %s differs from the headless store (the page has %s)" % (label, name, sorted(listed)))


def check_touch(page, headless):
    try:
        for screen, program, steps, stored in TOUCH_RUNS:
            touch_device(page, *screen)
            label = "%s by touch" % program
            start_by_tap(page, program)
            empty_folder(page)
            for step in steps:
                if isinstance(step, tuple):
                    tap_picture(page, step[1], step[2])
                else:
                    for key in step:
                        tap_key(page, key)
            shown = page.shown()
            expected = headless.run(program, None, script=script_of(steps))
            compare_files(page, label, stored, expected["folder"])
            page.end()
            compare_screens(label, shown, expected)
            yield "%s at %dx%d: a whole run by taps on the key panel%s equals the headless one" % (
                program, screen[0], screen[1], " and the picture" if any(isinstance(s, tuple) for s in steps) else "")

        screen, program, keys, stored = DEVICE_KEYBOARD_RUN
        touch_device(page, *screen)
        start_by_tap(page, program)
        empty_folder(page)
        field = page.js("const r = document.getElementById('device-keys').getBoundingClientRect();"
                        "return {x: r.left + r.width / 2, y: r.top + r.height / 2};")
        tap(page, field["x"], field["y"])
        for key in keys:
            before = typed_count(page)
            if key == "\r":
                for kind in ("keyDown", "keyUp"):
                    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
            else:
                page.driver.execute_cdp_cmd("Input.insertText", {"text": key})
            wait_typed(page, before, "the device keyboard's %r" % key)
            focused = page.js("return document.activeElement && document.activeElement.id;")
            if focused != "device-keys":
                raise Failure("the text field lost the device keyboard (focus on %s) after %r" % (focused, key))
        shown = page.shown()
        expected = headless.run(program, keys)
        compare_files(page, "the device keyboard", stored, expected["folder"])
        page.end()
        compare_screens("collage typed on the device keyboard", shown, expected)
        yield "the device's own keyboard types through the text field, umlauts included, and keeps it open"
    finally:
        leave_device(page)
        page.open()


# ---- screen sizes ----

def screenshot(page, clip):
    data = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
    handle, path = tempfile.mkstemp(suffix=".png")
    try:
        with os.fdopen(handle, "wb") as f:
            f.write(base64.b64decode(data))
        return read_png_rgb(path)
    finally:
        os.remove(path)


def check_pixels(page, label, measured, canvas_rgb):
    """The picture on the screen holds the canvas's pixels, scaled without
    blending: with a whole factor each pixel a k x k square of its colour,
    otherwise at least no colour the canvas does not have."""
    rect, ratio, layout = measured["canvas"], measured["ratio"], measured["layout"]
    scale = rect["width"] / WIDTH  # CSS px per screen pixel
    # 200 x 150 screen pixels from the picture's middle, from a pixel's edge.
    left, top = 220, 165
    clip = {"x": rect["left"] + left * scale, "y": rect["top"] + top * scale,
            "width": 200 * scale, "height": 150 * scale, "scale": 1}
    width, height, shot = screenshot(page, clip)
    palette = {canvas_rgb[i:i + 3] for i in range(0, len(canvas_rgb), 3)}
    if layout["whole"]:
        k = layout["deviceFactor"]
        for y in range(0, height, 7):
            for x in range(0, width, 5):
                source = ((top + y // k) * WIDTH + left + x // k) * 3
                if shot[(y * width + x) * 3:(y * width + x) * 3 + 3] != canvas_rgb[source:source + 3]:
                    raise Failure("%s: device pixel %d,%d is not the screen pixel it enlarges %dx" % (label, x, y, k))
    else:
        blended = {shot[i:i + 3] for i in range(0, len(shot), 3)} - palette
        if blended:
            raise Failure("%s: the scaled picture shows %d colours the screen does not have (blended)"
                          % (label, len(blended)))
    if abs(width - round(200 * scale * ratio)) > 1:
        raise Failure("%s: the picture is not drawn in device pixels (%d for %.1f)" % (label, width, 200 * scale * ratio))


def measure(page):
    return page.js("""
        const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right,
            bottom: r.bottom, width: r.width, height: r.height}; };
        const buttons = Array.from(document.querySelectorAll('#controls button')).filter((b) => b.offsetParent)
            .map((b) => Object.assign(box(b), {text: b.textContent}));
        const files = document.getElementById('files');
        return {width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
                scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
                canvas: box(document.getElementById('screen')), buttons: buttons,
                files: files.getClientRects().length ? box(files) : null, side: box(document.getElementById('side')),
                layout: fraktalPage.layout()};""")


def check_folded(page, label, m):
    """On a narrow window the Dateien panel is folded to its button, which
    opens it on the screen and closes it again."""
    if m["layout"]["arrangement"] != "folded" or m["files"]:
        raise Failure("%s: the Dateien panel is not folded away on a narrow window" % label)
    if "Dateien" not in [button["text"] for button in m["buttons"]]:
        raise Failure("%s: the folded Dateien panel has no button" % label)
    page.driver.find_element(By.ID, "show-files").click()
    shown = page.js("const f = document.getElementById('files'); if (!f.getClientRects().length) return null;"
                    "const r = f.getBoundingClientRect(); return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight"
                    " && r.right <= innerWidth;")
    if not shown:
        raise Failure("%s: the Dateien button does not open the panel on the screen (%s)" % (label, shown))
    page.driver.find_element(By.ID, "close-files").click()
    if page.js(FILES_SHOWN):
        raise Failure("%s: the opened Dateien panel does not close" % label)


def check_screen_sizes(page, headless):
    expected = None
    try:
        for width, height, ratio, whole in SCREENS:
            label = "%dx%d at %d %%" % (width, height, ratio * 100)
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                        {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
            page.open()
            page.start("limitset")
            page.type(FERN)
            shown = page.shown()
            m = measure(page)
            if expected is None:
                expected = headless.run("limitset", FERN)
            compare_screens(label, shown, expected)
            c = m["canvas"]
            portrait = height > width
            if c["left"] < 0 or c["top"] < 0 or c["right"] > m["width"] + 0.5 or c["bottom"] > m["height"] + 0.5:
                raise Failure("%s: the picture %s leaves the screen" % (label, c))
            for button in m["buttons"]:
                if button["top"] < 0 or button["bottom"] > m["height"] + 0.5 or button["right"] > m["width"] + 0.5:
                    raise Failure("%s: the button %s is off the screen" % (label, button["text"]))
            if not portrait and (m["scrollHeight"] > m["height"] or m["scrollWidth"] > m["width"]):
                raise Failure("%s: the page scrolls (%dx%d)" % (label, m["scrollWidth"], m["scrollHeight"]))
            if portrait:
                if m["layout"]["arrangement"] != "below" or not m["files"] or m["files"]["top"] < c["bottom"]:
                    raise Failure("%s: the Dateien panel is not below the picture" % label)
                if c["width"] < m["width"] - 40:
                    raise Failure("%s: the picture (%d px) does not fill the width" % (label, c["width"]))
            elif width - 312 - 24 < WIDTH:
                check_folded(page, label, m)
            elif not m["files"] or m["files"]["left"] < c["right"]:
                raise Failure("%s: the Dateien panel is not beside the picture" % label)
            if width * ratio >= 1366 and c["width"] * c["height"] * ratio * ratio < 1.5 * WIDTH * HEIGHT:
                raise Failure("%s: the picture (%dx%d) is not larger than 640x480" % (label, c["width"], c["height"]))
            # The largest that fits: a whole factor one step larger, or the
            # fractional size grown, would leave the room.
            right_room = (m["side"]["left"] if m["layout"]["arrangement"] == "beside" else m["width"]) - c["right"]
            # (folded: the buttons below the picture, the room below them)
            bottom_room = m["height"] - (m["side"]["bottom"] if m["layout"]["arrangement"] == "folded" else c["bottom"])
            if m["layout"]["whole"]:
                step = c["width"] / m["layout"]["deviceFactor"]
                if right_room >= step - 8 and bottom_room >= step * 0.75 + 30:
                    raise Failure("%s: a whole factor more would fit beside %d and below %d" % (label, right_room, bottom_room))
            elif portrait:
                if m["width"] - c["width"] > 24:
                    raise Failure("%s: the picture could be wider" % label)
            elif min(right_room, bottom_room) > 40:
                raise Failure("%s: the picture could be larger (room %d right, %d below)" % (label, right_room, bottom_room))
            factor = round(c["width"] * ratio / WIDTH, 3)
            if whole and not (m["layout"]["whole"] and factor == whole):
                raise Failure("%s: the picture is %.3f device pixels a pixel, not %d" % (label, factor, whole))
            if not whole and (m["layout"]["whole"] or factor >= 2):
                raise Failure("%s: a whole factor of %.3f where none of 2 fits" % (label, factor))
            check_pixels(page, label, m, shown["canvas"])
            page.end()
            yield "%s: picture %dx%d CSS px (%s), panel %s, every button on the screen" % (
                label, c["width"], c["height"],
                "whole factor %d" % m["layout"]["deviceFactor"] if m["layout"]["whole"] else "nearest neighbour",
                m["layout"]["arrangement"])
    finally:
        page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        page.open()


# ---- the chooser ----

def menu_values(program):
    with open(os.path.join(SOURCE_DIR, program, "install", "menu.cmake"), encoding="utf-8") as f:
        text = f.read()
    values = {}
    for key in ("MENU_NAME", "CHOOSER_LINE"):
        match = re.search(r'set\(%s "([^"]*)"\)' % key, text)
        if not match:
            raise Failure("%s/install/menu.cmake sets no %s" % (program, key))
        values[key] = match.group(1)
    return values


def check_chooser(page, headless):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
    try:
        page.open()
        WebDriverWait(page.driver, 20).until(lambda d: d.execute_script(
            "return Array.from(document.querySelectorAll('#program-list img')).every((i) => i.complete);"))
        cards = page.js("""
            return Array.from(document.querySelectorAll('#program-list button')).map((b) => {
              const part = (c) => b.querySelector('.' + c);
              const size = (e) => e ? parseFloat(getComputedStyle(e).fontSize) : 0;
              const icon = b.querySelector('img');
              let drawn = 0;
              if (icon && icon.naturalWidth) {
                const c = document.createElement('canvas'); c.width = icon.naturalWidth; c.height = icon.naturalHeight;
                const g = c.getContext('2d'); g.drawImage(icon, 0, 0);
                const d = g.getImageData(0, 0, c.width, c.height).data;
                const colours = new Set(); for (let i = 0; i < d.length; i += 4) colours.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
                drawn = colours.size;
              }
              const r = b.getBoundingClientRect();
              return {program: b.dataset.program, title: part('title') && part('title').textContent,
                      name: part('name') && part('name').textContent, line: part('description') && part('description').textContent,
                      titleSize: size(part('title')), nameSize: size(part('name')),
                      icon: icon ? icon.getAttribute('src') : null, iconWidth: icon ? icon.naturalWidth : 0,
                      shownIcon: icon ? icon.getBoundingClientRect().width : 0, colours: drawn,
                      left: r.left, bottom: r.bottom};
            });""")
        programs = [program for program in page.js("return window.FRAKTAL_PROGRAMS.map((p) => p.name);")]
        if [card["program"] for card in cards] != programs or not programs:
            raise Failure("the chooser shows %s, not the programs %s" % ([c["program"] for c in cards], programs))
        for card in cards:
            values = menu_values(card["program"])
            if card["title"] != values["MENU_NAME"]:
                raise Failure("%s is headed %r, not its German name %r" % (card["program"], card["title"], values["MENU_NAME"]))
            if card["line"] != values["CHOOSER_LINE"]:
                raise Failure("%s: the line %r is not its CHOOSER_LINE" % (card["program"], card["line"]))
            if card["name"] != card["program"] or not 0 < card["nameSize"] < card["titleSize"]:
                raise Failure("%s: the program's own name is not shown small beside the German one" % card["program"])
            if card["iconWidth"] != 128 or card["shownIcon"] < 48 or card["colours"] < 2:
                raise Failure("%s: no drawn icon (%s, %d px, %d colours)" % (
                    card["program"], card["icon"], card["iconWidth"], card["colours"]))
            with open(os.path.join(page.site, card["icon"]), "rb") as f:
                if f.read()[:8] != b"\x89PNG\r\n\x1a\n":
                    raise Failure("%s: the icon %s is no PNG" % (card["program"], card["icon"]))
        if len({round(card["left"]) for card in cards}) < 2:
            raise Failure("at 1920x1080 the chooser's programs stand in one column")
        yield "the chooser shows each program by its German name, its icon and its line, the name small beside it"
    finally:
        page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        page.open()


# ---- the app ----

def check_app(page, headless):
    """The page can be installed as an app (Chromium's own installability
    test), its manifest has the icons the build drew and a shortcut per
    program, and a shortcut's address starts its program."""
    page.open()
    wait_offline_ready(page)  # installable only with a service worker
    errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors", [])
    if errors:
        raise Failure("Chromium does not offer the page as an app: %s" % errors)
    manifest = page.js_async("return fetch('manifest.webmanifest').then((r) => r.json());")
    programs = page.js("return window.FRAKTAL_PROGRAMS.map((p) => p.name);")
    sizes = set()
    for icon in manifest.get("icons", []):
        width, height, _ = read_png_rgb(os.path.join(page.site, icon["src"]))
        if "%dx%d" % (width, height) != icon["sizes"]:
            raise Failure("the manifest's icon %s is %dx%d, not %s" % (icon["src"], width, height, icon["sizes"]))
        sizes.add(width)
    if not sizes or max(sizes) < 192:
        raise Failure("the manifest has no icon of at least 192 px (%s)" % sorted(sizes))
    shortcuts = {shortcut["url"]: shortcut for shortcut in manifest.get("shortcuts", [])}
    for program in programs:
        shortcut = shortcuts.get("./index.html?programm=" + program)
        if not shortcut or shortcut["name"] != menu_values(program)["MENU_NAME"] or not shortcut.get("icons"):
            raise Failure("the manifest has no shortcut to %s with its German name and icon" % program)
    yield "Chromium can install the page as an app; its manifest has the drawn icons and a shortcut per program"
    for program in programs[:2]:
        page.driver.get(page.origin + "/index.html?programm=" + program)
        try:
            WebDriverWait(page.driver, 60).until(lambda d: d.execute_script(
                "return !!window.fraktalPage && fraktalPage.state().running && fraktalPage.state().waiting;"))
        except TimeoutException:
            raise Failure("index.html?programm=%s started no program" % program) from None
        started = page.js("return fraktalPage.state().name;")
        page.end()
        if started != program:
            raise Failure("the shortcut to %s started %s" % (program, started))
    page.open()
    yield "a shortcut's address (index.html?programm=NAME) starts its program"


# ---- offline, updates and the installed folder ----

class Server:
    """A plain python3 -m http.server on a folder, on a port that stays the
    same over a restart (one origin)."""

    def __init__(self, folder, port=None):
        self.folder = folder
        self.port = port or free_port()
        self.process = None
        self.start()

    def start(self):
        self.process = subprocess.Popen(["python3", "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
                                         "--directory", self.folder],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_port(self.port)

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=10)
            self.process = None

    @property
    def origin(self):
        return "http://127.0.0.1:%d" % self.port


def open_at(page, url):
    page.driver.get(url)
    WebDriverWait(page.driver, 30).until(
        lambda d: d.execute_script("return !!window.fraktalPage && !!document.querySelector('#program-list button')"))


def wait_offline_ready(page):
    """Waits for the service worker to be active with its cache filled;
    returns the names of the page's caches."""
    result = page.js_async(
        "const late = new Promise((resolve, reject) => setTimeout(() => reject(new Error('none active after 30 s')), 30000));"
        "return Promise.race([navigator.serviceWorker.ready, late]).then(() => caches.keys())"
        ".then((names) => names.filter((n) => n.startsWith('fraktale-')));")
    if isinstance(result, dict):
        raise Failure("no service worker: " + result.get("error", ""))
    return result


def site_version(folder):
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as f:
        match = re.search(r"const VERSION = '([0-9a-f]+)';", f.read())
    if not match:
        raise Failure("sw.js names no version")
    return match.group(1)


def network(page, offline):
    page.driver.execute_cdp_cmd("Network.enable", {})
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def check_offline(page, headless):
    scratch = tempfile.mkdtemp(prefix="offline-", dir=os.path.dirname(page.downloads))
    first = os.path.join(scratch, "first")
    shutil.copytree(page.site, first)
    server = Server(first)
    try:
        open_at(page, server.origin + "/index.html")
        caches = wait_offline_ready(page)
        if caches != ["fraktale-" + site_version(first)]:
            raise Failure("the page's caches are %s after the first visit" % caches)
        page.start("escapetime")
        page.empty_folder()
        page.type(PICTURE_STORE)
        stored = {name: bytes(page.js("return fraktalPage.readFile(arguments[0]);", name)) for name in PICTURE_STORED_FILES}
        page.end()

        # The network gone (and the server too): the page opens again and a
        # program runs.
        server.stop()
        network(page, True)
        page.driver.refresh()
        WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
            "return !!window.fraktalPage && !!document.querySelector('#program-list button')"))
        page.start("limitset")
        page.type(FERN)
        shown = page.shown()
        isolated = page.js("return window.crossOriginIsolated;")
        page.end()
        compare_screens("limitset offline", shown, headless.run("limitset", FERN))
        yield "offline after the first visit: the page reopened and limitset run without a network"
        if not isolated:
            raise Failure("the page answered by the service worker is not cross-origin isolated")
        yield "the service worker's answers make the page cross-origin isolated (threads possible)"

        # A new build on the server: fetched in the background, offered, and
        # taking over at the button; the stored files stay.
        second = os.path.join(scratch, "second")
        shutil.copytree(first, second)
        with open(os.path.join(second, "sw.js"), encoding="utf-8") as f:
            worker = f.read()
        old = site_version(first)
        new = ("%016x" % (int(old, 16) ^ 1))
        with open(os.path.join(second, "sw.js"), "w", encoding="utf-8") as f:
            f.write(worker.replace(old, new))
        with open(os.path.join(second, "index.html"), encoding="utf-8") as f:
            index = f.read()
        with open(os.path.join(second, "index.html"), "w", encoding="utf-8") as f:
            f.write(index.replace("<head>", '<head>\n<meta name="fraktale-build" content="second">'))
        server.folder = second
        server.start()
        network(page, False)
        page.driver.refresh()
        WebDriverWait(page.driver, 60).until(lambda d: d.execute_script(
            "const n = document.getElementById('update-note'); return n && !n.hidden;"))
        if page.js("return !!document.querySelector('meta[name=\"fraktale-build\"]');"):
            raise Failure("the new build replaced the running page before it was asked to")
        page.driver.find_element(By.ID, "update-now").click()
        WebDriverWait(page.driver, 60).until(lambda d: d.execute_script(
            "return !!window.fraktalPage && !!document.querySelector('meta[name=\"fraktale-build\"]');"))
        caches = wait_offline_ready(page)
        if caches != ["fraktale-" + new]:
            raise Failure("after the update the caches are %s, not only the new build's" % caches)
        page.start("escapetime")
        for name, data in stored.items():
            if bytes(page.js("return fraktalPage.readFile(arguments[0]);", name)) != data:
                raise Failure("the update changed the stored %s" % name)
        page.end()
        yield "a new build takes over at the button, replaces the old cache and leaves the stored files"
    finally:
        network(page, False)
        server.stop()
        page.open()


def check_installed_folder(page, headless):
    """cmake --install writes every file of the built site, exactly those the
    service worker keeps and the worker; served by a plain web server the
    page runs a program."""
    build = os.path.dirname(os.path.abspath(page.site))
    folder = tempfile.mkdtemp(prefix="installed-", dir=os.path.dirname(page.downloads))
    subprocess.run(["cmake", "--install", build, "--prefix", folder], check=True, capture_output=True, timeout=120)
    def files_in(top):
        return {os.path.relpath(os.path.join(root, name), top) for root, _, names in os.walk(top) for name in names}

    installed = files_in(folder)
    built = files_in(page.site)
    if installed != built:
        raise Failure("the installed folder is not the built site: not installed %s, not built %s"
                      % (sorted(built - installed), sorted(installed - built)))
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as f:
        listed = set(re.findall(r'^  "([^"]+)",?$', f.read(), re.M)) - {"./"}
    if installed != listed | {"sw.js"}:
        raise Failure("the installed folder differs from the page's files: more %s, missing %s"
                      % (sorted(installed - listed - {"sw.js"}), sorted(listed - installed)))
    server = Server(folder)
    try:
        open_at(page, server.origin + "/")
        wait_offline_ready(page)  # the worker keeps every listed file: all are served
        page.start("limitset")
        page.type(FERN)
        shown = page.shown()
        page.end()
        compare_screens("limitset from the installed folder", shown, headless.run("limitset", FERN))
        yield "cmake --install writes the site; served by python3 -m http.server it runs a program"
    finally:
        server.stop()
        page.open()


def checks(page, headless):
    """The checks of this module, each a generator of the labels it passed."""
    return [lambda: check_touch(page, headless),
            lambda: check_screen_sizes(page, headless),
            lambda: check_chooser(page, headless),
            lambda: check_app(page, headless),
            lambda: check_offline(page, headless),
            lambda: check_installed_folder(page, headless)]
