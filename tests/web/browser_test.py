#!/usr/bin/python3
"""The site of scripts/web in a real browser: headless Chromium, driven by Selenium, loads it from
a static server on 127.0.0.1. The module's answers must be the command-line tools' answers; the
page must show a listing, a finding and its fix, by keyboard too, at a phone's width, with no
console error and no request outside the site.

The site is the folder that VANTOLE_WEB_SITE names; the tools are given by --lookup and --check.
Without the site, Chromium, its driver or Selenium, the test says so and exits 77 (skipped)."""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

SKIPPED = 77

# Words as a writer types them: mark keys, Unicode, capitals, both tone placements, a word
# without hỏi or ngã, one that cannot be typed, and nothing at all.
WORDS = ["ma?", "mã", "hỏa", "hoả", "thuy?", "KHỎE", "nga~", "dde^~", "abc", "ma☃", ""]

# Texts with their options: the checker's kinds of evidence, offsets after characters of two
# UTF-16 units and of several bytes, line ends of every kind, a byte order mark, the document
# formats, the tone placements and the user's own words.
TEXTS = [
    ("Tôi đả đi chợ. Mồ mã tổ tiên.\n", {}),
    ("😀 mồ mã 😀😀 dể dàng\r\nnhiểu\rcuối cùng mồ mã", {}),
    ("\ufeffĐây là mồ mã.\n", {}),
    ("# Mồ mã\n\nDể dàng `mồ mã` và [mồ mã](http://a.b/mồ-mã).\n", {"format": "markdown"}),
    ("<p>Mồ <b>mã</b> và mồ mã</p><code>mồ mã</code>\n", {"format": "html"}),
    ("\\section{Mồ mã} dể dàng \\textbf{mồ} mã % mồ mã\n", {"format": "tex"}),
    ("Hòa bình, hoà bình, thủy, thuỷ.\n", {"tonePlacement": "new"}),
    ("Hòa bình, hoà bình, thủy, thuỷ.\n", {"tonePlacement": "old"}),
    ("Mồ mã và nhiểu thứ.\n", {"words": ["mã", "Nhiểu"]}),
    ("", {}),
]

FIELDS_OF_THE_BROWSER = ("utf16_offset", "end_utf16_offset", "replaceable")


def missing_tools():
    """What the test cannot run without, or None."""
    site = os.environ.get("VANTOLE_WEB_SITE")
    if not site:
        return "VANTOLE_WEB_SITE names no site (scripts/test builds it with scripts/web)"
    if not os.path.isfile(os.path.join(site, "index.html")):
        return f"{site} holds no site"
    for program in ("chromium", "chromedriver"):
        if not shutil.which(program):
            return f"{program} is not installed"
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "Selenium for Python is not installed"
    return None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Browser:
    """One headless Chromium on the site, for all the tests."""

    def __init__(self, site, work):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        handler = functools.partial(QuietHandler, directory=site)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.origin = f"http://127.0.0.1:{self.server.server_port}"
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--window-size=1024,900",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-crash-reporter", "--disable-breakpad",
                         "--user-data-dir=" + os.path.join(work, "chromium")):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        try:
            self.driver = webdriver.Chrome(
                service=Service(shutil.which("chromedriver")), options=options)
        except Exception:
            self.server.shutdown()
            raise
        self.driver.set_script_timeout(60)

    def open(self):
        from selenium.webdriver.support.ui import WebDriverWait

        self.driver.get(self.origin + "/")
        WebDriverWait(self.driver, 60).until(
            lambda d: d.find_element("id", "status").text == "Sẵn sàng.")

    def module(self, call, *arguments):
        """What `call` (a function of the loaded module and the arguments) returns in the page:
        {"answer": ...}, or {"error": ...} for what it threw."""
        return self.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            const args = Array.from(arguments).slice(0, -1);
            window.vantole ??= import('./vantole.js').then((m) => m.load());
            window.vantole.then((v) => (%s)(v, ...args))
                .then((answer) => done({ answer }), (e) => done({ error: String(e) }));""" % call,
            *arguments)

    def close(self):
        self.driver.quit()
        self.server.shutdown()


class CommandLine:
    """The tools on the site's own data, away from the user's own words."""

    def __init__(self, lookup, check, site, work):
        self.lookup_program = lookup
        self.check_program = check
        self.data = os.path.join(site, "vantole.dat")
        self.work = work
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"))

    def run(self, arguments, stdin=""):
        # Bytes, not text mode, which would turn a CR of the text into a line feed.
        return subprocess.run(arguments, input=stdin.encode(), capture_output=True,
                              env=self.env, check=False).stdout.decode()

    def lookup(self, word, json_output=False):
        arguments = [self.lookup_program, "--data", self.data] + (["--json"] if json_output else [])
        return self.run(arguments + ["--", word])

    def check(self, text, options, mode):
        name = os.path.join(self.work, "text")
        with open(name, "w", encoding="utf-8", newline="") as out:
            out.write(text)
        arguments = [self.check_program, "--data", self.data,
                     "--format", options.get("format", "text")]
        if "tonePlacement" in options:
            arguments += ["--tone-placement", options["tonePlacement"]]
        if "words" in options:
            words = os.path.join(self.work, "words")
            with open(words, "w", encoding="utf-8") as out:
                out.write("\n".join(options["words"]) + "\n")
            arguments += ["--words", words]
        if mode == "fix":
            return self.run(arguments + ["--fix", "-"], stdin=text)
        return [json.loads(line) for line in self.run(arguments + ["--json", name]).splitlines()]


def utf16_slice(text, begin, end):
    units = text.encode("utf-16-le")
    return units[2 * begin:2 * end].decode("utf-16-le")


class ModuleAnswers(unittest.TestCase):
    """vantole.js answers as vantole-lookup and vantole-check do."""

    @classmethod
    def setUpClass(cls):
        browser.open()

    def answer(self, call, *arguments):
        result = browser.module(call, *arguments)
        self.assertNotIn("error", result)
        return result["answer"]

    def test_lookup_lines_and_json_are_the_tools(self):
        lines = self.answer("(v, words) => words.map((w) => v.lookup(w))", WORDS)
        entries = self.answer("(v, words) => words.map((w) => v.lookupJson(w))", WORDS)
        for word, got_lines, got_json in zip(WORDS, lines, entries):
            with self.subTest(word=word):
                printed = tools.lookup(word)
                if not printed:  # refused: a character that cannot be typed
                    self.assertIsNone(got_lines)
                    self.assertIsNone(got_json)
                    continue
                self.assertEqual(got_lines, printed.rstrip("\n").split("\n"))
                self.assertEqual(got_json, json.loads(tools.lookup(word, json_output=True)))

    def test_check_findings_are_the_tools_with_their_place_in_the_string(self):
        name = os.path.join(tools.work, "text")
        answers = self.answer(
            "(v, cases, file) => cases.map(([t, o]) => v.check(t, { ...o, file }))", TEXTS, name)
        for (text, options), findings in zip(TEXTS, answers):
            with self.subTest(text=text, options=options):
                for finding in findings:
                    self.assertEqual(
                        utf16_slice(text, finding["utf16_offset"], finding["end_utf16_offset"]),
                        text.encode()[finding["offset"]:finding["end_offset"]].decode())
                without = [{k: v for k, v in f.items() if k not in FIELDS_OF_THE_BROWSER}
                           for f in findings]
                self.assertEqual(without, tools.check(text, options, "json"))
        self.assertTrue(any(answers), "no text of the table has a finding")

    def test_fix_is_the_tools(self):
        answers = self.answer("(v, cases) => cases.map(([t, o]) => v.fix(t, o))", TEXTS)
        for (text, options), fixed in zip(TEXTS, answers):
            with self.subTest(text=text, options=options):
                self.assertEqual(fixed, tools.check(text, options, "fix"))

    def test_a_request_it_cannot_serve_is_refused(self):
        for call, why in (("(v) => v.check('mồ mã', { format: 'pdf' })", "no format pdf"),
                          ("(v) => v.check('mồ mã', { tonePlacement: 'sideways' })",
                           "no tone placement sideways"),
                          ("(v) => v.check('mồ\\u0000mã')", "NUL")):
            with self.subTest(call=call):
                self.assertIn(why, browser.module(call).get("error", ""))


class Page(unittest.TestCase):
    """The page as a writer uses it."""

    def setUp(self):
        browser.driver.set_window_size(1024, 900)
        browser.open()

    def type_text(self, text):
        area = browser.driver.find_element("id", "text")
        area.clear()
        area.send_keys(text)
        return area

    def findings(self):
        return browser.driver.find_elements("css selector", "#findings .finding")

    def test_typing_a_word_shows_its_listing_and_its_twins(self):
        from selenium.webdriver.common.keys import Keys

        word = browser.driver.find_element("id", "word")
        word.send_keys("ma?" + Keys.ENTER)
        listing = browser.driver.find_element("id", "listing").text
        self.assertEqual(listing.split("\n"), tools.lookup("ma?").rstrip("\n").split("\n"))
        self.assertIn("mồ mả", listing)
        self.assertIn("mã số", listing)

    def test_a_finding_appears_and_its_button_fixes_it(self):
        area = self.type_text("Đây là mồ mã tổ tiên.")
        (finding,) = self.findings()
        self.assertEqual(finding.get_attribute("data-suggestion"), "mả")
        self.assertIn("mồ mả", finding.text)
        self.assertEqual(browser.driver.find_element("css selector", "#marked mark").text, "mã")
        finding.find_element("css selector", "button.fix").click()
        self.assertEqual(area.get_attribute("value"), "Đây là mồ mả tổ tiên.")
        self.assertEqual(self.findings(), [])

    def test_every_strong_fix_at_once_by_keyboard_alone(self):
        from selenium.webdriver.common.keys import Keys

        text = "Mồ mã, dể dàng, tôi đả đi.\n"
        area = self.type_text(text)
        self.assertEqual(len(self.findings()), 3)
        fix_strong = browser.driver.find_element("id", "fix-strong")
        for _ in range(10):  # Tab from the text to the button
            if browser.driver.switch_to.active_element == fix_strong:
                break
            browser.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(browser.driver.switch_to.active_element, fix_strong)
        fix_strong.send_keys(Keys.ENTER)
        self.assertEqual(area.get_attribute("value"), tools.check(text, {}, "fix"))

    def test_fits_a_phone(self):
        browser.driver.set_window_size(360, 740)
        self.type_text("Đây là mồ mã tổ tiên, một câu khá dài để xem nó có tràn ra ngoài không.")
        overflow = browser.driver.execute_script(
            "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
        self.assertLessEqual(overflow, 0)


class Requests(unittest.TestCase):
    """Run last, over everything the tests before did."""

    def test_nothing_outside_the_site_and_no_console_error(self):
        requested = []
        for entry in browser.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requested.append(message["params"]["request"]["url"])
        self.assertTrue(requested)
        # The browser's own pages and resources are no requests of the site's.
        internal = ("chrome:", "chrome-untrusted:", "devtools:", "about:", "data:", "blob:")
        outside = [url for url in requested
                   if not url.startswith(internal) and not url.startswith(browser.origin + "/")]
        self.assertEqual(outside, [])
        errors = [entry["message"] for entry in browser.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lookup", required=True)
    parser.add_argument("--check", required=True)
    arguments = parser.parse_args()
    why = missing_tools()
    if why:
        print(f"browser tests skipped: {why}")
        return SKIPPED
    global browser, tools
    with tempfile.TemporaryDirectory() as work:
        site = os.environ["VANTOLE_WEB_SITE"]
        tools = CommandLine(arguments.lookup, arguments.check, site, work)
        browser = Browser(site, work)
        try:
            suite = unittest.TestSuite()
            loader = unittest.defaultTestLoader
            for case in (ModuleAnswers, Page, Requests):
                suite.addTests(loader.loadTestsFromTestCase(case))
            result = unittest.TextTestRunner(verbosity=2).run(suite)
        finally:
            browser.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
