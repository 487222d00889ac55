"""Measures the program named on the command line under Xvfb and openbox. Started by scripts/bench.

What is on the screen is read straight from Xvfb's frame buffer, so the times are what a user sees.
"""

import mmap
import os
import re
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from statistics import median

WIDTH, HEIGHT = 1280, 1024
DIAL_ROWS = range(60, 195)  # Where the default window has its dial.
WHITE_RUN = b"\xff\xff\xff" * 60


@contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_until(condition):
    deadline = time.monotonic() + 10
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("bench: gave up waiting")
        time.sleep(0.0005)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout.strip()


def await_window(caption):
    wait_until(lambda: xdotool("getwindowfocus", "getwindowname") == caption)


def dial(screen):
    """The pixels around the dial, as B, G, R and a byte of padding each."""
    first = len(screen) - WIDTH * HEIGHT * 4
    return b"".join(screen[(start := first + row * WIDTH * 4) : start + 200 * 4] for row in DIAL_ROWS)


def dial_is_visible(screen):
    pixels = bytearray(dial(screen))
    del pixels[3::4]
    return WHITE_RUN in pixels


def megabytes(process, field):
    status = Path(f"/proc/{process.pid}/smaps_rollup").read_text()
    return int(re.search(rf"^{field}:\s+(\d+)", status, re.M)[1]) / 1024


def cpu_ms_per_second(process, seconds):
    def used():
        threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e6

    time.sleep(1)
    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def start_ms(program, screen):
    wait_until(lambda: not dial_is_visible(screen))
    start = time.monotonic()
    with running(program):
        wait_until(lambda: dial_is_visible(screen))
        return (time.monotonic() - start) * 1000


def lateness_ms(screen):
    time.sleep((0.9 - time.time()) % 1)
    before = dial(screen)
    wait_until(lambda: dial(screen) != before)
    return ((time.time() + 0.1) % 1 - 0.1) * 1000


def trips(count):
    for _ in range(count):
        xdotool("key", "Return")
        await_window("Optionen")
        xdotool("key", "Escape")
        await_window("Velmora")
    time.sleep(1)


def report(figure, value, unit, target):
    print(f"{figure:<44}{value:7.2f} {unit:<5} (target {target})", flush=True)


def measure(program, screen):
    starts = [start_ms(program, screen) for _ in range(11)]
    report("start to visible clock, warm, median", median(starts[1:]), "ms", 150)

    with running(program) as clock:
        await_window("Velmora")
        report("CPU while the clock runs", cpu_ms_per_second(clock, 20), "ms/s", 2)
        report("resident memory", megabytes(clock, "Rss"), "MB", 40)
        report("private dirty memory", megabytes(clock, "Private_Dirty"), "MB", 6)
        late = median(lateness_ms(screen) for _ in range(15))
        report("second hand after the true second, median", late, "ms", 20)

        xdotool("key", "Return")
        await_window("Optionen")
        report("CPU while the credits scroll", cpu_ms_per_second(clock, 14) / 10, "%", 5)
        xdotool("key", "Tab", "Tab", "Left")
        report("CPU on another tab", cpu_ms_per_second(clock, 5) / 10, "%", 0)
        xdotool("key", "Escape")
        await_window("Velmora")

        trips(10)
        before = megabytes(clock, "Rss")
        trips(200)
        report("growth over 200 trips to the dialog", megabytes(clock, "Rss") - before, "MB", 1)


def main(program):
    os.sync()  # Until a fresh build is on the disk, its pages count as the process's dirty ones.
    with (
        tempfile.TemporaryDirectory() as home,
        running("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", home,
                "-screen", "0", f"{WIDTH}x{HEIGHT}x24", stdout=subprocess.PIPE) as server,
    ):
        display = ":" + server.stdout.readline().decode().strip()
        path = os.environ["PATH"]
        os.environ.clear()
        os.environ.update(PATH=path, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home,
                          LANG="C.UTF-8", DBUS_SESSION_BUS_ADDRESS="disabled:")
        with (
            running("openbox", "--sm-disable", stderr=subprocess.DEVNULL),
            open(f"{home}/Xvfb_screen0", "rb") as frame_buffer,
        ):
            wait_until(lambda: xdotool("set_num_desktops", "3", "get_num_desktops") == "3")
            measure(program, mmap.mmap(frame_buffer.fileno(), 0, prot=mmap.PROT_READ))


main(sys.argv[1])
