// The sample crawler crane with a leaning mast (type 127): an invented
// 250-ton class crane with a tower-length list, a counterweight wagon, a
// picture list for its house sides with one generated picture, main-boom
// charts by counterweight column and fixed-jib charts.
#include "sample_data.h"
#include "sample_telescopic.h"

#include "cranedata/companion_files.h"
#include "cranedata/config_code.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veltrano::sample {

namespace {

// The tables hold angles in degrees while std::cos takes radians, so ChartRadii multiplies by this
// and divides by 180.
constexpr double kPi = 3.141592654;

// Every entry the type-127 model reads, in feet (angles in degrees, switches
// as numbers). Sized like a 250-ton class crawler; invented.
const DimensionEntry kCrawler127Dimensions[] = {
    {"Hook size unit", 1.75f},                        // 1
    {"Crawler length", 30.0f},                        // 2
    {"Crawler end radius", 2.25f},                    // 3
    {"Crawler inner offset from centreline", 7.5f},   // 4
    {"Crawler track width", 4.0f},                    // 5
    {"Boom foot pin forward of slewing axis", 4.0f},  // 6
    {"Boom foot pin height", 9.5f},                   // 7
    {"House bottom height", 5.5f},                    // 8
    {"House half width", 6.0f},                       // 9
    {"House rear distance", 15.0f},                   // 10
    {"House top height", 10.5f},                      // 11
    {"X-frame rear end distance", 13.0f},             // 12
    {"Crawler offset forward of slewing axis", 0.0f}, // 13
    {"X-frame reference along boom axis", 22.0f},     // 14
    {"X-frame reference above boom axis", 13.0f},     // 15
    {"Jib strut height", 9.0f},                       // 16
    {"Boom chord depth below axis", 3.0f},            // 17
    {"Boom chord height above axis", 3.0f},           // 18
    {"Boom chord half width", 3.25f},                 // 19
    {"Boom chords start from foot pin", 3.5f},        // 20
    {"Boom chords end short of boom length", 3.5f},   // 21
    {"Jib chord depth", 1.5f},                        // 22
    {"Jib chord height", 1.5f},                       // 23
    {"Jib chord half width", 1.5f},                   // 24
    {"Jib chords start from jib foot", 1.0f},         // 25
    {"Jib chords end short of jib length", 1.5f},     // 26
    {"Rear box width", 12.0f},                        // 27
    {"Rear box bottom height", 5.5f},                 // 28
    {"Deck plate rear distance", 19.0f},              // 29
    {"Deck plate middle length", 5.0f},               // 30
    {"Deck plate half width", 6.0f},                  // 31
    {"Rear box height", 4.5f},                        // 32
    {"House front", 5.5f},                            // 33
    {"Least boom angle", 30.0f},                      // 34
    {"Greatest boom angle", 84.0f},                   // 35
    {"Outline width", kSampleOutlineWidth},           // 36
    {"Prism rear x", 14.0f},                          // 37
    {"Prism front x low", 4.5f},                      // 38
    {"Prism front x middle", 5.5f},                   // 39
    {"Prism front x high", 3.5f},                     // 40
    {"Prism face offset", 2.75f},                     // 41
    {"Prism thickness", 0.5f},                        // 42
    {"Prism low height", 6.5f},                       // 43
    {"Prism high height", 12.0f},                     // 44
    {"Prism middle height", 10.0f},                   // 45
    {"X-frame half width", 2.75f},                    // 46
    {"Rear box rear distance", 17.5f},                // 47
    {"Deck plate bottom height", 5.5f},               // 48
    {"Deck plate thickness", 1.0f},                   // 49
    {"Deck plate front inset", 0.5f},                 // 50
    {"Deck plate wing reach front", 0.25f},           // 51
    {"Deck plate rear inset", 1.0f},                  // 52
    {"Deck plate wing start rear", 0.5f},             // 53
    {"Car body front", 8.0f},                         // 54
    {"Car body rear", 8.0f},                          // 55
    {"Car body half width", 5.0f},                    // 56
    {"Crawler frame half width", 4.0f},               // 57
    {"Crawler end length", 3.0f},                     // 58
    {"Crawler frame set-in", 2.0f},                   // 59
    {"Crawler rear end", 15.0f},                      // 60
    {"Crawler front end", 15.0f},                     // 61
    {"House box front setback", 0.5f},                // 62
    {"House front rise", 1.0f},                       // 63
    {"House front setback", 1.5f},                    // 64
    {"Boom foot pin half spacing", 2.75f},            // 65
    {"Boom head half width", 2.0f},                   // 66
    {"Jib tip half width", 0.75f},                    // 67
    {"Model variant", 0.0f},                          // 68
    {"Boom head half depth", 1.75f},                  // 69
    {"Head sheave one radius", 2.25f},                // 70
    {"Head sheave two radius", 1.75f},                // 71
    {"Head sheave one along", 1.0f},                  // 72
    {"Head sheave one across", 0.5f},                 // 73
    {"Head sheave two along", 1.75f},                 // 74
    {"Head sheave two across", -0.5f},                // 75
    {"X-frame post setback", 1.75f},                  // 76
    {"X-frame post rise", 1.0f},                      // 77
    {"Boom tip drop below axis", 0.0f},               // 78
    {"Prism rear low rise", 0.5f},                    // 79
    {"Rear box front", 0.0f},                         // 80
    {"Part option", 0.0f},                            // 81
    {"Rear box side inset", 0.0f},                    // 82
    {"Jib backstay at boom butt", 0.0f},              // 83
};

// Entries 104 to 136: mast, counterweight, backstay and the extended jib strut.
const DimensionEntry kMastEntries[] = {
    {"Counterweight radius", 45.0f},                        // 104
    {"Counterweight radius on the wagon", 0.0f},            // 105
    {"Mast rear face from axis", 1.5f},                     // 106
    {"Mast front face from axis", 1.5f},                    // 107
    {"Mast half width", 3.0f},                              // 108
    {"Mast body start", 3.0f},                              // 109
    {"Mast body end short of head", 3.0f},                  // 110
    {"Counterweight half length", 5.0f},                    // 111
    {"Counterweight base height", 3.0f},                    // 112
    {"Counterweight half width", 6.0f},                     // 113
    {"Counterweight height", 7.0f},                         // 114
    {"Mast foot behind boom foot", 2.0f},                   // 115
    {"Mast head half width", 2.5f},                         // 116
    {"Backstay apex drop", 4.0f},                           // 117
    {"Backstay apex setback", 1.0f},                        // 118
    {"Backstay half width", 2.5f},                          // 119
    {"Backstay knee drop", 10.0f},                          // 120
    {"Backstay knee spacing", 3.0f},                        // 121
    {"Hanger foot height", 12.0f},                          // 122
    {"Wagon wheel radius", 1.5f},                           // 123
    {"Wagon wheel width", 1.25f},                           // 124
    {"Top box half length", 4.0f},                          // 125
    {"Top box half width", 4.0f},                           // 126
    {"Top box height", 1.5f},                               // 127
    {"Sub-variant", 226.0f},                                // 128
    {"Backstay knee forward", 2.0f},                        // 129
    {"Jib strut box half length", 1.0f},                    // 130
    {"Jib strut half width; tip sheave one radius", 1.25f}, // 131
    {"Strut box low height; tip sheave two radius", 1.25f}, // 132
    {"Strut box top drop; tip sheave one along", 1.0f},     // 133
    {"Tip sheave one across", 0.5f},                        // 134
    {"Tip sheave two along", 1.5f},                         // 135
    {"Tip sheave two across", -0.5f},                       // 136
};

// Side panels and the counterweight link.
const NumberedEntry kPanelEntries[] = {
    // Panels 1 and 3: the covers along the house sides ahead of the rear box,
    // panels 2 and 4 the ribbed covers beside it; colour code 2 the crane's
    // colour, 1 grey.
    {141, "Panel 1 inner side", 6.0f},
    {142, "Panel 1 outer side", 6.5f},
    {143, "Panel 1 rear x", -8.0f},
    {144, "Panel 1 front x", 4.0f},
    {145, "Panel 1 bottom height", 5.5f},
    {146, "Panel 1 height", 4.5f},
    {147, "Panel 1 colour code", 2.0f},
    {148, "Panel 1 style", 1.0f},
    {149, "Panel 1 line width", 0.5f},
    {151, "Panel 2 inner side", 6.0f},
    {152, "Panel 2 outer side", 6.5f},
    {153, "Panel 2 rear x", -15.0f},
    {154, "Panel 2 front x", 8.0f},
    {155, "Panel 2 bottom height", 5.5f},
    {156, "Panel 2 height", 4.0f},
    {157, "Panel 2 colour code", 1.0f},
    {158, "Panel 2 style", 1.0f},
    {159, "Panel 2 line width", 0.5f},
    {161, "Panel 3 inner side", -6.0f},
    {162, "Panel 3 outer side", -6.5f},
    {163, "Panel 3 rear x", 8.0f},
    {164, "Panel 3 front x", -4.0f},
    {165, "Panel 3 bottom height", 5.5f},
    {166, "Panel 3 height", 4.5f},
    {167, "Panel 3 colour code", 2.0f},
    {168, "Panel 3 style", 1.0f},
    {169, "Panel 3 line width", 0.5f},
    {171, "Link height at the house", 6.0f},
    {172, "Link width", 0.5f},
    {173, "Link set-back at the house", 17.5f},
    {174, "Link height at the counterweight", 8.0f},
    {181, "Panel 4 outer side", -6.5f},
    {182, "Panel 4 inner side", -6.0f},
    {183, "Panel 4 front x", -8.0f},
    {184, "Panel 4 rear x", 15.0f},
    {185, "Panel 4 bottom height", 5.5f},
    {186, "Panel 4 height", 4.0f},
    {187, "Panel 4 colour code", 1.0f},
    {188, "Panel 4 style", 1.0f},
    {189, "Panel 4 line width", 0.5f},
};

// ChartRadii adds this to the boom's horizontal reach, and the charts store it as their heel
// distance. Nothing ties it to the table, so a change to entry 6 must be repeated here, or the
// tabulated radii no longer fit the foot pin in the dimension list.
constexpr float kFootForward = 4.0f; // entry 6

// Picks from a fixed list the radii the boom can reach between the two angles, counted from the
// slewing axis: boom length times cosine, plus the foot offset. At 30 and 84 degrees a 60 ft boom
// spans 10.27 to 55.96 ft and gets 14 to 55; a 320 ft boom spans 37.45 to 281.13 ft and gets 40 to
// 280.
std::vector<float> ChartRadii(float boomLength, float leastAngle, float greatestAngle) {
    // The list must stay in ascending order, because the rows of each main-boom chart take their
    // radius order from it. It also has to reach past the longest boom at its least angle, about
    // 281 ft here, or the outer radii would go without ratings.
    static const float kRadii[] = {14,  16,  20,  25,  30,  35,  40,  45,  50,  55,  60,
                                   70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170,
                                   180, 190, 200, 210, 220, 230, 240, 250, 260, 280, 300};
    // The cosine falls as the angle rises, so the greatest angle gives the least radius. With the
    // two angles swapped, rMin would exceed rMax, the result would be empty and the main-boom
    // charts would get no rows.
    const double rMin = boomLength * std::cos(greatestAngle * kPi / 180.0) + kFootForward;
    const double rMax = boomLength * std::cos(leastAngle * kPi / 180.0) + kFootForward;
    std::vector<float> out;
    // Both limits are inclusive, and only listed radii are returned; the exact end radii of the
    // boom are not added.
    for (float r : kRadii)
        if (r >= rMin && r <= rMax) out.push_back(r);
    return out;
}

// A small 24-bit picture for the house side: a panel in the lattice colour
// with a darker band, written as a Windows bitmap.
std::string HouseSidePicture() {
    const int w = 64, h = 24;
    // Bitmap rows are padded to a multiple of four bytes. Here 64 pixels take 192 bytes, already a
    // multiple, so row is 192.
    const int row = (w * 3 + 3) / 4 * 4;
    // The 54 bytes are the two headers, 14 and 40 bytes long. With 24 rows of 192 bytes the whole
    // file comes to 4662 bytes, which must equal the length of the string returned.
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * h);
    std::string b;
    // Bitmap header fields are little-endian. Writing them byte by byte, low byte first, keeps the
    // result independent of the host's byte order and of structure padding; u32 builds on this by
    // sending its low half first.
    auto u16 = [&](std::uint32_t v) {
        b.push_back(static_cast<char>(v & 0xFF));
        b.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // The file header: signature, total size, a reserved zero field, and the offset at which the
    // pixels begin.
    b += "BM";
    u32(size);
    u32(0);
    u32(54);
    // The info header opens with its own length. The positive height that follows means the rows
    // are stored from the bottom of the picture upwards.
    u32(40);
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h));
    // One colour plane and 24 bits per pixel, which is why the pixel loop writes exactly three
    // bytes for each pixel.
    u16(1);
    u16(24);
    // Zero means uncompressed; the pixel byte count after it is 4608, padding included.
    u32(0);
    u32(static_cast<std::uint32_t>(row * h));
    // 2835 pixels per metre, about 72 per inch, in both directions. The two zeros after it declare
    // no palette, so the pixels can follow directly at offset 54.
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < h; ++y) {
        // Rows 9 to 14 are dark, leaving nine plain rows on either side, so the picture looks the
        // same whichever row comes first.
        const bool band = y >= 9 && y < 15;
        for (int x = 0; x < w; ++x) {
            // Blue, green, red.
            b.push_back(static_cast<char>(band ? 20 : 25));
            b.push_back(static_cast<char>(band ? 60 : 165));
            b.push_back(static_cast<char>(band ? 90 : 235));
        }
        // Adds nothing at the present width. With a width of 65, a row would hold 195 bytes and
        // this would add one zero to reach 196.
        for (int p = w * 3; p < row; ++p)
            b.push_back('\0');
    }
    return b;
}

} // namespace

// Builds the numbered dimension list, entry n at index n - 1, and then cuts it to entryCount. A
// count of 136 drops the panel and link entries, 0 gives an empty list, and a negative count or
// one of 189 or more leaves the list whole.
std::vector<DimensionEntry> Crawler127Dimensions(int entryCount) {
    // The size is the highest entry number in the panel table, 189. Numbers that no table fills,
    // such as 84 to 103, keep the placeholder, so the later entries stay at their own index.
    std::vector<DimensionEntry> v(189, DimensionEntry{"Not used", 0.0f});
    // This table and the mast table are placed by position alone. Inserting or removing a row
    // shifts every later entry of that table to a wrong number, whatever its trailing comment
    // says.
    std::copy(std::begin(kCrawler127Dimensions), std::end(kCrawler127Dimensions), v.begin());
    // Entry 104 belongs at index 103; the 33 mast entries end at index 135, which is entry 136.
    std::copy(std::begin(kMastEntries), std::end(kMastEntries), v.begin() + 103);
    // The panel entries carry their own numbers, so this table may have gaps, such as 150 and 160.
    OverlayEntries(v, kPanelEntries);
    if (entryCount >= 0 && static_cast<std::size_t>(entryCount) < v.size())
        v.resize(static_cast<std::size_t>(entryCount));
    return v;
}

// The main-boom and the fixed-jib charts both rate from this one model, so a change here moves the
// loads of both.
const CrawlerCapacityModel kMastCrawler250{6.4e6, 4.0, 26.0, 500000.0, 50.0};

// Builds the crane with its lists, companion files and charts. entryCount shortens only the
// dimension list; the charts take their values from constants and the full table, so they are the
// same for any count.
SampleCrane MastCrawler127(int entryCount) {
    SampleCrane crane;
    crane.ConfigFileName = "LC250M.cfg";
    crane.Folder = "Kestrand Sample\\Lattice Crawlers";
    crane.Description = "LC250M 250 ton Crawler with Mast (invented sample data)";
    crane.Lattice = true;
    CraneConfigFile& c = crane.Config;
    c.Title = "LC250M Crawler with Mast ";
    c.Subtitle = "Invented sample data - not for lift planning";
    c.TypeCode = 127;
    c.BoomLengths = {"Boom Lengths", Steps(60, 320, 20)};
    c.JibLengths = {"Jib Lengths", {40, 60, 80}};
    c.JibOffsets = {"Jib Offsets", {10, 20, 30}};
    c.TowerLengths = {"Tower Lengths", Steps(60, 100, 10)};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = Crawler127Dimensions(entryCount);

    // Both long sides of the rear box carry one picture, its top half a foot
    // below the box's top.
    AuxPictureFile aux;
    AuxPicture side;
    side.Side = 1;
    side.Offset = 2.0f;
    side.Rise = 0.5f;
    side.Width = 8.0f;
    side.Height = 3.0f;
    side.PictureFile = "LC250M_SIDE.bmp";
    aux.Pictures.push_back(side);
    // The second picture differs from the first in its side alone; the other fields are reused
    // from the entry already added.
    side.Side = 2;
    aux.Pictures.push_back(side);
    crane.Companions.push_back({"LC250M.aux", WriteAuxPictures(aux)});
    // The name comes from the same field that the picture list refers to, so the reference and the
    // file cannot drift apart.
    crane.Companions.push_back({side.PictureFile, HouseSidePicture(), true});

    // Entries 34 and 35, 30 and 84 degrees. They are read from the table rather than from
    // c.Dimensions, which a small entryCount may have cut before them.
    const float least = kCrawler127Dimensions[33].Value;
    const float greatest = kCrawler127Dimensions[34].Value;
    // Main boom, one chart per tower length, each by counterweight column:
    // 1 with the wagon at 45 ft, 2 the house counterweight alone (70 % of
    // the moment). The shorter tower holds the boom with a little less.
    for (float tower : {60.0f, 100.0f}) {
        SampleChart sc;
        sc.FileName = "LC250M_MAIN_M" + FormatShortest(tower) + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "LC250M Main Boom, " + FormatShortest(tower) + " ft tower";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.E = 7.5f;
        code.M = tower;
        // One code covers both counterweight columns of the chart; the column number in each row
        // tells them apart.
        code.W = 45;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = kFootForward;
        // Repeats entry 7, the foot pin height, and has to be changed along with it, here and in
        // the jib charts.
        ch.HeelHeight = 9.5f;
        const float towerShare = tower < 100 ? 0.92f : 1.0f;
        // The rows are grouped by column, then by boom length, then by rising radius.
        for (int column : {1, 2})
            for (float boom : c.BoomLengths.Values)
                for (float r : ChartRadii(boom, least, greatest)) {
                    // The tower share is applied before the rounding, so the 100 step acts on the
                    // final load. Applied afterwards, 0.92 of 12300 would leave an uneven 11316.
                    const float cap = RoundDown(
                        towerShare * CrawlerCapacity(kMastCrawler250, boom, r, column), 100.0f);
                    // Tested after the rounding, so a load that the rounding brings to zero gets
                    // no row either.
                    if (cap <= 0) continue;
                    // The zeros stand where the luffing charts put boom angle, jib length and
                    // luffing angle; these rows are rated by radius without a jib.
                    ch.Rows.push_back({boom, r, 0, 0, 0, cap, static_cast<float>(column)});
                }
        // ch refers into sc, so the chart must be complete before it is moved away.
        crane.Charts.push_back(std::move(sc));
    }
    // Fixed jib charts, wagon counterweight.
    struct JibCase {
        // The file name is written out in full while the description and code are built from jib
        // and offset, so a changed case needs its name changed by hand.
        const char* name;
        float jib, offset;
    };
    for (const JibCase& j :
         {JibCase{"LC250M_JIB40_10.bin", 40, 10}, JibCase{"LC250M_JIB80_20.bin", 80, 20}}) {
        SampleChart sc;
        sc.FileName = j.name;
        ChartFile& ch = sc.Chart;
        ch.Description = "LC250M Fixed Jib " + FormatShortest(j.jib) + " ft, " +
                         FormatShortest(j.offset) + " deg offset";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ConfigurationValues code;
        code.E = 7.5f;
        // The jib charts are for the 80 ft tower, between the two towers of the main-boom charts.
        code.M = 80;
        code.W = 45;
        code.J = j.jib;
        code.F = j.offset;
        ch.ConfigCode = FormatConfigurationCode(code);
        ch.HeelDistance = kFootForward;
        ch.HeelHeight = 9.5f;
        // The longer jib gets the lower limit: 60000 for the 40 ft case, 36000 for the 80 ft case.
        const float jibLimit = j.jib <= 40 ? 60000.0f : 36000.0f;
        // The lambda gives the same radii as the main boom, without regard to the jib's own reach;
        // for 120 ft it returns 20 to 100 ft.
        AppendFixedJibRows(ch, kMastCrawler250, Steps(120, 280, 20), j.jib, j.offset, jibLimit,
                           [&](float boom) { return ChartRadii(boom, least, greatest); });
        crane.Charts.push_back(std::move(sc));
    }
    return crane;
}

} // namespace veltrano::sample
