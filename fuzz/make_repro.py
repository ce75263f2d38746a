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


def landxml_crafted(folder):
    """LandXML shapes that once made the reader quadratic: one start tag of
    100,000 attributes, one of 50,000 namespace declarations, namespaces
    declared ever deeper, sibling tags just below the limits, and one huge
    comment and CDATA section. The LandXML harnesses' crafted ctests read
    them within a time bound."""
    os.makedirs(folder, exist_ok=True)
    head = '<LandXML><Alignments><Alignment name="A"'
    tail = '/></Alignments></LandXML>\n'
    write(os.path.join(folder, 'many_attributes.xml'),
          (head + ''.join(f' a{i}="1"' for i in range(100000)) + tail).encode())
    write(os.path.join(folder, 'namespace_prefixes.xml'),
          (head + ''.join(f' xmlns:p{i}="u" p{i}:a="1"' for i in range(50000)) + tail).encode())
    write(os.path.join(folder, 'nested_namespaces.xml'),
          ('<LandXML xmlns:p="u">' + ''.join(f'<p:Profile xmlns:q{i}="u">' for i in range(9000))
           + '</p:Profile>' * 9000 + '</LandXML>\n').encode())
    tag = '<ProfAlign name="P"' + ''.join(f' a{i}="1"' for i in range(250)) + \
        ''.join(f' xmlns:p{i}="u"' for i in range(4)) + '><PVI>0 100</PVI></ProfAlign>\n'
    write(os.path.join(folder, 'tags_near_limits.xml'),
          ('<LandXML><Profile>' + tag * 400 + '</Profile></LandXML>\n').encode())
    alignment = ('<Alignments><Alignment name="A" staStart="0" length="1"><CoordGeom><Line staStart="0">'
                 '<Start>1 2</Start><End>3 4</End></Line></CoordGeom></Alignment></Alignments>')
    write(os.path.join(folder, 'huge_comment.xml'),
          ('<LandXML><!--' + 'c' * 16_000_000 + '-->' + alignment + '</LandXML>\n').encode())
    write(os.path.join(folder, 'huge_cdata.xml'),
          ('<LandXML><TunnelCoordGeom name="T"><Line><Start><![CDATA[1 2 ' + 'd' * 8_000_000
           + ']]></Start><End>3 4</End></Line></TunnelCoordGeom>' + alignment + '</LandXML>\n').encode())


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
    landxml_crafted(os.path.join(out, 'landxml_crafted'))


if __name__ == '__main__':
    main()
