#!/usr/bin/env python3
"""Writes the large inputs of the readers' memory measurements (not kept in
the repository): about 100 MB each unless a size in MB is given, a measured
file of one line half that, and a .TLN of one section of 10^5 rows for
bench_TransectPageRows.

    bench/make_large_inputs.py FOLDER [MB]

then, for each file, e.g.
    /usr/bin/time -v build/bench/bench/bench_ReaderGrowth horizontal FOLDER/alignments.xml
"""
import math
import os
import sys


def write(path, head, unit, tail, size):
    with open(path, "w", newline="") as f:
        f.write(head)
        block = unit * max(1, 1_000_000 // len(unit))
        written = len(head)
        while written < size:
            f.write(block)
            written += len(block)
        f.write(tail)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    size = int(sys.argv[2] if len(sys.argv) > 2 else 100) * 1_000_000
    os.makedirs(folder, exist_ok=True)
    p = lambda name: os.path.join(folder, name)
    write(p("alignments.xml"), '<?xml version="1.0"?>\n<LandXML><Alignments>\n',
          '<Alignment name="A" length="10" staStart="0">\n<CoordGeom>\n'
          '<Line staStart="0" length="10"><Start>4539403.94 452270.18</Start>'
          '<End>4539413.94 452270.18</End></Line>\n</CoordGeom>\n</Alignment>\n',
          "</Alignments></LandXML>\n", size)
    write(p("unclosed_alignments.xml"), "<LandXML><Alignments>\n",
          '<Alignment name="U" length="1" staStart="0">\n', "", size)
    write(p("profiles_one_line.xml"), "<LandXML><Profile>",
          '<ProfAlign name="P"><PVI>0 100</PVI><PVI>400 104</PVI>'
          '<ParaCurve desc="-2000" length="200">500 105</ParaCurve><PVI>600 103</PVI></ProfAlign>',
          "</Profile></LandXML>", size)
    write(p("sections.xml"), "<LandXML>\n",
          '<TunnelCoordGeom name="T">\n<Curve rot="cw" radius="5"><Start>105 200</Start>'
          "<Center>100 200</Center><End>100 205</End></Curve>\n</TunnelCoordGeom>\n",
          "</LandXML>\n", size)
    write(p("measured_points.obs"), ">>100.000,100.000,bench\r\n",
          "P1,-1234.5678,2345.6789,1.000,x,y,z\r\n", "", size)
    with open(p("section_rows.TLN"), "w", newline="") as f:
        rows = 100_000
        point = lambda i: "%.4f,%.4f" % (5 * math.sin(2 * math.pi * (i % rows) / rows),
                                         5 * math.cos(2 * math.pi * (i % rows) / rows))
        f.write(">>Long,%d\r\r\n" % rows)
        for i in range(rows):
            f.write("P%d,%s,0,P%d,%s,,\r\r\n" % (i, point(i), i + 1, point(i + 1)))
    write(p("measured_long_line.obs"), ">>100.000,100.000,bench\r\nP1,-1.0,2.0",
          ",12.5", "\r\n", size // 2)


if __name__ == "__main__":
    main()
