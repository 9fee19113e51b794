// DXF drawings through dxflib: a document written as R12 and as 2000 reads
// back whole through the library (tables, kinds, coordinates, the crane's
// layer) under any number locale; drawings from outside read their lines,
// polylines, polyfaces, circles, texts, dimensions, blocks and inserts; and a
// damaged file gives a message naming it and the line, changing nothing.
#include "cad/cad_convert.h"
#include "cad/cad_document.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "scene/drawing_state.h"

#include "support/test_env.h"
#include "text/ui_text.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// What the library itself reads from a file.
struct Census : DL_CreationAdapter {
    std::set<std::string> layers;
    std::map<std::string, int> kinds;
    std::map<std::string, int> onCraneLayer;
    // The library sets an entity's attributes before it calls the matching add method, so
    // getAttributes() here belongs to the entity being counted. An entity on the crane's layer
    // adds to both maps, which lets a test compare the total of a kind with the crane's share of
    // it.
    void Count(const char* kind) {
        ++kinds[kind];
        if (getAttributes().getLayer() == "CRANE_OBJECT") ++onCraneLayer[kind];
    }
    void addLayer(const DL_LayerData& d) override { layers.insert(d.name); }
    void addLine(const DL_LineData&) override { Count("LINE"); }
    void addCircle(const DL_CircleData&) override { Count("CIRCLE"); }
    void addArc(const DL_ArcData&) override { Count("ARC"); }
    void add3dFace(const DL_3dFaceData&) override { Count("3DFACE"); }
    void addPolyline(const DL_PolylineData&) override { Count("POLYLINE"); }
    void addInsert(const DL_InsertData&) override { Count("INSERT"); }
    void addBlock(const DL_BlockData& d) override {
        // Names that begin with an asterisk, such as *Model_Space, belong to the format's own
        // layout blocks and not to the drawing. Leaving them out lets one expected count serve
        // both R12 and 2000.
        if (d.name[0] != '*') Count("BLOCK");
    }
};

CadDocument SampleDocument() {
    CadDocument doc;
    // The first three values are the view origin and the last is the drawing scale. The three
    // cylinders below all start at that origin point.
    doc.SetMapping({4000, 300, 3270, 1.0 / 52.0});
    // This flag is global state: what is added while it is set goes on the crane's layer. It has
    // to be cleared before the faces, or the test's count of no 3DFACE on that layer would fail,
    // and so that it does not leak into later drawing.
    drawing().CraneDrawingFlag = true;
    doc.AddCylinder(4000, 300, 3270, 4100, 300, 3270, 20, RgbColor(235, 165, 20), true, false);
    doc.AddCylinder(4000, 300, 3270, 4000, 300, 3370, 20, RgbColor(235, 165, 20), false, false);
    // The axis runs along (60, 80, 30), about 104.4 long, so its direction is near (0.575, 0.766,
    // 0.287). Unlike the two cylinders before it, which follow a coordinate axis, this one puts
    // fractional extrusion values through the file.
    doc.AddCylinder(4000, 300, 3270, 4060, 380, 3300, 10, RgbColor(235, 165, 20), false, true);
    doc.AddLine(4000, 300, 3270, 4200, 900, 3270, 0, 1, false, false);
    // The angles are in radians, a quarter turn to a full turn, so the arc covers three quarters
    // of a circle. Both are given to float precision, which the comparison of angles to 1e-9 must
    // still bring back.
    doc.AddArc(4100, 500, 3270, 20, 1.5707964, 6.2831855, 0, true, true);
    doc.AddSphere(4100, 540, 3270, 20, 6, 12);
    drawing().CraneDrawingFlag = false;
    // Twelve numbers are four corners, x, y and z in turn: here a square 500 wide in the plane y =
    // 300, listed round its outline. The second face repeats it at y = 600.
    const double f[12] = {3000, 300, 3000, 3500, 300, 3000, 3500, 300, 3500, 3000, 300, 3500};
    doc.AddFace(f, RgbColor(0, 128, 0), true, false);
    const double g[12] = {3000, 600, 3000, 3500, 600, 3000, 3500, 600, 3500, 3000, 600, 3500};
    doc.AddFace(g, RgbColor(0, 128, 0), false, true);
    doc.AddLine(3000, 300, 3000, 3000, 800, 3000, RgbColor(255, 0, 0), 1, false, false);
    return doc;
}

// An ASSERT in here ends only this function and not the calling test, so a loop over entities goes
// on and reports each one that differs. Positions may differ by 1e-6, angles and directions by
// 1e-9, while colours, names and face indices must match exactly.
void ExpectSameEntity(const CadDocEntity& a, const CadDocEntity& b) {
    ASSERT_EQ(a.type, b.type);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(a.points[k].x, b.points[k].x, 1e-6);
        EXPECT_NEAR(a.points[k].y, b.points[k].y, 1e-6);
        EXPECT_NEAR(a.points[k].z, b.points[k].z, 1e-6);
    }
    // Radius, thickness and extrusion are compared for these two kinds alone; for other kinds a
    // difference in them goes unreported.
    if (a.type == CadEntityType::Circle || a.type == CadEntityType::Arc) {
        EXPECT_NEAR(a.radius, b.radius, 1e-6);
        EXPECT_NEAR(a.thickness, b.thickness, 1e-6);
        EXPECT_NEAR(a.extrusion.x, b.extrusion.x, 1e-9);
        EXPECT_NEAR(a.extrusion.y, b.extrusion.y, 1e-9);
        EXPECT_NEAR(a.extrusion.z, b.extrusion.z, 1e-9);
    }
    EXPECT_NEAR(a.startAngle, b.startAngle, 1e-9);
    EXPECT_NEAR(a.endAngle, b.endAngle, 1e-9);
    EXPECT_EQ(a.penColor, b.penColor);
    EXPECT_EQ(a.name, b.name);
    // The sizes must agree before the loop indexes both lists by the same k, or it would read past
    // the end of the shorter one.
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t k = 0; k < a.vertices.size(); ++k) {
        EXPECT_NEAR(a.vertices[k].x, b.vertices[k].x, 1e-6);
        EXPECT_NEAR(a.vertices[k].z, b.vertices[k].z, 1e-6);
    }
    EXPECT_EQ(a.faces, b.faces);
}

struct DxfFiles : ::testing::Test {
    test::TestEnv env;
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        return env.writeUserFile(name, text);
    }
};

TEST_F(DxfFiles, AnExportReadsBackWholeThroughTheLibrary) {
    const CadDocument doc = SampleDocument();
    // Each version goes through two readings of the same file: first the library's own parse,
    // which only counts, then ReadDxf, which must rebuild the document. A wrong count points at
    // the writer, while right counts with differing entities point at values or at the reader.
    for (DxfVersion v : {DxfVersion::R12, DxfVersion::R2000}) {
        const bool v2000 = v == DxfVersion::R2000;
        SCOPED_TRACE(v2000 ? "2000" : "R12");
        const auto path = env.userDir() / (v2000 ? "lift2000.dxf" : "lift12.dxf");
        ASSERT_TRUE(WriteDxf(doc, path, v));

        Census census;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in(path.string(), &census));
        EXPECT_TRUE(census.layers.count("0") && census.layers.count("CRANE_OBJECT"));
        // The same counts hold for both versions. They follow from SampleDocument: its three
        // cylinders arrive as the three circles, its two faces as the two 3DFACE entities. Adding
        // an entity there means changing the numbers here.
        EXPECT_EQ(census.kinds["BLOCK"], 5);
        EXPECT_EQ(census.kinds["INSERT"], 5);
        EXPECT_EQ(census.kinds["CIRCLE"], 3);
        EXPECT_EQ(census.kinds["ARC"], 1);
        EXPECT_EQ(census.kinds["LINE"], 2);
        EXPECT_EQ(census.kinds["3DFACE"], 2);
        EXPECT_EQ(census.kinds["POLYLINE"], 1);
        // The crane's entities on the crane's layer, and its inserts.
        EXPECT_EQ(census.onCraneLayer["CIRCLE"], 3);
        EXPECT_EQ(census.onCraneLayer["POLYLINE"], 1);
        EXPECT_EQ(census.onCraneLayer["INSERT"], 3);
        // operator[] makes a missing key with the value 0, so a kind that never occurred on the
        // layer compares equal to 0 and needs no lookup first.
        EXPECT_EQ(census.onCraneLayer["3DFACE"], 0);

        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // R12 has neither the BLOCK_RECORD table nor the $INSUNITS variable. Comparing with v2000
        // checks both ways: present in the 2000 file and absent from the R12 file.
        EXPECT_EQ(text.find("BLOCK_RECORD") != std::string::npos, v2000);
        EXPECT_EQ(text.find("$INSUNITS") != std::string::npos, v2000);

        CadDocument back;
        ASSERT_TRUE(ReadDxf(path, back));
        // Blocks are matched by position, so the reader has to keep the order of the file. The
        // size checks are ASSERTs because the loops index both documents with the same numbers.
        ASSERT_EQ(back.blocks().size(), doc.blocks().size());
        for (std::size_t b = 0; b < doc.blocks().size(); ++b) {
            EXPECT_EQ(back.blocks()[b].name, doc.blocks()[b].name);
            ASSERT_EQ(back.blocks()[b].entities.size(), doc.blocks()[b].entities.size());
            for (std::size_t e = 0; e < doc.blocks()[b].entities.size(); ++e)
                ExpectSameEntity(back.blocks()[b].entities[e], doc.blocks()[b].entities[e]);
        }
        ASSERT_EQ(back.entities().size(), doc.entities().size());
        // Entities outside the blocks are compared by number, and the last one also in full. The
        // size check above keeps back() off an empty list.
        const CadDocEntity& ball = back.entities().back();
        ExpectSameEntity(ball, doc.entities().back());
    }
}

// The value of the first `code` group of the table record `type` named
// `name` in a drawing's text.
std::string RecordGroup(const std::string& text, const std::string& type, const std::string& name,
                        const std::string& code) {
    // The drawing is split into lines first because DXF text is pairs of lines, a group code and
    // then its value. A newline at the very end adds no empty line, as the loop stops once pos
    // reaches the size.
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        // On a last line without a newline, end is npos and the length is huge; substr cuts it to
        // what is left, and the break below ends the loop.
        lines.push_back(text.substr(pos, end - pos));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    // Group codes are padded with blanks on the left, so "  0" has to become "0" before it is
    // compared. A line of blanks alone becomes empty.
    auto trimmed = [](std::string v) {
        v.erase(0, v.find_first_not_of(' '));
        return v;
    };
    // Steps of two keep k on group codes, so a value that happens to be 0 is not taken for the
    // start of a record. An odd last line is left out.
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        if (trimmed(lines[k]) != "0" || lines[k + 1] != type) continue;
        std::map<std::string, std::string> record;
        // A record runs to the next group 0. emplace keeps the value already there, so for a code
        // that repeats within the record the first one counts.
        for (std::size_t j = k + 2; j + 1 < lines.size() && trimmed(lines[j]) != "0"; j += 2)
            record.emplace(trimmed(lines[j]), lines[j + 1]);
        // A record without a group 2 gets an empty name here and so matches no real one. If the
        // name fits but the code is missing, the result is an empty string, the same as for a
        // record that was not found.
        if (record["2"] == name) return record[code];
    }
    return {};
}

// The dimension style names the text style by its handle, and nothing of a
// drawing depends on the run: two exports are the same bytes.
TEST_F(DxfFiles, TwoExportsOfADrawingAreTheSameBytes) {
    const CadDocument doc = SampleDocument();
    for (DxfVersion v : {DxfVersion::R12, DxfVersion::R2000}) {
        const bool v2000 = v == DxfVersion::R2000;
        SCOPED_TRACE(v2000 ? "2000" : "R12");
        // The two exports go to different file names, so a path written into the drawing would
        // show up as a difference. They are read in binary, which keeps line ends as they are on
        // disk.
        std::string bytes[2];
        for (int k = 0; k < 2; ++k) {
            const auto path = env.userDir() / ("same" + std::to_string(k) + ".dxf");
            ASSERT_TRUE(WriteDxf(doc, path, v));
            std::ifstream in(path, std::ios::binary);
            bytes[k].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        EXPECT_EQ(bytes[0], bytes[1]);
        if (v2000) {
            // Group 5 of a STYLE record is its handle and group 340 of a DIMSTYLE record points to
            // one. The check for an empty string matters, since two records that were not found
            // would also compare equal.
            const std::string style = RecordGroup(bytes[0], "STYLE", "Standard", "5");
            EXPECT_FALSE(style.empty());
            EXPECT_EQ(RecordGroup(bytes[0], "DIMSTYLE", "Standard", "340"), style);
        }
    }
}

TEST_F(DxfFiles, NumbersAreWrittenAndReadWithAPointUnderAnyLocale) {
    const CadDocument doc = SampleDocument();
    // The returned pointer is into storage that the next setlocale call may overwrite, so the name
    // is copied before the locale changes.
    const char* was = std::setlocale(LC_NUMERIC, nullptr);
    const std::string keep = was ? was : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    const auto path = env.userDir() / "german.dxf";
    // Both results are kept and asserted only after the old locale is back. An ASSERT that failed
    // in between would leave the test at once, with the German decimal comma still set for the
    // tests after it.
    const Status written = WriteDxf(doc, path, DxfVersion::R2000);
    CadDocument back;
    const Status read = ReadDxf(path, back);
    std::setlocale(LC_NUMERIC, keep.c_str());
    ASSERT_TRUE(written);
    ASSERT_TRUE(read) << read.error().description;
    // This entity stands for the rest: had the fraction been cut at a comma on writing or reading,
    // its coordinates would miss by far more than 1e-6.
    ExpectSameEntity(back.blocks()[0].entities[2], doc.blocks()[0].entities[2]);
}

TEST_F(DxfFiles, TheNameGetsItsExtensionAndAFailedWriteNamesTheFile) {
    EXPECT_EQ(WithDxfExtension("/a/site"), std::filesystem::path("/a/site.dxf"));
    EXPECT_EQ(WithDxfExtension("/a/site.DXF"), std::filesystem::path("/a/site.DXF"));
    // An extension other than .dxf stays and .dxf is added after it, while .DXF above is accepted
    // in capitals and left alone.
    EXPECT_EQ(WithDxfExtension("/a/site.job"), std::filesystem::path("/a/site.job.dxf"));
    EXPECT_EQ(DxfVersionForChoice(0), DxfVersion::R12);
    EXPECT_EQ(DxfVersionForChoice(1), DxfVersion::R2000);
    EXPECT_EQ(DxfVersionForChoice(2), DxfVersion::R2000);
    const auto nowhere = env.userDir() / "no" / "such" / "folder" / "x.dxf";
    const Status st = WriteDxf(SampleDocument(), nowhere, DxfVersion::R12);
    ASSERT_FALSE(st);
    EXPECT_NE(st.error().description.find(nowhere.string()), std::string::npos);
    // An old file stays as it was when the write fails.
    const auto old = Write("old.dxf", "keep me");
    SetAtomicWriteHook(test::FailEveryAtomicWrite);
    // The hook is global, so this is an EXPECT: a failure still goes on to the line that takes the
    // hook away.
    EXPECT_FALSE(WriteDxf(SampleDocument(), old, DxfVersion::R12));
    SetAtomicWriteHook(nullptr);
    std::ifstream in(old);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep me");
}

// A drawing as another program writes it: a header, a block used twice, a
// closed and an open polyline, a polyface, circles and texts.
std::string OutsideDrawing() {
    // Other tests edit this text by searching for the first match of pairs such as " 40\n6.0" or "
    // 10\n100.0", so values and padding are part of their contract. A polyline's group 70 is 1 for
    // closed and 64 for a polyface; a vertex with 192 is a corner, one with 128 a face naming
    // corners by number. The byte E9 stands in a literal of its own because a raw string takes no
    // escapes.
    return R"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  8
0
  2
POST
 70
0
 10
0.0
 20
0.0
 30
0.0
  0
LINE
  8
0
 10
0.0
 20
0.0
 30
0.0
 11
0.0
 21
0.0
 31
120.0
  0
ENDBLK
  8
0
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
INSERT
  8
0
  2
POST
 10
100.0
 20
0.0
 30
0.0
  0
INSERT
  8
0
  2
POST
 10
200.0
 20
0.0
 30
0.0
 41
2.0
 42
2.0
 43
2.0
  0
LWPOLYLINE
  8
0
 90
3
 70
1
 10
0.0
 20
0.0
 10
10.0
 20
0.0
 10
10.0
 20
10.0
  0
POLYLINE
  8
0
 66
1
 70
0
  0
VERTEX
  8
0
 10
0.0
 20
0.0
 30
0.0
  0
VERTEX
  8
0
 10
5.0
 20
0.0
 30
0.0
  0
SEQEND
  8
0
  0
POLYLINE
  8
0
 66
1
 70
64
 71
4
 72
2
  0
VERTEX
  8
0
 10
0.0
 20
0.0
 30
0.0
 70
192
  0
VERTEX
  8
0
 10
10.0
 20
0.0
 30
0.0
 70
192
  0
VERTEX
  8
0
 10
10.0
 20
10.0
 30
0.0
 70
192
  0
VERTEX
  8
0
 10
0.0
 20
10.0
 30
0.0
 70
192
  0
VERTEX
  8
0
 62
1
 10
0.0
 20
0.0
 30
0.0
 70
128
 71
1
 72
2
 73
-3
  0
VERTEX
  8
0
 10
0.0
 20
0.0
 30
0.0
 70
128
 71
3
 72
4
 73
1
  0
SEQEND
  8
0
  0
CIRCLE
  8
0
 39
24.0
 10
1.0
 20
2.0
 30
3.0
 40
6.0
210
0.0
220
0.0
230
-2.0
  0
CIRCLE
  8
0
 10
1.0
 20
2.0
 30
3.0
 40
6.0
210
0.0
220
0.0
230
0.0
  0
TEXT
  8
0
 10
5.0
 20
6.0
 30
0.0
 40
12.0
  1
Caf)"
           "\xE9"
           R"( \U+00B0
  0
TEXT
  8
CRANE_OBJECT
 10
0.0
 20
0.0
 30
0.0
 40
12.0
  1
crane
  0
LINE
  8
0
 67
1
 10
0.0
 20
0.0
 30
0.0
 11
1.0
 21
1.0
 31
1.0
  0
ENDSEC
  0
EOF
)";
}

TEST_F(DxfFiles, ADrawingFromOutsideReadsItsEntities) {
    const auto path = Write("outside.dxf", OutsideDrawing());
    CadDocument doc;
    const Status st = ReadDxf(path, doc);
    ASSERT_TRUE(st) << st.error().description;
    ASSERT_EQ(doc.blocks().size(), 1u);
    EXPECT_EQ(doc.blocks()[0].name, "POST");
    const auto& e = doc.entities();
    // Ten entities stand in the section, but the last line has group 67 set to 1 and goes to paper
    // space, which leaves nine here in file order.
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].type, CadEntityType::Insert);
    EXPECT_EQ(e[1].scale, (CadPoint{2, 2, 2}));
    EXPECT_EQ(e[2].type, CadEntityType::Polyline);
    EXPECT_TRUE(e[2].closed);
    EXPECT_EQ(e[2].vertices.size(), 3u);
    EXPECT_EQ(e[3].type, CadEntityType::Polyline);
    EXPECT_FALSE(e[3].closed);
    EXPECT_EQ(e[3].vertices.size(), 2u);
    ASSERT_EQ(e[4].type, CadEntityType::Polyface);
    EXPECT_EQ(e[4].vertices.size(), 4u);
    // The polyface declares 4 corners and 2 faces. Each entry holds four corner numbers counted
    // from 1, then the colour: groups 71 to 73 give 1, 2 and -3, where the minus marks a hidden
    // edge, the missing fourth is 0 and group 62 gives 1.
    ASSERT_EQ(e[4].faces.size(), 2u); // every face, the last one too
    EXPECT_EQ(e[4].faces[0], (std::array<std::int32_t, 5>{1, 2, -3, 0, 1}));
    // A normal of length 2 counts as a unit one; the centre is in its plane.
    EXPECT_EQ(e[5].extrusion, (CadPoint{0, 0, -1}));
    EXPECT_DOUBLE_EQ(e[5].thickness, 24.0);
    // The file gives the centre (1, 2, 3) in the circle's own plane. For the normal (0, 0, -1) the
    // DXF axis rule gives x as (-1, 0, 0) and y as (0, 1, 0), so the centre in the drawing is (-1,
    // 2, -3).
    EXPECT_NEAR(e[5].points[0].x, -1.0, 1e-12);
    EXPECT_NEAR(e[5].points[0].z, -3.0, 1e-12);
    EXPECT_EQ(e[6].extrusion, (CadPoint{0, 0, 1})); // no normal at all
    // The text mixes two encodings, the single byte E9 of the Western code page and the escape
    // \U+00B0. Both have to arrive as UTF-8.
    EXPECT_EQ(e[7].text, "Caf\u00E9 \u00B0");
    EXPECT_EQ(e[8].name, "CRANE_OBJECT");
    ASSERT_EQ(doc.paperSpace().size(), 1u);
}

// Blocks named `names`, each inserting the next `fanout` times, the last
// holding one line; the model space inserts the first once.
std::string NestedBlocks(const std::vector<std::string>& names, int fanout) {
    std::string s = "  0\nSECTION\n  2\nBLOCKS\n";
    // With n names the chain holds fanout to the power n - 1 lines once every insert is followed,
    // though the file stays small. Copy i is moved i units along x. The list must not be empty, as
    // names[0] is used at the end.
    for (std::size_t k = 0; k < names.size(); ++k) {
        s += "  0\nBLOCK\n  8\n0\n  2\n" + names[k] + "\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n";
        if (k + 1 < names.size())
            for (int i = 0; i < fanout; ++i)
                s += "  0\nINSERT\n  8\n0\n  2\n" + names[k + 1] + "\n 10\n" + std::to_string(i) +
                     ".0\n 20\n0.0\n 30\n0.0\n";
        else
            s += "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n0.0\n "
                 "31\n0.0\n";
        s += "  0\nENDBLK\n  8\n0\n";
    }
    s += "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  8\n0\n  2\n" + names[0] +
         "\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  0\nENDSEC\n  0\nEOF\n";
    return s;
}

std::vector<std::string> BlockNames(int n, const std::function<std::string(int)>& name) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k)
        out.push_back(name(k));
    return out;
}

TEST_F(DxfFiles, NestedBlocksWithinReasonReadAndPlaceEveryCopy) {
    const auto path =
        Write("nested.dxf",
              NestedBlocks(BlockNames(4, [](int k) { return "N" + std::to_string(k); }), 3));
    CadDocument doc;
    const Status st = ReadDxf(path, doc);
    ASSERT_TRUE(st) << st.error().description;
    EXPECT_EQ(doc.blocks().size(), 4u);
    const auto ext = doc.Extents();
    ASSERT_TRUE(ext);
    // 27 lines, the last copy of the innermost starting at x = 2 + 2 + 2.
    EXPECT_DOUBLE_EQ(ext->x2, 7.0);
}

TEST_F(DxfFiles, ADamagedFileNamesItselfAndTheLineAndChangesNothing) {
    const std::string good = OutsideDrawing();
    // Only the first match changes, and in a fresh copy, so the cases do not affect each other.
    // The lambda returns a value, which rules out ASSERT; if the pattern is missing, the replace
    // below throws for a position past the end.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // Byte strings with a null inside carry an explicit length, or they would end at it. Seven
    // blocks of 12 inserts each make 12^6 = 2,985,984 lines, past the limit of 1,000,000. The deep
    // chains have 70 blocks against a limit of 64. In the second one names from A sort ahead of
    // those from Z, and each half is only 35 deep, so the excess shows only when the halves are
    // added together.
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "binary"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1"},
        {"plain text", "Dear crane planner,\nthis is no drawing.\n", "line 1"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"not a number", replaced(" 40\n6.0", " 40\nsix"), "line"},
        {"NaN", replaced(" 40\n6.0", " 40\nnan"), "out of range"},
        {"huge", replaced(" 40\n6.0", " 40\n1e300"), "out of range"},
        {"huge coordinate", replaced(" 10\n100.0", " 10\n1e15"), "out of range"},
        {"a count beyond what follows", replaced(" 90\n3", " 90\n200000000"), "promises more"},
        {"a negative count", replaced(" 90\n3", " 90\n-5"), "promises more"},
        {"a group code out of range", replaced("  0\nCIRCLE", "5000\nCIRCLE"), "not valid"},
        {"a negative group code", replaced("  0\nCIRCLE", " -3\nCIRCLE"), "not valid"},
        {"a block that inserts itself",
         replaced("  0\nENDBLK",
                  "  0\nINSERT\n  8\n0\n  2\nPOST\n 10\n0\n 20\n0\n 30\n0\n  0\nENDBLK"),
         "inserts itself"},
        // Found by the fuzzer: a block whose end was lost takes the model
        // space's inserts of itself into itself.
        {"a block left open inserts itself",
         "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  8\n0\n  2\nPOST\n 70\n0\n 10\n0.0\n 20\n0.0\n"
         " 30\n0.0\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.0\n 31\n"
         "120.0\n  1\nENDBLK\n  8\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  8\n"
         "0\n  2\nPOST\n 10\n100.0\n 20\n0.0\n 30\n0.0\n  0\nINSERT\n  8\n0\n  2\nPOST\n 10\n"
         "200.0\n 20\n0.0\n 30\n0.0\n  0\nENDSEC\n  0\nEOF\n",
         "inserts itself (line 45)"},
        {"blocks inserted into blocks past a million entities",
         NestedBlocks(BlockNames(7, [](int k) { return "M" + std::to_string(k); }), 12),
         "more than 1000000 entities"},
        {"blocks nested too deep",
         NestedBlocks(BlockNames(70, [](int k) { return "D" + std::to_string(100 + k); }), 1),
         "nested more than 64 deep"},
        // The same chain met from its inner half first.
        {"blocks nested too deep, found from within",
         NestedBlocks(
             BlockNames(70, [](int k) { return (k < 35 ? "Z" : "A") + std::to_string(100 + k); }),
             1),
         "nested more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = Write("damaged.dxf", c.bytes);
        CadDocument doc;
        // The document starts with content so that a refused reading can be seen to leave it
        // alone. The light is not among entities(), hence the one entity expected below.
        doc.AddLight("Light1");
        doc.InsertBlock("Before", {});
        const Status st = ReadDxf(path, doc);
        ASSERT_FALSE(st);
        EXPECT_NE(st.error().description.find(path.string()), std::string::npos)
            << st.error().description;
        EXPECT_NE(st.error().description.find(c.says), std::string::npos) << st.error().description;
        ASSERT_EQ(doc.entities().size(), 1u);
        EXPECT_EQ(doc.entities()[0].blockName, "Before");
    }
    CadDocument doc;
    EXPECT_FALSE(ReadDxf(env.userDir() / "missing.dxf", doc));
}

// A damaged drawing is refused in the interface language: the drawing, the
// reason with the value it names, and the line.
TEST_F(DxfFiles, ADamagedFileIsRefusedInTheInterfaceLanguage) {
    const std::string good = OutsideDrawing();
    std::string bytes = good;
    // The pattern is 7 characters long, the newline included. It hits the radius of the first
    // circle.
    bytes.replace(bytes.find(" 40\n6.0"), 7, " 40\nsix");
    const auto path = Write("beschädigt.dxf", bytes);
    struct Case {
        std::int32_t language;
        const char* opens;
        const char* why;
        const char* line;
    };
    const Case cases[] = {
        {lang::German, "Die CAD-Zeichnung „", "konnte nicht gelesen werden: „six“ ist keine Zahl",
         "(Zeile "},
        {lang::French, "Le dessin CAO « ", "n'a pas pu être lu : « six » n'est pas un nombre",
         "(ligne "},
        {lang::English, "The CAD drawing \"", "could not be read: \"six\" is not a number",
         "(line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The language is global too. It is set for each case and put back to English after the
        // loop, because other tests look for English words in the messages.
        texts().UILanguage = c.language;
        CadDocument doc;
        const Status st = ReadDxf(path, doc);
        ASSERT_FALSE(st);
        const std::string& said = st.error().description;
        // rfind with position 0 can match only at the start, so this tests that the message opens
        // with the phrase.
        EXPECT_EQ(said.rfind(c.opens, 0), 0u) << said;
        EXPECT_NE(said.find(path.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_NE(said.find(c.line), std::string::npos) << said;
    }
    texts().UILanguage = lang::English;
}

// What the fuzzer found stays found: every kept file reads, or is refused
// with its name, at once.
TEST_F(DxfFiles, TheFuzzersFindingsReadOrAreRefused) {
    const auto folder = test::SourceDir() / "tools" / "dxffuzz" / "findings";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        CadDocument doc;
        const Status st = ReadDxf(entry.path(), doc);
        // Either outcome is accepted, but a refusal must name the file. The extents and the
        // conversion then run on whatever the document holds, as a drawing that reads may still
        // cause trouble there.
        if (!st) {
            EXPECT_NE(st.error().description.find(entry.path().string()), std::string::npos);
        }
        (void)doc.Extents();
        (void)ConvertCadDrawing(doc, nullptr, {});
        ++files;
    }
    // An empty folder would otherwise let the test pass without having read anything.
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace veltrano
