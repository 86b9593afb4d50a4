"""The page keeps the user's work and keys, as the desktop does: checks of
the browser test (browser_test.py runs them with its page and headless
back end).

- keys: Tab, Space and Enter typed on the keyboard after a picture reach
  the program, never a button or the browser's focus.
"""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser_test import Failure, compare_screens

# limitset's Sierpinski stage 1, then keys typed on the keyboard: Tab (the
# program takes it and types nothing, as in the window), j the next stage,
# two Tabs, f the fixed points until any key (Space), again until Enter,
# and j the third stage.
KEYS_BEFORE = "3\ri2\r j"
KEYS_TYPED = [Keys.TAB, "j", Keys.TAB, Keys.TAB, "f", Keys.SPACE, "f", Keys.ENTER, "j"]
KEYS_HEADLESS = {Keys.TAB: "", Keys.SPACE: " ", Keys.ENTER: "\r"}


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


def checks(page, headless):
    """The checks of this module, each a generator of the labels it passed."""
    return [lambda: check_keys(page, headless)]
