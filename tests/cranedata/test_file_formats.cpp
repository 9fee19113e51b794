// Every crane data format written with the project's writers reads back to
// the same value and writes back to the same bytes.
#include "cranedata/binary_io.h"
#include "cranedata/chart_file.h"
#include "cranedata/companion_files.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "dump_text.h"
#include "sample_data.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Fills the blocks whatever the type, so AsRead can tell which ones should be lost. The empty jib
// offsets test a count of 0, and fractions such as 50.5 and 1.25 are exact in a float, which lets
// the text form return equal values.
CraneConfigFile ConfigOfType(std::int16_t type, bool boomAngles) {
    CraneConfigFile c;
    c.Title = "Test crane ";
    c.Subtitle = "type " + std::to_string(type);
    c.TypeCode = type;
    c.BoomLengths = {"Boom Lengths", {40, 50.5f, 60}};
    c.JibLengths = {"Jib Lengths", {0, 30}};
    c.JibOffsets = {"Jib Offsets", {}};
    c.LuffingJibLengths = {"Luffing Jib Lengths", {70, 80}};
    c.LuffingJibAngles = {"Luffing Jib Angles", {15, 75}};
    c.TowerLengths = {"Tower Lengths", {100, 120}};
    c.ExtraList = {"Extra", {1, 2, 3}};
    if (boomAngles) c.BoomAngles = CountedBlock{"Boom Angles", {30, 82}};
    c.DimensionBlockName = "Dimensions";
    for (int k = 1; k <= 20; ++k)
        c.Dimensions.push_back({"Entry " + std::to_string(k), k * 1.25f});
    return c;
}

// What the reader gives back: only the blocks the type carries.
CraneConfigFile AsRead(CraneConfigFile c) {
    // Type 130 has both the luffing and the tower blocks, 129 only the luffing ones, 127 only the
    // tower and 108 only the extra list. The others, such as 126, lose all of these. A new type
    // with blocks of its own needs a place in these three lines.
    const bool luffing = c.TypeCode == 129 || c.TypeCode == 130;
    const bool tower = c.TypeCode == 127 || c.TypeCode == 130;
    const bool extra = c.TypeCode == 108;
    if (!luffing) c.LuffingJibLengths = c.LuffingJibAngles = CountedBlock{};
    if (!tower) c.TowerLengths = CountedBlock{};
    if (!extra) c.ExtraList = CountedBlock{};
    // Boom angles belong to the types with luffing or extra blocks only. Where they may stand they
    // are still optional, so a missing block stays missing.
    if (!luffing && !extra) c.BoomAngles.reset();
    return c;
}

} // namespace

TEST(CraneConfigFormat, EveryLayoutRoundTripsByteExact) {
    struct Case {
        std::int16_t type;
        bool boomAngles;
    };
    // Types 129 and 130 appear with and without boom angles because the reader has to tell from
    // the bytes whether that optional block is there.
    const Case cases[] = {{126, false}, {221, false}, {127, false}, {108, true},
                          {129, true},  {129, false}, {130, true},  {130, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.boomAngles ? " with" : " without") +
                     " boom angles");
        const CraneConfigFile config = ConfigOfType(c.type, c.boomAngles);
        const std::string bytes = WriteCraneConfig(config);
        auto back = ParseCraneConfig(bytes, "t.cfg");
        ASSERT_TRUE(back) << back.error().description;
        // Compared with AsRead and not with the configuration itself, which holds blocks that this
        // type does not write.
        EXPECT_EQ(*back, AsRead(config));
        EXPECT_EQ(WriteCraneConfig(*back), bytes);

        const std::string text = WriteCraneAsc(*back);
        auto parsedText = ParseCraneAsc(text, "t.asc");
        ASSERT_TRUE(parsedText) << parsedText.error().description;
        CraneConfigFile fromText = *parsedText;
        // Checked before the tower name is put back below, so the text is compared just as it was
        // parsed.
        EXPECT_EQ(WriteCraneAsc(fromText), text);
        // The text form loses only the tower block's name when no boom-angle
        // block stands before it.
        if (c.type == 130 && !c.boomAngles) fromText.TowerLengths.Name = back->TowerLengths.Name;
        EXPECT_EQ(fromText, *back);
    }
}

TEST(CraneConfigFormat, FieldsAreLittleEndianWithCountedTexts) {
    CraneConfigFile c;
    c.Title = "AB";
    c.Subtitle = "";
    c.TypeCode = 126;
    c.BoomLengths = {"B", {1.0f}};
    c.JibLengths = {"J", {}};
    c.JibOffsets = {"O", {}};
    c.DimensionBlockName = "D";
    c.Dimensions = {{"x", -2.0f}};
    // Each piece is given its length because the zero bytes would otherwise end the string. The
    // literals are split since a hex escape takes in every hex digit after it: \x00 followed
    // directly by AB would be read as one escape. The first piece is 2 bytes of length, 2 of "AB",
    // 2 of length 0 and 2 for type 126, which is 7e 00: 8 in all. 1.0 is 3f800000 and -2.0 is
    // c0000000, written lowest byte first.
    const std::string want = std::string("\x02\x00"
                                         "AB"
                                         "\x00\x00"
                                         "\x7e\x00",
                                         8) +
                             std::string("\x01\x00"
                                         "B"
                                         "\x01\x00"
                                         "\x00\x00\x80\x3f",
                                         9) +
                             std::string("\x01\x00"
                                         "J"
                                         "\x00\x00",
                                         5) +
                             std::string("\x01\x00"
                                         "O"
                                         "\x00\x00",
                                         5) +
                             std::string("\x01\x00"
                                         "D"
                                         "\x01\x00",
                                         5) +
                             std::string("\x01\x00"
                                         "x"
                                         "\x00\x00\x00\xc0",
                                         7);
    EXPECT_EQ(WriteCraneConfig(c), want);
}

TEST(CraneConfigFormat, UnknownTypeReadsTheHeaderOnly) {
    CraneConfigFile c = ConfigOfType(114, false);
    // An unknown type is not a failure of the parser. A caller has to look at KnownType before it
    // uses the lists, which stay empty.
    auto back = ParseCraneConfig(WriteCraneConfig(c), "old.cfg");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->KnownType);
    EXPECT_EQ(back->TypeCode, 114);
    EXPECT_EQ(back->Title, c.Title);
    EXPECT_TRUE(back->BoomLengths.Values.empty());
}

TEST(CraneConfigFormat, TextsKeepEveryWindows1252Byte) {
    CraneConfigFile c = ConfigOfType(126, false);
    std::string all;
    // Starts at 1, leaving out the zero byte, which gives 255 bytes. They include the few that
    // Windows-1252 leaves unassigned, and these must come back unchanged too.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // The writer takes UTF-8; build the title from the 1252 bytes through the reader.
    std::string bytes = WriteCraneConfig(c);
    // The length goes in front, low byte first: 255 becomes FF 00.
    std::string raw = std::string(1, static_cast<char>(all.size() & 0xFF)) +
                      std::string(1, static_cast<char>(all.size() >> 8)) + all;
    // Replaces the old length and title. Title.size() is also the title's length in the file
    // because the title is plain ASCII.
    bytes.replace(0, 2 + c.Title.size(), raw);
    auto back = ParseCraneConfig(bytes, "t.cfg");
    ASSERT_TRUE(back) << back.error().description;
    EXPECT_EQ(WriteCraneConfig(*back), bytes);
}

TEST(BinaryFields, TextsBecomeUtf8WhereverAHighByteLies) {
    // Texts of 0 to 20 bytes, plain or with a degree sign (0xB0) or a euro
    // sign (0x80) at each place, read one after another into one string.
    struct Field {
        std::string raw, want;
    };
    std::vector<Field> fields;
    // Gives 21 plain texts and 2 for each of the 210 places in them, 441 fields in all, including
    // the empty text.
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string plain;
        for (std::size_t k = 0; k < n; ++k)
            plain.push_back(static_cast<char>('a' + k % 26));
        fields.push_back({plain, plain});
        for (std::size_t at = 0; at < n; ++at) {
            std::string raw = plain, want = plain;
            raw[at] = '\xB0';
            // The UTF-8 text grows: one byte becomes two for the degree sign and three for the
            // euro sign, so raw and want differ in length.
            want.replace(at, 1, "\xC2\xB0");
            fields.push_back({raw, want});
            raw[at] = '\x80';
            // Started again from the plain text, since the degree sign has already lengthened
            // want. raw keeps its length and can simply be overwritten.
            want = plain;
            want.replace(at, 1, "\xE2\x82\xAC");
            fields.push_back({raw, want});
        }
    }
    std::string bytes;
    for (const Field& f : fields) {
        // One byte holds the length because no text is longer than 20; the high byte of the count
        // is the zero pushed next.
        bytes.push_back(static_cast<char>(f.raw.size()));
        bytes.push_back('\0');
        bytes += f.raw;
    }
    ByteReader in(bytes, "t.bin");
    // The old content must be replaced and not added to, and the same string then serves all the
    // fields, so a long text is often followed by a shorter one.
    std::string text = "a text held from before";
    for (const Field& f : fields) {
        SCOPED_TRACE(f.want);
        ASSERT_TRUE(in.readText(text, "text"));
        EXPECT_EQ(text, f.want);
    }
    // Each read must take exactly its length and its text; one byte too many or too few would also
    // upset the fields after it.
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(ChartFormat, RoundTripsByteExact) {
    for (const auto& crane : sample::AllSampleCranes())
        for (const auto& chart : crane.Charts) {
            SCOPED_TRACE(chart.FileName);
            const std::string bytes = WriteChart(chart.Chart);
            auto back = ParseChart(bytes, chart.FileName);
            ASSERT_TRUE(back) << back.error().description;
            // Comparing bytes covers all that the writer puts out; the rows and the code are
            // compared as well, to show that the values themselves arrive.
            EXPECT_EQ(WriteChart(*back), bytes);
            EXPECT_EQ(back->Rows, chart.Chart.Rows);
            EXPECT_EQ(back->ConfigCode, chart.Chart.ConfigCode);
        }
    // A chart without a code carries the transition value in its place.
    ChartFile c;
    c.Description = "No code";
    c.WorkingArea = "Over Rear";
    c.ConfigFile = "X.cfg";
    c.TransitionValue = 12.5f;
    c.Rows = {{100, 20, 0, 0, 0, 5000, 1}};
    const std::string bytes = WriteChart(c);
    auto back = ParseChart(bytes, "n.bin");
    ASSERT_TRUE(back);
    // A code length of 0 is what tells the reader that the transition value follows in the code's
    // place.
    EXPECT_EQ(back->CodeLength, 0);
    EXPECT_FLOAT_EQ(back->TransitionValue, 12.5f);
    EXPECT_EQ(WriteChart(*back), bytes);
}

TEST(ListFormats, RoundTrip) {
    // Commas in a description and in a file name, and spaces at both ends of a description: a
    // reader that split at every comma or trimmed its fields would change these items.
    const std::vector<ConfigListItem> items = {
        {"Kestrand\\Crawlers", "LC-150, standard", "LC150.cfg"},
        {"Other", " padded description ", "With, comma.cfg"}};
    const std::string text = WriteConfigList(items);
    EXPECT_EQ(ParseConfigList(text, "config.cfg"), items);
    EXPECT_EQ(WriteConfigList(ParseConfigList(text, "config.cfg")), text);

    const std::vector<std::string> charts = {"A.bin", "B c.bin", "d,e.bin"};
    const std::string list = WriteChartList(charts);
    EXPECT_EQ(ParseChartList(list, "lattice.cfg"), charts);
    EXPECT_EQ(WriteChartList(ParseChartList(list, "lattice.cfg")), list);

    const std::string index = WriteChartIndex(charts);
    // The index has no count and no quotes, only one name per line ending in CR LF, so "d,e.bin"
    // stands as it is.
    EXPECT_EQ(index, "A.bin\r\nB c.bin\r\nd,e.bin\r\n");
    EXPECT_EQ(ParseChartIndex(index), charts);
}

TEST(ListFormats, DamagedListsGiveTheEntriesBeforeTheDamage) {
    // The count promises 3 items, but after F, D and A.cfg the second has only its first line. The
    // incomplete item is dropped and 1 remains. The list comes back without an error, so a caller
    // cannot see the damage from it.
    EXPECT_EQ(ParseConfigList("3\r\nF\r\nD\r\nA.cfg\r\nG\r\n", "config.cfg").size(), 1u);
    EXPECT_TRUE(ParseConfigList("many\r\n", "config.cfg").empty());
    // The count of 5 is an upper limit here: reading stops at the end of the text with two names.
    EXPECT_EQ(ParseChartList("5\r\nA.bin\r\nB.bin\r\n", "lattice.cfg"),
              (std::vector<std::string>{"A.bin", "B.bin"}));
}

TEST(CompanionFormats, RoundTrip) {
    AuxPictureFile aux;
    // The second picture's name has a space in it, and whole numbers and fractions are mixed, so
    // that the text form has to keep both.
    aux.Pictures = {{1, 2.5f, 1, 4, 2, "logo.bmp", ""}, {3, 0, 0.5f, 1, 1, "two words.bmp", ""}};
    const std::string auxText = WriteAuxPictures(aux);
    auto auxBack = ParseAuxPictures(auxText, "c.aux");
    ASSERT_TRUE(auxBack);
    EXPECT_EQ(auxBack->Pictures, aux.Pictures);
    EXPECT_EQ(WriteAuxPictures(*auxBack), auxText);

    std::vector<TelescopingRow> rows = {{40, {0, 0, 0, 0, 0, 0}, 3},
                                        {100, {100, 100, 0, 0, 0, 0}, 3},
                                        {35.5f, {0, 50, 0, 0, 0, 10}, -2}};
    const std::string bci = WriteTelescopingIndex(rows);
    auto rowsBack = ParseTelescopingIndex(bci, "c.bci");
    ASSERT_TRUE(rowsBack);
    EXPECT_EQ(*rowsBack, rows);
    EXPECT_EQ(WriteTelescopingIndex(*rowsBack), bci);

    // Kinds 5, 12, 11 and 13 are all present because the fields written after the kind depend on
    // it. The kind 11 entry has no text, since its record would not carry one.
    std::vector<BoomComponent> comps(4);
    comps[0] = {40, {0, 0, 0, 0}, 0, 5, "a", 0, false};
    comps[1] = {60, {50, 0, 0, 0}, 25, 12, "Over Rear", 0, false};
    comps[2] = {80, {100, 50, 0, 0}, 0, 11, "", 30, true};
    comps[3] = {100, {100, 100, 0, 0}, 10, 13, "b", 40, false};
    const std::string bcm = WriteBoomComponents(comps);
    // This reader and the one for locations fill a vector passed in and return only whether they
    // succeeded; the two above return the value itself.
    std::vector<BoomComponent> compsBack;
    ASSERT_TRUE(ParseBoomComponents(bcm, "c.bcm", compsBack));
    EXPECT_EQ(compsBack, comps);
    EXPECT_EQ(WriteBoomComponents(compsBack), bcm);

    std::vector<BoomLocation> locs = {{45, 2, "a"}, {90.5f, 3, "-"}};
    const std::string loc = WriteBoomLocations(locs);
    std::vector<BoomLocation> locsBack;
    ASSERT_TRUE(ParseBoomLocations(loc, "c.loc", locsBack));
    EXPECT_EQ(locsBack, locs);
    EXPECT_EQ(WriteBoomLocations(locsBack), loc);
}

TEST(CompanionFormats, ComponentRecordsFollowTheirKind) {
    // After the 777 marker a kind-11 record carries extra and trailer but no
    // text; a kind-5 record carries its text; the marker value is never kept.
    std::vector<BoomComponent> out;
    // In the first record the marker is followed by the value 80, four numbers, kind 11, extra 5
    // and trailer 6. The second has no marker and starts with its value, 60. Keeping the marker
    // would shift every field of the first record by one place.
    ASSERT_TRUE(ParseBoomComponents("777, 80, 1,2,3,4, 11, 5, 6\r\n"
                                    "60, 0,0,0,0, 5, b\r\n",
                                    "c.bcm", out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FLOAT_EQ(out[0].Value, 80);
    EXPECT_EQ(out[0].Kind, 11);
    EXPECT_EQ(out[0].Extra, 5);
    EXPECT_EQ(out[0].Trailer, 6);
    EXPECT_EQ(out[0].Text, "");
    EXPECT_EQ(out[1].Kind, 5);
    EXPECT_EQ(out[1].Text, "b");
}

TEST(CompanionFormats, AuxThirdValueIsTheDropBelowTheReferenceHeight) {
    // The first line is the number of pictures. The row then gives side, offset, rise, width,
    // height and file, and the quotes around the file name are not part of it.
    auto f = ParseAuxPictures("1\r\n2,1.5,0.75,8,3,\"side.bmp\"\r\n", "c.aux");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Pictures.size(), 1u);
    const AuxPicture& p = f->Pictures[0];
    EXPECT_EQ(p.Side, 2);
    EXPECT_EQ(p.Offset, 1.5f);
    // Kept as written: the painter takes it as the drop of the picture's top
    // below the side's reference height.
    EXPECT_EQ(p.Rise, 0.75f);
    EXPECT_EQ(p.Width, 8.0f);
    EXPECT_EQ(p.Height, 3.0f);
    EXPECT_EQ(p.PictureFile, "side.bmp");
}

TEST(CompanionFormats, AuxWithTextFirstLineHasNoPictures) {
    // A first line that is not a number counts as no pictures, and the row after it is not read.
    // This is a success with an empty list, not an error.
    auto f = ParseAuxPictures("Pictures\r\n1,2,3,4,5,a.bmp\r\n", "c.aux");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Pictures.empty());
    // Two pictures are promised and one is there; the one is kept and the parse still succeeds.
    auto g = ParseAuxPictures("2\r\n1,2,3,4,5,a.bmp\r\n", "c.aux");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Pictures.size(), 1u);
}

TEST(DumpTool, PrintsEveryFormat) {
    const auto crane = sample::LatticeCrawler126();
    // The file name chooses the format, and nothing is read from disk. An ending in capitals works
    // as well, as X.BIN shows below.
    auto cfg = dump::DumpDataBytes("LC150.cfg", WriteCraneConfig(crane.Config));
    ASSERT_TRUE(cfg);
    EXPECT_NE(cfg->find("type: 126"), std::string::npos);
    // A dimension prints as its entry number, its value and its name: entry 83 is 0 here.
    EXPECT_NE(cfg->find("83  0  Jib backstay at boom butt"), std::string::npos);
    auto bin = dump::DumpDataBytes("X.BIN", WriteChart(crane.Charts[0].Chart));
    ASSERT_TRUE(bin);
    EXPECT_NE(bin->find("configuration code: E=6.5,H=6"), std::string::npos);
    // Has the same ending as LC150.cfg but is dumped as a list, so the whole name config.cfg
    // matters and not just its ending.
    auto list = dump::DumpDataBytes("config.cfg", WriteConfigList({{"F", "D", "A.cfg"}}));
    ASSERT_TRUE(list);
    EXPECT_NE(list->find("A.cfg | D | F"), std::string::npos);
    // A single byte cannot even fill the two-byte length of the first text. The error has to name
    // the file.
    auto bad = dump::DumpDataBytes("broken.bin", "\x05");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().description.find("broken.bin"), std::string::npos);
    // A name of no known format is refused, whatever the bytes are.
    EXPECT_FALSE(dump::DumpDataBytes("notes.txt", "x"));
}
