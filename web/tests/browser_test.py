#!/usr/bin/python3
"""The suite's page in Debian's headless Chromium, driven as a user does.

For each program: start it from the chooser, type a key script (each key when
the program asks for one), read the canvas, the shown screen and the text
console, and compare them with the headless back end's result for the same
script (fraktale-bild): identical. Then the files: a collage and an
escape-time picture stored, the page reloaded, both downloaded through the
"Dateien" panel and byte-compared, loaded again; the folder emptied and a
collage uploaded and loaded; a full quota refused as on a full disk; a
program at its menu idle. The page is served with the two headers that
make it cross-origin isolated (escapetime and juliainverse run with threads);
check_speed.py also drives it served without them, and times the benchmark
scripts (bench_key_scripts --list) in both beside the native figures of the
same run.

  browser_test.py --site build/web/site --build build/test-release [--report FILE]

Runs with Debian's python3 (python3-selenium, chromium, chromium-driver).
Ends with the line "N passed, N failed".
"""
import argparse
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WIDTH, HEIGHT = 640, 480

# (program, key script) compared pixel for pixel and, on the text console,
# row for row. "\r" is Enter.
PICTURE_CASES = [
    ("limitset", "14\ri10\r jjjjjjjjjjjjjjjjjjj"),          # Barnsley-Fan, stage 20
    ("limitset", "1\rd"),                                 # the dimension page (text)
    ("collage", "4\r20\r\r\ri2\r jjjjjjjjjjjjjjj"),          # Gras, stage 16
    ("escapetime", "a\r100\rj\r"),                        # the start Apfelmännchen
    ("escapetime", "j\r60\rw0.12\r0.74\rj"),              # a Julia escape-time picture
    ("juliainverse", "uk0.12\r0.74\rj1\rjjjjjjjjjjjjjj"),  # the preimage tree, stage 15
    ("juliainverse", "i0.12\r0.74\rj2\rjjjjjjjjjj"),       # the set iteration
    ("generator", "a1\r2\rnjjj"),                         # a generator curve
]

# Blatt's four maps taken into the user collage, then stored under a name
# with an umlaut (a new inventory "Collagen").
COLLAGE_MAPS = "5\rn4\r2\r1\rxxj\rj\r2\rxxj\rj\r3\rxxj\rj\r4\rxxj\rn5\r"
COLLAGE_STORE = COLLAGE_MAPS + "sblätter\rj"
COLLAGE_STORED_FILES = ["Collagen", "blätter", "blätter.pol"]
COLLAGE_LOAD = "5\rr0\r\rd"  # load entry 0, show its data
PICTURE_STORE = "a\r100\rj\r sj"  # the start Apfelmännchen stored as picture 0
PICTURE_STORED_FILES = ["apar", "apf0dat"]
PICTURE_LOAD = "ss"  # the picture browser, the picture
UPLOAD_STORE = COLLAGE_MAPS + "sgeteilt\rj"
UPLOAD_FILES = ["Collagen", "geteilt", "geteilt.pol"]
# The preimage tree under a quota too small for its stage files from
# stage 16 on.
QUOTA_BYTES = 1024 * 1024
QUOTA_SCRIPT = "uk0.12\r0.74\rj1\rjjjjjjjjjjjjjj"


class Failure(Exception):
    pass


# ---- PNG files of the headless runs ----

def read_png_rgb(path):
    """8-bit RGB or RGBA PNG, not interlaced -> bytes of width*height*3."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is no PNG")
    pos = 8
    idat = b""
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise Failure(path + ": unexpected PNG format")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + predictor) & 255
        previous = line
        if channels == 3:
            out += line
        else:
            for x in range(width):
                out += line[x * 4:x * 4 + 3]
    return width, height, bytes(out)


def rgba_to_rgb(rgba):
    out = bytearray(len(rgba) // 4 * 3)
    out[0::3] = rgba[0::4]
    out[1::3] = rgba[1::4]
    out[2::3] = rgba[2::4]
    return bytes(out)


def escaped(keys):
    return keys.replace("\\", "\\\\").replace("\r", "\\r").replace("\x1b", "\\e").replace("\b", "\\b")


class Headless:
    """The headless back end's results through fraktale-bild."""

    def __init__(self, build, scratch):
        self.render = os.path.join(build, "tools", "fraktale-bild")
        self.scratch = scratch
        self.count = 0

    def folder(self, seed_files=None):
        self.count += 1
        path = os.path.join(self.scratch, "headless-%03d" % self.count)
        os.makedirs(path)
        for name, source in (seed_files or {}).items():
            shutil.copyfile(source, os.path.join(path, name))
        return path

    def run(self, program, keys, folder=None, quota=None, script=None):
        r"""keys as typed ("\r" is Enter), or script: fraktale-bild's key
        script as it stands (clicks as \mX,Y;)."""
        folder = folder or self.folder()
        png = os.path.join(self.scratch, "screen-%03d.png" % self.count)
        text = os.path.join(self.scratch, "screen-%03d.txt" % self.count)
        command = [self.render]
        if quota is not None:
            command += ["--kontingent", str(quota)]
        command += [program, png, escaped(keys) if script is None else script]
        # Status 3: the keys are used up while the program waits for more.
        status = subprocess.run(command, cwd=folder, timeout=600, stderr=subprocess.DEVNULL).returncode
        if status not in (0, 3):
            raise subprocess.CalledProcessError(status, command)
        _, _, rgb = read_png_rgb(png)
        with open(text, encoding="utf-8") as f:
            console = f.read()
        os.remove(png)
        os.remove(text)
        return {"rgb": rgb, "text": console, "folder": folder}


# ---- the page ----

class Page:
    def __init__(self, site, downloads, profile, isolated=True):
        self.site = site
        self.server = None
        self.site = site
        self.port = free_port()
        # As ./run.sh --web serves it (isolated: with threads), or as a plain
        # static server does.
        serve = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "serve.py")
        self.server = subprocess.Popen(
            [sys.executable, serve, str(self.port), site] + ([] if isolated else ["--plain"]),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.origin = "http://127.0.0.1:%d" % self.port
        wait_for_port(self.port)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1600,1100"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {
            "download.default_directory": downloads, "download.prompt_for_download": False})
        self.downloads = downloads
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(300)
        self.open()

    def open(self):
        # A running program would ask before the page is left: ended first.
        try:
            if self.js("return !!window.fraktalPage && fraktalPage.state().running"):
                self.js("fraktalPage.requestEnd();")
                WebDriverWait(self.driver, 30).until(lambda d: not self.js("return fraktalPage.state().running"))
        except Exception:
            pass
        self.driver.get(self.origin + "/index.html")
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return !!window.fraktalPage && !!document.querySelector('#program-list button')"))

    def close(self):
        try:
            self.driver.quit()
        finally:
            if self.server:
                self.server.terminate()
                self.server.wait(timeout=10)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "Promise.resolve().then(() => {" + script + "}).then(done, (e) => done({error: String(e)}));", *args)

    def start(self, program):
        """Starts the program by its button in the chooser, like a user."""
        self.driver.find_element(By.CSS_SELECTOR, 'button[data-program="%s"]' % program).click()
        WebDriverWait(self.driver, 60).until(
            lambda d: d.execute_script("const s = fraktalPage.state(); return s.running && s.waiting;"))

    def type(self, keys):
        result = self.js_async("return fraktalPage.typeWhenAsked(arguments[0]);", keys)
        if isinstance(result, dict) and "error" in result:
            raise Failure("typing failed: " + result["error"])
        return result

    def end(self):
        """Ends the program by the page's button; back at the chooser."""
        if self.js("return fraktalPage.state().running"):
            self.driver.find_element(By.ID, "end-program").click()
        WebDriverWait(self.driver, 60).until(
            lambda d: d.execute_script("return !fraktalPage.state().running && !document.getElementById('chooser').hidden"))

    def shown(self):
        shot = self.js(
            "const s = fraktalPage.snapshot(); if (!s) return null;"
            "let b = ''; const step = 0x8000;"
            "for (let i = 0; i < s.rgba.length; i += step) b += String.fromCharCode.apply(null, s.rgba.subarray(i, i + step));"
            "const c = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;"
            "let k = ''; for (let i = 0; i < c.length; i += step) k += String.fromCharCode.apply(null, c.subarray(i, i + step));"
            "return {rgba: btoa(b), canvas: btoa(k), isText: s.isText, text: s.text};")
        if shot is None:
            raise Failure("no program is running")
        return {"rgb": rgba_to_rgb(base64.b64decode(shot["rgba"])),
                "canvas": rgba_to_rgb(base64.b64decode(shot["canvas"])),
                "isText": shot["isText"], "text": shot["text"]}

    def files(self):
        return {f["name"]: f["size"] for f in self.js("return fraktalPage.listFiles();")}

    def download(self, name):
        """Downloads a file by its button in the Dateien panel."""
        target = os.path.join(self.downloads, name)
        if os.path.exists(target):
            os.remove(target)
        rows = self.driver.find_elements(By.CSS_SELECTOR, "#file-table tbody tr")
        for row in rows:
            if row.find_element(By.CSS_SELECTOR, "td.name").text == name:
                row.find_element(By.TAG_NAME, "button").click()
                break
        else:
            raise Failure("the Dateien panel does not list " + name)
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(target) and not os.path.exists(target + ".crdownload"):
                with open(target, "rb") as f:
                    return f.read()
            time.sleep(0.1)
        raise Failure("the download of %s did not arrive" % name)

    def upload(self, path):
        field = self.driver.find_element(By.ID, "upload")
        self.js("arguments[0].hidden = false;", field)
        field.send_keys(path)
        self.js("arguments[0].hidden = true;", field)
        name = os.path.basename(path)
        WebDriverWait(self.driver, 30).until(lambda d: name in self.files()
                                             and "hochgeladen" in d.find_element(By.ID, "files-message").text)

    def empty_folder(self):
        if not self.files():
            return  # the page asks nothing then
        self.driver.find_element(By.ID, "empty-folder").click()
        WebDriverWait(self.driver, 10).until(lambda d: d.switch_to.alert)
        self.driver.switch_to.alert.accept()
        WebDriverWait(self.driver, 30).until(lambda d: not self.files())


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port):
    deadline = time.time() + 20
    while time.time() < deadline:
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.05)
    raise Failure("the web server did not start")


def compare_screens(label, page_screen, expected):
    if page_screen["rgb"] != expected["rgb"]:
        differing = sum(1 for i in range(0, len(expected["rgb"]), 3)
                        if page_screen["rgb"][i:i + 3] != expected["rgb"][i:i + 3])
        raise Failure("%s: the screen differs from the headless one in %d pixels" % (label, differing))
    if page_screen["text"] != expected["text"]:
        raise Failure("%s: the text console differs:\n%s\n--- headless:\n%s" % (label, page_screen["text"], expected["text"]))
    # The canvas shows the same, except the blinking cursor (at most one
    # cell's underline) or the input band at the bottom.
    canvas, shown = page_screen["canvas"], page_screen["rgb"]
    xs, ys = [], []
    for i in range(0, len(shown), 3):
        if canvas[i:i + 3] != shown[i:i + 3]:
            xs.append((i // 3) % WIDTH)
            ys.append((i // 3) // WIDTH)
    if xs:
        cursor = max(xs) - min(xs) < 8 and max(ys) - min(ys) < 2
        band = min(ys) >= HEIGHT - 16
        if not (cursor or band):
            raise Failure("%s: the canvas differs from the screen in %d pixels (x %d..%d, y %d..%d)"
                          % (label, len(xs), min(xs), max(xs), min(ys), max(ys)))


# ---- the checks ----

def check_pictures(page, headless):
    for program, keys in PICTURE_CASES:
        label = "%s %r" % (program, keys)
        page.start(program)
        page.type(keys)
        shown = page.shown()
        page.end()
        compare_screens(label, shown, headless.run(program, keys))
        yield label


def check_save_picture_and_end(page, headless):
    """"Bild speichern" downloads what is shown; the program's own end
    returns to the chooser."""
    keys = "1\rd"  # limitset's dimension page, a text screen
    page.start("limitset")
    page.type(keys)
    for name in ("limitset-001.png", "limitset-001.txt"):
        if os.path.exists(os.path.join(page.downloads, name)):
            os.remove(os.path.join(page.downloads, name))
    page.driver.find_element(By.ID, "save-picture").click()
    deadline = time.time() + 30
    png = os.path.join(page.downloads, "limitset-001.png")
    txt = os.path.join(page.downloads, "limitset-001.txt")
    while time.time() < deadline and not (os.path.exists(png) and os.path.exists(txt)):
        time.sleep(0.1)
    time.sleep(0.2)
    page.end()
    expected = headless.run("limitset", keys)
    if not os.path.exists(png) or not os.path.exists(txt):
        raise Failure("Bild speichern did not download limitset-001.png and .txt")
    if read_png_rgb(png)[2] != expected["rgb"]:
        raise Failure("the saved picture differs from the headless screen")
    with open(txt, encoding="utf-8") as f:
        if f.read() != expected["text"]:
            raise Failure("the saved text differs from the headless console")
    yield "Bild speichern downloads the screen as PNG and the text screen as text"

    page.start("limitset")
    page.type("0\r")  # the system menu's 0 ends the program
    WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
        "return !fraktalPage.state().running && !document.getElementById('chooser').hidden"))
    yield "the program's own end returns to the chooser"


def check_stores_survive_reload(page, headless):
    stored = {}
    for program, keys, names in [("collage", COLLAGE_STORE, COLLAGE_STORED_FILES),
                                 ("escapetime", PICTURE_STORE, PICTURE_STORED_FILES)]:
        page.start(program)
        page.type(keys)
        page.end()
        stored[program] = (headless.run(program, keys)["folder"], names)
    page.driver.refresh()
    page.open()
    for program, load in [("collage", COLLAGE_LOAD), ("escapetime", PICTURE_LOAD)]:
        folder, names = stored[program]
        page.start(program)
        listed = page.files()
        for name in names:
            if name not in listed:
                raise Failure("%s: %s is gone after the reload (the panel lists %s)" % (program, name, sorted(listed)))
            with open(os.path.join(folder, name), "rb") as f:
                expected = f.read()
            if listed[name] != len(expected):
                raise Failure("%s: the panel gives %s as %d bytes, the headless store has %d"
                              % (program, name, listed[name], len(expected)))
            if page.download(name) != expected:
                raise Failure("%s: the downloaded %s differs from the headless store" % (program, name))
        page.type(load)
        shown = page.shown()
        page.end()
        seed = {name: os.path.join(folder, name) for name in names}
        compare_screens(program + " loaded after the reload", shown, headless.run(program, load, headless.folder(seed)))
    yield "a collage and a picture stored, kept over a reload, downloaded byte for byte and loaded"


def check_upload(page, headless):
    made = headless.run("collage", UPLOAD_STORE)["folder"]
    page.start("collage")
    page.empty_folder()
    for name in UPLOAD_FILES:
        page.upload(os.path.join(made, name))
    page.type(COLLAGE_LOAD)
    shown = page.shown()
    page.end()
    seed = {name: os.path.join(made, name) for name in UPLOAD_FILES}
    compare_screens("collage after the upload", shown, headless.run("collage", COLLAGE_LOAD, headless.folder(seed)))
    yield "the folder emptied after the question, a collage uploaded and loaded"


def check_full_quota(page, headless):
    # Chromium's navigator.storage.estimate() does not tell a small quota
    # (it reports a fixed one), so the page is given a browser whose
    # estimate does, as a small device's would: the stage is refused as on
    # a full disk.
    page.js("Object.defineProperty(navigator.storage, 'estimate', {configurable: true,"
            " value: () => Promise.resolve({quota: %d, usage: 0})});" % QUOTA_BYTES)
    try:
        page.start("juliainverse")
        page.empty_folder()  # the stage files of the earlier runs would count
        page.type(QUOTA_SCRIPT)
        shown = page.shown()
        page.end()
    finally:
        page.js("delete navigator.storage.estimate;")
    refused = headless.run("juliainverse", QUOTA_SCRIPT, quota=QUOTA_BYTES)
    unrefused = headless.run("juliainverse", QUOTA_SCRIPT)
    if refused["rgb"] == unrefused["rgb"]:
        raise Failure("the headless run under the quota shows no refusal")
    compare_screens("juliainverse under a small quota", shown, refused)
    yield "a stage that does not fit the browser's quota is refused as on a full disk"

    # The quota the browser enforces, full: a picture store cannot reach
    # the persistent storage and says why, as a headless run whose files do
    # not fit its quota. The browser counts a write against the quota only
    # when its database grows, so this runs on a second origin (localhost)
    # whose storage is still empty.
    other = "http://localhost:%d" % page.port
    page.driver.get(other + "/index.html")
    page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": other, "quotaSize": 1})
    try:
        WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
            "return !!window.fraktalPage && !!document.querySelector('#program-list button')"))
        page.start("escapetime")
        page.type(PICTURE_STORE)
        shown = page.shown()
        page.end()
    finally:
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": other})
        page.open()
    refused = headless.run("escapetime", PICTURE_STORE, quota=1)
    stored = headless.run("escapetime", PICTURE_STORE)
    if refused["rgb"] == stored["rgb"]:
        raise Failure("the headless store under the quota shows no failure")
    compare_screens("escapetime storing into a full quota", shown, refused)
    yield "a store into the browser's full quota fails with the German reason"


def check_idle(page, headless, report):
    page.start("limitset")
    page.driver.execute_cdp_cmd("Performance.enable", {})

    def busy_seconds():
        metrics = page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return {m["name"]: m["value"] for m in metrics}["TaskDuration"]

    time.sleep(1.0)
    before, start = busy_seconds(), time.time()
    time.sleep(5.0)
    after, end = busy_seconds(), time.time()
    page.end()
    share = (after - before) / (end - start)
    report.append("Idle at the limitset menu (blinking cursor): %.2f %% of one core" % (share * 100))
    if share >= 0.01:
        raise Failure("the page uses %.2f %% CPU while the program waits at its menu" % (share * 100))
    yield "a program waiting at its menu costs %.2f %% CPU" % (share * 100)


def site_size(site, report):
    total = compressed = 0
    for name in sorted(os.listdir(site)):
        if not name.endswith((".html", ".js", ".wasm", ".css")):
            continue
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        total += len(data)
        compressed += len(zlib.compress(data, 9)) + 18  # gzip's header and trailer
    report.append("Download of the page (html, css, js, wasm of all five): %.2f MB, %.2f MB compressed (gzip -9)"
                  % (total / 1e6, compressed / 1e6))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--build", required=True, help="a native build with tools/fraktale-bild and bench/")
    parser.add_argument("--report", help="where the figures go (Markdown)")
    parser.add_argument("--no-speed", action="store_true")
    parser.add_argument("--only", help="only the checks whose function name contains this (while working on them)")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="fraktal-browser-test-")
    downloads = os.path.join(scratch, "downloads")
    os.makedirs(downloads)
    headless = Headless(os.path.abspath(args.build), scratch)
    report = []
    passed = failed = 0
    page = None
    try:
        page = Page(os.path.abspath(args.site), downloads, os.path.join(scratch, "profile"))
        checks = [lambda: check_pictures(page, headless),
                  lambda: check_save_picture_and_end(page, headless),
                  lambda: check_stores_survive_reload(page, headless),
                  lambda: check_upload(page, headless),
                  lambda: check_full_quota(page, headless),
                  lambda: check_idle(page, headless, report)]
        sys.modules.setdefault("browser_test", sys.modules[__name__])  # for the check modules
        import check_stores
        checks += check_stores.checks(page, headless)
        import check_recipe
        checks += check_recipe.checks(page, headless)
        import check_devices
        checks += check_devices.checks(page, headless)
        speed = not args.no_speed and os.path.exists(os.path.join(args.build, "bench", "bench_key_scripts"))
        if not speed:
            report.append("Speed figures not measured (--no-speed, or no bench/bench_key_scripts in the build)")
        import check_speed
        checks += check_speed.checks(page, headless, os.path.abspath(args.site), os.path.abspath(args.build),
                                     report, speed)
        if args.only:
            checks = [check for check in checks if any(args.only in name for name in check.__code__.co_names)]
        for check in checks:
            try:
                for label in check():
                    print("PASS", label, flush=True)
                    passed += 1
            except Exception as error:  # one check's failure does not stop the others
                failed += 1
                print("FAIL", error, flush=True)
                if not isinstance(error, Failure):
                    traceback.print_exc()
                try:
                    page.open()
                except Exception:
                    pass
        site_size(args.site, report)
    finally:
        if page:
            try:
                for entry in page.driver.get_log("browser"):
                    if entry.get("level") == "SEVERE":
                        print("browser:", entry.get("message"))
            except Exception:
                pass
            page.close()
        if "check_speed" in sys.modules:
            sys.modules["check_speed"].close()
        shutil.rmtree(scratch, ignore_errors=True)
    for line in report:
        print(line)
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
