#!/usr/bin/python3
"""Runs a fuzz harness on each input of a FOLDER alone, the inputs coming in
pairs NAME.1.xml and NAME.4.xml (the same shape, the second four times as
large), and fails when a reader's cost grows faster than its input: when the
larger input's CPU time or peak memory passes the smaller one's by more than
twice the ratio of their sizes (a reader gone quadratic gives about its
square), or when the larger one's peak memory grows by more than FACTOR times
its size over an empty input.

    growth_ratio.py FACTOR HARNESS FOLDER

Costs are measured over an empty input, with a small floor (0.1 s, 1 MB) so
that inputs read at once compare alike. Under AddressSanitizer freed memory
is not held back (no quarantine), and a runaway reader is stopped at 2 GB.
"""
import os
import re
import subprocess
import sys
import tempfile

TIME_FLOOR = 0.1  # seconds
MEMORY_FLOOR = 1024  # kilobytes


def cost(harness, path):
    env = dict(os.environ)
    options = env.get('ASAN_OPTIONS', '')
    env['ASAN_OPTIONS'] = ':'.join(filter(None, [options, 'quarantine_size_mb=0', 'hard_rss_limit_mb=2048']))
    child = subprocess.Popen([harness, path], env=env, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f'{harness} failed on {path} (exit {code})')
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    factor = float(sys.argv[1])
    harness = sys.argv[2]
    folder = sys.argv[3]
    with tempfile.NamedTemporaryFile() as empty:
        base_time, base_memory = cost(harness, empty.name)
    names = sorted({m.group(1) for f in os.listdir(folder) if (m := re.fullmatch(r'(.+)\.1\.xml', f))})
    if not names:
        sys.exit(f'no inputs in {folder}')
    failed = False
    for name in names:
        small, large = (os.path.join(folder, f'{name}.{k}.xml') for k in (1, 4))
        sizes = os.path.getsize(small), os.path.getsize(large)
        costs = [cost(harness, path) for path in (small, large)]
        times = [max(t - base_time, 0) + TIME_FLOOR for t, _ in costs]
        memories = [max(m - base_memory, 0) + MEMORY_FLOOR for _, m in costs]
        bound = 2 * sizes[1] / sizes[0]
        time_ratio = times[1] / times[0]
        memory_ratio = memories[1] / memories[0]
        grown = memories[1] - MEMORY_FLOOR
        print(f'{name}: {sizes[0] // 1024} KB and {sizes[1] // 1024} KB: CPU time x{time_ratio:.1f}, '
              f'memory x{memory_ratio:.1f} (bound x{bound:.1f}); the larger grew memory by {grown} KB '
              f'(bound {factor * sizes[1] / 1024:.0f} KB)')
        if time_ratio > bound or memory_ratio > bound or grown > factor * sizes[1] / 1024:
            failed = True
    if failed:
        sys.exit('a reader grew faster than its input')


if __name__ == '__main__':
    main()
