"""The page keeps the user's work and keys as the desktop does: checks of the
browser test (browser_test.py runs them with its page and headless back end).

- keys: Tab, Space and Enter typed on the keyboard after a picture reach the
  program, never a button or the browser's focus;
- a store the browser's storage refuses (a 1-byte quota) leaves the files as
  they were, in the tab (panel, later reads, later syncs) and after a reload;
- two tabs of one program: the second says the folder is in use and ends,
  its panel refuses to change the folder, the first one's stores stay;
- a preimage tree beyond the page's memory budget is refused with the
  program's reason, and the files' memory stays within the budget; its
  scratch files are not kept for the next run;
- Back while a program runs asks, ends it and shows the chooser; Forward
  starts the program again; a reload asks while a program runs;
- upload names no program can use are refused with the reason.

Each runs on an origin of its own (the site on another port), whose storage
starts empty.
"""
import contextlib
import os
import subprocess
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser_test import COLLAGE_MAPS, Failure, compare_screens, free_port, wait_for_port

# limitset's Sierpinski stage 1, then keys typed on the keyboard: Tab (the
# program takes it and types nothing, as in the window), j the next stage,
# two Tabs, f the fixed points until any key (Space), again until Enter,
# and j the third stage.
KEYS_BEFORE = "3\ri2\r j"
KEYS_TYPED = [Keys.TAB, "j", Keys.TAB, Keys.TAB, "f", Keys.SPACE, "f", Keys.ENTER, "j"]
KEYS_HEADLESS = {Keys.TAB: "", Keys.SPACE: " ", Keys.ENTER: "\r"}

# Blatt's four maps stored as the collage "basis" (a new inventory).
BASE_STORE = COLLAGE_MAPS + "sbasis\rj"
BASE_FILES = ["Collagen", "basis", "basis.pol"]
# Two maps stored as "basis", then Blatt's four maps stored over it, and as
# a new collage "neu": stores that grow the storage.
TWO_MAPS = "5\rn2\r1\rxxj\rj\r2\rxxj\rn5\r"
SMALL_STORE = TWO_MAPS + "sbasis\rj"
QUOTA_TAKES_SECONDS = 35
GROWING_STORES = [("a replacing store", COLLAGE_MAPS + "sbasis\rn"),
                  ("a store of new files", COLLAGE_MAPS + "sneu\rn")]

IN_USE_LINE = 'Dieses Verzeichnis wird gerade von dem Programm "collage" benutzt.'

# The preimage tree, stage after stage, under a memory budget of 64 MiB (a
# device of 0.25 GB): the tree's files double with every stage and pass
# the budget before the last stage asked for.
TREE_START = "uk0.12\r0.74\rj1\r"
TREE_KEYS = TREE_START + "j" * 23
DEVICE_GB = 0.25
BUDGET_BYTES = int(DEVICE_GB * 1024 ** 3 / 4)

# Upload names: (name, taken). Hidden and the programs' own names, control
# characters, characters without a code page 437 byte, too many bytes.
UPLOAD_NAMES = [
    ("gut", True),
    ("a" * 251, True),
    ("ü" * 125 + "a", True),
    ("a" * 252, False),
    ("x" * 300, False),
    ("ü" * 200, False),
    ("ü" * 126, False),
    ("Collagen\0x", False),
    ("zeile\nzwei", False),
    (".versteckt", False),
    (".fraktal-journal", False),
    ("screen0", False),
    ("oldjulia", False),
    ("preis €", False),
]


@contextlib.contextmanager
def fresh_origin(page, quota=None):
    """The site on another port for the duration: empty storage, and the
    quota given (bytes) or none."""
    port = free_port()
    server = subprocess.Popen(
        [sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", page.site],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    saved = page.origin
    try:
        wait_for_port(port)
        page.origin = "http://127.0.0.1:%d" % port
        if quota is not None:
            page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": page.origin, "quotaSize": quota})
        page.open()
        yield page.origin
    finally:
        main = page.driver.window_handles[0]
        for handle in page.driver.window_handles[1:]:
            page.driver.switch_to.window(handle)
            page.open()  # ends a program there
            page.driver.close()
        page.driver.switch_to.window(main)
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": page.origin})
        page.origin = saved
        page.open()
        server.terminate()
        server.wait(timeout=10)


def read_files(page, names):
    return {name: bytes(page.js("return fraktalPage.readFile(arguments[0]);", name)) for name in names}


def folder_bytes(folder, names):
    result = {}
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = f.read()
    return result


def type_on_keyboard(page, key):
    """One key as the keyboard sends it (with the browser's own handling of
    Tab, Space and Enter), then the program's next key wait."""
    ActionChains(page.driver).send_keys(key).perform()
    page.js_async("return fraktalPage.nextWait();")


def check_keys(page, headless):
    page.start("limitset")
    page.type(KEYS_BEFORE)
    for key in KEYS_TYPED:
        type_on_keyboard(page, key)
    focused = page.js("const a = document.activeElement; return a ? (a.id || a.tagName) : null;")
    running = page.js("return fraktalPage.state().running;")
    shown = page.shown() if running else None
    page.end()
    if not running:
        raise Failure("the program ended on keys typed after its picture")
    if focused != "screen":
        raise Failure("the keyboard focus moved to %s while the program ran" % focused)
    expected = KEYS_BEFORE + "".join(KEYS_HEADLESS.get(key, key) for key in KEYS_TYPED)
    compare_screens("limitset after Tab, Space and Enter", shown, headless.run("limitset", expected))
    yield "Tab, Space and Enter typed after a picture reach the program, not a button"


def check_refused_store(page, headless):
    small = headless.run("collage", SMALL_STORE)["folder"]
    kept = folder_bytes(small, BASE_FILES)
    runs = []
    with fresh_origin(page) as origin:
        page.start("collage")
        page.type(SMALL_STORE)
        page.end()
        stored = time.monotonic()
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1})
        # Chromium keeps what an origin may still write for a while after a
        # write (measured: a quota set 21 s after a store was not yet
        # applied to the next one, at 31 s it was).
        time.sleep(max(0.0, QUOTA_TAKES_SECONDS - (time.monotonic() - stored)))
        for label, keys in GROWING_STORES:
            page.start("collage")
            page.type(keys)
            shown = page.shown()
            listed = page.files()
            read = read_files(page, [name for name in BASE_FILES if name in listed])
            page.end()
            runs.append((label, keys, shown, listed, read))
        # The quota lifted: a later run's end must not keep what was refused.
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
        page.start("collage")
        page.end()
        page.driver.refresh()
        page.open()
        page.start("collage")
        listed = page.files()
        runs.append(("after a reload", None, None, listed,
                     read_files(page, [name for name in BASE_FILES if name in listed])))
        page.end()
    seed = {name: os.path.join(small, name) for name in BASE_FILES}
    for label, keys, shown, listed, read in runs:
        if keys is not None:
            compare_screens("collage, %s under a 1-byte quota" % label, shown,
                            headless.run("collage", keys, headless.folder(seed), quota=1))
        if sorted(listed) != sorted(BASE_FILES):
            raise Failure("%s refused: the panel lists %s" % (label, sorted(listed)))
        if read != kept:
            raise Failure("%s refused: the files are not those of the store before" % label)
    yield "a store refused by the browser's quota leaves the old files in the tab and in the storage"


def choose_upload(page, name, content):
    """A file of this name into the panel's upload field, as the file
    chooser gives it; the panel's answer."""
    page.js("const field = document.getElementById('upload');"
            "document.getElementById('files-message').textContent = '';"
            "const files = new DataTransfer();"
            "files.items.add(new File([arguments[1]], arguments[0]));"
            "field.files = files.files;"
            "field.dispatchEvent(new Event('change', {bubbles: true}));", name, content)
    WebDriverWait(page.driver, 30).until(lambda d: page.js("return document.getElementById('files-message').textContent"))
    return page.js("return document.getElementById('files-message').textContent")


def check_two_tabs(page, headless):
    stored = headless.run("collage", BASE_STORE)["folder"]
    with fresh_origin(page):
        first = page.driver.current_window_handle
        page.start("collage")
        page.driver.switch_to.new_window("tab")
        page.open()
        page.start("collage")
        shown = page.shown()
        upload_answer = choose_upload(page, "hinein", "x")
        page.driver.find_element(By.ID, "empty-folder").click()
        empty_answer = page.js("return document.getElementById('files-message').textContent")
        type_on_keyboard(page, "x")  # the key that ends the message
        WebDriverWait(page.driver, 30).until(lambda d: page.js(
            "return !fraktalPage.state().running && !document.getElementById('chooser').hidden"))
        chooser = page.js("return document.getElementById('chooser-message').textContent")
        page.driver.switch_to.window(first)
        page.type(BASE_STORE)
        page.end()
        # The other tab starts the program now: it has the folder, as the
        # first tab left it.
        second = [handle for handle in page.driver.window_handles if handle != first][0]
        page.driver.switch_to.window(second)
        page.start("collage")
        listed = page.files()
        read = read_files(page, [name for name in BASE_FILES if name in listed])
        page.end()
        page.driver.switch_to.window(first)
    if IN_USE_LINE not in shown["text"]:
        raise Failure("the second tab of collage does not say that the folder is in use:\n" + shown["text"])
    for label, answer in [("an upload", upload_answer), ("Ordner leeren", empty_answer)]:
        if "anderen Tab" not in answer:
            raise Failure("the second tab's panel took %s: %r" % (label, answer))
    if "anderen Tab" not in chooser:
        raise Failure("the chooser does not say why the second collage ended: %r" % chooser)
    if sorted(listed) != sorted(BASE_FILES) or read != folder_bytes(stored, BASE_FILES):
        raise Failure("after the first tab's store the folder has %s" % sorted(listed))
    yield "a second tab of a program is refused with the in-use message and changes nothing"
    yield "a run reads its folder afresh: the first tab's store is there for the next run in another tab"


def check_memory_budget(page, headless):
    with fresh_origin(page):
        page.js("Object.defineProperty(navigator, 'deviceMemory', {configurable: true, value: %r});" % DEVICE_GB)
        page.start("juliainverse")
        page.type(TREE_START)
        memory = []
        for key in TREE_KEYS[len(TREE_START):]:
            page.type(key)
            memory.append(page.js("return fraktalPage.filesInMemory();"))
        shown = page.shown()
        scratch = page.files()
        page.end()
        # The next run: the tree's files were this run's only.
        page.start("juliainverse")
        kept = page.files()
        page.end()
    if not scratch or kept:
        raise Failure("the tree's scratch files: %s in the run, %s kept for the next one" % (sorted(scratch), sorted(kept)))
    if max(memory) > BUDGET_BYTES:
        raise Failure("the tree's files took %.1f MiB of memory, beyond the budget of %.1f MiB"
                      % (max(memory) / 2 ** 20, BUDGET_BYTES / 2 ** 20))
    if len(set(memory[-4:])) != 1:
        raise Failure("the files' memory still changes after the refusal: %s" % memory[-4:])
    # The tree's two files double with every stage, so the files in memory
    # are about what the next stage adds: the page refuses where a disk of
    # half the budget does.
    compare_screens("juliainverse's tree beyond the memory budget", shown,
                    headless.run("juliainverse", TREE_KEYS, quota=BUDGET_BYTES // 2))
    yield "a tree beyond the memory budget is refused with the reason; its files stay within the budget"
    yield "the tree's scratch files are not kept in the browser's storage"


def leave_asks(page):
    return page.js("const e = new Event('beforeunload', {cancelable: true});"
                   "window.dispatchEvent(e); return e.defaultPrevented;")


def check_history(page, headless):
    with fresh_origin(page):
        page.start("limitset")
        asked_running = leave_asks(page)
        page.driver.back()
        WebDriverWait(page.driver, 10).until(lambda d: d.switch_to.alert)
        page.driver.switch_to.alert.accept()
        WebDriverWait(page.driver, 30).until(lambda d: page.js(
            "return !fraktalPage.state().running && !document.getElementById('chooser').hidden"))
        on_site = page.driver.current_url.startswith(page.origin)
        asked_chooser = leave_asks(page)
        page.driver.forward()
        WebDriverWait(page.driver, 30).until(lambda d: page.js(
            "const s = fraktalPage.state(); return s.running && s.waiting"))
        forward = page.js("return [fraktalPage.state().name, document.getElementById('program').hidden];")
        page.end()
    if not asked_running or asked_chooser:
        raise Failure("leaving asks %s while a program runs and %s at the chooser"
                      % ("" if asked_running else "nothing", "too" if asked_chooser else "nothing"))
    if not on_site:
        raise Failure("Back left the page")
    if forward != ["limitset", False]:
        raise Failure("Forward shows %r, not limitset running" % forward)
    yield "Back asks, ends the program and shows the chooser; Forward starts it again; a reload asks"


def check_upload_names(page, headless):
    wrong = []
    with fresh_origin(page):
        page.start("collage")
        for name, taken in UPLOAD_NAMES:
            answer = choose_upload(page, name, "inhalt")
            listed = name in page.files()
            if taken and (not listed or "hochgeladen" not in answer):
                wrong.append("%r refused: %s" % (name[:40], answer))
            if not taken and (listed or not answer.startswith("Nicht hochgeladen:")):
                wrong.append("%r taken: %s" % (name[:40], answer))
        page.end()
    if wrong:
        raise Failure("upload names: " + "; ".join(wrong))
    yield "upload names no program can use are refused with the reason"


def checks(page, headless):
    """The checks of this module, each a generator of the labels it passed."""
    return [lambda: check_keys(page, headless),
            lambda: check_refused_store(page, headless),
            lambda: check_two_tabs(page, headless),
            lambda: check_memory_budget(page, headless),
            lambda: check_history(page, headless),
            lambda: check_upload_names(page, headless)]
