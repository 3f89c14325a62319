"""Debian's chromium, headless, driven through chromedriver and Debian's
python3-selenium: the real browser in which the tests open pages.

    import headless_chromium
    browser = headless_chromium.find()          # before any slow work: may restart the script
    driver, profile = browser.start(794, 1123)  # a window of that size, console messages kept
    ...
    browser.stop(driver, profile)

Without chromium, chromedriver or selenium the calling test is skipped (exit
77), unless CI=true: then it fails. A Python without selenium (a virtual
environment) restarts the script under Debian's /usr/bin/python3.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"] + (["--no-sandbox"] if os.geteuid() == 0 else [])


def unavailable(what):
    if os.environ.get("CI") == "true":
        print("FAIL: %s; CI needs chromium, chromium-driver and python3-selenium (tools/install-deps.sh)" % what)
        sys.exit(1)
    print("SKIP: %s (install chromium, chromium-driver and python3-selenium to run this test)" % what)
    sys.exit(SKIP)


class Browser:
    def __init__(self, chromium, driver_path, webdriver, service):
        self.chromium = chromium
        self.driver_path = driver_path
        self.webdriver = webdriver
        self.service = service

    def start(self, width, height):
        profile = tempfile.mkdtemp(prefix="chromium-profile-")
        options = self.webdriver.ChromeOptions()
        options.binary_location = self.chromium
        for flag in FLAGS + ["--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height)]:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        return self.webdriver.Chrome(service=self.service(self.driver_path), options=options), profile

    @staticmethod
    def stop(driver, profile):
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)

    def print_to_pdf(self, page, pdf_path, timeout=600):
        """The page (a file's path) printed to PDF as a browser prints it, without header and footer."""
        profile = tempfile.mkdtemp(prefix="chromium-profile-")
        try:
            subprocess.run([self.chromium] + FLAGS + ["--user-data-dir=" + profile, "--no-pdf-header-footer",
                            "--print-to-pdf=" + pdf_path, "file://" + page], capture_output=True, timeout=timeout)
        finally:
            shutil.rmtree(profile, ignore_errors=True)


def pdf_page_boxes(pdf_path):
    """The printed pages' sizes in points (width, height), and whether every one is A4 portrait."""
    pdf = open(pdf_path, "rb").read() if os.path.exists(pdf_path) else b""
    boxes = re.findall(rb"/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]", pdf)
    a4 = bool(boxes) and all(abs(float(w) - 595.3) < 2 and abs(float(h) - 841.9) < 2 for w, h in boxes)
    return boxes, a4


def full_page_screenshot(driver, width, png_path):
    """A screenshot of the whole page at that width."""
    driver.set_window_size(width, 1123)
    height = driver.execute_script("return document.documentElement.scrollHeight")
    driver.set_window_size(width, height + 40)
    driver.save_screenshot(png_path)


def find():
    chromium = shutil.which("chromium")
    driver_path = shutil.which("chromedriver")
    if not chromium or not driver_path:
        unavailable("chromium or chromedriver not found")
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        debian_python = "/usr/bin/python3"  # python3-selenium is Debian's
        if os.path.exists(debian_python) and os.path.realpath(sys.executable) != os.path.realpath(debian_python):
            os.execv(debian_python, [debian_python] + sys.argv)
        unavailable("python3-selenium not installed")
    return Browser(chromium, driver_path, webdriver, Service)


def severe_console_messages(driver):
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
