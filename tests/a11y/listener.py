#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and prints, one
JSON object a line, the events of one process that a reader speaks: objects
becoming showing, name and description changes, and focus."""

import json
import sys

import pyatspi
from gi.repository import GLib

EVENTS = (
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "focus:",
)


def main():
    watched = int(sys.argv[1])

    def heard(event):
        source = event.source
        try:
            if source.get_process_id() != watched:
                return
            line = {
                "type": event.type,
                "detail1": event.detail1,
                "name": source.name,
                "role": source.getRoleName(),
                "description": source.description,
            }
        except Exception:  # the object went away before it could be read
            return
        print(json.dumps(line), flush=True)

    pyatspi.Registry.registerEventListener(heard, *EVENTS)

    # Stop when the test closes our input.
    def closed(*_):
        pyatspi.Registry.stop()
        return False

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_HUP | GLib.IO_IN, closed)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
