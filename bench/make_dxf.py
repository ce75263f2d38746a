#!/usr/bin/python3
"""Writes the large DXF drawings the DXF reader is measured with.

  make_dxf.py lines MEGABYTES OUT   one closed outline of LINE entities, in
                                    shuffled order and direction, about
                                    MEGABYTES in size
  make_dxf.py polyline VERTICES OUT one closed POLYLINE of VERTICES vertices
"""
import math
import random
import sys


def header(out):
    out.write("  0\nSECTION\n  2\nENTITIES\n")


def footer(out):
    out.write("  0\nENDSEC\n  0\nEOF\n")


def ring(n):
    # Points on a circle of radius 500, wobbled so no two sides are alike; at
    # 10^6 points they still lie millimetres apart.
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 500 + 5 * math.sin(17 * a)
        pts.append((r * math.cos(a), 3 + r * math.sin(a)))
    return pts


def lines(megabytes, path):
    per_line = 108  # bytes of one LINE entity as written below (CR LF lines)
    n = max(3, int(megabytes * 1e6 / per_line))
    pts = ring(n)
    order = list(range(n))
    random.Random(7).shuffle(order)
    flip = random.Random(11)
    with open(path, "w", newline="\r\n") as out:
        header(out)
        for i in order:
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            if flip.random() < 0.5:
                x1, y1, x2, y2 = x2, y2, x1, y1
            out.write("  0\nLINE\n  8\n0\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 11\n%.6f\n 21\n%.6f\n 31\n0.0\n"
                      % (x1, y1, x2, y2))
        footer(out)


def polyline(vertices, path):
    pts = ring(vertices)
    with open(path, "w", newline="\r\n") as out:
        header(out)
        out.write("  0\nPOLYLINE\n  8\n0\n 66\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n1\n")
        for x, y in pts:
            out.write("  0\nVERTEX\n  8\n0\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n" % (x, y))
        out.write("  0\nSEQEND\n  8\n0\n")
        footer(out)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("lines", "polyline"):
        sys.exit(__doc__)
    if sys.argv[1] == "lines":
        lines(float(sys.argv[2]), sys.argv[3])
    else:
        polyline(int(sys.argv[2]), sys.argv[3])
