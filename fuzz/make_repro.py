#!/usr/bin/python3
"""Writes the large reproducers of the fuzz harnesses, too big to keep in the
repository: inputs whose size once made a reader quadratic or made its memory
grow far beyond the file. The benchmarks' generators write most of them, at
about a megabyte; the rest are made here. Each goes to OUT/<folder>/; the
ctests of the harnesses that read that kind of file read the folder, so a
reader that turns quadratic again runs into the test's time-out.

    make_repro.py OUT
"""
import os
import subprocess
import sys

BENCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'bench')


def bench(script, *args):
    subprocess.run([sys.executable, os.path.join(BENCH, script), *args], check=True)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def road_many_blocks(blocks):
    lines = [f'BeginRoad,{blocks}\r\r\n']
    for i in range(blocks):
        lines.append(f'>>A{i},1\r\r\n{i}.000,0,99999999.999,100,200\r\r\n')
    lines.append('EndRoad')
    return ''.join(lines).encode()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    for folder in ('large', 'dxf', 'road'):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    # LandXML alignments, unclosed alignments, profiles on one line, tunnel
    # sections, measured points, one long measured line, a long section.
    bench('make_large_inputs.py', os.path.join(out, 'large'), '1')
    bench('make_dxf.py', 'polyline', '30000', os.path.join(out, 'dxf', 'polyline.dxf'))
    bench('make_dxf.py', 'lines', '1', os.path.join(out, 'dxf', 'lines.dxf'))
    write(os.path.join(out, 'road', 'many_blocks.HLN'), road_many_blocks(5000))
    received_shapes(out)


def received_shapes(out):
    """Kestrion's receive path: 4 MB streams that once made each tick rescan
    all it had received (download headers back to back or with a little data,
    headers whose line never ends, halves of headers and end markers)."""
    folder = os.path.join(out, 'received')
    os.makedirs(folder, exist_ok=True)
    size = 4 << 20
    shapes = {
        'headers.txt': lambda i: f'DOWNLOAD16 N{i}\r\n',
        'headers_with_data.txt': lambda i: f'DOWNLOAD13 S{i}\r\nS{i},1,2\r\nS{i},3,4\r\n',
        'headers_without_line_end.txt': lambda i: f'DOWNLOAD13 {"x" * 200}{i}',
        'half_marks.txt': lambda i: f'DOWNLOAD1SENDFINIS*591..+0112{i}',
    }
    for name, piece in shapes.items():
        parts, total, i = [], 0, 0
        while total < size:
            p = piece(i).encode()
            parts.append(p)
            total += len(p)
            i += 1
        write(os.path.join(folder, name), b''.join(parts))


if __name__ == '__main__':
    main()
