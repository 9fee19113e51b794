// The job-site and project file writer: the item layer, the record layouts,
// the project sections, and saving through the Save dialog.
#include "cranedata/crane_choice.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/job_items.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Splits at CR LF and drops the terminator, so "a\r\nb\r\n" gives "a" and "b", and empty input
// gives an empty list. Text after the last CR LF fails the test and is not returned.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every statement ends with CR LF";
        // The expectation above does not stop the function, so this break must: npos + 2 wraps
        // round to 1, and the loop would keep starting again near the front.
        if (end == std::string::npos) break;
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// A refused document fails the calling test with the writer's own description, but the test
// carries on with an empty string. Callers that index into the result therefore check the line
// count first or use at().
std::string write(const JobDocument& doc) {
    auto r = WriteJobDocument(doc);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().description);
    return r.ok() ? r->bytes : std::string();
}

// Takes two corners as x, y, z each. Fields not set here keep the defaults of SiteObject, which
// the expected records below show mostly as 0 and #FALSE#.
SiteObject object(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1;
    o.Y1 = y1;
    o.Z1 = z1;
    o.X2 = x2;
    o.Y2 = y2;
    o.Z2 = z2;
    return o;
}

// The lines of the site-object sections of a one-object job file: the
// record's lines, between the version, the counts and the view items.
std::vector<std::string> recordLines(const SiteObject& o) {
    JobDocument doc;
    doc.Objects = {o};
    auto lines = linesOf(write(doc));
    std::vector<std::string> record;
    bool in = false;
    // Starts after the version line and stops before the last three: rotation, label switch and
    // comment. Adding 3 to i, rather than subtracting it from the size, keeps the unsigned
    // arithmetic from wrapping when the list is empty.
    for (std::size_t i = 1; i + 3 < lines.size(); ++i) {
        // With one object in the document, the first "1" is the count of its section and is not
        // part of the record. A later "1" is kept as a record line.
        if (lines[i] == "1" && !in) {
            in = true;
            continue;
        }
        // The zero count of the next section ends the record. A record line that is exactly "0"
        // would end it too, so multi-line records need a nonzero value wherever a line holds a
        // single item.
        if (in && lines[i] == "0") break;
        if (in) record.push_back(lines[i]);
    }
    return record;
}

// Switches the C and C++ locales to German number punctuation for a scope.
class GermanLocale {
public:
    // The name is copied into a std::string because the buffer setlocale returns may be
    // overwritten by the next call, which follows at once.
    GermanLocale() : old_(std::setlocale(LC_ALL, nullptr)), oldCpp_(std::locale()) {
        // Where the German locale is not installed the C side falls back to "C". The C++ side
        // below still gets the comma, as its facet is built here and needs no installed locale.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "C");
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
            // Groups of three digits, so a stream that takes up this locale prints 10000000 as
            // 10.000.000.
            std::string do_grouping() const override { return "\3"; }
        };
        // The locale takes ownership of the facet and deletes it with its last reference, so there
        // is no delete here. Streams pick up the global locale when they are constructed; those
        // that exist already keep theirs.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, old_.c_str());
        std::locale::global(oldCpp_);
    }

private:
    std::string old_;
    std::locale oldCpp_;
};

} // namespace

// ---- the item layer -------------------------------------------------------------

TEST(JobItems, NumbersInTheShortestTextThatReadsBack) {
    // The shortest form depends on the type: 4.4f widened to a Double is about 4.4000001, so
    // formatting a Single through the Double path would give a much longer text.
    EXPECT_EQ(FormatSingleItem(4.4f), "4.4");
    EXPECT_EQ(FormatSingleItem(-0.25f), "-0.25");
    EXPECT_EQ(FormatSingleItem(10000000.0f), "1E+07");
    EXPECT_EQ(FormatSingleItem(2.5e-05f), "2.5E-05");
    EXPECT_EQ(FormatDoubleItem(4.4), "4.4");
    // Values without a short exact decimal form, a large one and a tiny negative one. The
    // tokenizer's number is narrowed back to float and must match exactly, not just closely.
    for (float v : {0.1f, 1.0f / 3.0f, 123456.7f, -1e-30f, 3.4e38f}) {
        auto items = TokenizeStatement(FormatSingleItem(v), 1);
        ASSERT_TRUE(items.ok());
        EXPECT_EQ(static_cast<float>((*items)[0].number), v);
    }
}

TEST(JobItems, TokenizerReadsEveryItemForm) {
    // One statement with eight items: a comma inside quotes does not split, a leading zero may be
    // missing, and "" still counts as an item. The CR at the end must not spoil the final 12.
    auto items = TokenizeStatement("\"a, b\",.5,-.25,1E+07,#TRUE#,#FALSE#,\"\",12\r", 7);
    ASSERT_TRUE(items.ok()) << items.error().description;
    ASSERT_EQ(items->size(), 8u);
    EXPECT_EQ((*items)[0].kind, JobItem::String);
    EXPECT_EQ((*items)[0].text, "a, b");
    EXPECT_EQ((*items)[1].number, 0.5);
    EXPECT_EQ((*items)[2].number, -0.25);
    EXPECT_EQ((*items)[3].number, 1e7);
    EXPECT_TRUE((*items)[4].flag);
    EXPECT_EQ((*items)[5].kind, JobItem::Boolean);
    EXPECT_FALSE((*items)[5].flag);
    EXPECT_EQ((*items)[6].kind, JobItem::String);
    EXPECT_EQ((*items)[6].text, "");
    EXPECT_EQ((*items)[7].number, 12);
}

// Older files hold inch marks inside texts: a quote is the closing one only
// before a comma or the end of the line.
TEST(JobItems, TokenizerKeepsAQuoteInsideAText) {
    // The quote after 6 is followed by a blank, so it belongs to the text. In the last item the
    // first quote after a is followed by another quote and is kept; the second stands at the end
    // of the line and closes.
    auto items = TokenizeStatement("\"12'-6\" boom\",1,\"a\"\"", 3);
    ASSERT_TRUE(items.ok()) << items.error().description;
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].text, "12'-6\" boom");
    EXPECT_EQ((*items)[2].text, "a\"");
}

TEST(JobItems, TokenizerNamesTheLineOfABadItem) {
    // In turn: no closing quote, a quote followed by b that therefore does not close, a word that
    // is no number, and a number with text left over after 3.4. The line number in the message is
    // the one the caller passed in.
    for (const char* bad : {"\"open", "\"a\"b", "1,x2", "1,2,3.4.5"}) {
        auto items = TokenizeStatement(bad, 42);
        ASSERT_FALSE(items.ok()) << bad;
        EXPECT_NE(items.error().description.find("line 42"), std::string::npos);
    }
}

TEST(JobItems, EveryStringIsOneItem) {
    struct Case {
        const char* name;
        std::string text;
        std::string stored;
    };
    // An inch mark is stored as two apostrophes, since a quote followed by a comma would end the
    // item early on reading. CR and LF become one blank each, so CR LF leaves two blanks and a
    // lone LF leaves one.
    const Case cases[] = {
        {"inch mark", "12'-6\" boom", "12'-6'' boom"},
        {"comma", "left, right", "left, right"},
        {"line break", "two\r\nlines\nhere", "two  lines here"},
        {"edge blanks", "  padded  ", "  padded  "},
        {"looks like a Boolean", "#TRUE#", "#TRUE#"},
        {"empty", "", ""},
        {"outside Windows-1252", "Kran \xe2\x86\x92 Nord", "Kran \xe2\x86\x92 Nord"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JobTextWriter w;
        // The integers on both sides show that the text neither splits nor swallows its
        // neighbours: exactly three items must come back, with 2 still in third place.
        w.integer(1, "before");
        w.string(c.text);
        w.integer(2, "after");
        w.end();
        auto items = TokenizeStatement(linesOf(w.text()).at(0), 1);
        ASSERT_TRUE(items.ok()) << items.error().description;
        ASSERT_EQ(items->size(), 3u);
        // The kind matters for "#TRUE#": the quotes around it make it a String, whereas the bare
        // form reads as a Boolean.
        EXPECT_EQ((*items)[1].kind, JobItem::String);
        EXPECT_EQ((*items)[1].text, c.stored);
        EXPECT_EQ((*items)[2].number, 2);
    }
}

TEST(JobItems, RefusesValuesNoReaderTakes) {
    // A bad value does not throw. The writer remembers the refusal, which ok() and refusal()
    // report afterwards; its message joins the context set beforehand with the name given to the
    // item.
    JobTextWriter w;
    w.setContext("box 3");
    w.single(std::numeric_limits<float>::quiet_NaN(), "X1");
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.refusal(), "box 3: X1 is not a finite number");
    JobTextWriter i;
    // Integer items are limited to the signed 16-bit range, so 40000 is refused rather than
    // wrapped to a negative number.
    i.integer(40000, "CraneCount");
    EXPECT_NE(i.refusal().find("outside -32768 to 32767"), std::string::npos);
    JobTextWriter d;
    d.dbl(std::numeric_limits<double>::infinity(), "DrawingScale");
    EXPECT_FALSE(d.ok());
}

// ---- job-site files ---------------------------------------------------------

TEST(JobFileWriter, EmptyJobSiteIsFourteenLines) {
    JobDocument doc;
    doc.JobsiteRotation = 15;
    doc.ShowTextLabels = false;
    // The version, ten section counts of zero, the rotation, the label switch and the comment.
    // recordLines and the section offsets in later tests rely on this frame, so a new line here
    // shifts them too.
    EXPECT_EQ(write(doc),
              "4.4\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n15\r\n#FALSE#\r\n"
              "\"no comment\"\r\n");
}

TEST(JobFileWriter, LineRecords) {
    // What follows the six coordinates in a line record. The fourth item is OutlineWidth, set to 1
    // in the objects below so that its place among the zeros can be seen.
    const std::string flagsAndRest = ",0,0,0,1,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0";
    // Types 6 to 9 share the same ordered corners and differ in which axes run backwards: none for
    // 6, Z for 7, Y for 8 and both for 9. X always runs from the lower to the higher value here.
    SiteObject line6 = object(6, 0, 0, 0, 10, 5, 3);
    line6.OutlineWidth = 1;
    EXPECT_EQ(recordLines(line6), std::vector<std::string>{"0,0,0,10,5,3" + flagsAndRest});

    // A type-7 line from (0, 0, 10) to (10, 5, 0) is kept with ordered corners
    // and written with its own end points.
    SiteObject line7 = object(7, 0, 0, 0, 10, 5, 10);
    line7.OutlineWidth = 1;
    EXPECT_EQ(recordLines(line7), std::vector<std::string>{"0,0,10,10,5,0" + flagsAndRest});
    SiteObject line8 = object(8, 0, 0, 0, 10, 5, 10);
    line8.OutlineWidth = 1;
    EXPECT_EQ(recordLines(line8), std::vector<std::string>{"0,5,0,10,0,10" + flagsAndRest});
    SiteObject line9 = object(9, 0, 0, 0, 10, 5, 10);
    line9.OutlineWidth = 1;
    EXPECT_EQ(recordLines(line9), std::vector<std::string>{"0,5,10,10,0,0" + flagsAndRest});
}

TEST(JobFileWriter, CylinderIsWrittenAsAxisRadiusAndLength) {
    // The box around the cylinder is turned into an axis start, a radius and a length. Along X, Y
    // from 2 to 6 and Z from 4 to 8 give the centre (4, 6) and radius 2, and X from 0 to 10 gives
    // length 10.
    SiteObject c = object(2, 0, 2, 4, 10, 6, 8);
    auto lines = recordLines(c);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 11), "0,4,6,2,10,");
    // Types 3 and 4 do the same along Y and Z: the start keeps the lower coordinate of the long
    // axis and the centre of the other two.
    SiteObject upright = object(3, 2, 0, 2, 6, 12, 6);
    EXPECT_EQ(recordLines(upright).at(0).substr(0, 11), "4,0,4,2,12,");
    SiteObject alongZ = object(4, 2, 2, 0, 6, 6, 20);
    EXPECT_EQ(recordLines(alongZ).at(0).substr(0, 11), "4,4,0,2,20,");
}

TEST(JobFileWriter, DimensionKindsAndLineOrder) {
    // The kinds do not follow the type codes in order: 29 is written as 3 and 28 as 4. The first
    // pair fixes the element type of the list, so the others can be plain braces.
    for (auto [type, kind] : {std::pair{26, "1"}, {27, "2"}, {29, "3"}, {28, "4"}}) {
        SiteObject d = object(static_cast<std::int16_t>(type), 0, 0, 250, 10, 0, 250);
        // The settings get different values, so two items that change places in the record show up
        // as a failure.
        d.GapStart = 40;
        d.DimReserved = 7;
        d.CenterLine = 50;
        d.TextTopOrGapWidth = 12;  // the setting along the page's vertical
        d.GapWidthOrTextLeft = 30; // the one along the horizontal
        d.Text = "10'";
        d.FontName = "Arial";
        d.FontSize = 9;
        // The font switches are held as numbers; -1 comes out as #TRUE# and the unset ones as
        // #FALSE#.
        d.FontBold = -1;
        d.ArrowLength = 1.5f;
        d.GroupNumber = 2;
        auto lines = recordLines(d);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "0,0,250,10,0,250,0,0,0,0");
        EXPECT_EQ(lines[1], std::string(kind) + ",40,7,50,12,30,\"10'\"");
        EXPECT_EQ(lines[2], "\"Arial\",9,#TRUE#,#FALSE#,#FALSE#,1.5,0,#FALSE#");
        EXPECT_EQ(lines[3], "0,0,0,0");
        EXPECT_EQ(lines[4], "2,0");
    }
}

TEST(JobFileWriter, TextLabelSolidAndSurfaceRecords) {
    SiteObject t = object(5, 1, 2, 250, 3, 4, 250);
    t.Text = "North";
    // Tilt has a line of its own in the record. Left at 0 it would be written as "0", which
    // recordLines takes for the next section's count, and the record would be cut short.
    t.Tilt = 30;
    t.FontName = "Arial";
    t.FontSize = 12;
    auto label = recordLines(t);
    ASSERT_EQ(label.size(), 5u);
    EXPECT_EQ(label[0], "1,2,250,3,4,250,0,0,0,\"North\"");
    // One item fewer than the font line of a dimension, because a label has no arrow length.
    EXPECT_EQ(label[1], "\"Arial\",12,#FALSE#,#FALSE#,#FALSE#,0,#FALSE#");
    EXPECT_EQ(label[3], "30");

    SiteObject w = object(30, 0, 0, 0, 1, 2, 3);
    w.WedgeFlip = 1;
    w.Angle = 45;
    EXPECT_EQ(recordLines(w).at(0),
              "0,0,0,1,2,3,0,0,0,0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,1,45,0,0");

    // A surface has four corners and writes all twelve coordinates, here a unit square lying at Y
    // = 0: (0,0,0), (1,0,0), (1,0,1) and (0,0,1).
    SiteObject s = object(32, 0, 0, 0, 1, 0, 0);
    s.X3 = 1;
    s.Z3 = 1;
    s.Z4 = 1;
    EXPECT_EQ(recordLines(s).at(0),
              "0,0,0,1,0,0,1,0,1,0,0,1,0,0,0,0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0");
}

TEST(JobFileWriter, SectionsInTheirOrderAndListOrderWithin) {
    JobDocument doc;
    // The two boxes stand apart in the list, with X1 at 0 and 5, so that their order within the
    // section can be told from the first item of each record.
    doc.Objects = {object(1, 0, 0, 0, 1, 1, 1), object(6, 0, 0, 0, 1, 1, 1),
                   object(31, 0, 0, 0, 1, 1, 1), object(1, 5, 0, 0, 6, 1, 1),
                   object(30, 0, 0, 0, 1, 1, 1)};
    auto lines = linesOf(write(doc));
    // 4.4, lines 1 + record, boxes 2 + two records, X, Y, Z cylinders,
    // dimensions, labels, pyramids 1 + record, wedges 1 + record, surfaces.
    ASSERT_EQ(lines.size(), 14u + 5u);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[3], "2");
    EXPECT_EQ(lines[4].substr(0, 2), "0,");
    EXPECT_EQ(lines[5].substr(0, 2), "5,");
    EXPECT_EQ(lines[11], "1"); // pyramids
    EXPECT_EQ(lines[13], "1"); // wedges
    EXPECT_EQ(lines[15], "0"); // surfaces
}

TEST(JobFileWriter, OtherLineCodesKeepTheirSlopesAndUnknownCodesAreNamed) {
    JobDocument doc;
    SiteObject l = object(13, 0, 0, 0, 10, 5, 10); // group 1, variant 3
    // The two objects show different outcomes in a document that is still written: the line is
    // kept in a simpler form and counted, while the unknown code is left out and reported by its
    // one-based place in the list.
    doc.Objects = {l, object(99, 0, 0, 0, 1, 1, 1)};
    auto r = WriteJobDocument(doc);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->linesSimplified, 1);
    ASSERT_EQ(r->objectsLeftOut.size(), 1u);
    EXPECT_EQ(r->objectsLeftOut[0], "object 2 (type code 99)");
    auto lines = linesOf(r->bytes);
    EXPECT_EQ(lines[2].substr(0, 13), "0,5,10,10,0,0"); // as a type-9 line
}

TEST(JobFileWriter, NonFiniteValueRefusesTheDocumentNamingObjectAndField) {
    JobDocument doc;
    SiteObject b = object(1, 0, 0, 0, 1, 1, 1);
    doc.Objects = {b, b};
    // Only the second box is bad, which shows that the number in the message counts from one.
    // Unlike an unknown type code, a non-finite value refuses the whole document, so no bytes come
    // back.
    doc.Objects[1].Angle = std::numeric_limits<float>::infinity();
    auto r = WriteJobDocument(doc);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().description.find("box 2: Angle is not a finite number"), std::string::npos);
}

TEST(JobFileWriter, TextIsWindows1252UnlessAStringNeedsMore) {
    JobDocument doc;
    SiteObject t = object(5, 0, 0, 250, 1, 1, 250);
    // The literal is split because a hex escape takes in as many hex digits as follow, and the e
    // of the next word would be read as one of them.
    t.Text = "Stra\xc3\x9f"
             "e 5\xc2\xb0";
    doc.Objects = {t};
    const std::string cp1252 = write(doc);
    EXPECT_NE(cp1252.find("\"Stra\xdf"
                          "e 5\xb0\""),
              std::string::npos);
    EXPECT_EQ(DecodeText(cp1252).find("Stra\xc3\x9f"
                                      "e"),
              DecodeText(cp1252).find("Stra"));
    // The arrow has no place in Windows-1252. One such character switches the whole file to UTF-8,
    // so the sharp s and the degree sign now take two bytes as well.
    doc.Objects[0].Text += " \xe2\x86\x92";
    const std::string utf8 = write(doc);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_NE(utf8.find("Stra\xc3\x9f"
                        "e 5\xc2\xb0 \xe2\x86\x92"),
              std::string::npos);
}

TEST(JobFileWriter, FilesAreWindows1252WheneverEveryTextFits) {
    // The file's text, the bytes written, and what the reader takes back:
    // UTF-8 when the bytes are valid UTF-8, else Windows-1252.
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"plain ASCII", "Site 4, crane A", "Site 4, crane A", "Site 4, crane A"},
        {"e acute", "\xC3\xA9tude", "\xE9tude", "\xC3\xA9tude"},
        {"euro sign and degree", "\xE2\x82\xAC 5\xC2\xB0", "\x80 5\xB0", "\xE2\x82\xAC 5\xC2\xB0"},
        // Fits the code page, and its bytes there spell UTF-8: written in the
        // code page all the same, and read back as that UTF-8.
        {"code-page bytes that spell UTF-8", "\xC3\x83\xC2\xA9tude", "\xC3\xA9tude",
         "\xC3\xA9tude"},
        {"an arrow outside the code page", "Kran \xE2\x86\x92 \xC3\xA9",
         "Kran \xE2\x86\x92 \xC3\xA9", "Kran \xE2\x86\x92 \xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobTextWriter w;
        w.string(c.text);
        w.end();
        // The order in which the two arguments are evaluated is not fixed, so the answer about the
        // code page must not depend on the text still being in the writer.
        const std::string bytes = EncodeJobFileText(w.takeText(), w.stringsFitWindows1252());
        EXPECT_EQ(bytes, "\"" + c.bytes + "\"\r\n");
        EXPECT_EQ(DecodeText(bytes), "\"" + c.readBack + "\"\r\n");
    }
}

TEST(JobFileWriter, TailCarriesTheJobSpecificationSection) {
    test::TestEnv env;
    jobSpec().LiftDepth = 42.5f;
    liftProject().Rigging.HitchType = 2;
    liftProject().Rigging.HitchParamNames = {"Sling"};
    liftProject().Rigging.HitchDims = {"12'-6\""};
    // The document is captured from the live project, so the values above must be set before this
    // call.
    JobDocument doc =
        CaptureJobDocument(kJobSiteFile, true, JobPartsOf(liftProject()), ProgramJobFileSettings());
    auto lines = DecodeText(write(doc));
    auto all = SplitLines(lines);
    auto marker = std::find(all.begin(), all.end(), "\"job_spec\"");
    ASSERT_NE(marker, all.end());
    std::size_t pos = static_cast<std::size_t>(marker - all.begin()) + 1;
    // Parsing starts on the line after the marker and from default values, so the 42.5 and the
    // sling length can only have come from the file text.
    auto section = ParseJobSpecSection(all, pos, JobSpecification{}, RiggingState{});
    ASSERT_TRUE(section.ok()) << section.error().description;
    EXPECT_EQ(section->job.LiftDepth, 42.5f);
    ASSERT_EQ(section->rigging.HitchDims.size(), 1u);
    // The inch mark comes back as two apostrophes; the replacement made on writing is not undone
    // on reading.
    EXPECT_EQ(section->rigging.HitchDims[0], "12'-6''");
    // The parser moves pos past what it has read. Ending at the size shows that the section runs
    // to the end of the file with nothing left over.
    EXPECT_EQ(pos, all.size());
}

TEST(JobFileWriter, PassesUnchangedUnderAGermanLocale) {
    JobDocument doc;
    SiteObject b = object(1, 0.5f, 1.25f, -2.75f, 10.5f, 3.5f, 1e7f);
    doc.Objects = {b};
    // Must be written before the locale object exists, as this is the reference the second pass is
    // compared with.
    const std::string before = write(doc);
    GermanLocale german;
    EXPECT_EQ(write(doc), before);
    // Pins the text itself as well, since two equal results could both be wrong. The values would
    // show a decimal comma, and 1E+07 digit grouping, if the locale leaked in.
    EXPECT_NE(before.find("0.5,1.25,-2.75,10.5,3.5,1E+07"), std::string::npos);
}

// ---- project files ----------------------------------------------------------

namespace {

// X, Z and Y are 1, 2 and 3, so the order in the file can be read off directly. The crane list
// holds a copy of current; a test that changes current afterwards has to copy it again.
ProjectItems oneCraneProject() {
    ProjectItems p;
    p.current.CurrentCraneFile = "LC150.cfg";
    p.current.CraneTypeCode = 126;
    p.current.CranePositionX = 1;
    p.current.CranePositionZ = 2;
    p.current.CranePositionY = 3;
    p.DrawingScale = 1.0 / 52.0;
    p.Cranes = {p.current};
    return p;
}

std::vector<std::string> projectLines(const ProjectItems& p) {
    JobDocument doc;
    doc.Kind = kProjectFile;
    doc.ChartFile = "LC150a.bin";
    doc.Project = p;
    auto lines = linesOf(write(doc));
    // Version, chart, ten counts, rotation, text switch: 14 lines; the tail 1.
    EXPECT_GE(lines.size(), 15u);
    // Cuts off the frame so that index 0 is the first project item. The fixed 14 holds because the
    // document has no site objects, whose records would stand between the counts.
    return std::vector<std::string>(lines.begin() + 14, lines.end() - 1);
}

} // namespace

TEST(ProjectFileWriter, OneCraneWithoutArcs) {
    auto items = projectLines(oneCraneProject());
    // 185 items for the project, then 87 for a crane without arcs. The crane record therefore
    // starts at index 185, and the tests below give its items as 185 plus their place in the
    // record.
    ASSERT_EQ(items.size(), 185u + 87u);
    EXPECT_EQ(items[5], "\"LC150.cfg\"");
    EXPECT_EQ(items[6], "126");
    // Seventeen significant digits; a Single never needs more than nine to read back.
    EXPECT_EQ(items[20], "0.019230769230769232"); // DrawingScale, a Double
    // Z before Y, in the project items and in the crane record.
    EXPECT_EQ(items[25], "1");
    EXPECT_EQ(items[26], "2");
    EXPECT_EQ(items[27], "3");
    EXPECT_EQ(items[183], "1"); // CraneCount
    EXPECT_EQ(items[184], "1"); // CurrentCrane
    EXPECT_EQ(items[185 + 18], "1");
    EXPECT_EQ(items[185 + 19], "2");
    EXPECT_EQ(items[185 + 20], "3");
}

TEST(ProjectFileWriter, ThreeArcsAddThirtyThreeLinesAfterTheArcCount) {
    ProjectItems p = oneCraneProject();
    LiftArc a;
    a.Radius = 50;
    a.Text = "Swing \"A\"";
    p.Cranes[0].LiftArcs = {a, a, a};
    p.Cranes[0].HookRadiusOverride = 2.5f;
    auto items = projectLines(p);
    // Eleven lines for each arc. They are inserted between ArcCount at 82 and HookRadiusOverride,
    // which moves from 83 to 83 + 33 = 116; the text is the seventh item of an arc, 83 + 6 = 89.
    ASSERT_EQ(items.size(), 185u + 87u + 33u);
    EXPECT_EQ(items[185 + 82], "3"); // ArcCount
    EXPECT_EQ(items[185 + 83], "50");
    EXPECT_EQ(items[185 + 89], "\"Swing ''A''\"");
    EXPECT_EQ(items[185 + 83 + 33], "2.5"); // HookRadiusOverride
}

TEST(ProjectFileWriter, BaseDistanceItem) {
    // One item carries either of two distances, told apart by its sign: with false the first is
    // stored negated, with true the second is stored as it is.
    EXPECT_EQ(PackBaseDistance(4.5f, 0.0f, false), -4.5f);
    EXPECT_EQ(PackBaseDistance(0.0f, 10.0f, true), 10.0f);
    ProjectItems p = oneCraneProject();
    p.BaseDistance = PackBaseDistance(4.5f, 0.0f, false);
    EXPECT_EQ(projectLines(p)[28], "-4.5");
}

TEST(ProjectFileWriter, LoadTablesRowByRowAndInterleavedInTheCraneRecord) {
    ProjectItems p = oneCraneProject();
    // The box table gets 10 to 18 and the cylinder table 20 to 28, so a value tells both its table
    // and its element.
    for (int i = 0; i < 9; ++i) {
        p.current.Load.LoadBoxTable.v[static_cast<std::size_t>(i)] = static_cast<float>(10 + i);
        p.current.Load.LoadCylinderTable.v[static_cast<std::size_t>(i)] =
            static_cast<float>(20 + i);
    }
    p.Cranes = {p.current};
    auto items = projectLines(p);
    // Held column by column: (row 1, column 2) is element 3.
    EXPECT_EQ(items[151], "10");
    // Row 1 is made of elements 0, 3 and 6, hence 10, 13 and 16, and row 2 starts with element 1.
    // The box table fills 151 to 159, which puts the cylinder table at 160.
    EXPECT_EQ(items[152], "13");
    EXPECT_EQ(items[153], "16");
    EXPECT_EQ(items[154], "11");
    EXPECT_EQ(items[160], "20");
    // In the crane record the tables alternate cell by cell: box then cylinder for (row 1, column
    // 1), then the same for (row 1, column 2).
    EXPECT_EQ(items[185 + 58], "10");
    EXPECT_EQ(items[185 + 59], "20");
    EXPECT_EQ(items[185 + 60], "13");
    EXPECT_EQ(items[185 + 61], "23");
}

TEST(ProjectFileWriter, CurrentCraneIsWrittenFromTheLiveValues) {
    test::TestEnv env;
    SceneState& s = scene();
    // The list counts cranes from 1, with element 0 outside the count, so two cranes need three
    // elements. In the captured project they move down to indices 0 and 1.
    s.CranesOnSite.resize(3);
    s.CraneCount = 2;
    s.CurrentCrane = 2;
    // The values shown are those of a crane not yet stored in any record of
    // the list (element 0), as while a crane is being set up.
    s.SelectedCrane = 0;
    s.CranesOnSite[1].CurrentCraneFile = "first.cfg";
    s.CranesOnSite[2].CurrentCraneFile = "stale.cfg";
    s.CranesOnSite[2].SwingAngle = 10;
    LiftArc arc;
    arc.Radius = 30;
    s.CranesOnSite[2].LiftArcs = {arc};
    craneChoice().CurrentCraneFile = "live.cfg";
    pose().SwingAngle = 75;
    JobDocument doc = CaptureJobDocument(kProjectFile, false, JobPartsOf(liftProject()),
                                         ProgramJobFileSettings());
    ASSERT_TRUE(doc.Project);
    ASSERT_EQ(doc.Project->Cranes.size(), 2u);
    EXPECT_EQ(doc.Project->Cranes[0].CurrentCraneFile, "first.cfg");
    EXPECT_EQ(doc.Project->Cranes[1].CurrentCraneFile, "live.cfg");
    EXPECT_EQ(doc.Project->Cranes[1].SwingAngle, 75.0f);
    // The lift arcs still come from the stored record: the live values replace the file name and
    // the swing angle but do not clear the arcs.
    EXPECT_EQ(doc.Project->Cranes[1].LiftArcs.size(), 1u);
    // The program's own record is as it was.
    EXPECT_EQ(s.CranesOnSite[2].CurrentCraneFile, "stale.cfg");
    EXPECT_EQ(s.CranesOnSite[2].SwingAngle, 10.0f);
}
