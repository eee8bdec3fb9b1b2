#!/usr/bin/env python3
"""Precision and recall of vantole-check on sentences with hỏi and ngã swapped at random.

usage: accuracy.py CHECK_PROGRAM DATA_FILE DEFINITIONS_JSON [RATE] [SEED]

The sentences are the usage examples of the definitions file (the JSON of @vntk/dictionary, one
example per "~"-separated part). Each syllable with a hỏi or ngã mark is swapped to its twin with
probability RATE (default 0.1); the checker then runs on the whole text, and a finding counts as
right when it names a swapped syllable. Findings on syllables left as they were count as wrong.
"""
import json
import random
import subprocess
import sys
import tempfile
import unicodedata

HOI = "ảẳẩẻểỉỏổởủửỷẢẲẨẺỂỈỎỔỞỦỬỶ"
NGA = "ãẵẫẽễĩõỗỡũữỹÃẴẪẼỄĨÕỖỠŨỮỸ"
TWIN = {**dict(zip(HOI, NGA)), **dict(zip(NGA, HOI))}


def sentences(definitions_path):
    with open(definitions_path, encoding="utf-8") as f:
        definitions = json.load(f)
    for senses in definitions.values():
        for sense in senses:
            for part in sense.get("example", "").split("~"):
                part = unicodedata.normalize("NFC", part.strip())
                if part:
                    yield part


def corrupt(lines, rate, rng):
    """The lines with marks swapped, and the set of (line, column) of each swapped syllable."""
    swapped = set()
    out = []
    for number, line in enumerate(lines, 1):
        chars = list(line)
        start = 0
        while start < len(chars):
            if not chars[start].isalpha():
                start += 1
                continue
            end = start
            while end < len(chars) and chars[end].isalpha():
                end += 1
            marked = [i for i in range(start, end) if chars[i] in TWIN]
            if marked and rng.random() < rate:
                for i in marked:
                    chars[i] = TWIN[chars[i]]
                swapped.add((number, start + 1))
            start = end
        out.append("".join(chars))
    return out, swapped


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    program, data, definitions = sys.argv[1:4]
    rate = float(sys.argv[4]) if len(sys.argv) > 4 else 0.1
    seed = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    lines, swapped = corrupt(list(sentences(definitions)), rate, random.Random(seed))
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as text:
        text.write("\n".join(lines) + "\n")
        text.flush()
        run = subprocess.run([program, "--data", data, "--json", text.name],
                             capture_output=True, text=True)
    if run.returncode not in (0, 1):
        sys.exit(run.stderr)
    found = {(f["line"], f["column"]) for f in map(json.loads, run.stdout.splitlines())}
    right = len(found & swapped)
    print(f"sentences {len(lines)}, swapped {len(swapped)}, findings {len(found)}, right {right}")
    print(f"precision {right / max(len(found), 1):.3f}, recall {right / max(len(swapped), 1):.3f}")


if __name__ == "__main__":
    main()
