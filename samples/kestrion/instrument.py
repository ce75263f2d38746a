#!/usr/bin/env python3
"""Stands in for the instrument on a pseudo-terminal: prints the port to open
in Kestrion, then

  instrument.py [FILE]          sends FILE (by default the sample survey
                                download) when Enter is pressed;
  instrument.py --upload OUT    takes an upload: when Enter is pressed it asks
                                for the data type of OUT's extension (.HLN 11,
                                .VLN 12, .TLN 13, ...; no type for another
                                extension) with UPLOADnn, then fetches the
                                lines with one GETNEXT each, framed or plain,
                                until SENDFINISH, and writes them to OUT, each
                                followed by CR LF.
"""
import argparse
import os
import pty
import select
import sys
import tty

# The data type the instrument asks for, by the extension of the file it writes.
TYPES = {'.CPT': 10, '.HLN': 11, '.VLN': 12, '.TLN': 13, '.UPT': 20, '.HSC': 33, '.DES': 35}
FRAME_START = b'\x1a\x1b'
FRAME_END = b'\x1c\x1d'
# Kestrion asks for the firmware version when it opens the port.
FIRMWARE_QUERY = b'GET/I/WI591'
# How long the instrument waits for the first answer (then it asks again) and
# for each later one (then it gives up).
FIRST_ANSWER_SECONDS = 3.0
ANSWER_SECONDS = 10.0
# Requests repeated while Kestrion has not begun to answer (Upload not pressed yet).
FIRST_TRIES = 10


def ask(prompt):
    """Waits for Enter; False when the terminal is gone."""
    try:
        input(prompt)
        return True
    except EOFError:
        return False


class Link:
    """The instrument's end of the line: whole answers, each ended by CR LF."""

    def __init__(self, fd):
        self.fd = fd
        self.pending = b''

    def send(self, data):
        os.write(self.fd, data)

    def drain(self):
        """Drops what came before the instrument starts asking."""
        while select.select([self.fd], [], [], 0)[0]:
            if not os.read(self.fd, 4096):
                break
        self.pending = b''

    def answer(self, seconds):
        """One answer without its CR LF, or None when none came in time."""
        while b'\r\n' not in self.pending:
            if not select.select([self.fd], [], [], seconds)[0]:
                return None
            data = os.read(self.fd, 4096)
            if not data:
                return None
            self.pending += data
        answer, self.pending = self.pending.split(b'\r\n', 1)
        return answer


def take_upload(link, data_type, out):
    """Asks for an upload and fetches its lines; returns them, SENDFINISH left
    out, or None when Kestrion stopped answering before the end."""
    link.drain()
    lines = []
    frame = b''  # pieces of a framed line gathered so far
    request = (b'UPLOAD%02d\r\n' % data_type if data_type is not None else b'') + b'GETNEXT\r\n'
    answered = False
    tries = 0
    while True:
        link.send(request)
        wait = ANSWER_SECONDS if answered else FIRST_ANSWER_SECONDS
        answer = link.answer(wait)
        while answer is not None and answer.startswith(FIRMWARE_QUERY):
            answer = link.answer(wait)
        if answer is None:
            if answered:
                print('Kestrion stopped answering.', flush=True)
                return None
            tries += 1
            if tries >= FIRST_TRIES:
                print('No answer: is the port open in "Upload to QVM" mode, and was Upload(U) pressed?'
                      ' (A data type Kestrion does not hold ends its upload at once.)', flush=True)
                return None
            print('No answer yet; press "Upload(U)" in Kestrion.', flush=True)
            continue
        answered = True
        request = b'GETNEXT\r\n'
        if frame or answer.startswith(FRAME_START):
            frame += answer
            end = frame.find(FRAME_END)
            if end < 0:
                continue
            line, frame = frame[len(FRAME_START):end], b''
            framed = True
        else:
            line, framed = answer, False
        if line == b'SENDFINISH':
            if framed:
                link.send(b'GETNEXT\r\n')  # the request after the last piece ends the upload
            return lines
        lines.append(line)
        print(line.decode('latin-1'), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('file', nargs='?', default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                'SurveyDownload.txt'),
                        help='the file to send (download)')
    parser.add_argument('--upload', metavar='OUT', help='take an upload and write it to OUT')
    args = parser.parse_args()

    master, slave = pty.openpty()
    # Raw from the start: a line in the terminal's usual mode would echo the
    # instrument's own requests back to it.
    tty.setraw(slave)
    print('Port for Kestrion:', os.ttyname(slave), flush=True)

    if args.upload is None:
        if not ask('Open it in Kestrion (see the README), then press Enter to send %s. '
                   % os.path.basename(args.file)):
            return
        with open(args.file, 'rb') as data:
            os.write(master, data.read())
        ask('Sent. Press Enter to end (the port goes away). ')
        return

    data_type = TYPES.get(os.path.splitext(args.upload)[1].upper())
    if not ask('Open it in Kestrion in "Upload to QVM" mode, Browse a file, press Upload(U), '
               'then press Enter here to receive it as %s. ' % os.path.basename(args.upload)):
        return
    lines = take_upload(Link(master), data_type, args.upload)
    if lines is not None:
        with open(args.upload, 'wb') as out:
            out.write(b''.join(line + b'\r\n' for line in lines))
        print('Received %d lines into %s.' % (len(lines), args.upload), flush=True)
    ask('Press Enter to end (the port goes away). ')
    sys.exit(0 if lines is not None else 1)


if __name__ == '__main__':
    main()
