"""The exported SVG font and the tools' SVG pictures in the programs that
read them: Inkscape's Hershey Text sets lines with the font, FontForge opens
it, xmllint reads every SVG.

usage: svg_font_clients.py FONTCHECK CATALOGUE FONTSCRIPT LIBRARY MAP   (run by CTest)
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

EXTENSIONS = "/usr/share/inkscape/extensions"
sys.path.insert(0, EXTENSIONS)
import inkex  # noqa: E402  (Inkscape's own, from its extensions folder)
import fontforge  # noqa: E402

FONTCHECK = CATALOGUE = FONTSCRIPT = LIBRARY = SIMPLEX_MAP = None
INKSCAPE_SANS = os.path.join(EXTENSIONS, "svg_fonts", "HersheySans1.svg")
PEN_UP = (-64, 0)
FIRST_CODE = 33

# A Hershey-shaped capital H: stems from the foot (y = -9) to the top
# (y = 12), 14 units apart; and a symbol far taller than any letter.
CAPITAL_H = [(-7, 12), (-7, -9), PEN_UP, (7, 12), (7, -9), PEN_UP, (-7, 2), (7, 2)]
TALL = [(0, -40), (0, 60)]
# An L: which way up it is set shows in where its foot goes.
CAPITAL_L = [(-6, 12), (-6, -9), (6, -9)]
CAP_HEIGHT_EM = 21 / 32
SIZE_PX = 10.0
BASELINE_Y = 30.0


def font_file(glyphs):
    """A saved font file: `glyphs` maps codes to pairs, 33 up to the highest."""
    last = max(glyphs)
    codes = [glyphs.get(code, []) for code in range(FIRST_CODE, last + 1)]
    words = [len(codes)] + [len(pairs) for pairs in codes]
    for pairs in codes:
        for x, y in pairs:
            words += [x, y]
    words.append(0)
    data = struct.pack("<%dh" % len(words), *words)
    return bytes([0xFD]) + struct.pack("<HHH", 0, 0, len(data)) + data


def write_library(folder, symbols, bounds):
    """HERSHEY.001, HERSHEY.002 and SYMBOLS.TSV for `symbols` (lists of
    pairs) with their own (left, right) `bounds`."""
    index = "".join("0 %d %d\r\n" % (right - left, len(pairs))
                    for pairs, (left, right) in zip(symbols, bounds))
    strokes = b"".join(struct.pack("<hh", x, y) for pairs in symbols for x, y in pairs)
    table = "number\tsource\tcharacter\tname\thershey\tleft\tright\n" + "".join(
        "%d\ttest.jhf\t\t\t0\t%d\t%d\n" % (n, left, right) for n, (left, right) in enumerate(bounds, 1))
    with open(os.path.join(folder, "HERSHEY.001"), "w", newline="") as f:
        f.write(index)
    with open(os.path.join(folder, "HERSHEY.002"), "wb") as f:
        f.write(strokes)
    with open(os.path.join(folder, "SYMBOLS.TSV"), "w", newline="") as f:
        f.write(table)


class Scratch(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def export(self, glyphs, name, *options):
        """The SVG font of a font file of `glyphs`, alone in a folder of its own
        (Hershey Text also loads every other SVG beside it)."""
        with open(self.path(name + ".fnt"), "wb") as f:
            f.write(font_file(glyphs))
        os.makedirs(self.path(name), exist_ok=True)
        svg_font = self.path(name, name + ".svg")
        subprocess.run([FONTCHECK, self.path(name + ".fnt"), "--svg-font", svg_font, *options],
                       check=True, stdout=subprocess.DEVNULL)
        return svg_font

    def hershey_text(self, svg_font, text):
        """The paths Hershey Text sets for `text` at 10 px on a baseline at
        y = 30, each with its bounding box in the document's units."""
        document = self.path("text.svg")
        with open(document, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="50mm" viewBox="0 0 200 50">\n'
                    '<text x="10" y="%g" style="font-size:%gpx;font-family:sans-serif">%s</text>\n</svg>\n'
                    % (BASELINE_Y, SIZE_PX, text))
        result = subprocess.run(["/usr/bin/python3", "hershey.py", "--fontface=other", "--otherfont=" + svg_font,
                                 document], cwd=EXTENSIONS, check=True, capture_output=True)
        root = inkex.load_svg(result.stdout).getroot()
        self.paths = [p for p in root.iter("{http://www.w3.org/2000/svg}path")]
        self.assertEqual(len(self.paths), len(text.replace(" ", "")), result.stdout)
        return [p.bounding_box(p.getparent().composed_transform()) for p in self.paths]

    def points(self, path):
        """The path's points in the document's units."""
        transform = path.getparent().composed_transform() @ path.transform
        return [(x, y) for x, y in path.path.transform(transform).end_points]


class HersheyText(Scratch):
    def test_capitals_stand_on_the_baseline_whatever_the_font_holds(self):
        for name, glyphs in (("plain", {72: CAPITAL_H}), ("tall", {72: CAPITAL_H, 127: TALL})):
            with self.subTest(font=name):
                first, second = self.hershey_text(self.export(glyphs, name), "HH")
                for box in (first, second):
                    self.assertAlmostEqual(box.bottom, BASELINE_Y)
                    self.assertAlmostEqual(box.height, CAP_HEIGHT_EM * SIZE_PX)
                # Spaced by the strokes: 14 units wide, 3 more on each side.
                self.assertAlmostEqual(second.left - first.left, 20 * SIZE_PX / 32)

    def test_spacing_from_the_library_symbols_own_bounds(self):
        library = self.path("library")
        os.makedirs(library)
        write_library(library, [TALL, CAPITAL_H], [(-5, 5), (-11, 11)])
        first, second = self.hershey_text(self.export({72: CAPITAL_H}, "spaced", "--library", library), "HH")
        self.assertAlmostEqual(second.left - first.left, 22 * SIZE_PX / 32)
        # The stem 4 units in from the symbol's left bound.
        self.assertAlmostEqual(first.left, 10 + 4 * SIZE_PX / 32)


    def test_simplex_sets_as_inkscapes_own_hershey_sans(self):
        # The simplex map's font from the bundled library, spaced by its
        # table, beside Inkscape's Hershey Sans 1-stroke (1000 units to the
        # em, the Hershey units scaled by 31.5).
        font = self.path("SIMPLEX.FNT")
        subprocess.run([FONTSCRIPT, SIMPLEX_MAP, LIBRARY, font], check=True, stdout=subprocess.DEVNULL)
        os.makedirs(self.path("simplex"))
        ours = self.path("simplex", "simplex.svg")
        subprocess.run([FONTCHECK, font, "--library", LIBRARY, "--svg-font", ours], check=True,
                       stdout=subprocess.DEVNULL)
        text = "H1gA1"
        our_boxes = self.hershey_text(ours, text)
        their_boxes = self.hershey_text(INKSCAPE_SANS, text)
        tolerance = 0.03 * SIZE_PX
        for i, character in enumerate(text):
            mine, theirs = our_boxes[i], their_boxes[i]
            with self.subTest(character=character):
                self.assertAlmostEqual(mine.top, theirs.top, delta=tolerance)
                self.assertAlmostEqual(mine.bottom, theirs.bottom, delta=tolerance)
                self.assertAlmostEqual(mine.width, theirs.width, delta=tolerance)
                if i > 0:  # the advance of the character before
                    self.assertAlmostEqual(mine.left - our_boxes[i - 1].left,
                                           theirs.left - their_boxes[i - 1].left, delta=tolerance)
        self.assertAlmostEqual(our_boxes[0].bottom, BASELINE_Y)

    def test_sets_the_glyphs_the_right_way_up(self):
        (box,) = self.hershey_text(self.export({76: CAPITAL_L}, "upright"), "L")
        stem_top, corner, foot_end = self.points(self.paths[0])
        self.assertAlmostEqual(corner[1], BASELINE_Y)
        self.assertAlmostEqual(foot_end[1], BASELINE_Y)
        self.assertLess(stem_top[1], BASELINE_Y)
        self.assertGreater(foot_end[0], corner[0])


class FontForge(Scratch):
    def test_opens_the_font_with_its_metrics_names_and_open_paths(self):
        every_code = {code: [(0, 0), (code % 7, 5)] for code in range(FIRST_CODE, 248)}
        every_code[72] = CAPITAL_H
        font = fontforge.open(self.export(every_code, "every"))
        try:
            self.assertEqual((font.em, font.ascent, font.descent), (32, 25, 7))
            named = 0
            for glyph in font.glyphs():
                if glyph.unicode <= 32:
                    continue
                named += 1
                self.assertEqual(glyph.glyphname, fontforge.nameFromUnicode(glyph.unicode), hex(glyph.unicode))
                contours = list(glyph.foreground)
                self.assertTrue(contours and not any(c.closed for c in contours), glyph.glyphname)
            self.assertEqual(named, 247 - FIRST_CODE + 1)
            h = font["H"]
            self.assertEqual(len(list(h.foreground)), 3)
            self.assertEqual(h.boundingBox()[1::2], (0.0, 21.0))  # foot on the baseline
        finally:
            font.close()


class Xmllint(Scratch):
    def test_accepts_every_svg_the_tools_write(self):
        font = self.path("f.fnt")
        with open(font, "wb") as f:
            f.write(font_file({33: CAPITAL_H, 34: [(1, 1)], 35: TALL}))
        subprocess.run([FONTCHECK, font, "--svg", self.path("preview.svg"), "--svg-font", self.path("font.svg"),
                        "--text", "<&> \"!\"", "--family", "A & \"B\""], check=True, capture_output=True)
        library = self.path("library")
        os.makedirs(library)
        write_library(library, [CAPITAL_H, TALL], [(-11, 11), (-5, 5)])
        subprocess.run([CATALOGUE, library, self.path("pages")], check=True, stdout=subprocess.DEVNULL)
        files = [self.path("preview.svg"), self.path("font.svg"), self.path("pages", "catalogue-001.svg")]
        result = subprocess.run(["xmllint", "--noout", *files], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    FONTCHECK, CATALOGUE, FONTSCRIPT, LIBRARY, SIMPLEX_MAP = sys.argv[1:6]
    unittest.main(argv=sys.argv[:1], verbosity=2)
