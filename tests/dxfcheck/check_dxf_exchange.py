#!/usr/bin/env python3
"""DXF exchange with an independent reader (ezdxf).

Run by CTest with the corpus program as the one argument. It has the program
write every export twice, in two separate runs, and then checks that

- every R2000 and R12 drawing reads under ezdxf's recover mode and that its
  audit finds nothing to report and nothing to repair;
- in an R2000 drawing the text style of the "Standard" dimension style
  (group 340) is the handle of the drawing's text style;
- no block of the crane or the site is inserted more than once (each is
  one part, drawn where it stands);
- the two runs wrote the same bytes for every drawing;
- drawings that ezdxf writes with linear, aligned and rotated dimensions
  import: the dimensions with their measurements, and a site object for each
  one whose measured points share a coordinate;
- the small drawings of the import's table test (tests/cad/files) read under
  ezdxf with the extents and the texts that table expects of the import.
"""

import math
import os
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import recover

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run_corpus(program, *args):
    done = subprocess.run([program, *args], capture_output=True, text=True)
    if done.returncode != 0:
        fail("%s %s exited %d: %s" % (os.path.basename(program), " ".join(args),
                                       done.returncode, done.stderr.strip()))
    return done.stdout


def group_pairs(path):
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").splitlines()
    return [(lines[k].strip(), lines[k + 1]) for k in range(0, len(lines) - 1, 2)]


def table_record_handles(path):
    """The handle of the STYLE record "Standard" and the text style (group
    340) of the DIMSTYLE record "Standard", as the file spells them."""
    style = text_style = None
    record = {}
    kind = None
    for code, value in group_pairs(path) + [("0", "EOF")]:
        if code == "0":
            if kind == "STYLE" and record.get("2") == "Standard":
                style = record.get("5")
            if kind == "DIMSTYLE" and record.get("2") == "Standard":
                text_style = record.get("340")
            kind, record = value, {}
        elif code not in record:
            record[code] = value
    return style, text_style


def check_export(path):
    name = os.path.basename(path)
    try:
        doc, recovered = recover.readfile(path)
    except Exception as e:  # a file the reader cannot take at all
        fail("%s: recover.readfile raised %s" % (name, e))
        return
    for kind, entries in (("error", recovered.errors), ("fix", recovered.fixes)):
        for entry in entries:
            fail("%s: recovering gave a %s: %s" % (name, kind, entry.message))
    audited = doc.audit()
    for kind, entries in (("error", audited.errors), ("fix", audited.fixes)):
        for entry in entries:
            fail("%s: audit gave a %s: %s" % (name, kind, entry.message))
    if doc.dxfversion >= "AC1015":
        style, text_style = table_record_handles(path)
        if style is None or text_style != style:
            fail("%s: the Standard dimension style's text style (340) is %r, not the "
                 "Standard text style's handle %r" % (name, text_style, style))
    inserted = {}
    for insert in doc.modelspace().query("INSERT"):
        inserted[insert.dxf.name] = inserted.get(insert.dxf.name, 0) + 1
    for block, count in sorted(inserted.items()):
        if count > 1:
            fail("%s: block %s is inserted %d times" % (name, block, count))
    print("ok %s (%d entities)" % (name, len(doc.modelspace())))


def check_exports(program, work):
    first = os.path.join(work, "first")
    second = os.path.join(work, "second")
    run_corpus(program, "write", first)
    run_corpus(program, "write", second)
    names = sorted(n for n in os.listdir(first) if n.endswith(".dxf")) \
        if os.path.isdir(first) else []
    r2000 = [n for n in names if n.endswith("_R2000.dxf")]
    r12 = [n for n in names if n.endswith("_R12.dxf")]
    if len(r2000) < 10 or len(r12) < 10 or "site_R2000.dxf" not in names:
        fail("the corpus holds %d R2000 and %d R12 drawings" % (len(r2000), len(r12)))
    for name in names:
        check_export(os.path.join(first, name))
        other = os.path.join(second, name)
        with open(os.path.join(first, name), "rb") as a:
            bytes_a = a.read()
        if not os.path.exists(other):
            fail("%s: the second run did not write it" % name)
            continue
        with open(other, "rb") as b:
            if b.read() != bytes_a:
                fail("%s: two runs wrote different bytes" % name)
    again = os.path.join(first, "site_again_R2000.dxf")
    if os.path.exists(again):
        with open(os.path.join(first, "site_R2000.dxf"), "rb") as a, open(again, "rb") as b:
            if a.read() != b.read():
                fail("site_R2000.dxf: two exports of one drawing differ")


def dimension_drawing(path, version):
    doc = ezdxf.new(version, setup=True)
    msp = doc.modelspace()
    # Linear, horizontal: 120 in along x.
    msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(120, 0)).render()
    # Aligned (kind 1; this ezdxf writes its aligned dimensions as rotated
    # linear ones, so the kind is set as other writers set it): up the y
    # axis, 96 in, and along a diagonal, 50 in, which no site object takes.
    for p1, p2 in (((200, 0), (200, 96)), ((250, 0), (280, 40))):
        aligned = msp.add_aligned_dim(p1=p1, p2=p2, distance=10)
        aligned.render()
        aligned.dimension.dxf.dimtype = 32 | 1
    # Rotated to 90 degrees: 60 in between points one above the other.
    msp.add_linear_dim(base=(330, 0), p1=(300, 0), p2=(300, 60), angle=90).render()
    # Rotated to 30 degrees between points that share no coordinate: read,
    # measured along its direction, but no site object.
    msp.add_linear_dim(base=(400, 80), p1=(400, 0), p2=(500, 50), angle=30).render()
    doc.saveas(path)


def check_import(program, work):
    cos30, sin30 = math.cos(math.radians(30)), math.sin(math.radians(30))
    want_measured = sorted([120.0, 96.0, 50.0, 60.0, 100 * cos30 + 50 * sin30])
    want_kinds = sorted([32, 33, 33, 32, 32])
    for version in ("R2000", "R2004", "R2010"):
        path = os.path.join(work, "dimensions_%s.dxf" % version)
        dimension_drawing(path, version)
        out = run_corpus(program, "read", path)
        dims = [line for line in out.splitlines() if line.startswith("dimension ")]
        objects = [line for line in out.splitlines() if line.startswith("object ")]
        measured = sorted(float(d.split("measured=")[1]) for d in dims)
        kinds = sorted(int(d.split("kind=")[1].split()[0]) for d in dims)
        if kinds != want_kinds:
            fail("%s: dimensions of the kinds %r read, wanted %r" %
                 (os.path.basename(path), kinds, want_kinds))
        if len(measured) != len(want_measured) or any(abs(a - b) > 1e-3 for a, b in zip(measured, want_measured)):
            fail("%s: dimensions read %r, wanted the measurements %r" %
                 (os.path.basename(path), dims, want_measured))
        types = sorted(int(o.split("type=")[1].split()[0]) for o in objects)
        # Flat dimensions: along x an X dimension in plan (27), along y a Z
        # dimension (28).
        if types != [27, 28, 28]:
            fail("%s: the import made the objects %r, wanted the types 27, 28, 28" %
                 (os.path.basename(path), objects))
        texts = sorted(o.split("text=", 1)[1] for o in objects)
        if any(not t for t in texts):
            fail("%s: a dimension object without its measurement text: %r" %
                 (os.path.basename(path), objects))
        print("ok import %s: %d dimensions, %d objects" % (version, len(dims), len(objects)))


# The table test's drawings: the extents of their outlines (inches: x1, y1,
# x2, y2, and where given z1, z2) and their texts as the import makes them
# labels. A label is one line: ezdxf's line breaks and control characters
# are blanks there, and the diameter sign is written as the o with stroke.
CASE_FILES = {
    "donut_lwpolyline.dxf": ((0, -60, 120, 60), []),
    "closed_bulge_polyline.dxf": ((-60, 0, 240, 120), []),
    "special_codes.dxf": (None, ["Slope 30\u00b0, \u00f812 pipe \u00b10.5", "North gate 100%",
                                 "Swing 270\u00b0 max"]),
    "caret_text.dxf": (None, ["abc!def", "Tab\tend^ caret"]),
    "caret_rule.dxf": (None, ["Gate!North:", "Null byte", "Exit! Caret^sign"]),
    "stacked_mtext.dxf": (None, ["Grade B^1 and 3/4 and 1#2"]),
    "mtext_codes.dxf": (None, ["Bold Indented Mid Oblique Track Wide Red True Under Over "
                               "Strike Big line"]),
    "mtext_columns.dxf": (None, ["First column text Second column Third"]),
    "mtext_columns_at_end.dxf": (None, ["First column text Second column Third", "Note",
                                        "Crane pad ahead of its main"]),
    "mtext_columns_after_frames.dxf": (None, ["Lift zone keep clear at all times"]),
    "mtext_group_codes.dxf": (None, ["Lorem invidunt ut; labore",
                                     "Big lift narrow slant spread mid true",
                                     "North  open; now"]),
    "kerb_arcs.dxf": ((-120, -300, 1260, 300), []),
    "block_arcs.dxf": ((-720, -600, 600, 120), []),
    "ocs_arcs.dxf": ((-180, 0, 300, 60, -24, 60), []),
}
# Where ezdxf reads a text otherwise, and why: it takes a caret before any
# character, a digit too, for the character 64 places lower, modulo 126
# ("^1" as "o"), where the import takes it so only from "@" to "~" and leaves
# a caret before anything else as written (the caret of a stacked text); and
# it reads a font code without its ";" on to the next ";", past the end of
# the group the code stands in, where the import ends it with its group.
EZDXF_OTHERWISE = {
    ("stacked_mtext.dxf", 0): "Grade Bo and 3/4 and 1#2",
    ("mtext_group_codes.dxf", 2): "North  now",
}


def as_label(text):
    text = text.replace("\u00d8", "\u00f8")
    return "".join(" " if (ord(c) < 32 and c != "\t") else c for c in text)


def check_case_files():
    from ezdxf import bbox
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cad", "files")
    for name, (box, texts) in sorted(CASE_FILES.items()):
        doc = ezdxf.readfile(os.path.join(folder, name))
        msp = doc.modelspace()
        read = []
        for e in msp:
            if e.dxftype() == "TEXT":
                read.append(e.plain_text())
            elif e.dxftype() == "MTEXT":
                # Every code read whole, those without their ";" too.
                read.append(e.all_columns_plain_text() if e.has_columns
                            else e.plain_text(split=False, fast=False))
        want = [EZDXF_OTHERWISE.get((name, k), as_label(t)) for k, t in enumerate(texts)]
        got = [as_label(t) if (name, k) not in EZDXF_OTHERWISE else t
               for k, t in enumerate(read)]
        if got != want:
            fail("%s: ezdxf reads the texts %r, the table expects %r" % (name, got, want))
        if box:
            ext = bbox.extents(msp, flatten=0.01)
            have = (ext.extmin.x, ext.extmin.y, ext.extmax.x, ext.extmax.y,
                    ext.extmin.z, ext.extmax.z)[:len(box)]
            if any(abs(a - b) > 0.12 for a, b in zip(have, box)):
                fail("%s: ezdxf's extents are %r, the table expects %r" % (name, have, box))
        print("ok %s" % name)


def main():
    if len(sys.argv) != 2:
        print("usage: check_dxf_exchange.py <dxf_exchange_corpus>")
        return 2
    program = sys.argv[1]
    print("ezdxf %s" % ezdxf.__version__)
    with tempfile.TemporaryDirectory() as work:
        check_exports(program, work)
        check_import(program, work)
    check_case_files()
    if failures:
        print("%d failures" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
