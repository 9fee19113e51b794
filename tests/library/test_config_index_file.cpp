/*
 * Round-trips a binary configuration index through WriteConfigurationIndex and
 * ParseConfigurationIndex for the four combinations of optional columns. LayoutsThatFit is checked
 * on the same bytes, with and without the trailing mark that records the layout. Damaged input, or
 * input of another layout, must come back as an error whose text names the file, not as wrong
 * records. The last tests hold RoundAsShown to the value a reader would get from the formatted
 * text, because list values are compared as exact floats.
 */
#include "cranedata/binary_io.h"
#include "library/config_index_file.h"
#include "platform/text_file.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace veltrano;

namespace {

constexpr std::size_t kMarkSize = 5; // "WZDL" and the layout byte

// The first flag is the jib offset column, the second the tower column. The two middle layouts
// give records of equal size, so the size of a file cannot tell them apart.
const WizardLayout kLayouts[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// Fields are boom, jib, jib offset, tower and chart name. The set covers a non-ASCII name, an
// empty name and fractional values, and has nonzero offsets and towers, so that a dropped column
// shows up in the comparison.
std::vector<WizardRecord> SampleRecords() {
    return {{120.0f, 0.0f, 0.0f, 0.0f, "LC150_MAIN.bin"},
            {150.5f, 40.0f, 5.0f, 60.0f, "LC150_JIB40_05.bin"},
            {98.4f, 60.0f, 12.5f, 70.25f, "B\xC3\xA4r.bin"}, // "Bär", one byte in the file
            {200.0f, 30.0f, 30.0f, 0.0f, ""}};
}

// The records as a file of that layout gives them back: absent columns 0.
std::vector<WizardRecord> AsRead(std::vector<WizardRecord> recs, WizardLayout l) {
    // The vector was taken by value, so clearing fields here leaves the caller's records alone.
    for (auto& r : recs) {
        if (!l.JibOffsetColumn) r.JibOffset = 0;
        if (!l.TowerColumn) r.TowerLength = 0;
    }
    return recs;
}

std::string Describe(WizardLayout l) {
    return DescribeLayout(l);
}

} // namespace

TEST(ConfigIndexFile, EveryLayoutRoundTrips) {
    for (WizardLayout l : kLayouts) {
        SCOPED_TRACE(Describe(l));
        const auto recs = SampleRecords();
        auto bytes = WriteConfigurationIndex(recs, l);
        ASSERT_TRUE(bytes);
        // 2 bytes of count, then 10, 14 or 18 bytes and the name per record.
        const std::size_t fixed = 10 + (l.JibOffsetColumn ? 4 : 0) + (l.TowerColumn ? 4 : 0);
        // Names count in Windows-1252 bytes, not UTF-8: 14 + 18 + 7 + 0 = 39 for the samples. With
        // both columns the file is 2 + 4 * 18 + 39 + 5 = 118 bytes, with neither 86.
        std::size_t names = 0;
        for (const auto& r : recs)
            names += Utf8ToWindows1252(r.ChartFile).size();
        EXPECT_EQ(bytes->size(), 2 + recs.size() * fixed + names + kMarkSize);
        auto back = ParseConfigurationIndex(*bytes, l, "x.wzd");
        ASSERT_TRUE(back) << back.error().description;
        EXPECT_EQ(*back, AsRead(recs, l));
    }
}

TEST(ConfigIndexFile, TheFirstRecordSitsRightAfterTheCount) {
    auto bytes = WriteConfigurationIndex({{100.0f, 30.0f, 5.0f, 0.0f, "a.bin"}}, {true, false});
    ASSERT_TRUE(bytes);
    // The fields are read one by one rather than through the parser, so a field order that writer
    // and parser both had wrong would still be caught.
    ByteReader in(*bytes, "x");
    std::int16_t n = 0, len = 0;
    float boom = 0, jib = 0, offset = 0;
    std::string name;
    ASSERT_TRUE(in.readInt16(n, "") && in.readFloat(boom, "") && in.readFloat(jib, "") &&
                in.readFloat(offset, "") && in.readInt16(len, "") && in.readChars(5, name, ""));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(boom, 100.0f);
    EXPECT_EQ(jib, 30.0f);
    EXPECT_EQ(offset, 5.0f);
    EXPECT_EQ(len, 5);
    EXPECT_EQ(name, "a.bin");
    std::string mark;
    // The mark follows the last record directly, and nothing may follow the mark.
    ASSERT_TRUE(in.readChars(kMarkSize, mark, ""));
    EXPECT_EQ(mark, "WZDL\x01");
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(ConfigIndexFile, AnIndexWithoutTheLayoutMarkIsReadByItsStructure) {
    // As the files' older writers left them: the count and the records only.
    for (WizardLayout written : kLayouts) {
        SCOPED_TRACE(Describe(written));
        auto bytes = WriteConfigurationIndex(SampleRecords(), written).value();
        // The mark sits at the very end, so cutting five bytes leaves the count and the records
        // intact.
        bytes.resize(bytes.size() - kMarkSize);
        auto back = ParseConfigurationIndex(bytes, written, "x.wzd");
        ASSERT_TRUE(back) << back.error().description;
        EXPECT_EQ(*back, AsRead(SampleRecords(), written));
        for (WizardLayout asked : kLayouts) {
            // The flags add up as 0 or 1 each. Offset only and tower only both give 1, so without
            // a mark their bytes look alike, and nothing is demanded of reading one as the other.
            const bool sameSize = asked.JibOffsetColumn + asked.TowerColumn ==
                                  written.JibOffsetColumn + written.TowerColumn;
            if (!sameSize) {
                EXPECT_FALSE(ParseConfigurationIndex(bytes, asked, "x.wzd"));
            }
        }
    }
}

TEST(ConfigIndexFile, AnIndexOfAnotherLayoutIsRefusedNotMisread) {
    for (WizardLayout written : kLayouts)
        for (WizardLayout asked : kLayouts) {
            if (written == asked) continue;
            SCOPED_TRACE("written " + Describe(written) + ", read as " + Describe(asked));
            auto bytes = WriteConfigurationIndex(SampleRecords(), written);
            ASSERT_TRUE(bytes);
            auto back = ParseConfigurationIndex(*bytes, asked, "x.wzd");
            EXPECT_FALSE(back);
            // EXPECT_FALSE does not stop the test, so the error is read only when there is one.
            if (!back) {
                EXPECT_NE(back.error().description.find("x.wzd"), std::string::npos);
            }
            auto fit = LayoutsThatFit(*bytes);
            // This must be an ASSERT, because fit[0] would be out of range for an empty result.
            ASSERT_EQ(fit.size(), 1u);
            EXPECT_EQ(fit[0], written);
        }
    // A single record with short names is the hardest case to tell apart.
    for (WizardLayout written : kLayouts) {
        auto bytes = WriteConfigurationIndex({{40.0f, 0.0f, 0.0f, 0.0f, "a.bin"}}, written);
        ASSERT_TRUE(bytes);
        auto fit = LayoutsThatFit(*bytes);
        ASSERT_EQ(fit.size(), 1u) << Describe(written);
        EXPECT_EQ(fit[0], written);
    }
}

TEST(ConfigIndexFile, AnEmptyIndexFitsEveryLayout) {
    for (WizardLayout l : kLayouts) {
        auto bytes = WriteConfigurationIndex({}, l);
        ASSERT_TRUE(bytes);
        // The length is given explicitly, since a plain literal would end at its first zero byte
        // and compare as an empty string.
        EXPECT_EQ(bytes->substr(0, 2), std::string("\0\0", 2));
        auto back = ParseConfigurationIndex(*bytes, l, "x.wzd");
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->empty());
    }
    // Two zero bytes are a count of 0 with no mark. No record contradicts a layout, so all four
    // fit.
    EXPECT_EQ(LayoutsThatFit(std::string("\0\0", 2)).size(), 4u);
}

TEST(ConfigIndexFile, DamagedFilesAreRefused) {
    const WizardLayout l{true, false};
    auto good = WriteConfigurationIndex({{100.0f, 30.0f, 5.0f, 0.0f, "a.bin"}}, l).value();
    // Patches the count in a copy of the good file, low byte first: 2 becomes 02 00 and -1 becomes
    // FF FF. The records themselves stay as they were.
    auto withCount = [&](std::int16_t n) {
        std::string b = good;
        b[0] = static_cast<char>(n & 0xFF);
        b[1] = static_cast<char>((n >> 8) & 0xFF);
        return b;
    };
    // The writer has to accept these names, or value() would throw. It is the parser that must
    // refuse them.
    auto withName = [&](const std::string& name) {
        return WriteConfigurationIndex({{100.0f, 30.0f, 5.0f, 0.0f, name}}, l).value();
    };
    // Built by hand in the layout of l: count, three floats, name. The boom length is NaN.
    ByteWriter nan;
    nan.writeInt16(1);
    nan.writeFloat(std::numeric_limits<float>::quiet_NaN());
    nan.writeFloat(0);
    nan.writeFloat(0);
    nan.writeText("a.bin");
    ByteWriter negativeName;
    negativeName.writeInt16(1);
    for (int i = 0; i < 3; ++i)
        negativeName.writeFloat(1);
    // A length of -3 stands where the name would begin, and the data ends there.
    negativeName.writeInt16(-3);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"half a count", std::string(1, '\1')},
        {"negative count", withCount(-1)},
        {"more records counted than held", withCount(2)},
        {"name cut short", good.substr(0, good.size() - 2)},
        {"old tail after the records", good + "xyz"},
        {"value that is no length", nan.bytes()},
        {"negative name length", negativeName.bytes()},
        {"name leaving the folder", withName("../a.bin")},
        {"name with a folder", withName("sub/a.bin")},
        {"name with a control character", withName(std::string("a\x01.bin"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto back = ParseConfigurationIndex(c.bytes, l, "crane.wzd");
        ASSERT_FALSE(back);
        EXPECT_NE(back.error().description.find("crane.wzd"), std::string::npos)
            << back.error().description;
    }
}

TEST(ConfigIndexFile, MoreRecordsThanTheCountHoldsAreNotWritten) {
    // The count is a signed 16-bit number, so 32767 records are the most it can hold. One more is
    // refused, and after pop_back the full 32767 must still be written.
    std::vector<WizardRecord> recs(32768, WizardRecord{10, 0, 0, 0, "a.bin"});
    EXPECT_FALSE(WriteConfigurationIndex(recs, {}));
    recs.pop_back();
    EXPECT_TRUE(WriteConfigurationIndex(recs, {}));
}

TEST(RoundAsShown, TakesTheValueTheDisplayPatternShows) {
    struct Case {
        double value;
        float shown;
    };
    // Two decimals, halves away from zero: 120 ft is 36.576 m and gives 36.58, while 0.125 gives
    // 0.13 and -0.125 gives -0.13.
    const Case cases[] = {
        {100.0 * 0.3048, 30.48f},
        {static_cast<double>(98.4f) * 0.3048, 29.99f},
        {12.5, 12.5f},
        {0.125, 0.13f},
        {-0.125, -0.13f},
        {0.004, 0.0f},
        {static_cast<double>(120.0f) * 0.3048, 36.58f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundAsShown(c.value), c.shown);
    }
    EXPECT_EQ(RoundAsShown(2.675f), 2.67f); // the float nearest 2.675 lies below the half
}

TEST(RoundAsShown, AgreesWithTheFormattedTextOverManyValues) {
    const NumberLocale plain{".", ","};
    // The reference result: format with the display pattern, then parse the text back to a float.
    auto viaText = [&](double v) {
        return static_cast<float>(*ParseNumber(FormatNumber(v, "##0.0#", plain)));
    };
    // Feet run from -50 to 1000 in steps of 0.025, and the halves from -10 to 200 in steps of
    // 0.005, where each odd i lies next to a rounding boundary. ASSERT ends the run at the first
    // mismatch instead of reporting thousands.
    for (int i = -2000; i <= 40000; ++i) {
        const float feet = static_cast<float>(i) * 0.025f;
        const double metres = static_cast<double>(feet) * 0.3048;
        ASSERT_EQ(RoundAsShown(metres), viaText(metres)) << metres;
        ASSERT_EQ(RoundAsShown(feet), viaText(feet)) << feet;
        const float halves = static_cast<float>(i) * 0.005f; // decimal halves
        ASSERT_EQ(RoundAsShown(halves), viaText(halves)) << halves;
    }
}
