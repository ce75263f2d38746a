#!/usr/bin/python3
"""Writes the large reproducers of the fuzz harnesses, too big to keep in the
repository: inputs whose size once made a reader quadratic or made its memory
grow far beyond the file. The benchmarks' generators write most of them, at
about a megabyte; the rest are made here. Each goes to OUT/<folder>/; the
ctests of the harnesses that read that kind of file read the folder. Shapes
that once made a reader quadratic are also written at a quarter of their
size (OUT/<folder>_quarter/), and growth_ratio.py compares the two.

    make_repro.py OUT
"""
import os
import shutil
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


def upload_long_section_name(out):
    """A cross-section file of about a megabyte whose one section name, 64 KB
    long, stands over 24,000 element lines: the upload loader, which puts the
    name before every line, once made 1.5 GB of it. The upload harness's
    memory test reads the folder."""
    folder = os.path.join(out, 'upload')
    os.makedirs(folder, exist_ok=True)
    data = b'>>' + b'S' * 65536 + b',24000\r\r\n'
    data += b'A,-4.8000,0.0000,0,B,-4.8000,3.5000,,\r\r\n' * 24000
    write(os.path.join(folder, 'long_section_name.TLN'), data)
    # Tiny lines: a record that became a string of its own each cost many
    # times its bytes.
    write(os.path.join(folder, 'tiny_lines.CPT'), b'a\r\n' * 350000)


def kestrion_tiny_records(out):
    """Received text and Kestrion.INI files of about a megabyte made of the
    shortest records: each once cost tens of times its bytes. The export and
    INI harnesses' memory tests read the folders."""
    folder = os.path.join(out, 'export')
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, 'tiny_lines.txt'), b'a\n' * 500000)
    folder = os.path.join(out, 'ini')
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, 'empty_lines.INI'), b'\n' * (1 << 20))


# --- DXF point-index flooding ------------------------------------------------
# LINE entities whose start points all fall into one narrow window of an
# unseeded, linearly probed point table (64-bit mix of the coordinates' bits,
# table of the next power of two at or above twice the lines): every insert
# walks the whole cluster, so such a reader is quadratic. Written with the
# record's 4 decimals, so the coordinates the reader keeps are exactly these.
DXF_FLOOD_LINES = 60000


def _mix64(h):
    m = (1 << 64) - 1
    h ^= h >> 30
    h = (h * 0xbf58476d1ce4e5b9) & m
    h ^= h >> 27
    h = (h * 0x94d049bb133111eb) & m
    return h ^ (h >> 31)


def dxf_point_flood(path, count=DXF_FLOOD_LINES):
    import struct
    bits = struct.Struct('<d')
    word = struct.Struct('<Q')

    def double_bits(v):
        return word.unpack(bits.pack(v))[0]

    slots = 16
    while slots < 2 * count:
        slots *= 2
    mask = slots - 1
    window = slots // 16
    y = 3.0
    y_mix = _mix64(double_bits(y))
    xs = []
    k = 1000000
    while len(xs) < count:
        x = k / 10000  # the double nearest to the decimal, as a reader parses it
        if _mix64(double_bits(x) ^ y_mix) & mask < window:
            xs.append(k)
        k += 1
    out = ['0', 'SECTION', '2', 'ENTITIES']
    for k in xs:
        x = '%d.%04d' % (k // 10000, k % 10000)
        out += ['0', 'LINE', '8', '0', '10', x, '20', '3.0', '11', x, '21', '4.0']
    out += ['0', 'ENDSEC', '0', 'EOF']
    write(path, ('\n'.join(out) + '\n').encode())
# -----------------------------------------------------------------------------
def landxml_crafted(folder, part=1):
    """LandXML shapes that once made the reader quadratic: one start tag of
    100,000 attributes, one of 50,000 namespace declarations, namespaces
    declared ever deeper, sibling tags just below the limits, and one huge
    comment and CDATA section; each count divided by `part`. The LandXML
    harnesses' crafted ctests read them, and compare each with its quarter."""
    os.makedirs(folder, exist_ok=True)
    head = '<LandXML><Alignments><Alignment name="A"'
    tail = '/></Alignments></LandXML>\n'
    write(os.path.join(folder, 'many_attributes.xml'),
          (head + ''.join(f' a{i}="1"' for i in range(100000 // part)) + tail).encode())
    write(os.path.join(folder, 'namespace_prefixes.xml'),
          (head + ''.join(f' xmlns:p{i}="u" p{i}:a="1"' for i in range(50000 // part)) + tail).encode())
    depth = 9000 // part
    write(os.path.join(folder, 'nested_namespaces.xml'),
          ('<LandXML xmlns:p="u">' + ''.join(f'<p:Profile xmlns:q{i}="u">' for i in range(depth))
           + '</p:Profile>' * depth + '</LandXML>\n').encode())
    tag = '<ProfAlign name="P"' + ''.join(f' a{i}="1"' for i in range(250)) + \
        ''.join(f' xmlns:p{i}="u"' for i in range(4)) + '><PVI>0 100</PVI></ProfAlign>\n'
    write(os.path.join(folder, 'tags_near_limits.xml'),
          ('<LandXML><Profile>' + tag * (400 // part) + '</Profile></LandXML>\n').encode())
    alignment = ('<Alignments><Alignment name="A" staStart="0" length="1"><CoordGeom><Line staStart="0">'
                 '<Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment></Alignments>')
    write(os.path.join(folder, 'huge_comment.xml'),
          ('<LandXML><!--' + 'c' * (16_000_000 // part) + '-->' + alignment + '</LandXML>\n').encode())
    write(os.path.join(folder, 'huge_cdata.xml'),
          ('<LandXML><TunnelCoordGeom name="T"><Line><Start><![CDATA[1 2 ' + 'd' * (8_000_000 // part)
           + ']]></Start><End>3 4</End></Line></TunnelCoordGeom>' + alignment + '</LandXML>\n').encode())


# --- Compute through the page ---------------------------------------------
# Inputs of the compute_page harness: a design file, a line "#measured", a
# measurement file (its X written times -1, as the page writes it).
MEASURED_SQUARE = '>>100.000,100.000,Test\r\n' + ''.join(
    f'P{i},{-x:.4f},{y:.4f}\r\n' for i, (x, y) in enumerate([(-0.5, -3), (-0.5, 3), (0.5, 3), (0.5, -3)]))


def compute_input(design_lines):
    return ('\r\n'.join(design_lines) + '\r\n#measured\r\n' + MEASURED_SQUARE).encode()


def zigzag_design(elements):
    """A section of line elements in a zigzag between y = +1e6 and -1e6,
    0.1 mm apart: every element spans the whole height, so a grid whose
    cells hold each element's bounding box grows with the square of the
    elements."""
    lines = [f'>>Z,{elements}']
    for i in range(elements):
        y1, y2 = (1e6, -1e6) if i % 2 == 0 else (-1e6, 1e6)
        lines.append(f',{i / 10000:.4f},{y1:.0f},0,,{(i + 1) / 10000:.4f},{y2:.0f},,')
    return lines


def full_circles(arcs):
    """A section of full-circle arcs of radius 1, each drawn with hundreds
    of chords by the chord rule alone."""
    lines = [f'>>C,{arcs}']
    for i in range(arcs):
        x = i % 100
        lines.append(f'A,{x},0,1,A,{x},0,6.283185,1')
    return lines


def half_circles(curves):
    """An alignment (.HLN) of curves of radius 1, each a half circle to the
    next point: the plan draws each with hundreds of points."""
    lines = ['BeginRoad,1', f'>>H,{curves + 1}']
    for i in range(curves):
        lines.append(f'{i}.0000,1,1.000,0.0000,{2 * (i % 2)}.0000')
    lines.append(f'{curves}.0000,3,99999999.999,0.0000,{2 * (curves % 2)}.0000')
    lines.append('EndRoad')
    return ('\r\n'.join(lines) + '\r\n').encode()


def compute_shapes(out):
    """Sections that the compute_page harness's ctests compute through the
    page under the sanitizers, within a memory bound: the zigzag once made
    the segment grid write past its table; the full circles once became
    millions of points (the alignment of half circles, read by block_files,
    likewise)."""
    folder = os.path.join(out, 'compute')
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, 'zigzag.txt'), compute_input(zigzag_design(23200)))
    write(os.path.join(folder, 'full_circles.txt'), compute_input(full_circles(11000)))
    write(os.path.join(out, 'road', 'half_circles.HLN'), half_circles(25000))
# -----------------------------------------------------------------------------


def landxml_growth(folder):
    """LandXML shapes whose cost once grew far beyond the file, each written
    at two sizes (FOLDER/NAME.xml and a quarter of it in FOLDER_quarter) for
    growth_ratio.py and memory_bound.py: a document type whose entities
    expand to thousands of characters each, attribute defaults added to every tag, elements left out
    of an alignment of a long name, and references to a point of a long
    text."""
    # Written afresh: files of an earlier layout would be paired and judged.
    for path in (folder, folder + '_quarter'):
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(path)

    def entities(size):
        refs = '&e;' * (size // 3)
        return ('<!DOCTYPE LandXML [<!ENTITY e "' + 'x' * 4000 + '">]>\n<LandXML>'
                '<Alignments><Alignment name="A" staStart="0" length="1"><CoordGeom><Line staStart="0">'
                '<Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment></Alignments>'
                '<Profile><ProfAlign name="P"><PVI>0 1</PVI><PVI>' + refs + '</PVI></ProfAlign></Profile>'
                '<TunnelCoordGeom name="T"><Line><Start>' + refs + '</Start><End>1 2</End></Line>'
                '</TunnelCoordGeom></LandXML>\n')

    def attribute_defaults(size):
        half = size // 2
        defaults = ''.join(f' a{i} CDATA "v"' for i in range(half // 14))
        tags = '<Line/>' * (half // 7)
        return ('<!DOCTYPE LandXML [<!ATTLIST Line' + defaults + '>]>\n<LandXML><Alignments>'
                '<Alignment name="A" staStart="0" length="1"><CoordGeom>' + tags
                + '</CoordGeom></Alignment></Alignments></LandXML>\n')

    def refused_elements(size):
        half = size // 2
        line = '<Line staStart="x"><Start>1 2</Start><End>3 4</End></Line>'
        return ('<LandXML><Alignments><Alignment name="' + 'N' * half + '" staStart="0" length="1"><CoordGeom>'
                + line * (half // len(line)) + '</CoordGeom></Alignment></Alignments></LandXML>\n')

    def point_references(size):
        half = size // 2
        line = '<Line staStart="0"><Start pntRef="p"/><End pntRef="p"/></Line>'
        lines = line * (half // 2 // len(line))
        return ('<LandXML><CgPoints><CgPoint name="p">1 2' + ' 3' * (half // 2) + '</CgPoint></CgPoints>'
                '<Alignments><Alignment name="A" staStart="0" length="1"><CoordGeom>' + lines
                + '</CoordGeom></Alignment></Alignments><TunnelCoordGeom name="T">' + lines
                + '</TunnelCoordGeom></LandXML>\n')

    shapes = {
        'entities': (entities, 16_000),
        'attribute_defaults': (attribute_defaults, 64_000),
        'refused_elements': (refused_elements, 64_000),
        'point_references': (point_references, 256_000),
    }
    for name, (make, size) in shapes.items():
        write(os.path.join(folder, f'{name}.xml'), make(size * 4).encode())
        write(os.path.join(folder + '_quarter', f'{name}.xml'), make(size).encode())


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
    upload_long_section_name(out)
    kestrion_tiny_records(out)
    os.makedirs(os.path.join(out, 'dxf_flood'), exist_ok=True)
    dxf_point_flood(os.path.join(out, 'dxf_flood', 'point_flood.dxf'))
    # The same shape at a quarter of the size, for the growth ratio.
    os.makedirs(os.path.join(out, 'dxf_flood_quarter'), exist_ok=True)
    dxf_point_flood(os.path.join(out, 'dxf_flood_quarter', 'point_flood.dxf'), DXF_FLOOD_LINES // 4)
    received_shapes(out)
    compute_shapes(out)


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
    landxml_crafted(os.path.join(out, 'landxml_crafted'))
    landxml_crafted(os.path.join(out, 'landxml_crafted_quarter'), 4)
    landxml_growth(os.path.join(out, 'landxml_growth'))


if __name__ == '__main__':
    main()
