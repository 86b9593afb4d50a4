"""Recipes of pictures in the page: checks of the browser test (browser_test.py
runs them with its page and headless back end).

- "Bild speichern" keeps the recipe in PNG text chunks (program, keys as a
  key script, the question it waits at), the pixels those of the screen.
- "Link kopieren" gives index.html#PROGRAM:KEYS; the link opened in a fresh
  browser profile replays the keys without painting in between and shows
  the same screen, then the program takes the user's keys.
- A link whose keys load a file the browser's folder does not have says so;
  a link to no program of the page, or longer than 64 KiB, is refused in
  the chooser.
- Vorführen types the keys again at reading speed; Space pauses.
"""
import os
import shutil
import struct
import tempfile
import time
import urllib.parse
import zlib

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser_test import Failure, Page, compare_screens, escaped, read_png_rgb

# juliainverse's preimage tree, typed with a Backspace, to stage 5.
TREE_KEYS = "uk0.1\b12\r0.74\rj1\rjjjj"
# collage: load the first collage of the inventory, which a fresh folder lacks.
LOAD_KEYS = "5\rr0\r\r"
# limitset's random initial set, seeded by the time of day, and one stage.
RANDOM_KEYS = "3\ri7\r3\r j"


def png_texts(path):
    """The text chunks of a PNG, each checked against zlib's CRC."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(path + " is no PNG")
    at, texts = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            raise Failure("a %s chunk of %s has a wrong CRC" % (kind.decode(), path))
        if kind == b"tEXt":
            key, text = body.split(b"\0", 1)
            texts[key.decode("latin-1")] = text.decode("latin-1")
        elif kind == b"iTXt":
            key, rest = body.split(b"\0", 1)
            texts[key.decode("latin-1")] = rest[2:].split(b"\0", 2)[2].decode("utf-8")
        at += 12 + length
    return texts


def wait_for_replay(page):
    WebDriverWait(page.driver, 120).until(lambda d: d.execute_script(
        "const s = fraktalPage.state(); return s.running && s.waiting && !s.replaying;"))


def check_picture_and_link(page, headless):
    page.start("juliainverse")
    page.type(TREE_KEYS)
    shown = page.shown()
    target = os.path.join(page.downloads, "juliainverse-001.png")
    if os.path.exists(target):
        os.remove(target)
    page.driver.find_element(By.ID, "save-picture").click()
    deadline = time.time() + 30
    while time.time() < deadline and not os.path.exists(target):
        time.sleep(0.1)
    time.sleep(0.3)
    page.driver.find_element(By.ID, "copy-link").click()
    link = page.js("return fraktalPage.lastLink();")
    page.end()
    if not os.path.exists(target):
        raise Failure("Bild speichern did not download juliainverse-001.png")
    texts = png_texts(target)
    expected = {"Programm": "juliainverse", "Tasten": escaped(TREE_KEYS)}
    for key, value in expected.items():
        if texts.get(key) != value:
            raise Failure("the saved picture keeps %s = %r, not %r" % (key, texts.get(key), value))
    if not texts.get("Wartet"):
        raise Failure("the saved picture does not keep the question it waits at: %r" % texts)
    if read_png_rgb(target)[2] != shown["rgb"]:
        raise Failure("the picture with its recipe has other pixels than the screen")
    yield "Bild speichern keeps the program and its keys in the PNG's text chunks"

    prefix = page.origin + "/index.html#juliainverse:"
    if not link or not link.startswith(prefix) or urllib.parse.unquote(link[len(prefix):]) != escaped(TREE_KEYS):
        raise Failure("Link kopieren gave %r" % link)
    # A random picture: its link carries the time of day it was seeded with.
    page.start("limitset")
    page.type(RANDOM_KEYS)
    random_shown = page.shown()
    page.driver.find_element(By.ID, "copy-link").click()
    random_link = page.js("return fraktalPage.lastLink();")
    page.end()
    clock = random_link.rsplit(":", 1)[-1]
    if not clock.isdigit():
        raise Failure("the link of a random picture names no time of day: %r" % random_link)
    profile = tempfile.mkdtemp(prefix="fraktal-fresh-profile-")
    fresh = Page(page.site, page.downloads, profile)
    try:
        fresh.driver.get(link)
        wait_for_replay(fresh)
        replayed = fresh.shown()
        state = fresh.js("return fraktalPage.state();")
        status = fresh.driver.find_element(By.ID, "status").text
        address = fresh.js("return window.location.href;")
        compare_screens("the link's picture", replayed, shown)
        if replayed["canvas"] != replayed["rgb"] and not replayed["isText"]:
            raise Failure("the canvas after the replay is not the screen")
        # Painted once the replay was over, not while it ran.
        if state["presents"] > 2:
            raise Failure("the replay painted the canvas %d times" % state["presents"])
        if "#" in address:
            raise Failure("the link stays in the address after it was taken: " + address)
        if "Bild aus dem Link ist da" not in status:
            raise Failure("after the replay the page says: " + status)
        yield "the copied link opens the same picture in a fresh profile, painted once"

        fresh.type("j")
        compare_screens("a key after the replay", fresh.shown(), headless.run("juliainverse", TREE_KEYS + "j"))
        fresh.end()
        yield "after the replay the program takes the user's keys"

        fresh.driver.get(page.origin + "/index.html#collage:" + urllib.parse.quote(escaped(LOAD_KEYS)))
        wait_for_replay(fresh)
        status = fresh.driver.find_element(By.ID, "status").text
        fresh.end()
        if "Der Link lädt Collagen" not in status:
            raise Failure("a replayed load of a missing file says: " + status)
        yield "a replayed load that finds no file says which"

        fresh.driver.get(random_link)
        wait_for_replay(fresh)
        compare_screens("the random picture's link", fresh.shown(), random_shown)
        fresh.end()
        yield "a random picture's link replays its time of day too"
    finally:
        fresh.close()
        shutil.rmtree(profile, ignore_errors=True)


def check_link_refusals(page, headless):
    cases = [("#mandel:a%5Cr", "kein Programm dieser Seite"),
             ("#limitset:" + "3" * (64 * 1024), "länger als 64 KiB"),
             ("#limitset:%E0%A4%A", "beschädigt"),
             ("#limitset:3%5Cq", "Rückstrich")]
    for fragment, text in cases:
        page.driver.get(page.origin + "/index.html" + fragment)
        WebDriverWait(page.driver, 30).until(lambda d: d.execute_script("return !!window.fraktalPage;"))
        message = page.driver.find_element(By.ID, "chooser-message").text
        running = page.js("return fraktalPage.state().running;")
        if text not in message or running:
            raise Failure("the link %s... left the chooser saying %r (running: %s)" % (fragment[:30], message, running))
    page.open()
    yield "links to no program, too long or damaged are refused in the chooser"




# limitset's Sierpinski triangle, two stages: nine keys.
DEMO_KEYS = "3\ri2\r jj"


def check_demonstration(page, headless):
    """Vorführen starts the program again and types its keys at reading
    speed; Space pauses and goes on; at the end the picture is the one the
    keys made and the program takes the user's keys."""
    from selenium.webdriver.common.action_chains import ActionChains
    page.start("limitset")
    page.type(DEMO_KEYS)
    shown = page.shown()
    started = time.time()
    page.driver.find_element(By.ID, "demonstrate").click()
    WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
        "const s = fraktalPage.state(); return s.running && s.demo && s.demo.typed >= 1;"))
    time.sleep(0.6)
    ActionChains(page.driver).send_keys(" ").perform()
    paused = page.js("return fraktalPage.state().demo;")
    time.sleep(1.5)
    still = page.js("return fraktalPage.state().demo;")
    ActionChains(page.driver).send_keys(" ").perform()
    WebDriverWait(page.driver, 60).until(lambda d: d.execute_script(
        "const s = fraktalPage.state(); return s.running && s.waiting && !s.demo;"))
    seconds = time.time() - started
    after = page.shown()
    page.type("m")
    after_key = page.shown()
    page.end()
    if not paused or not paused["paused"] or paused["typed"] >= len(DEMO_KEYS):
        raise Failure("Space did not pause the demonstration: %r" % paused)
    if not still or still["typed"] != paused["typed"]:
        raise Failure("the paused demonstration went on: %r, then %r" % (paused, still))
    if seconds < 0.6 * len(DEMO_KEYS):
        raise Failure("%d keys demonstrated in %.1f s, faster than one per 0.6 s" % (len(DEMO_KEYS), seconds))
    compare_screens("the demonstration's end", after, shown)
    compare_screens("a key after the demonstration", after_key, headless.run("limitset", DEMO_KEYS + "m"))
    yield "Vorführen types the keys again at reading speed, Space pauses, then the user goes on"


def checks(page, headless):
    return [lambda: check_picture_and_link(page, headless), lambda: check_link_refusals(page, headless),
            lambda: check_demonstration(page, headless)]
