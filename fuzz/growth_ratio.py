#!/usr/bin/python3
"""Shows that a fuzz harness grows linearly on shapes of input: for each
input LARGE, with SMALL its same shape at 1/COPIES of the size, fails when
the harness takes more than BOUND times as much processor time on LARGE as
COPIES times what it takes on SMALL. A linear reader gives about 1, one gone
quadratic about COPIES, on a slow or a busy machine alike.

    growth_ratio.py BOUND COPIES HARNESS SMALL LARGE

SMALL and LARGE are two files, or two folders holding files of the same
names. Each run is a process of its own (memory that a first read leaves
behind would speed up a second one); its start (a run on an empty file) is
taken off each time. Runs are repeated in interleaved rounds and
the least time of each is kept, so a burst of load in one round does not
decide. A pair whose large input takes less than MIN_SECONDS beyond the
start is too quick to judge and is only reported; the small runs count as
at least MIN_SECONDS together, so that a few milliseconds of noise in them
cannot decide either.
"""
import os
import subprocess
import sys
import tempfile

ROUNDS = 3
MIN_SECONDS = 0.25


def cpu_seconds(command):
    child = subprocess.Popen(command)
    _, status, usage = os.wait4(child.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f'{command[0]} failed on {command[-1]} (exit {code})')
    return usage.ru_utime + usage.ru_stime


def pairs(small, large):
    if os.path.isfile(small) and os.path.isfile(large):
        return [(small, large)]
    if not (os.path.isdir(small) and os.path.isdir(large)):
        sys.exit(f'{small} and {large} must be two files or two folders')
    names = sorted(n for n in os.listdir(large) if os.path.isfile(os.path.join(large, n)))
    if not names:
        sys.exit(f'{large} holds no file')
    for name in names:
        if not os.path.isfile(os.path.join(small, name)):
            sys.exit(f'{small} lacks {name}')
    return [(os.path.join(small, n), os.path.join(large, n)) for n in names]


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    bound = float(sys.argv[1])
    copies = int(sys.argv[2])
    harness = sys.argv[3]
    failed = []
    with tempfile.NamedTemporaryFile() as empty:
        for small, large in pairs(sys.argv[4], sys.argv[5]):
            start, small_runs, large_runs = [], [], []
            for _ in range(ROUNDS):
                start.append(cpu_seconds([harness, empty.name]))
                small_runs.append(cpu_seconds([harness, small]))
                large_runs.append(cpu_seconds([harness, large]))
            base = min(start)
            small_time = copies * max(min(small_runs) - base, 0.0)
            large_time = max(min(large_runs) - base, 0.0)
            name = os.path.basename(large)
            if large_time < MIN_SECONDS:
                print(f'{name}: {large_time:.3f} s, too quick to judge')
                continue
            ratio = large_time / max(small_time, MIN_SECONDS)
            print(f'{name}: {large_time:.3f} s; {copies} times 1/{copies} of it: {small_time:.3f} s; '
                  f'ratio {ratio:.2f} (bound {bound})')
            if ratio > bound:
                failed.append(name)
    if failed:
        sys.exit(f'{os.path.basename(harness)} grows faster than its input on {", ".join(failed)}')


if __name__ == '__main__':
    main()
