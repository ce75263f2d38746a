#!/usr/bin/python3
"""Runs a fuzz harness on each INPUT alone and fails when its peak memory
(resident set) passes what it takes for an empty input by more than FACTOR
times the input's size: a reader whose memory grows far beyond the file it
reads is caught at a fixed, small input size.

    memory_bound.py FACTOR HARNESS INPUT...

A folder stands for the regular files in it. Under AddressSanitizer freed
memory is not held back (no quarantine), so the peak is what the reader
holds, and a runaway reader is stopped at 2 GB.
"""
import os
import subprocess
import sys
import tempfile


def peak_kb(harness, path):
    env = dict(os.environ)
    options = env.get('ASAN_OPTIONS', '')
    env['ASAN_OPTIONS'] = ':'.join(filter(None, [options, 'quarantine_size_mb=0', 'hard_rss_limit_mb=2048']))
    child = subprocess.Popen([harness, path], env=env)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f'{harness} failed on {path} (exit {child.returncode})')
    return usage.ru_maxrss  # kilobytes


def inputs(names):
    for name in names:
        if os.path.isdir(name):
            for entry in sorted(os.listdir(name)):
                path = os.path.join(name, entry)
                if os.path.isfile(path):
                    yield path
        elif os.path.isfile(name):
            yield name
        else:
            sys.exit(f'cannot read {name}')


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    factor = float(sys.argv[1])
    harness = sys.argv[2]
    with tempfile.NamedTemporaryFile() as empty:
        base = peak_kb(harness, empty.name)
    failed = False
    for path in inputs(sys.argv[3:]):
        size_kb = os.path.getsize(path) / 1024
        grown = peak_kb(harness, path) - base
        bound = factor * size_kb
        print(f'{os.path.basename(path)}: {size_kb:.0f} KB, peak memory grew by {grown} KB (bound {bound:.0f} KB)')
        if grown > bound:
            failed = True
    if failed:
        sys.exit('memory grew beyond the bound')


if __name__ == '__main__':
    main()
