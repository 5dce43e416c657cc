#!/usr/bin/python3
# Builds the benchmarks' large font collection: renamed copies of the Noto files, each
# copy a family of its own, and a private fontconfig file per collection size.
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from fontTools.ttLib import TTFont

NOTO = "/usr/share/fonts/truetype/noto"
# The machine's fonts without Noto: 139 faces on Debian 12 with the test fonts.
BASE_DIRS = [
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/type1/urw-base35",
    "/usr/share/fonts/opentype/urw-base35",
    "/usr/share/fonts/X11/Type1",
]
# Copies beside the Noto files: the first batch makes 1,947 faces, the second 4,947, the
# third 10,000.
BATCHES = [("copies-a", 0, 1540), ("copies-b", 1540, 4540), ("copies-c", 4540, 9593)]
SIZES = {
    139: [],
    1947: [NOTO, "copies-a"],
    4947: [NOTO, "copies-a", "copies-b"],
    10000: [NOTO, "copies-a", "copies-b", "copies-c"],
}
RENAMED_IDS = (1, 3, 4, 6, 16, 21)


def copy(job):
    source, target, number = job
    font = TTFont(source, lazy=True)
    names = font["name"]
    family = names.getDebugName(16) or names.getDebugName(1)
    suffix = " R%04d" % number
    for record in names.names:
        if record.nameID in RENAMED_IDS:
            text = record.toUnicode()
            if record.nameID == 6:
                text = text.split("-")[0] + "R%04d" % number + ("-" + text.split("-", 1)[1] if "-" in text else "")
            elif family and family in text:
                text = text.replace(family, family + suffix, 1)
            else:
                text = text + suffix
            record.string = text
    font.save(target + ".part")
    os.rename(target + ".part", target)


def write_config(folder, size):
    dirs = BASE_DIRS + [d if d.startswith("/") else os.path.join(folder, d) for d in SIZES[size]]
    lines = ['<?xml version="1.0"?>', '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">', "<fontconfig>"]
    lines += ["  <dir>%s</dir>" % d for d in dirs]
    lines += ["  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>",
              "  <cachedir>%s</cachedir>" % os.path.join(folder, "cache"), "</fontconfig>", ""]
    with open(os.path.join(folder, "fonts-%d.conf" % size), "w") as out:
        out.write("\n".join(lines))


def main():
    folder = sys.argv[1]
    sources = sorted(os.path.join(NOTO, f) for f in os.listdir(NOTO) if f.endswith(".ttf"))
    jobs = []
    for name, first, last in BATCHES:
        os.makedirs(os.path.join(folder, name), exist_ok=True)
        for number in range(first, last):
            source = sources[number % len(sources)]
            base = os.path.splitext(os.path.basename(source))[0]
            target = os.path.join(folder, name, "%s-R%04d.ttf" % (base, number))
            if not os.path.exists(target):
                jobs.append((source, target, number))
    with ProcessPoolExecutor(max_workers=8) as pool:
        list(pool.map(copy, jobs, chunksize=16))
    for size in SIZES:
        write_config(folder, size)


if __name__ == "__main__":
    main()
