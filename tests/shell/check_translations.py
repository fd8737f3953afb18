#!/usr/bin/env python3
"""Checks Qt translation sources: every entry translated, the same placeholders as the English
("%1" ... "%9" and, for a count, "%n") in every form, the number of plural forms the language
has, and no entry left behind by a sentence the sources no longer hold.
Usage: check_translations.py FILE.ts ...; prints each fault and exits 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
# Plural forms per language, as Qt counts them.
PLURAL_FORMS = {"de": 2, "es": 2, "fr": 2, "it": 2, "pl": 3, "pt": 2, "ru": 3, "zh": 1}


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def faults_of_message(context, message, forms_wanted):
    source = message.findtext("source")
    where = f"{context}: {source!r}"
    translation = message.find("translation")
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return [f"{where}: no longer in the sources ({kind})"]
    if kind == "unfinished":
        return [f"{where}: not translated"]
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
        if len(forms) != forms_wanted:
            return [f"{where}: {len(forms)} plural forms, the language has {forms_wanted}"]
    else:
        forms = [translation.text or ""]
    faults = []
    for form in forms:
        if not form.strip():
            faults.append(f"{where}: an empty translation")
        elif placeholders(form) != placeholders(source):
            faults.append(f"{where}: {form!r} has {placeholders(form)}, the English {placeholders(source)}")
    return faults


def faults_of_file(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        return [f"{path}: not a readable .ts file: {error}"]
    language = root.get("language", "")
    forms_wanted = PLURAL_FORMS.get(language.split("_")[0])
    if forms_wanted is None:
        return [f"{path}: language {language!r} has no plural rule here"]
    faults = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            faults += [f"{path}: {fault}" for fault in faults_of_message(name, message, forms_wanted)]
    if not any(True for _ in root.iter("message")):
        faults.append(f"{path}: no entries at all")
    return faults


def main(paths):
    faults = [fault for path in paths for fault in faults_of_file(path)]
    for fault in faults:
        print(fault)
    return 1 if faults or not paths else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
