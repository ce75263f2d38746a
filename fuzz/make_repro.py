#!/usr/bin/python3
"""Writes the large reproducers of the fuzz harnesses, too big to keep in the
repository: files whose size once made a reader quadratic or made its memory
grow far beyond the file. Each goes to OUT/<folder>/<name>; the ctests of
the harnesses that read that kind of file read the folder, so a reader that
turns quadratic again runs into the test's time-out.

    make_repro.py OUT
"""
import os
import sys


def landxml(body):
    return ('<?xml version="1.0"?>\n<LandXML>\n' + body + '</LandXML>\n').encode()


def many_alignments(count):
    parts = ['<Alignments>\n']
    for i in range(count):
        parts.append(
            f'<Alignment name="A{i}" length="10" staStart="{i * 10}"><CoordGeom>\n'
            f'<Line staStart="{i * 10}" length="10"><Start>{i} 0</Start><End>{i} 10</End></Line>\n'
            '</CoordGeom></Alignment>\n')
    parts.append('</Alignments>\n')
    return landxml(''.join(parts))


def profiles_on_one_line(count):
    one = '<Profile>' + ''.join(
        f'<ProfAlign name="P{i}"><PVI>{i} 1</PVI><PVI>{i + 5} 2</PVI></ProfAlign>' for i in range(count))
    return landxml('<Alignments><Alignment name="A" length="1" staStart="0">' + one +
                   '</Profile></Alignment></Alignments>\n')


def many_sections(count):
    parts = []
    for i in range(count):
        parts.append(
            f'<TunnelCoordGeom name="S{i}"><Line><Start>0 0</Start><End>0 5</End></Line>'
            '<Line><Start>0 5</Start><End>5 5</End></Line></TunnelCoordGeom>\n')
    return landxml(''.join(parts))


def dxf(pairs):
    return ''.join(f'{code}\n{value}\n' for code, value in pairs).encode()


def long_polyline(vertices):
    pairs = [(0, 'SECTION'), (2, 'ENTITIES'), (0, 'POLYLINE'), (66, 1), (70, 1)]
    for i in range(vertices):
        pairs += [(0, 'VERTEX'), (10, f'{i * 0.001:.3f}'), (20, f'{(i % 2) * 0.001:.3f}')]
    pairs += [(0, 'SEQEND'), (0, 'ENDSEC'), (0, 'EOF')]
    return dxf(pairs)


def many_lines(count):
    pairs = [(0, 'SECTION'), (2, 'ENTITIES')]
    for i in range(count):
        pairs += [(0, 'LINE'), (8, '0'), (10, i), (20, 0), (11, i + 1), (21, 0)]
    pairs += [(0, 'ENDSEC'), (0, 'EOF')]
    return dxf(pairs)


def measured_long_line(fields):
    return (b'>>100.000,100.000,total station\r\n' + b'P1,1.5,2.5' + b',9.999' * fields + b'\r\n'
            + b'P2,3.5,4.5\r\n')


def tln_many_rows(rows):
    lines = [f'>>S1,{rows}\r\r\n']
    for i in range(rows):
        lines.append(f'P{i},{i}.0000,0.0000,0,P{i + 1},{i + 1}.0000,0.0000,,\r\r\n')
    return ''.join(lines).encode()


def road_many_blocks(blocks):
    lines = [f'BeginRoad,{blocks}\r\r\n']
    for i in range(blocks):
        lines.append(f'>>A{i},1\r\r\n{i}.000,0,99999999.999,100,200\r\r\n')
    lines.append('EndRoad')
    return ''.join(lines).encode()


REPRODUCERS = {
    'landxml': {
        'many_alignments.xml': lambda: many_alignments(10000),
        'unclosed_alignments.xml': lambda: landxml('<Alignment ' * 100000),
        'profiles_on_one_line.xml': lambda: profiles_on_one_line(40000),
        'many_sections.xml': lambda: many_sections(20000),
    },
    'road': {
        'many_blocks.HLN': lambda: road_many_blocks(5000),
    },
    'dxf': {
        'long_polyline.dxf': lambda: long_polyline(50000),
        'many_lines.dxf': lambda: many_lines(50000),
    },
    'measured': {
        'long_line.obs': lambda: measured_long_line(300000),
    },
    'tln': {
        'many_rows.TLN': lambda: tln_many_rows(30000),
    },
}


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_repro.py OUT')
    out = sys.argv[1]
    for folder, files in REPRODUCERS.items():
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, make in files.items():
            with open(os.path.join(out, folder, name), 'wb') as f:
                f.write(make())


if __name__ == '__main__':
    main()
