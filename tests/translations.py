#!/usr/bin/env python3
"""The catalogues keep up with the sources: lupdate, run over the sources into
copies of the .ts files exactly as `update-translations` runs it, finds no
text that is new (unfinished) or gone (vanished, obsolete). Every translation
keeps its source's place markers, so no number or name goes missing, and the
English catalogue gives each counted text its singular and plural.

Usage: translations.py LUPDATE SOURCE_DIR WORK_DIR LANGUAGE..."""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

FOLDERS = "app atlas core help lists platform progress quiz review scores store update".split()
MARKER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def markers(text):
    return sorted(set(MARKER.findall(text or "")))


def main():
    lupdate, source, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    languages = sys.argv[4:]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    problems = []
    for language in languages:
        committed = source / "translations" / f"veltrano_{language}.ts"
        copy = work / committed.name
        shutil.copyfile(committed, copy)
        only = ["-pluralonly"] if language == "en" else []
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", "-I", ".",
                        *only, *FOLDERS, "-ts", str(copy)],
                       cwd=source, check=True, stderr=subprocess.DEVNULL)
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                text = message.findtext("source")
                where = f"{copy.name}: {name}: {text!r}"
                translation = message.find("translation")
                kind = translation.get("type")
                if kind:
                    problems.append(f"{where}: {kind}")
                    continue
                forms = ([f.text for f in translation.findall("numerusform")]
                         if message.get("numerus") == "yes" else [translation.text])
                wanted = markers(text)
                counted = message.get("numerus") == "yes"
                for form in forms:
                    if not form:
                        problems.append(f"{where}: a form is empty")
                        continue
                    have = markers(form)
                    # A singular may name the count or a date less ("1 Fehler.", "on %1").
                    if (not set(have) <= set(wanted)) if counted else have != wanted:
                        problems.append(f"{where}: {form!r} has {have}, not {wanted}")
                if counted and forms and markers(forms[-1]) != wanted:
                    problems.append(f"{where}: its plural {forms[-1]!r} lacks some of {wanted}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems: run `cmake --build build --target update-translations` "
              "and translate what it marks")
        return 1
    print(f"catalogues up to date: {', '.join(languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
