"""Reads a DXF file with ezdxf and checks what a CAD program would rely on.

Usage: dxf_pruefen.py FILE [TEXT X Y]...
Exit code 0 when the file is a release-12 drawing that ezdxf's audit finds clean, holding only LINE
entities on layer ZEICHNUNG and TEXT entities on layer TEXTE, every layer used defined, and each TEXT
given on the command line standing at its insertion point (within 1e-6). Exit code 3 when ezdxf is
not installed; every other failure prints its reasons and gives 1.
"""

import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(3)


def main(argv):
    pfad = argv[1]
    fehler = []
    doc = ezdxf.readfile(pfad)
    if doc.dxfversion != "AC1009":
        fehler.append("version %s instead of AC1009" % doc.dxfversion)
    auditor = doc.audit()
    for f in auditor.errors:
        fehler.append("audit: %s" % f.message)
    msp = doc.modelspace()
    layer = {l.dxf.name for l in doc.layers}
    zaehler = {"LINE": 0, "TEXT": 0}
    texte = []
    for e in msp:
        art = e.dxftype()
        if art not in zaehler:
            fehler.append("unexpected entity %s" % art)
            continue
        zaehler[art] += 1
        soll = "ZEICHNUNG" if art == "LINE" else "TEXTE"
        if e.dxf.layer != soll:
            fehler.append("%s on layer %s" % (art, e.dxf.layer))
        if e.dxf.layer not in layer:
            fehler.append("layer %s is not defined" % e.dxf.layer)
        if art == "TEXT":
            texte.append((e.dxf.text, e.dxf.insert[0], e.dxf.insert[1]))
    if zaehler["LINE"] == 0 or zaehler["TEXT"] == 0:
        fehler.append("lines %d, texts %d" % (zaehler["LINE"], zaehler["TEXT"]))
    for i in range(2, len(argv) - 2, 3):
        text, x, y = argv[i], float(argv[i + 1]), float(argv[i + 2])
        if not any(t == text and abs(tx - x) < 1e-6 and abs(ty - y) < 1e-6 for t, tx, ty in texte):
            orte = [(tx, ty) for t, tx, ty in texte if t == text]
            fehler.append("text %r not at (%r, %r); found at %r" % (text, x, y, orte))
    for f in fehler:
        print(f)
    if not fehler:
        print("OK %d lines %d texts" % (zaehler["LINE"], zaehler["TEXT"]))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
