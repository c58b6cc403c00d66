#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader with its debug file written line by line, so that a test can wait on what
# it says as it says it (Orca's own file is written in blocks, the last ones only at its end).
# Usage: orca-lines.py LOG [ORCA-OPTIONS...]
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_by_line
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
