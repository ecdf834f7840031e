#!/usr/bin/python3
"""Starts Orca (/usr/bin/orca, with the arguments given) for a test: its
debug log is written line by line (Orca opens it with a block buffer, and a
test reads what was spoken while Orca runs), and it has no speech server, so
it speaks nothing aloud but still logs every utterance as "SPEECH OUTPUT"."""

import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered

import orca.settings  # noqa: E402  (the defaults, read when Orca starts)

orca.settings.speechServerFactory = ""
orca.settings.speechFactoryModules = []
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
