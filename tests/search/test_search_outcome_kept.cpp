// The crane search's outcome on the sample library and a generated one, for
// every oracle job and setting, held to the outcome recorded before the
// search was made faster: the same rows (texts and value bits), the same
// count and least shortfall of every discard reason, the same unposable,
// beyond-reach and unrated rows, errors and end state. Each case is kept as
// its counts in the clear and one digest of everything else, so a change of
// any rating, capacity or discard shows here, and a changed count says which.
// A change of the outcome made on purpose (or of the sample data) records
// the new lines here.
#include "crane_library.h"
#include "cranedata/parse_cache.h"
#include "sample_data.h"
#include "search/crane_search.h"
#include "search/search_fixtures.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// Running 64-bit hash in the FNV-1a manner. Each byte fed changes the state that the next byte
// meets, so the result depends on the order of feeding as well as on the values. Feeding fields in
// another order, or adding one, changes every kept digest even when the search gives the same
// outcome.
class Digest {
public:
    // The single way into the state; the other feeding methods turn their value into bytes and end
    // here. With n of 0 nothing is read and the state stays as it was.
    void Bytes(const void* data, std::size_t n) {
        // Unsigned bytes matter for values of 0x80 and up: through a signed char they would be
        // sign-extended and flip the upper bits of the state as well.
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            // The xor comes before the multiplication, so that the product spreads the new byte
            // over the higher bits. The product wraps modulo 2 to the 64th, which is well defined
            // for an unsigned type.
            h_ ^= p[i];
            h_ *= 0x100000001b3ull;
        }
    }
    // Bools, enum values and counts are all widened to one type first, so each takes the same
    // number of bytes whatever its own width. The bytes are taken as they lie in memory, so the
    // digest follows the byte order of the machine.
    void Int(long long v) { Bytes(&v, sizeof v); }
    // Takes the bit pattern, not the number: a difference in the last bit shows, and 0.0 and -0.0
    // count as different although they compare equal.
    void Float(float v) { Int(std::bit_cast<std::uint32_t>(v)); }
    // The length goes in ahead of the characters so that neighbouring texts can't run together:
    // "ab" then "c" feeds 2, ab, 1, c, while "a" then "bc" feeds 1, a, 2, bc. An empty text still
    // feeds its length of 0.
    void Text(const std::string& s) {
        Int(static_cast<long long>(s.size()));
        Bytes(s.data(), s.size());
    }
    // The presence flag keeps a missing text apart from an empty one: missing feeds only 0, empty
    // feeds 1 and then the length 0.
    void Text(const std::optional<std::string>& s) {
        Int(s.has_value());
        if (s) Text(*s);
    }
    // Reading needs no closing step and leaves the state alone.
    std::uint64_t Value() const { return h_; }

private:
    // The start is not zero because a zero state would stay zero through any leading zero bytes,
    // and their number would be lost.
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// The outcome as one line: its counts, then a digest of the rows, the least
// shortfalls, the errors and the end state.
std::string Summary(const SearchOutcome& o) {
    // These counts stand in the clear and are not fed to the digest. In the sample library the
    // "rear obstruction" lines show it: under the two settings the digest is the same, while one
    // discard count is 1700 in one and 2057 in the other.
    std::string s = "rows " + std::to_string(o.Rows.size()) + ", unposable " +
                    std::to_string(o.UnposableRows) + ", beyond " +
                    std::to_string(o.BeyondReachRows) + ", unrated " +
                    std::to_string(o.UnratedRows) + ", discards";
    // Counts follow the order of the array and a zero is written too, so a reason is known by its
    // place in the line. In "open, default settings" of the sample library the 35 is the
    // fourteenth of 23. Adding or moving a reason therefore changes every kept line.
    for (const auto c : o.Discards.Counts)
        s += Concat({" ", std::to_string(c)});
    Digest d;
    // The number behind the status is what goes in, so renumbering the enum changes the digests.
    d.Int(static_cast<int>(o.Status));
    d.Int(o.ChartsEvaluated);
    d.Int(o.SkippedBaseCharts);
    // A run that rebuilds the index and one that does not get different digests even if their rows
    // agree.
    d.Int(o.IndexRebuilt);
    for (const std::string& f : o.ChartFiles)
        d.Text(f);
    // Fed in the order of the array and by bits, so there is no tolerance for a rounding
    // difference.
    for (const float m : o.Discards.MinExcess)
        d.Float(m);
    for (const SearchError& e : o.Errors) {
        d.Text(e.File);
        d.Text(e.Reason);
    }
    d.Text(o.State.ConfigurationFile);
    d.Text(o.State.WorkingArea);
    d.Text(o.State.ChartDisplayName);
    // Only whether parameters are present goes in, not their values.
    d.Int(o.State.ConfigurationParameters.has_value());
    d.Int(o.State.CurrentSetupDistance.has_value());
    // Fed only when there is one; the flag before it tells a missing distance from a distance of
    // 0.
    if (o.State.CurrentSetupDistance) d.Float(*o.State.CurrentSetupDistance);
    // Rows go in as listed, each with its texts before its values, so two different rows that
    // change places give another digest though the row count stays the same.
    for (const SearchResultRow& r : o.Rows) {
        for (const std::string& t : r.Texts)
            d.Text(t);
        for (const float v : r.Values)
            d.Float(v);
    }
    char hex[32];
    // Padded to 16 digits so that leading zeros are kept, as in 0b00a74e02936b0c. The text takes
    // 25 characters and its end mark, which fits the 32 of the buffer.
    std::snprintf(hex, sizeof hex, ", digest %016" PRIx64, d.Value());
    return s + hex;
}

// Each test writes its own library folder and hands it to Check with its kept lines; the folders
// stay until the last test of the suite has run.
class SearchOutcomeKept : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    // Within one process the same name gives the same path, which is how the teardown finds what
    // the tests wrote.
    static fs::path Folder(const std::string& what) {
        return fs::temp_directory_path() /
               ("veltrano-search-kept-" + what + "-" + std::to_string(::getpid()));
    }
    // Takes both names even if only one test ran: with the error code given, removing a folder
    // that isn't there is no failure and nothing is thrown.
    static void TearDownTestSuite() {
        std::error_code ec;
        for (const char* what : {"sample", "generated"})
            fs::remove_all(Folder(what), ec);
    }
    // Every oracle job under every oracle setting, each outcome against the
    // line kept for it.
    static void Check(const fs::path& dir, const std::map<std::string, std::string>& kept) {
        // Starts without parsed files left by earlier tests in the process; the call at the end
        // does the same for the tests that follow.
        ClearParseCaches();
        int cases = 0;
        // The jobs are taken by value because each gets its settings written into it below.
        for (const auto& [settingsName, settings] : test::OracleSettings())
            for (auto [jobName, job] : test::OracleJobs(dir)) {
                // Must match the keys of the kept lines letter for letter: job "open" under
                // "default settings" gives "open, default settings".
                const std::string name = std::string(jobName) + ", " + settingsName;
                SCOPED_TRACE(name);
                job.Settings = settings;
                SearchRunOptions opt;
                // Rows are digested in order, so the outcome must not depend on how the two
                // threads share the work.
                opt.Threads = 2;
                const auto it = kept.find(name);
                // Ends Check at the first case without a kept line, since the iterator can't be
                // read then; the remaining cases do not run. A line that differs only fails its
                // own case, and the loop goes on.
                ASSERT_NE(it, kept.end());
                EXPECT_EQ(Summary(RunCraneSearch(job, opt)), it->second);
                ++cases;
            }
        // The lookup above finds a case without a line; this finds a line without a case, such as
        // one left behind by a renamed job. Each table has 20 lines, for ten jobs under two
        // settings.
        EXPECT_EQ(cases, static_cast<int>(kept.size()));
        ClearParseCaches();
    }
};

TEST_F(SearchOutcomeKept, TheSampleLibrary) {
    const fs::path dir = Folder("sample");
    // Stops here if the library can't be written, rather than have every case fail against an
    // incomplete folder.
    ASSERT_TRUE(sample::WriteSampleDataFolder(dir).ok());
    Check(dir, {
                   {"open, default settings",
                    "rows 82, unposable 0, beyond 112, unrated 704, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 35 0 0 0 0 0 0 0 0 0, digest c3ffccfa6c2d0ab5"},
                   {"obstructions, default settings",
                    "rows 80, unposable 0, beyond 112, unrated 544, discards 0 0 0 77 0 0 0 0 0 0 "
                    "0 0 466 900 0 0 0 2 0 0 0 0 0, digest e81dd3f1f50fc04d"},
                   {"ceiling, default settings",
                    "rows 50, unposable 0, beyond 112, unrated 165, discards 15530 237 0 0 0 0 0 0 "
                    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0, digest bbd090c554ca6cc4"},
                   {"rear obstruction, default settings",
                    "rows 3, unposable 0, beyond 0, unrated 0, discards 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                    "35 0 0 0 0 0 0 1700 33 0, digest 540cdbd38cecd91e"},
                   {"exact setup, default settings",
                    "rows 42, unposable 1541, beyond 112, unrated 253, discards 11806 16 0 0 0 0 0 "
                    "0 10 0 0 0 0 0 0 0 42 0 0 0 0 0 0, digest 21e4ed756845ed05"},
                   {"rigged load, default settings",
                    "rows 81, unposable 0, beyond 112, unrated 684, discards 0 0 4 13 0 0 0 0 0 0 "
                    "0 0 99 453 0 0 0 0 0 0 0 0 0, digest 7d4cbf6ee47762bd"},
                   {"pedestal, default settings",
                    "rows 82, unposable 0, beyond 112, unrated 704, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 33 0 0 0 0 0 0 0 0 0, digest b3a5777be36d4180"},
                   {"lift offset, default settings",
                    "rows 81, unposable 0, beyond 112, unrated 647, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 0 0 0 0 0 0 0 0 0 553, digest 894e91e468ab201f"},
                   {"tall obstruction, default settings",
                    "rows 88, unposable 0, beyond 230, unrated 444, discards 0 0 0 795 0 0 0 0 0 0 "
                    "0 0 2240 1123 0 0 14 48 0 0 0 0 0, digest d60561893497ff78"},
                   {"wall before the load, default settings",
                    "rows 75, unposable 0, beyond 112, unrated 336, discards 0 0 476 2494 60 267 0 "
                    "0 0 9 0 0 664 813 0 0 113 220 0 0 0 0 0, digest 61c78a052df38016"},
                   {"open, other settings",
                    "rows 68, unposable 0, beyond 430, unrated 465, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 26 0 0 0 0 0 0 0 0 0, digest 697d57869a72870c"},
                   {"obstructions, other settings",
                    "rows 67, unposable 0, beyond 430, unrated 347, discards 0 0 0 64 0 0 0 0 0 0 "
                    "0 0 410 840 0 0 0 10 0 0 0 0 0, digest 9e37955ad2331f71"},
                   {"ceiling, other settings",
                    "rows 38, unposable 0, beyond 430, unrated 182, discards 37763 254 0 0 0 0 0 0 "
                    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0, digest 0b00a74e02936b0c"},
                   {"rear obstruction, other settings",
                    "rows 3, unposable 0, beyond 0, unrated 0, discards 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                    "26 0 0 0 0 0 0 2057 38 0, digest 540cdbd38cecd91e"},
                   {"exact setup, other settings",
                    "rows 35, unposable 1172, beyond 430, unrated 268, discards 33553 80 0 0 0 0 0 "
                    "0 50 0 0 0 0 0 0 0 170 0 0 0 0 0 0, digest eead6b71cfda4278"},
                   {"rigged load, other settings",
                    "rows 68, unposable 0, beyond 430, unrated 451, discards 0 0 3 10 0 0 0 0 0 0 "
                    "0 0 91 403 0 0 0 0 0 0 0 0 0, digest 56931f266cf091c5"},
                   {"pedestal, other settings",
                    "rows 68, unposable 0, beyond 430, unrated 465, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 24 0 0 0 0 0 0 0 0 0, digest 9cc0f1151c1f01cd"},
                   {"lift offset, other settings",
                    "rows 68, unposable 0, beyond 430, unrated 440, discards 0 0 0 0 0 0 0 0 0 0 0 "
                    "0 0 0 0 0 0 0 0 0 0 0 546, digest 9d10459114b6ac48"},
                   {"tall obstruction, other settings",
                    "rows 82, unposable 0, beyond 900, unrated 257, discards 0 0 0 727 0 0 0 0 0 0 "
                    "0 0 2002 1404 0 0 54 208 0 0 0 0 0, digest b4f251b827dc1401"},
                   {"wall before the load, other settings",
                    "rows 63, unposable 0, beyond 430, unrated 183, discards 0 0 414 2819 54 239 0 "
                    "0 0 3 0 0 577 719 0 0 321 544 0 0 0 0 0, digest 1737f5155f20fe0c"},
               });
}

TEST_F(SearchOutcomeKept, AGeneratedLibrary) {
    const fs::path dir = Folder("generated");
    sample::LibraryShape shape;
    // The kept lines below belong to this shape and to the last argument of the generator call;
    // changing any of them calls for new lines.
    shape.Configurations = 50;
    shape.MinRows = 100;
    shape.MaxRows = 300;
    ASSERT_TRUE(sample::GenerateCraneLibrary(dir, shape, 7).ok());
    Check(
        dir,
        {
            {"open, default settings",
             "rows 272, unposable 0, beyond 18233, unrated 19743, discards 0 0 3 0 0 26 2467 24 "
             "3591 275 4 0 10 44 18 3 633 361 0 0 0 0 0, digest 349923703c49608d"},
            {"obstructions, default settings",
             "rows 264, unposable 0, beyond 17474, unrated 15207, discards 0 0 3 884 0 26 2337 24 "
             "3093 229 4 0 5697 6637 0 3 1157 684 0 0 0 0 0, digest 820c44e30afb821d"},
            {"ceiling, default settings",
             "rows 260, unposable 0, beyond 18233, unrated 4912, discards 53030 2512 3 0 0 26 160 "
             "14 41 15 0 0 3 12 10 1 29 19 0 0 0 0 0, digest f8c221e6da1ed434"},
            {"rear obstruction, default settings",
             "rows 9, unposable 0, beyond 1438, unrated 69, discards 0 0 0 0 0 8 230 0 818 81 0 0 "
             "10 44 0 0 139 72 0 0 10135 551 0, digest 597bf0513ba28b47"},
            {"exact setup, default settings",
             "rows 229, unposable 14822, beyond 17475, unrated 5979, discards 24021 723 0 0 0 1 "
             "664 0 1742 206 3 0 0 0 0 0 545 201 0 0 0 0 0, digest 4624290ed3970a64"},
            {"rigged load, default settings",
             "rows 272, unposable 0, beyond 18233, unrated 19015, discards 0 0 40 229 0 2 2467 34 "
             "3643 291 4 0 1789 2936 0 0 717 412 0 0 0 0 0, digest 4e0f1862515ccf9d"},
            {"pedestal, default settings",
             "rows 359, unposable 0, beyond 21354, unrated 24620, discards 0 0 2 0 0 18 2470 25 "
             "3589 280 4 0 10 43 14 3 630 365 0 0 0 0 0, digest 891796acc95a879b"},
            {"lift offset, default settings",
             "rows 268, unposable 0, beyond 17430, unrated 18783, discards 0 0 3 0 0 179 2324 25 "
             "3061 370 4 0 0 0 0 9 0 0 0 0 0 0 448, digest 42454f747d6b8eb6"},
            {"tall obstruction, default settings",
             "rows 248, unposable 0, beyond 18506, unrated 12952, discards 0 0 0 7031 0 11 2518 20 "
             "3333 243 7 0 15358 5517 0 0 1082 667 0 0 0 0 0, digest cd930224f6dc0bca"},
            {"wall before the load, default settings",
             "rows 215, unposable 0, beyond 18233, unrated 8472, discards 0 0 5687 27424 1640 2438 "
             "1645 100 2655 878 3 4 3308 3065 533 2 1602 2021 15 72 0 0 0, digest "
             "ba84f33e7e893fff"},
            {"open, other settings",
             "rows 443, unposable 0, beyond 18786, unrated 17127, discards 0 0 2 0 0 20 2243 23 "
             "2488 188 3 0 13 55 17 3 435 238 0 0 0 0 0, digest c58ed9d70981d0bf"},
            {"obstructions, other settings",
             "rows 423, unposable 0, beyond 17842, unrated 13263, discards 0 0 2 677 0 20 2128 23 "
             "2141 155 3 0 4349 5541 0 3 814 644 0 0 0 0 0, digest 5233c18d04029080"},
            {"ceiling, other settings",
             "rows 413, unposable 0, beyond 18786, unrated 4336, discards 47746 2325 2 0 0 20 145 "
             "13 28 13 0 0 4 15 9 1 17 12 0 0 0 0 0, digest 08e088ae8712c9fb"},
            {"rear obstruction, other settings",
             "rows 2, unposable 0, beyond 1826, unrated 36, discards 0 0 0 0 0 3 203 0 562 59 0 0 "
             "13 55 0 0 95 51 0 0 9406 308 0, digest af6539da27f4a6e0"},
            {"exact setup, other settings",
             "rows 344, unposable 16722, beyond 17345, unrated 5864, discards 19104 558 0 0 0 0 "
             "614 0 1167 137 2 0 0 0 0 0 350 139 0 0 0 0 0, digest 36b75f9dec95d62b"},
            {"rigged load, other settings",
             "rows 439, unposable 0, beyond 18786, unrated 16634, discards 0 0 33 176 0 2 2243 32 "
             "2521 198 3 0 1322 2272 0 0 482 277 0 0 0 0 0, digest 94921cc9cf256dcf"},
            {"pedestal, other settings",
             "rows 499, unposable 0, beyond 21892, unrated 20424, discards 0 0 2 0 0 13 2246 24 "
             "2487 192 3 0 13 54 13 3 436 237 0 0 0 0 0, digest 8cc4f4b32aa0c030"},
            {"lift offset, other settings",
             "rows 437, unposable 0, beyond 17786, unrated 16258, discards 0 0 2 0 0 142 2118 24 "
             "2116 249 3 0 0 0 0 8 0 0 0 0 0 0 411, digest 84ef418150d9371c"},
            {"tall obstruction, other settings",
             "rows 412, unposable 0, beyond 19117, unrated 12362, discards 0 0 0 5718 0 11 2364 20 "
             "2373 169 6 0 13055 5318 0 0 871 622 0 0 0 0 0, digest 01bde70aa34639bb"},
            {"wall before the load, other settings",
             "rows 360, unposable 0, beyond 18786, unrated 7495, discards 0 0 4349 25076 1184 1739 "
             "1494 92 1891 875 2 4 2396 2315 490 2 1792 1970 14 57 0 0 0, digest a8917a5655567798"},
        });
}

} // namespace
} // namespace veltrano
