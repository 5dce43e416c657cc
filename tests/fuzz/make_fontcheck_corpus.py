#!/usr/bin/env python3
"""Writes the font file check's seed corpus into the folder given; run by hand.

Sound small fonts (the duplicate finder's fixtures), cuts of them, a collection and a
few damaged headers, each named by its SHA-1 as libFuzzer names its inputs."""
import hashlib
import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))
import make_duplicate_fonts  # noqa: E402


def collection(fonts):
    header = b"ttcf" + struct.pack(">HHI", 1, 0, len(fonts))
    base = len(header) + 4 * len(fonts)
    offsets, body = [], b""
    for font in fonts:
        start = base + len(body)
        moved = bytearray(font)
        for i in range(struct.unpack(">H", font[4:6])[0]):
            entry = 12 + 16 * i
            offset = struct.unpack(">I", moved[entry + 8:entry + 12])[0]
            moved[entry + 8:entry + 12] = struct.pack(">I", offset + start)
        offsets.append(start)
        body += bytes(moved) + b"\0" * ((-len(moved)) % 4)
    return header + b"".join(struct.pack(">I", o) for o in offsets) + body


def main(out):
    with tempfile.TemporaryDirectory() as fonts:
        make_duplicate_fonts.main(fonts)
        sans = open(os.path.join(fonts, "GlyfixSans-Regular.ttf"), "rb").read()
        flex = open(os.path.join(fonts, "GlyfixFlex-Italic.ttf"), "rb").read()
    both = collection([sans, flex])
    seeds = [sans, flex, both, both[:-30], b"ttcf" + struct.pack(">HHI", 1, 0, 0xFFFFFFFF)]
    seeds += [sans[:cut] for cut in (4, 11, 12, 40, len(sans) // 2, len(sans) - 1)]
    seeds += [b"wOFF" + struct.pack(">II", 0x00010000, 1 << 30),
              b"\x80\x01%!PS-AdobeFont-1.0: Probe" + b"\0" * 8,
              b"OTTO" + b"\0" * 8,
              b"\x00\x01\x00\x00\x00\x01" + b"\0" * 6 + b"head" + b"\0" * 4 + struct.pack(">II", 0xFFFFFFF0, 0x20)]
    os.makedirs(out, exist_ok=True)
    for seed in seeds:
        with open(os.path.join(out, hashlib.sha1(seed).hexdigest()), "wb") as f:
            f.write(seed)


if __name__ == "__main__":
    main(sys.argv[1])
