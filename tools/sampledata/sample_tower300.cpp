// The invented sample tower crane (type 300): a hammerhead tower crane with
// three mast-section lengths, three jib lengths, an outer jib section, two
// tower bases besides the standard one (the second kept out of the list) and
// a picture of each offered base. Every value is made up.
#include "sample_data.h"

#include "tower/tower_file_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace veltrano::sample {

namespace {

// Dimension entries 1 to 248, in feet (switches and codes as numbers).
// Entries the tower model does not read hold 0.
std::vector<DimensionEntry> TowerDimensions() {
    // One table row, where k is the entry number counted from 1 and v is in feet unless the label
    // says it is a switch or code.
    struct E {
        int k;
        const char* label;
        float v;
    };
    // The table is sparse and may be edited in any order, because each row carries its own number.
    // Numbers left out, such as 3 to 5, keep the filler set below.
    static const E kEntries[] = {
        {1, "Hook ball radius", 1.0f},
        {2, "Least trolley distance", 8.0f},
        {6, "Mast axis from crane position", 2.5f},
        {7, "Mast reference height", 12.0f},
        {8, "Mast foot depth", 10.5f},
        {9, "Second pair of base arms", 1.0f},
        {10, "Base strut height part 1", 4.0f},
        {11, "Base anchor spacing x", 20.0f},
        {12, "Base anchor spacing z", 20.0f},
        {13, "Base anchor height", 1.5f},
        {14, "Base strut height part 2", 2.0f},
        {15, "Support pad height", 1.5f},
        {16, "Support pad length x", 5.0f},
        {17, "Support pad length z", 5.0f},
        {20, "Base arm lower face height", 0.5f},
        {21, "Base arm depth", 2.0f},
        {22, "Base arm inner end beyond axis", 1.0f},
        {23, "Base arm length", 14.0f},
        {24, "Base arm inner chamfer", 1.5f},
        {25, "Base arm tip chamfer", 1.0f},
        {26, "Base arm half width", 1.25f},
        {27, "Base arm tip narrowing", 0.25f},
        {28, "Base arm inner narrowing", 0.25f},
        {35, "CAD lacing width base", 1.0f},
        {36, "Line width base", 0.35f},
        {37, "Cab rear wall y", -2.0f},
        {38, "Cab floor front y", -8.0f},
        {39, "Cab window break y", -7.0f},
        {40, "Cab roof front y", -7.5f},
        {41, "Cab side wall z", 3.5f},
        {42, "Cab width", 5.0f},
        {43, "Cab floor height", 2.0f},
        {44, "Cab roof height", 9.0f},
        {45, "Cab window break height", 6.0f},
        {46, "Cab closed rear depth", 2.0f},
        {47, "Cab colour switch", 1.0f},
        {50, "Mast platform 1 level (from top)", -10.0f},
        {51, "Mast platform 1 rail height", 3.5f},
        {52, "Mast platform 1 side 1", 2.5f},
        {53, "Mast platform 1 side 2", 2.5f},
        {54, "Mast platform 1 side 3", 2.5f},
        {55, "Mast platform 1 side 4", 2.5f},
        {56, "Mast platform 2 level", 20.0f},
        {57, "Mast platform 2 rail height", 3.5f},
        {58, "Mast platform 2 side 1", 2.5f},
        {59, "Mast platform 2 side 2", 0.0f},
        {60, "Mast platform 2 side 3", 2.5f},
        {61, "Mast platform 2 side 4", 0.0f},
        {62, "Mast platform colour switch", 1.0f},
        {65, "Mast half width y", 3.5f},
        {66, "Mast half width z", 3.5f},
        {67, "Jib height", 6.0f},
        {68, "Jib width", 4.5f},
        {69, "Jib top chords start", 6.0f},
        {70, "Jib top chords end before tip", 4.0f},
        {71, "Jib single top chord", 1.0f},
        {72, "Jib foot from tower axis", 4.0f},
        {73, "Jib foot above mast top", 8.0f},
        {74, "Inner jib tie point", 45.0f},
        {75, "Outer jib tie point", 110.0f},
        {76, "Jib height change", 0.0f},
        {77, "Jib height change start", 60.0f},
        {78, "Jib height change end", 62.0f},
        {80, "Axis cylinder A lower end", 6.0f},
        {81, "Axis cylinder A length", 8.0f},
        {82, "Axis cylinder A radius", 1.5f},
        {85, "Axis cylinder B lower end", 2.0f},
        {86, "Axis cylinder B length", 3.0f},
        {87, "Axis cylinder B radius", 2.5f},
        {90, "Axis block underside", 0.5f},
        {91, "Axis block height", 1.5f},
        {92, "Axis block length", 7.0f},
        {93, "Axis block width", 7.0f},
        {95, "Slewing section underside", 0.0f},
        {96, "Slewing section height", 10.0f},
        {97, "Slewing section size y", 7.0f},
        {98, "Slewing section size z", 7.0f},
        {100, "Tower head underside", 10.0f},
        {101, "Tower head height", 18.0f},
        {102, "Tower head underside y", 7.0f},
        {103, "Tower head underside z", 7.0f},
        {104, "Tower head top shift to jib", 0.5f},
        {105, "Tower head top y", 3.0f},
        {106, "Tower head top z", 4.0f},
        {110, "Walkway A length", 10.0f},
        {111, "Walkway A width", 3.0f},
        {112, "Walkway A rail height", 3.5f},
        {115, "Walkway B length", 10.0f},
        {116, "Walkway B width", 3.0f},
        {117, "Walkway B rail height", 3.5f},
        {118, "Walkway floor height", 9.0f},
        {120, "Head top rear overhang", 0.5f},
        {121, "Head top ridge from rear", 1.5f},
        {122, "Head top front overhang", 0.5f},
        {123, "Head top rear height", 0.5f},
        {124, "Head top ridge height", 1.5f},
        {125, "Tie apex height", 2.5f},
        {126, "Counter-jib tie anchors from axis", 40.0f},
        {127, "Counter-jib tie anchor height", 9.0f},
        {128, "Counter-jib tie anchor spacing", 2.0f},
        {130, "Counter-jib ridge flag", 0.0f},
        {131, "Counter-jib colour code", 0.0f},
        {132, "Counter-jib near end y", 3.5f},
        {133, "Counter-jib bottom height", 6.0f},
        {134, "Counter-jib centre line (twice z)", 0.0f},
        {135, "Counter-jib length", 45.0f},
        {136, "Counter-jib height", 3.0f},
        {137, "Counter-jib width", 6.0f},
        {138, "Counter-jib wall style", 1.0f},
        {139, "Counter-jib face style", 2.0f},
        {140, "Winch housing ridge flag", 1.0f},
        {141, "Winch housing colour code", 1.0f},
        {142, "Winch housing near end y", 18.0f},
        {143, "Winch housing bottom height", 9.0f},
        {144, "Winch housing centre line (twice z)", 0.0f},
        {145, "Winch housing length", 8.0f},
        {146, "Winch housing height", 4.0f},
        {147, "Winch housing width", 5.0f},
        {148, "Winch housing wall style", 0.0f},
        {149, "Winch housing face style", 0.0f},
        {160, "Platform 1 deck box colour", 2.0f},
        {161, "Platform 1 deck colour", 2.0f},
        {162, "Platform 1 near end y", 3.5f},
        {163, "Platform 1 underside", 8.5f},
        {164, "Platform 1 centre line z", -4.25f},
        {165, "Platform 1 length", 17.0f},
        {166, "Platform 1 deck depth", 0.5f},
        {167, "Platform 1 width", 2.5f},
        {168, "Platform 1 end switch (joins the next)", 0.0f},
        {169, "Platform 1 railing height", 3.5f},
        {170, "Platform 2 deck box colour", 2.0f},
        {171, "Platform 2 deck colour", 2.0f},
        {172, "Platform 2 near end y", 21.5f},
        {173, "Platform 2 underside", 8.5f},
        {174, "Platform 2 centre line z", -4.25f},
        {175, "Platform 2 length", 16.0f},
        {176, "Platform 2 deck depth", 0.5f},
        {177, "Platform 2 width", 2.5f},
        {178, "Platform 2 end switch", 1.0f},
        {179, "Platform 2 railing height", 3.5f},
        {180, "Platform 3 deck box colour", 2.0f},
        {181, "Platform 3 deck colour", 2.0f},
        {182, "Platform 3 near end y", 3.5f},
        {183, "Platform 3 underside", 8.5f},
        {184, "Platform 3 centre line z", 4.25f},
        {185, "Platform 3 length", 17.0f},
        {186, "Platform 3 deck depth", 0.5f},
        {187, "Platform 3 width", 2.5f},
        {188, "Platform 3 end switch (joins the next)", 0.0f},
        {189, "Platform 3 railing height", 3.5f},
        {190, "Platform 4 deck box colour", 2.0f},
        {191, "Platform 4 deck colour", 2.0f},
        {192, "Platform 4 near end y", 21.5f},
        {193, "Platform 4 underside", 8.5f},
        {194, "Platform 4 centre line z", 4.25f},
        {195, "Platform 4 length", 16.0f},
        {196, "Platform 4 deck depth", 0.5f},
        {197, "Platform 4 width", 2.5f},
        {198, "Platform 4 end switch", 1.0f},
        {199, "Platform 4 railing height", 3.5f},
        {200, "Counterweight first face y", 38.0f},
        {201, "Counterweight bottom edge height", 2.0f},
        {202, "Counterweight thickness", 2.5f},
        {203, "Counterweight step height", 6.0f},
        {204, "Counterweight top height", 9.0f},
        {205, "Counterweight chamfer end height", 1.0f},
        {206, "Counterweight body half width", 4.0f},
        {207, "Counterweight bottom half width", 3.5f},
        {208, "Counterweight step half width", 3.0f},
        {209, "Counterweight top half width", 2.5f},
        {220, "Trolley length", 5.0f},
        {221, "Trolley width", 4.0f},
        {222, "Trolley depth below jib", 2.0f},
        {230, "Strut foot from outer root", 1.0f},
        {231, "Strut top height", 6.0f},
        {232, "Strut top lean", 1.0f},
        {233, "Strut foot width", 3.0f},
        {234, "Strut top width", 2.0f},
        {237, "Outer section height", 4.0f},
        {238, "Outer section width", 3.0f},
        {239, "Outer top chords start", 3.0f},
        {240, "Outer top chords end before tip", 2.0f},
        {241, "Outer single top chord", 1.0f},
        {243, "Outer root above jib bottom", 0.0f},
        {244, "Outer tie point 1", 8.0f},
        {245, "Outer tie point 2", 14.0f},
        {246, "Outer height change", 0.0f},
        {247, "Outer height change start", 5.0f},
        {248, "Outer height change end", 6.0f},
    };
    // Every slot starts as filler, so the list has one element for each entry number even where
    // the table has none. kTowerSampleLastEntry must be at least the highest k, 248, because the
    // writes below do not check the index.
    std::vector<DimensionEntry> out(static_cast<std::size_t>(kTowerSampleLastEntry),
                                    DimensionEntry{"Not used", 0.0f});
    // Entry numbers count from 1 and the vector from 0, so entry 72, the jib foot at 4.0, lands in
    // out[71]. If a number occurred twice, the later row would win.
    for (const E& e : kEntries)
        out[static_cast<std::size_t>(e.k - 1)] = DimensionEntry{e.label, e.v};
    return out;
}

// A 24-bit BMP (bottom-up rows padded to four bytes).
struct Picture {
    // Size in pixels. The buffer below is laid out from these two, so neither may change after
    // construction.
    int w, h;
    std::vector<std::uint8_t> rgb; // top-down, 3 bytes a pixel

    // Every byte starts at 255, which makes the canvas white. A 240 by 170 picture takes 240 * 170
    // * 3 = 122,400 bytes.
    Picture(int width, int height)
        : w(width), h(height), rgb(static_cast<std::size_t>(width * height * 3), 255) {}
    // Pixels outside the picture are dropped here, and Fill and Line both draw through this
    // method, so shapes may run over an edge without harming the buffer.
    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        // Rows follow one another without padding: in a picture 240 wide, pixel (1, 2) starts at
        // byte (2 * 240 + 1) * 3 = 1443.
        const auto i = static_cast<std::size_t>((y * w + x) * 3);
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
    // Both corners belong to the rectangle, so x0 = 30 and x1 = 210 paint 181 columns. If a second
    // corner lies before the first, nothing is painted.
    void Fill(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, r, g, b);
    }
    // The line is a row of overlapping dark squares. Each square has its top left corner on the
    // path, so a wider line grows to the right and downward instead of around its centre.
    void Line(int x0, int y0, int x1, int y1, int width = 2) {
        // The longer of the two distances sets the number of steps, which leaves no gaps on steep
        // or flat lines. From (60, 140) to (102, 120) n is 42, and step 21 falls on (81, 130).
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i) {
            // When both ends coincide n is 0; the test avoids dividing by zero and one square is
            // still drawn.
            const int x = x0 + (n ? (x1 - x0) * i / n : 0);
            const int y = y0 + (n ? (y1 - y0) * i / n : 0);
            Fill(x, y, x + width - 1, y + width - 1, 40, 40, 40);
        }
    }
    // Builds the whole file in memory: a 14-byte file header, a 40-byte info header, then the
    // pixel rows. The string holds zero bytes, so its size() and not a terminator gives its
    // length.
    std::string Bmp() const {
        // Each stored row is rounded up to a multiple of four bytes, as BMP demands. A width of
        // 240 gives 720 bytes and needs no padding, while a width of 5 gives 15 bytes and is
        // stored as 16.
        const int row = (w * 3 + 3) / 4 * 4;
        const int size = 54 + row * h;
        // Starting from zeros matters: the reserved fields, the compression field (0 means
        // uncompressed) and the padding at the end of a row are not written later.
        std::string out(static_cast<std::size_t>(size), '\0');
        // Writes the lowest byte first, whatever the byte order of the machine. The size 122,454
        // of a 240 by 170 picture becomes the bytes 56 DE 01 00 in hexadecimal.
        auto put32 = [&](int at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        out[0] = 'B';
        out[1] = 'M';
        put32(2, static_cast<std::uint32_t>(size));
        // Offset of the first pixel, 14 + 40 bytes of headers. The same 54 appears in the size
        // above and in dst below, and the three must agree.
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(w));
        // A positive height tells readers that the bottom row comes first, which is why the copy
        // loop below turns the picture over.
        put32(22, static_cast<std::uint32_t>(h));
        // The plane count and the bits per pixel are 16-bit fields. Their values fit the low byte,
        // and the high byte is already zero.
        out[26] = 1;
        out[28] = 24;
        put32(34, static_cast<std::uint32_t>(row * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The buffer runs from the top and the file from the bottom, so with h = 170 file
                // row 0 takes picture row 169. Without the flip the crane base would hang from the
                // sky.
                const auto src = static_cast<std::size_t>(((h - 1 - y) * w + x) * 3);
                const auto dst = static_cast<std::size_t>(54 + y * row + x * 3);
                // BMP stores blue, green, red, so the three bytes are swapped around against the
                // buffer's order.
                out[dst] = static_cast<char>(rgb[src + 2]);
                out[dst + 1] = static_cast<char>(rgb[src + 1]);
                out[dst + 2] = static_cast<char>(rgb[src]);
            }
        return out;
    }
};

// A side view of the mast foot on its base: the standard cross base, or the
// taller base with ballast blocks.
std::string BasePicture(bool ballasted) {
    // y grows downward, so a smaller y is higher in the picture. Later shapes paint over earlier
    // ones, which makes the order of the calls below part of the drawing.
    Picture p(240, 170);
    const int ground = 150;
    p.Fill(0, ground, 239, 169, 215, 205, 185);              // ground
    p.Fill(30, ground - 10, 210, ground - 1, 150, 150, 150); // base arms
    p.Fill(20, ground - 6, 40, ground - 1, 110, 110, 110);   // pads
    p.Fill(200, ground - 6, 220, ground - 1, 110, 110, 110);
    // The mast foot stays at y = 140 in both pictures. With ballast the mast top moves up from 45
    // to 20, so the drawn mast is 120 pixels tall instead of 95.
    const int top = ballasted ? 20 : 45;
    // Top of the ballast (105) or of the base arms (140). The struts at the end also use it and
    // meet the mast 20 pixels higher, at 85 or 120.
    const int baseTop = ballasted ? ground - 45 : ground - 10;
    // The blocks go in before the struts, which cross the same columns and would otherwise be
    // hidden behind them.
    if (ballasted) {
        for (int i = 0; i < 3; ++i) {
            // The tops run 105, 117, 129 from left to right here and 129, 117, 105 in the other
            // group, so on both sides the tallest block is the outermost. All end at y = 139, just
            // above the arms.
            p.Fill(40 + 20 * i, baseTop + 12 * i, 58 + 20 * i, ground - 11, 190, 190, 190);
            p.Fill(144 + 20 * i, baseTop + 24 - 12 * i, 162 + 20 * i, ground - 11, 190, 190, 190);
        }
    }
    // The mast: two chords and the lacing between them.
    p.Fill(102, top, 137, top + 3, 235, 165, 25);
    p.Line(102, top, 102, ground - 10, 3);
    p.Line(136, top, 136, ground - 10, 3);
    // A diagonal is drawn only if its full 20 pixels fit above y = 140. From 20 that gives six,
    // the last ending exactly at 140; from 45 it gives four, ending at 125.
    for (int y = top; y + 20 <= ground - 10; y += 20)
        p.Line(102, y, 136, y + 20);
    p.Line(60, ground - 10, 102, baseTop - 20); // struts
    p.Line(180, ground - 10, 136, baseTop - 20);
    return p.Bmp();
}

} // namespace

// The radius must be above zero, since the moment is divided by it. Mast height is not a
// parameter, so a chart repeats the same capacities for each mast.
float SampleTowerCapacity(float jibLength, float radius) {
    // The hook carries up to 22,000 lb to the radius where the jib's moment
    // limit takes over; the moment limit falls with a longer jib, whose own
    // weight it also carries.
    const double maxLoad = 22000.0;
    // For the 98.425 ft jib this is 2,100,000 - 413,385 = 1,686,615 ft-lb, which takes over from
    // the 22,000 lb limit at about 76.7 ft. For the 164.042 ft jib the change comes at about 64.1
    // ft.
    const double moment = 2.1e6 - 4200.0 * jibLength;
    const double cap = std::min(maxLoad, moment / radius);
    // Rounding goes down to whole hundreds so the chart does not exceed the formula: the 98.425 ft
    // jib at 80 ft gives 21,082 and is charted as 21,000 lb.
    return static_cast<float>(std::floor(cap / 100.0) * 100.0);
}

// The configuration has to be filled before the charts, because the chart loops read the jib
// lengths and mast heights back from it.
SampleCrane TowerCrane300() {
    SampleCrane crane;
    crane.ConfigFileName = "TC50.cfg";
    crane.Folder = "Kestrand Sample\\Tower Cranes";
    crane.Description = "TC50 Tower Crane (invented data)";
    crane.Lattice = true;
    // A reference into crane, so what is set through c is already in the returned object.
    CraneConfigFile& c = crane.Config;
    c.Title = "TC50 Hammerhead Tower Crane";
    c.Subtitle = "Standard";
    c.TypeCode = 300;
    // Mast heights above the mast reference the charts rate, feet.
    c.BoomLengths = {"Mast Heights", Steps(40, 200, 20)};
    // Jib lengths 30, 40 and 50 m.
    c.JibLengths = {"Jib Lengths", {98.425f, 131.234f, 164.042f}};
    // The chart rows below repeat this 90 as a literal, so a change here has to be made there too.
    c.JibOffsets = {"Jib Offsets", {90}};
    // The outer jib section the trolley can run onto.
    c.LuffingJibLengths = {"Outer Jib Section", {16.404f}};
    // The outer section, 16.404 ft or 5 m, gets no chart of its own: the loop below runs over
    // JibLengths alone.
    c.LuffingJibAngles = {"Outer Jib Section Angle", {0}};
    c.DimensionBlockName = "Dimensions";
    c.Dimensions = TowerDimensions();

    // These two are hand-kept copies of values in TowerDimensions(). If the table changes and they
    // do not, the charted radii no longer fit the modelled crane.
    const float axis = 4.0f;  // entry 72: jib foot beyond the mast axis
    const float least = 8.0f; // entry 2
    for (float jib : c.JibLengths.Values) {
        SampleChart sc;
        // Rounding to nearest is needed because 98.425 * 0.3048 is 29.99994, which a plain cast
        // would cut to 29. The result names the file, here TC50_JIB30.bin, so each jib length must
        // round to a different metre.
        const int metres = static_cast<int>(std::lround(jib * 0.3048));
        sc.FileName = "TC50_JIB" + std::to_string(metres) + ".bin";
        ChartFile& ch = sc.Chart;
        ch.Description = "TC50 Jib " + std::to_string(metres) + " m";
        ch.WorkingArea = "360 Deg";
        ch.ConfigFile = crane.ConfigFileName;
        ch.HeelDistance = axis;
        // The same figure as entry 7, the mast reference height of the standard base.
        ch.HeelHeight = 12.0f;
        std::vector<float> radii;
        // The strict comparison leaves the jib end to the push after the loop, so a reach that is
        // itself a multiple of five is not listed twice.
        for (float r = 15; r < axis + jib; r += 5)
            radii.push_back(r);
        // The last radius is the full reach cut down to a tenth, so it never lies beyond the jib
        // end: 4 + 98.425 = 102.425 becomes 102.4, following 100.
        radii.push_back(std::floor((axis + jib) * 10.0f) / 10.0f);
        for (float mast : c.BoomLengths.Values)
            for (float r : radii) {
                // No row lies nearer to the mast axis than 4 + 8 = 12 ft, the innermost position
                // of the trolley.
                if (r < axis + least) continue;
                // Rows come out grouped by mast height, with the radius rising inside each group.
                ch.Rows.push_back({mast, r, 90, jib, 90, SampleTowerCapacity(jib, r), 1});
            }
        // ch refers into sc, so it must not be used once sc has been moved from.
        crane.Charts.push_back(std::move(sc));
    }

    // The mast sections: 20, 10 and 5 ft.
    crane.Companions.push_back(
        {"TC50.tow", WriteTowerSectionFile("TC50 mast sections", {20.0f, 10.0f, 5.0f}), false});
    // A base file lists only the entries it changes, each as label, entry number and value.
    // Against the standard base, entries 7 and 8 both rise by 6 ft (12 to 18 and 10.5 to 16.5),
    // entry 22 goes from 1 to 1.5 and entry 23 from 14 to 17.
    crane.Companions.push_back({"TC50.tw1",
                                WriteTowerBaseFile("TC50 tower base 1", "Ballasted cross base", 0,
                                                   {{"Mast reference height", 7, 18.0f},
                                                    {"Mast foot depth", 8, 16.5f},
                                                    {"Base arm inner end beyond axis", 22, 1.5f},
                                                    {"Base arm length", 23, 17.0f}}),
                                false});
    // This base changes entry 7 alone, from 12 to 24. It passes 1 where the offered base passes 0,
    // and it has no picture below.
    crane.Companions.push_back(
        {"TC50.tw2",
         WriteTowerBaseFile("TC50 tower base 2", "Travelling base (not offered)", 1,
                            {{"Mast reference height", 7, 24.0f}}),
         false});
    // A0 shows the standard base and A1 the ballasted base of TC50.tw1. These are the only
    // companions here whose last flag is true; their contents are raw bytes instead of text.
    crane.Companions.push_back({"TC50_A0.bmp", BasePicture(false), true});
    crane.Companions.push_back({"TC50_A1.bmp", BasePicture(true), true});
    return crane;
}

} // namespace veltrano::sample
