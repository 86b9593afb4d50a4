"""The page's two kinds of modules and its speed beside the desktop's.

The page served with the isolation headers (as ./run.sh --web does) runs
escapetime and juliainverse as modules with threads; served without them
(any static web server) as modules without. Both show every picture as the
headless back end does, both keep the page idle at a menu, and the figures
of the same run go to the report: the benchmark scripts (bench_key_scripts
--list) in both pages, in interleaved rounds (medians), beside the desktop's
on one core and on all of them.
"""
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time

from browser_test import PICTURE_CASES, Failure, Page, compare_screens

ROUNDS = 5
NATIVE_REPETITIONS = 5
THREADED = ("escapetime", "juliainverse")


# The page without the isolation headers, opened by the first check that
# needs it (close() ends it).
_plain = {}


def checks(page, headless, site, build, report, speed):
    """page: the isolated one (served with the headers)."""
    def plain_page():
        if "page" not in _plain:
            _plain["profile"] = tempfile.mkdtemp(prefix="fraktal-plain-profile-")
            _plain["page"] = Page(site, page.downloads, _plain["profile"], isolated=False)
        return _plain["page"]

    result = [lambda: check_isolation(page, plain_page()),
              lambda: check_plain_pictures(plain_page(), headless),
              lambda: check_idle_with_threads(page, report)]
    if speed:
        result.append(lambda: check_speed(page, plain_page(), headless, build, report))
    return result


def close():
    if "page" in _plain:
        _plain.pop("page").close()
        shutil.rmtree(_plain.pop("profile"), ignore_errors=True)


def runs_with_threads(page, program):
    page.start(program)
    try:
        return page.js("return fraktalPage.runsWithThreads();")
    finally:
        page.end()


def check_isolation(isolated, plain):
    if not isolated.js("return self.crossOriginIsolated === true"):
        raise Failure("the page served with the two headers is not cross-origin isolated")
    if plain.js("return self.crossOriginIsolated === true"):
        raise Failure("the page served without the headers is cross-origin isolated")
    for program in THREADED:
        if not runs_with_threads(isolated, program):
            raise Failure("%s does not run with threads in the isolated page" % program)
        if runs_with_threads(plain, program):
            raise Failure("%s runs with threads in the page without the headers" % program)
    if runs_with_threads(isolated, "limitset"):
        raise Failure("limitset, which has no module with threads, claims to run with threads")
    yield ("the isolated page runs escapetime and juliainverse with threads, the page without the headers "
           "without (and the other programs in both)")


def check_plain_pictures(plain, headless):
    """The escape pictures and the preimage tree in the modules without
    threads (the isolated page's check_pictures runs them with threads)."""
    for program, keys in PICTURE_CASES:
        if program not in THREADED:
            continue
        plain.start(program)
        plain.type(keys)
        shown = plain.shown()
        plain.end()
        compare_screens("%s %r without threads" % (program, keys), shown, headless.run(program, keys))
    yield "the escape pictures and the tree without threads equal the headless ones"


def renderer_cpu_seconds(page):
    """The CPU seconds of the browser's renderer processes (the page's
    thread and its workers), from /proc: every descendant of the driver's
    browser whose command line says --type=renderer."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(entry), int(fields[11]) + int(fields[12])))
    ticks = 0
    pending = [page.driver.service.process.pid]
    while pending:
        for pid, used in children.get(pending.pop(), []):
            pending.append(pid)
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as f:
                    if b"--type=renderer" in f.read():
                        ticks += used
            except OSError:
                pass
    return ticks / os.sysconf("SC_CLK_TCK")


def check_idle_with_threads(page, report):
    """A program with threads at its menu: the page's thread and the
    workers, all of the renderer's processes, cost nearly nothing."""
    page.start("escapetime")
    try:
        if not page.js("return fraktalPage.runsWithThreads();"):
            raise Failure("escapetime does not run with threads in the isolated page")
        time.sleep(1.0)
        before, start = renderer_cpu_seconds(page), time.time()
        time.sleep(5.0)
        after, end = renderer_cpu_seconds(page), time.time()
    finally:
        page.end()
    share = (after - before) / (end - start)
    workers = page.js("return Math.min(navigator.hardwareConcurrency || 1, 8);")
    report.append("Idle at the escapetime menu with %d workers (the renderer's processes): %.2f %% of one core"
                  % (workers, share * 100))
    if share >= 0.01:
        raise Failure("the page with threads uses %.2f %% CPU while escapetime waits at its menu" % (share * 100))
    yield "escapetime with %d workers at its menu costs %.2f %% CPU" % (workers, share * 100)


# ---- the figures ----

def bench_scripts(build):
    bench = os.path.join(build, "bench", "bench_key_scripts")
    listed = subprocess.run([bench, "--list"], check=True, capture_output=True, text=True).stdout
    scripts = []
    for line in listed.splitlines():
        name, program, keys, timed = line.split("\t")
        scripts.append((name, program, keys.replace("\\r", "\r"), timed == "last key"))
    return bench, scripts


def native_bests(bench, cpu):
    """name -> the best of the repetitions in milliseconds (on a machine
    shared with other work the least disturbed one; a last key's work is
    the difference of two such figures); cpu: the one core, or None for
    all."""
    command = [bench, "--benchmark_format=json", "--benchmark_repetitions=%d" % NATIVE_REPETITIONS]
    if cpu is not None:
        command = ["taskset", "-c", str(cpu)] + command
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    bests = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        name = entry["run_name"].split("/")[0]
        bests[name] = min(bests.get(name, float("inf")), entry["real_time"])
    return bests


def native_figure(bests, name, last_key):
    if name not in bests:
        return float("nan")
    if not last_key:
        return bests[name]
    difference = bests[name] - bests.get(name + "_before_last_key", float("nan"))
    return difference if difference > 0 else float("nan")  # lost in the noise


def timed_run(page, program, keys, last_key):
    page.start(program)
    result = page.js_async("const t = {}; return fraktalPage.typeWhenAsked(arguments[0], t)"
                           ".then((total) => ({total, lastKey: t.lastKey}));", keys)
    shown = page.shown()
    page.end()
    if isinstance(result, dict) and "error" in result:
        raise Failure("typing failed: " + result["error"])
    return (result["lastKey"] if last_key else result["total"]), shown


def ratio(a, b):
    return a / b if b and b == b and b > 0 else float("nan")


def check_speed(isolated, plain, headless, build, report):
    bench, scripts = bench_scripts(build)
    cpu = sorted(os.sched_getaffinity(0))[-1]
    one = native_bests(bench, cpu)
    every = native_bests(bench, None)
    pages = [("plain", plain), ("threads", isolated)]
    times = {(name, kind): [] for name, _, _, _ in scripts for kind, _ in pages}
    for round_number in range(ROUNDS):
        for name, program, keys, last_key in scripts:
            for kind, page in pages:
                elapsed, shown = timed_run(page, program, keys, last_key)
                times[(name, kind)].append(elapsed)
                if round_number == 0:
                    compare_screens("%s in the page (%s)" % (name, kind), shown, headless.run(program, keys))
    for (name, kind), values in sorted(times.items()):
        print("rounds %s %s: %s" % (name, kind, " ".join("%.1f" % v for v in values)), flush=True)
    workers = isolated.js("return Math.min(navigator.hardwareConcurrency || 1, 8);")
    cores = len(os.sched_getaffinity(0))
    report.append("Speed (medians of %d interleaved rounds; the desktop's best of %d runs, headless, on one "
                  "core and on all %d; escape pictures from their last key on, stage series whole):"
                  % (ROUNDS, NATIVE_REPETITIONS, cores))
    report.append("")
    report.append("| script | program | timed | desktop 1 core ms | desktop all cores ms | page ms | "
                  "page / desktop 1 core | page with %d threads ms | with threads / desktop 1 core |" % workers)
    report.append("|---|---|---|---|---|---|---|---|---|")
    for name, program, _, last_key in scripts:
        native_one = native_figure(one, name, last_key)
        native_all = native_figure(every, name, last_key)
        page_plain = statistics.median(times[(name, "plain")])
        page_threads = statistics.median(times[(name, "threads")])
        threaded = program in THREADED
        report.append("| %s | %s | %s | %.1f | %.1f | %.1f | %.2f | %s | %s |" % (
            name, program, "last key" if last_key else "whole", native_one, native_all, page_plain,
            ratio(page_plain, native_one), "%.1f" % page_threads if threaded else "(no threads)",
            "%.2f" % ratio(page_threads, native_one) if threaded else ""))
    yield "the benchmark scripts timed in both pages beside the desktop's, every last screen the headless one"
