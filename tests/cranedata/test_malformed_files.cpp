// Truncated and corrupted copies of every binary format: each read ends with
// a clear error naming the file, never a crash, a hang or a huge allocation.
#include "cranedata/chart_file.h"
#include "cranedata/companion_files.h"
#include "cranedata/crane_config_file.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

using namespace veltrano;

namespace {

// Tries each length from 0 up to one byte short of the whole, so a 10-byte file is cut to 0
// through 9 bytes. It suits only formats where no shorter copy is itself complete.
template <class Parse> void ExpectTruncationsFail(const std::string& bytes, Parse parse) {
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto r = parse(bytes.substr(0, n), "cut.dat");
        // The assertion leaves the helper at the first cut that reads as complete, so error()
        // below is reached only for a failed read.
        ASSERT_FALSE(r) << "a copy cut to " << n << " bytes read as complete";
        EXPECT_NE(r.error().description.find("cut.dat"), std::string::npos) << n;
    }
}

// Only failed reads are checked, since a changed byte can still leave a readable file. The fixed
// seed makes a failing round repeatable, and the bytes must not be empty because their size is
// used as a divisor.
template <class Parse> void CorruptAndRead(const std::string& bytes, Parse parse, unsigned seed) {
    std::mt19937 rng(seed);
    for (int round = 0; round < 3000; ++round) {
        std::string copy = bytes;
        const int flips = 1 + static_cast<int>(rng() % 6);
        for (int f = 0; f < flips; ++f) {
            std::size_t at = rng() % copy.size();
            // Lengths and counts are the dangerous fields: favour extreme values.
            const char values[] = {'\x00', '\xff', '\x7f', '\x80', static_cast<char>(rng())};
            // Two such bytes side by side make an extreme number: ff then 7f, low byte first, is
            // 32767 as a signed 16-bit value.
            copy[at] = values[rng() % 5];
        }
        // About one copy in four is also cut, to anything from empty to one byte short. This comes
        // after the changes, which need a copy that is not empty.
        if (rng() % 4 == 0) copy.resize(rng() % copy.size());
        auto r = parse(copy, "bad.dat");
        if (!r) {
            EXPECT_NE(r.error().description.find("bad.dat"), std::string::npos);
        }
    }
}

// The crawler's configuration as a luffing-jib type, with the lists only
// such a type's file holds.
CraneConfigFile LuffingVariantOf(CraneConfigFile config) {
    // The parameter is a copy, so the caller's configuration keeps its own layout and both can be
    // tested side by side.
    config.TypeCode = 130;
    config.LuffingJibLengths = {"L", {100}};
    config.LuffingJibAngles = {"A", {10, 80}};
    config.TowerLengths = {"T", {40}};
    config.BoomAngles = CountedBlock{"Boom Angles", {30, 80}};
    return config;
}

} // namespace

TEST(MalformedFiles, TruncatedConfigurationFilesFail) {
    const auto crane = sample::LatticeCrawler126();
    ExpectTruncationsFail(WriteCraneConfig(crane.Config), ParseCraneConfig);
    // The extra lists add stretches of the file that the first layout lacks, so cuts inside them
    // need a run of their own.
    const CraneConfigFile luffing = LuffingVariantOf(crane.Config);
    ExpectTruncationsFail(WriteCraneConfig(luffing), ParseCraneConfig);
}

TEST(MalformedFiles, TheDimensionReadGivesTheWholeReadsOutcome) {
    // Every cut and many corrupted copies of three layouts: the search's read
    // of the type and dimension values fails where the whole read fails, with
    // the same message, and otherwise gives the whole read's type and values.
    const auto crane = sample::LatticeCrawler126();
    const CraneConfigFile luffing = LuffingVariantOf(crane.Config);
    CraneConfigFile unknown = crane.Config;
    // Only the type code changes; the lists remain the crawler's.
    unknown.TypeCode = 114;
    auto expectSame = [](const std::string& bytes) {
        const auto whole = ParseCraneConfig(bytes, "same.cfg");
        const auto dims = ParseCraneConfigDimensions(bytes, "same.cfg");
        // Returns from the lambda when just one read succeeds, so the code below never takes an
        // error or a value that is not there.
        ASSERT_EQ(static_cast<bool>(whole), static_cast<bool>(dims));
        if (!whole) {
            EXPECT_EQ(dims.error().description, whole.error().description);
            return;
        }
        EXPECT_EQ(dims->TypeCode, whole->TypeCode);
        EXPECT_EQ(dims->KnownType, whole->KnownType);
        // Bit for bit: a corrupted value may be no number.
        std::vector<std::uint32_t> want, got;
        // NaN is unequal even to itself, so comparing floats would report a difference between two
        // identical reads.
        for (const auto& e : whole->Dimensions)
            want.push_back(std::bit_cast<std::uint32_t>(e.Value));
        for (float v : dims->Values)
            got.push_back(std::bit_cast<std::uint32_t>(v));
        EXPECT_EQ(got, want);
    };
    unsigned seed = 5;
    const CraneConfigFile* layouts[] = {&crane.Config, &luffing, &unknown};
    for (const CraneConfigFile* c : layouts) {
        SCOPED_TRACE(c->TypeCode);
        const std::string bytes = WriteCraneConfig(*c);
        // Runs up to and including the full size, so the uncut file checks the case where both
        // reads succeed.
        for (std::size_t n = 0; n <= bytes.size(); ++n) {
            SCOPED_TRACE(n);
            expectSame(bytes.substr(0, n));
        }
        // Each layout gets its own seed, 5, 6 and 7 in turn, and so its own run of changes.
        std::mt19937 rng(seed++);
        for (int round = 0; round < 2000; ++round) {
            std::string copy = bytes;
            for (int f = 1 + static_cast<int>(rng() % 4); f > 0; --f)
                copy[rng() % copy.size()] = static_cast<char>(rng());
            SCOPED_TRACE(round);
            expectSame(copy);
        }
    }
}

TEST(MalformedFiles, TruncatedChartsFail) {
    const auto crane = sample::LatticeCrawler126();
    ChartFile small = crane.Charts[0].Chart;
    // Every cut is parsed from the start, so a few rows keep the number and size of the reads
    // small.
    small.Rows.resize(5);
    ExpectTruncationsFail(WriteChart(small), ParseChart);
    // The header read does not need the rows, so cuts among them could succeed. Keeping 40 bytes
    // puts every cut, 0 to 39, where the read must fail.
    ExpectTruncationsFail(WriteChart(small).substr(0, 40), ParseChartHeader);
}

TEST(MalformedFiles, CorruptedFilesNeverCrash) {
    const auto crane = sample::LatticeCrawler126();
    CorruptAndRead(WriteCraneConfig(crane.Config), ParseCraneConfig, 1);
    ChartFile small = crane.Charts[1].Chart;
    small.Rows.resize(8);
    CorruptAndRead(WriteChart(small), ParseChart, 2);
    // The header read gets the same chart bytes under another seed, as its result can differ from
    // the full read's when only the rows are damaged.
    CorruptAndRead(WriteChart(small), ParseChartHeader, 3);
}

TEST(MalformedFiles, HugeCountsAreRefusedBeforeAllocating) {
    // A row count of 32767 in a file that holds two rows.
    ChartFile c;
    c.Rows.resize(2);
    std::string bytes = WriteChart(c);
    // The row count is the two bytes just before the rows, low byte first. Two rows of seven
    // 4-byte floats take 56 bytes, so the count starts 58 bytes from the end; ff 7f makes it
    // 32767.
    bytes[bytes.size() - 2 * 28 - 2] = '\xff';
    bytes[bytes.size() - 2 * 28 - 1] = '\x7f';
    auto r = ParseChart(bytes, "big.bin");
    ASSERT_FALSE(r);
    // Checking the wording makes sure the read failed on the count against the bytes left, and not
    // for some other reason.
    EXPECT_NE(r.error().description.find("fewer chart rows"), std::string::npos);
    // A negative count is refused too.
    bytes[bytes.size() - 2 * 28 - 1] = '\xff';
    EXPECT_FALSE(ParseChart(bytes, "neg.bin"));
}

TEST(MalformedFiles, CorruptedTextFormsGiveErrors) {
    std::mt19937 rng(7);
    const auto crane = sample::LatticeCrawler126();
    const std::string asc = WriteCraneAsc(crane.Config);
    std::vector<BoomComponent> comps = {{40, {0, 0, 0, 0}, 0, 5, "a", 0, false},
                                        {80, {100, 50, 0, 0}, 4, 12, "b", 30, true}};
    const std::string bcm = WriteBoomComponents(comps);
    for (int round = 0; round < 1000; ++round) {
        std::string a = asc, b = bcm;
        // The literal holds six characters, separators, line ends and number signs among them, so
        // % 6 never picks its terminating zero.
        a[rng() % a.size()] = "x,\r\n-9"[rng() % 6];
        b[rng() % b.size()] = "x,\r\n-9"[rng() % 6];
        // Only the .asc text is cut as well; the component text keeps its full length.
        a.resize(rng() % a.size());
        auto r = ParseCraneAsc(a, "bad.asc");
        if (!r) {
            EXPECT_NE(r.error().description.find("bad.asc"), std::string::npos);
        }
        std::vector<BoomComponent> out;
        Status st = ParseBoomComponents(b, "bad.bcm", out);
        if (!st) {
            EXPECT_NE(st.error().description.find("bad.bcm"), std::string::npos);
        }
        (void)ParseTelescopingIndex(b, "bad.bci");
        // The component text is not in the form these last readers expect. Their results are
        // dropped because they need only return, whatever they make of it.
        std::vector<BoomLocation> locs;
        (void)ParseBoomLocations(b, "bad.loc", locs);
        (void)ParseAuxPictures(b, "bad.aux");
    }
}
