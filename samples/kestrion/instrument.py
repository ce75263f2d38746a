#!/usr/bin/env python3
"""Stands in for the instrument on a pseudo-terminal: prints the port to open
in Kestrion, then sends a file (by default the sample survey download) when
Enter is pressed."""
import os
import pty
import sys

path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "SurveyDownload.txt")
master, slave = pty.openpty()
print("Port for Kestrion:", os.ttyname(slave))
input("Open it in Kestrion (see the README), then press Enter to send %s. " % os.path.basename(path))
with open(path, "rb") as data:
    os.write(master, data.read())
input("Sent. Press Enter to end (the port goes away). ")
