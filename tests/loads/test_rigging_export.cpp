// The rigging program's export as this program reads it: sections, items,
// coordinate pairs, refusals, and the feet-inch texts of its lengths. The
// exports are written here by a small writer of the test's own; the program
// never writes this format.
#include "loads/rigged/feet_inches.h"
#include "loads/rigged/rigging_export.h"
#include "loads/rigged/spreader_setup.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace veltrano;

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// One section of an export: its header line as written and its items.
struct Sec {
    // Written to the file unchanged, so a case can leave out the asterisk or put a blank inside
    // the brackets.
    std::string header;
    Items items;
};

// The export's text: a comment line, then each section, lines ending CR LF.
std::string Export(const std::vector<Sec>& sections) {
    std::string text = "' Slingwise project export\r\n";
    for (const auto& s : sections) {
        text += s.header + "\r\n";
        for (const auto& [name, value] : s.items)
            text += name + ": " + value + "\r\n";
        text += "\r\n";
    }
    return text;
}

// The "Column 2" item is there to be skipped; the other two values make up the legend.
const Sec kLegend{"[Legend1]",
                  {{"Units", "Weights (LB)"}, {"Column 2", "x"}, {"Item 1", "Hook | 1 | 400 |"}}};
const Sec kBox{"[LoadType=2]*", {{"Length", "10' 0''"}, {"Height", "4' 6''"}, {"Width", "3' 0''"}}};
const Sec kHitch11{"[HitchType=11]*",
                   {{"SideInset", "1' 0''"}, {"Depth", "8' 0''"}, {"EndInset", "2' 0''"}}};
// Nine items, of which the last may be missing: the reader asks for at least 8. With one bar and
// one level, this section also needs a bar section after it.
const Sec kSpreaders{"[Spreaders]",
                     {{"Bars", "1"},
                      {"Levels", "1"},
                      {"Slings", "1"},
                      {"FromTop", "0"},
                      {"Inner", "6"},
                      {"Outer", "2"},
                      {"Hitch", "0"},
                      {"Lower", "5"},
                      {"Align", "1"}}};
// The items are named v1, v2 and so on because a bar's values are taken by their position, not by
// their names. Eight values make a full bar; a ninth is its weight.
Sec Bar(std::vector<std::string> values) {
    Sec s{"[Spreader Bar]", {}};
    for (std::size_t i = 0; i < values.size(); ++i)
        s.items.emplace_back(Concat({"v", std::to_string(i + 1)}), values[i]);
    return s;
}

} // namespace

// Both the name of the generated test and the label of the case, so it must be unique among the
// cases.
struct ExportCase {
    const char* what;
    std::string text;
    bool ok;
    // Expected when ok; when refused, a part of the message.
    std::int16_t loadType = 0;
    // Each list defaults to empty, so a case that stops early also demands that the lists it does
    // not mention stay empty.
    Texts dims{}, legend{}, hitchNames{}, hitchDims{}, spreaders{}, bar1{}, bar2{};
    std::string message{};
};

class RiggingExportReader : public ::testing::TestWithParam<ExportCase> {};

TEST_P(RiggingExportReader, ReadsOrRefuses) {
    const ExportCase& c = GetParam();
    // "job.txt" is only a name for the messages; the text comes from the case and not from disk.
    auto r = ParseRiggingExport(c.text, "job.txt");
    // The error may be read only when there is one, hence the choice in the failure text.
    ASSERT_EQ(r.ok(), c.ok) << (r.ok() ? std::string("read") : r.error().description);
    if (!c.ok) {
        // A refusal has to give its reason, the name of the file and the assurance that nothing
        // was changed.
        EXPECT_NE(r.error().description.find(c.message), std::string::npos)
            << r.error().description;
        EXPECT_NE(r.error().description.find("job.txt"), std::string::npos);
        EXPECT_NE(r.error().description.find("Nothing was changed."), std::string::npos);
        // A refused result holds no export, so the checks through r-> below must not be reached.
        return;
    }
    // A missing load type counts as 0, the default in ExportCase.
    EXPECT_EQ(r->RiggedLoadType.value_or(0), c.loadType);
    EXPECT_EQ(r->RiggedLoadDimensions, c.dims);
    EXPECT_EQ(r->gcRigLegend1, c.legend);
    EXPECT_EQ(r->HitchParamNames, c.hitchNames);
    EXPECT_EQ(r->HitchDims, c.hitchDims);
    EXPECT_EQ(r->ImportedSpreaders, c.spreaders);
    EXPECT_EQ(r->ImportedSpreaderBar1, c.bar1);
    EXPECT_EQ(r->ImportedSpreaderBar2, c.bar2);
}

const Texts kBoxDims{"10' 0''", "4' 6''", "3' 0''"};
const Texts kSpreaderValues{"1", "1", "1", "0", "6", "2", "0", "5", "1"};
// By position: the fourth value is the width 0.5, the eighth the sling length 5 and the ninth the
// weight 300.
const Texts kBarValues{"1", "0", "1", "0.5", "12", "6", "4", "5", "300"};

// Under hitch 14 an item marked % is cut at its comma: %Offset with 2' 0'', 1' 6'' becomes offsetx
// 2' 0'' and offsety 1' 6'', and a lone value leaves the y part empty. Under other hitches only
// the % is dropped. Legend sections add up, in any letter case of the header, while a second load
// or hitch type is refused. A hardware section is accepted but its items appear in none of the
// lists. In the refused cases seven empty lists stand before the message, one for each list field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RiggingExportReader,
    ::testing::Values(
        ExportCase{"only comments and blanks", "' one\r\n\r\n   \r\n' two\r\n", true},
        ExportCase{"a box", Export({kBox}), true, 2, kBoxDims},
        ExportCase{"legend skips Column items in any case",
                   Export({kLegend, {"[legend1]", {{"COLUMN 3", "y"}, {"Title", "Pipe bundle"}}}}),
                   true,
                   0,
                   {},
                   {"Weights (LB)", "Hook | 1 | 400 |", "Pipe bundle"}},
        ExportCase{"a legend header with a blank is no legend",
                   Export({{"[legend1 ]", {{"Units", "(t)"}}}, kBox}), true, 2, kBoxDims},
        ExportCase{"an @ ends a value, items before a header are ignored",
                   "Stray: 1\r\n" + Export({{"[LoadType=1]*", {{"Note", "see page 2 @ office"}}}}),
                   true,
                   1,
                   {"see page 2"}},
        ExportCase{"a load-type header without its asterisk is ignored",
                   Export({{"[LoadType=3]", {{"Length", "1' 0''"}}}, kBox}), true, 2, kBoxDims},
        ExportCase{"the hitch's names are lower case",
                   Export({kBox, kHitch11}),
                   true,
                   2,
                   kBoxDims,
                   {},
                   {"sideinset", "depth", "endinset"},
                   {"1' 0''", "8' 0''", "2' 0''"}},
        ExportCase{
            "hitch 14 splits % pairs",
            Export({kBox,
                    {"[HitchType=14]*",
                     {{"Depth", "6' 0''"}, {"%Offset", "2' 0'', 1' 6''"}, {"%Lone", "3' 0''"}}}}),
            true,
            2,
            kBoxDims,
            {},
            {"depth", "offsetx", "offsety", "lonex", "loney"},
            {"6' 0''", "2' 0''", "1' 6''", "3' 0''", ""}},
        ExportCase{"other hitches keep a % item whole",
                   Export({kBox, {"[HitchType=11]*", {{"%Offset", "2' 0'', 1' 6''"}}}}),
                   true,
                   2,
                   kBoxDims,
                   {},
                   {"offset"},
                   {"2' 0'', 1' 6''"}},
        ExportCase{
            "a word inside a name selects its section",
            Export({kBox, {"[my hardware list]", {{"Shackle", "2"}}}, kSpreaders, Bar(kBarValues)}),
            true,
            2,
            kBoxDims,
            {},
            {},
            {},
            kSpreaderValues,
            kBarValues},
        ExportCase{"a third spreader-bar section is ignored",
                   Export({kBox,
                           {"[Spreaders]",
                            {{"a", "3"},
                             {"b", "2"},
                             {"c", "1"},
                             {"d", "0"},
                             {"e", "6"},
                             {"f", "2"},
                             {"g", "0"},
                             {"h", "5"}}},
                           Bar(kBarValues),
                           Bar({"2", "0", "1", "1", "6", "0", "4", "6"}),
                           Bar({"9"})}),
                   true,
                   2,
                   kBoxDims,
                   {},
                   {},
                   {},
                   {"3", "2", "1", "0", "6", "2", "0", "5"},
                   kBarValues,
                   {"2", "0", "1", "1", "6", "0", "4", "6"}},
        ExportCase{"no spreader bars: a first item 0",
                   Export({kBox, kHitch11, {"[Spreaders]", {{"Bars", "0"}}}}),
                   true,
                   2,
                   kBoxDims,
                   {},
                   {"sideinset", "depth", "endinset"},
                   {"1' 0''", "8' 0''", "2' 0''"},
                   {"0"}},
        // Refusals.
        ExportCase{"two load types",
                   Export({kBox, kBox}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "line 7: more than one LoadType specified"},
        ExportCase{"two load types apart",
                   Export({kBox, kHitch11, kBox}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "more than one LoadType specified"},
        ExportCase{"two hitch types",
                   Export({kBox, kHitch11, kHitch11}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "more than one HitchType specified"},
        ExportCase{"a load-type number out of range",
                   Export({{"[LoadType=40000]*", {{"Length", "1' 0''"}}}}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "\"40000\" is not a whole number"},
        ExportCase{"a hitch number that is no number",
                   Export({kBox, {"[HitchType=eleven]*", {}}}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "the HitchType number \"eleven\""},
        ExportCase{"a header cut short",
                   Export({kBox}) + "[Spreaders",
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "has no closing bracket"},
        ExportCase{"not an export",
                   "Name: value\r\nOther: thing\r\n",
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "none of the sections of a rigging project export"},
        ExportCase{"a spreader list under 8 items",
                   Export({kBox, {"[Spreaders]", {{"a", "1"}, {"b", "1"}, {"c", "1"}}}}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "holds 3 values; it needs at least 8"},
        ExportCase{"a spreader item that is no number",
                   Export({kBox,
                           {"[Spreaders]",
                            {{"a", "1"},
                             {"b", "1"},
                             {"c", "two"},
                             {"d", "0"},
                             {"e", "6"},
                             {"f", "2"},
                             {"g", "0"},
                             {"h", "5"}}},
                           Bar(kBarValues)}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "item 3 of the spreader set-up, \"two\""},
        ExportCase{"four spreader bars",
                   Export({kBox,
                           {"[Spreaders]",
                            {{"a", "4"},
                             {"b", "1"},
                             {"c", "1"},
                             {"d", "0"},
                             {"e", "6"},
                             {"f", "2"},
                             {"g", "0"},
                             {"h", "5"}}},
                           Bar(kBarValues)}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "names 4 spreader bars"},
        ExportCase{"a bar level without its bar section",
                   Export({kBox, kSpreaders}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "the first spreader bar holds 0 values"},
        ExportCase{"a short bar",
                   Export({kBox, kSpreaders, Bar({"1", "0", "1"})}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "the first spreader bar holds 3 values"},
        ExportCase{"a bar value that is no number",
                   Export({kBox, kSpreaders, Bar({"1", "0", "1", "0.5", "12", "six", "4", "5"})}),
                   false,
                   0,
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {},
                   "item 6 of the first spreader bar, \"six\""}),
    [](const ::testing::TestParamInfo<ExportCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so every other
        // character becomes an underscore: "a box" turns into "a_box". Two labels that differ only
        // in punctuation would therefore collide.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Reading has to go on after the first problem, so that one message tells of both the repeated
// load type and the repeated hitch type.
TEST(RiggingExportReader, CollectsEveryProblemAtOnce) {
    auto r = ParseRiggingExport(Export({kBox, kBox, kHitch11, kHitch11}), "two.txt");
    ASSERT_FALSE(r.ok());
    const std::string& d = r.error().description;
    EXPECT_NE(d.find("more than one LoadType"), std::string::npos) << d;
    EXPECT_NE(d.find("more than one HitchType"), std::string::npos) << d;
}

TEST(RiggingExportFile, ReadsWindows1252AndRefusesBadFiles) {
    test::TestEnv env;
    // "Pipe bundle ø 2''" with the ø as the single byte of Windows-1252.
    const auto latin = env.writeUserFile(
        "latin.txt", Export({{"[Legend1]", {{"Title", std::string("Pipe \xF8 2")}}}, kBox}));
    auto r = ReadRiggingExport(latin);
    ASSERT_TRUE(r.ok()) << r.error().description;
    // The single byte F8 has become the two UTF-8 bytes C3 B8, so text is UTF-8 once it is read.
    // The blank before the 2 also ends the hex escape, which would otherwise take in the digit.
    EXPECT_EQ(r->gcRigLegend1, (Texts{"Pipe \xC3\xB8 2"}));
    EXPECT_EQ(r->RiggedLoadType.value_or(0), 2);

    // The explicit length of 25 is needed because the text holds a zero byte, at which a plain C
    // string would end. The count is 15 for the header line, 9 for "Length: 1" and 1 for the zero
    // byte, which is thus the last byte written.
    const std::pair<const char*, std::string> bad[] = {
        {"empty.txt", ""},
        {"blank.txt", "  \r\n\r\n"},
        {"binary.txt", std::string("[LoadType=2]*\r\nLength: 1\0\x01\x02' 0''", 25)},
    };
    for (const auto& [name, bytes] : bad) {
        auto b = ReadRiggingExport(env.writeUserFile(name, bytes));
        ASSERT_FALSE(b.ok()) << name;
        EXPECT_NE(b.error().description.find(name), std::string::npos) << b.error().description;
    }
    EXPECT_NE(ReadRiggingExport(env.userDir() / "empty.txt").error().description.find("empty"),
              std::string::npos);
    // A file that cannot be opened comes back as an ordinary refusal that names it.
    auto missing = ReadRiggingExport(env.userDir() / "missing.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().description.find("missing.txt"), std::string::npos);
}

// ---- feet and inches

struct FeetInchCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<double> inches;
};

TEST(FeetInches, ParsesTheExportForms) {
    // The sign covers feet and inches together: -1' 6'' is -(12 + 6) = -18. It must be taken from
    // the text, because the feet of -0' 6'' are zero and would lose it. Inches without their mark
    // are ignored, so 12' 6 gives 144, but feet without a mark are refused. Twelve or more inches
    // are taken as they are: 5' 12'' is 60 + 12 = 72.
    const FeetInchCase cases[] = {
        {"12' 6''", 150},
        {"12' 6\"", 150},
        {"12'", 144},
        {"12' 6", 144},
        {"-1' 6''", -18},
        {" 3' 2.5'' ", 38.5},
        {"-0' 6''", -6},
        {"0' 0''", 0},
        {"5' 12''", 72},
        {"10' 0\"", 120},
        {"3000' 0''", 36000},
        {"-3000' 1''", -36001},
        {"12", std::nullopt},
        {"", std::nullopt},
        {"ten' 0''", std::nullopt},
        {"' 6''", std::nullopt},
        {"1' six''", std::nullopt},
        {"1.5.2' 0''", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = ParseFeetInches(c.text);
        // The text is quoted in the failure so that blanks and empty texts can be seen.
        ASSERT_EQ(v.has_value(), c.inches.has_value()) << "\"" << c.text << "\"";
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.inches) << "\"" << c.text << "\"";
        }
    }
}

TEST(FeetInches, FormatsKeepingTheSignAndCarryingTwelveInches) {
    // Lengths are rounded to whole inches before they are split. 5.99 ft is 71.88 inches, rounded
    // to 72, and gives 6' 0'' instead of 5' 12''. -0.01 ft rounds to zero and drops its minus,
    // while -0.5 ft keeps it as -0' 6''. NaN is written as zero.
    const std::pair<double, const char*> cases[] = {
        {10.5, "10' 6''"}, {-2.25, "-2' 3''"},     {-2.5, "-2' 6''"},        {-0.5, "-0' 6''"},
        {5.99, "6' 0''"},  {-5.99, "-6' 0''"},     {0.0, "0' 0''"},          {-0.01, "0' 0''"},
        {20.0, "20' 0''"}, {3000.25, "3000' 3''"}, {std::nan(""), "0' 0''"},
    };
    for (const auto& [feet, text] : cases)
        EXPECT_EQ(FormatFeetInches(feet), text) << feet;
    // Every whole inch from -30 ft to 30 ft reads back as itself.
    for (int inches = -360; inches <= 360; ++inches) {
        const auto back = ParseFeetInches(FormatFeetInches(inches / 12.0));
        ASSERT_TRUE(back.has_value()) << inches;
        EXPECT_DOUBLE_EQ(*back, inches) << FormatFeetInches(inches / 12.0);
    }
}

TEST(ExtractBetween, CutsBetweenMarkers) {
    // Receives what follows the closing marker; the cut itself is the return value.
    std::string rest;
    EXPECT_EQ(ExtractBetween("[Hardware] extra", "[", "]", rest), "Hardware");
    EXPECT_EQ(rest, " extra");
    EXPECT_EQ(ExtractBetween("[Hardware] extra", "", "]", rest), "[Hardware");
    EXPECT_EQ(ExtractBetween("no markers", "[", "]", rest), "");
    // The remainder of the call before must not linger when no markers are found, so it is
    // cleared.
    EXPECT_EQ(rest, "");
    EXPECT_EQ(ExtractBetween("[open", "[", "]", rest), "");
    std::string same = "a=1]b"; // the text and the rest in one string
    // With the input and the output in one string, the cut and the remainder must both be taken
    // before `rest` is written, or the text would change while it is still being read.
    EXPECT_EQ(ExtractBetween(same, "=", "]", same), "1");
    EXPECT_EQ(same, "b");
    EXPECT_EQ(ExtractBetween("Ab]", "a", "]", rest), ""); // letter case counts
}

// ---- the spreader set-up

TEST(SpreaderSetup, ImportedListsFillTheSetUp) {
    SpreaderSetup s;
    // A value that appears in none of the lists, so it can be told whether the import wrote this
    // field.
    s.SpreaderBarAlignment = 7;
    // The first list is the set-up as a whole, the next two are the bar records. Like the reader,
    // this takes 8 or 9 items and goes by their position: item 4, "0.5", is the distance from the
    // top of the load and item 8, "4", the lower sling length.
    ASSERT_TRUE(ApplyImportedSpreaders({"3", "2", "1", "0.5", "10", "2", "0", "4"}, kBarValues,
                                       {"2", "0", "1", "1", "6", "0", "2", "6"}, s));
    EXPECT_EQ(s.NumSpreaderBars, 3);
    EXPECT_EQ(s.NumSpreaderBarLevels, 2);
    EXPECT_FLOAT_EQ(s.PickPointDistFromTopOfLoad, 0.5f);
    EXPECT_FLOAT_EQ(s.SpreaderBarLowerSlingLength, 4.0f);
    EXPECT_EQ(s.SpreaderBarAlignment, 7); // 8 items keep it
    // Three bars but two records, because the two bars under the top one share the second. Code
    // that walks SpreaderBars must therefore not use NumSpreaderBars as its limit.
    ASSERT_EQ(s.SpreaderBars.size(), 2u);
    EXPECT_FLOAT_EQ(s.SpreaderBars[0].Weight, 300.0f);
    EXPECT_FLOAT_EQ(s.SpreaderBars[0].SlingLength, 5.0f);
    EXPECT_FLOAT_EQ(s.SpreaderBars[1].BotDist, 2.0f);
    EXPECT_FLOAT_EQ(s.SpreaderBars[1].Weight, 0.0f); // 8 items: no weight

    // A first item 0 zeroes both counts and leaves the bars.
    ASSERT_TRUE(ApplyImportedSpreaders({"0"}, {}, {}, s));
    EXPECT_EQ(s.NumSpreaderBars, 0);
    EXPECT_EQ(s.NumSpreaderBarLevels, 0);
    EXPECT_EQ(s.SpreaderBars.size(), 2u);

    // A refusal leaves the set-up as it was.
    const SpreaderSetup before = s;
    // The bad value is the last of the eight and those before it are valid, so a set-up filled
    // item by item would already hold 2 bars when the error appears. The counts stood at 0 and the
    // records at 2, which makes such a partial write show.
    EXPECT_FALSE(
        ApplyImportedSpreaders({"2", "1", "1", "0", "6", "2", "0", "x"}, kBarValues, {}, s));
    EXPECT_EQ(s.NumSpreaderBars, before.NumSpreaderBars);
    EXPECT_EQ(s.SpreaderBars.size(), before.SpreaderBars.size());
}

TEST(SpreaderSetup, JobFilePairsRoundTrip) {
    SpreaderSetup s;
    ASSERT_TRUE(ApplyImportedSpreaders(kSpreaderValues, kBarValues, {}, s));
    // KeepLowerSlingsStraight is not part of the set-up, so it is passed in; it comes out as the
    // ninth pair.
    const auto items = SpreaderItemsFromSetup(s, true);
    // Nine pairs for the set-up and nine for its one bar record, so the bar's pairs run from index
    // 9 to 17. The size must be settled before index 17 is read.
    ASSERT_EQ(items.size(), 9u + 9u);
    EXPECT_EQ(items[0], (std::pair<std::string, std::string>{"NumSpreaderBarLevels", "1"}));
    EXPECT_EQ(items[8], (std::pair<std::string, std::string>{"KeepLowerSlingsStraight", "#TRUE#"}));
    EXPECT_EQ(items[17], (std::pair<std::string, std::string>{"Weight", "300"}));
    const SpreaderSetup back = SpreaderSetupFromItems(1, items);
    EXPECT_EQ(back.NumSpreaderBars, 1);
    EXPECT_EQ(back.NumSpreaderBarLevels, 1);
    EXPECT_EQ(back.SpreaderBarAlignment, 1);
    ASSERT_EQ(back.SpreaderBars.size(), 1u);
    EXPECT_FLOAT_EQ(back.SpreaderBars[0].Width, 0.5f);
    // Writing the restored set-up again compares all 18 pairs, which also covers the fields not
    // checked one by one above.
    EXPECT_EQ(SpreaderItemsFromSetup(back, true), items);
}
