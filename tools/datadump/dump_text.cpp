/*
 * Turns the bytes of one crane data file into readable text. DumpDataFile reads the file and hands
 * its bytes and bare name to DumpDataBytes, which picks a parser from the lowercased name alone,
 * not from the content. Configurations and charts are printed by DumpConfig and DumpChart, the
 * other formats in the branch that parsed them. Errors from reading or parsing are passed on
 * unchanged, and no state is kept between calls.
 */
#include "dump_text.h"

#include "cranedata/chart_file.h"
#include "cranedata/companion_files.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/list_files.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <sstream>

namespace veltrano::dump {

namespace {

std::string Num(float v) {
    return FormatShortest(v);
}

// An empty block still gets its line, ending in "(0):", so a list that was read without values can
// be told from one that DumpConfig leaves out.
void List(std::ostringstream& out, const char* what, const CountedBlock& b) {
    out << what << " \"" << b.Name << "\" (" << b.Values.size() << "):";
    for (float v : b.Values)
        out << ' ' << Num(v);
    out << '\n';
}

std::string DumpConfig(const CraneConfigFile& c) {
    std::ostringstream out;
    out << "title: " << c.Title << "\nsubtitle: " << c.Subtitle << "\ntype: " << c.TypeCode
        << (c.KnownType ? "" : " (unknown type; nothing more read)") << '\n';
    // Stops here because the lists and dimensions were not read for an unknown type; printing them
    // would suggest that the file holds empty ones.
    if (!c.KnownType) return out.str();
    List(out, "boom lengths", c.BoomLengths);
    List(out, "jib lengths", c.JibLengths);
    List(out, "jib offsets", c.JibOffsets);
    // This block and the three after it are left out only when both name and values are empty. A
    // named block without values is still shown.
    if (!c.LuffingJibLengths.Values.empty() || !c.LuffingJibLengths.Name.empty())
        List(out, "luffing-jib lengths", c.LuffingJibLengths);
    if (!c.LuffingJibAngles.Values.empty() || !c.LuffingJibAngles.Name.empty())
        List(out, "luffing-jib angles", c.LuffingJibAngles);
    if (!c.TowerLengths.Values.empty() || !c.TowerLengths.Name.empty())
        List(out, "tower lengths", c.TowerLengths);
    if (!c.ExtraList.Values.empty() || !c.ExtraList.Name.empty())
        List(out, "extra list", c.ExtraList);
    // Presence is tested here instead of content, so a boom-angle list that is present but empty
    // is printed.
    if (c.BoomAngles) List(out, "boom angles", *c.BoomAngles);
    out << "dimensions \"" << c.DimensionBlockName << "\" (" << c.Dimensions.size() << ")\n";
    // Entries are numbered from 1 in the output but from 0 in the vector: Dimensions[34] is
    // printed as entry 35.
    for (std::size_t k = 0; k < c.Dimensions.size(); ++k)
        out << "  " << (k + 1) << "  " << Num(c.Dimensions[k].Value) << "  "
            << c.Dimensions[k].Label << '\n';
    return out.str();
}

std::string DumpChart(const ChartFile& c) {
    std::ostringstream out;
    out << "description: " << c.Description << "\nworking area: " << c.WorkingArea
        << "\nconfiguration file: " << c.ConfigFile << '\n';
    // A chart shows either its code or its transition value; CodeLength decides which, not whether
    // ConfigCode is empty.
    if (c.CodeLength > 0)
        out << "configuration code: " << c.ConfigCode << '\n';
    else
        out << "no configuration code; transition value " << Num(c.TransitionValue) << '\n';
    out << "heel distance: " << Num(c.HeelDistance) << "\nheel height: " << Num(c.HeelHeight)
        << "\nrows (" << c.Rows.size() << "): boom, radius, boom angle, jib, offset, capacity, "
        << "data column\n";
    // The order of these fields must match the column heading written just above.
    for (const auto& r : c.Rows)
        out << "  " << Num(r.BoomLength) << ", " << Num(r.Radius) << ", " << Num(r.BoomAngle)
            << ", " << Num(r.JibLength) << ", " << Num(r.JibOffset) << ", " << Num(r.Capacity)
            << ", " << Num(r.DataColumn) << '\n';
    return out.str();
}

// The size test has to come first: for a shorter s the unsigned subtraction would wrap and compare
// would throw. The comparison is case-sensitive, so callers pass a lowercased name.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

Result<std::string> DumpDataBytes(const std::string& fileName, const std::string& bytes) {
    // Only the format choice uses the lowercased copy; parsers and the final error get the name as
    // it was given.
    const std::string lower = ToLowerAscii(fileName);
    std::ostringstream out;
    // The list names must be tested before the general ".cfg" branch, which they would also match.
    // "site_config.cfg" would otherwise go to the binary configuration parser.
    if (lower == "config.cfg" || EndsWith(lower, "_config.cfg")) {
        auto items = ParseConfigList(DecodeText(bytes), fileName);
        out << "configuration list (" << items.size() << ")\n";
        for (const auto& i : items)
            out << "  " << i.ConfigFile << " | " << i.Description << " | " << i.Folder << '\n';
        return out.str();
    }
    if (lower == "lattice.cfg" || lower == "telescop.cfg") {
        auto charts = ParseChartList(DecodeText(bytes), fileName);
        out << "chart list (" << charts.size() << ")\n";
        for (const auto& c : charts)
            out << "  " << c << '\n';
        return out.str();
    }
    if (EndsWith(lower, ".cfg")) {
        // Binary formats, here and for ".bin", get the raw bytes; the text formats pass through
        // DecodeText first.
        auto c = ParseCraneConfig(bytes, fileName);
        if (!c) return c.error();
        return DumpConfig(*c);
    }
    // The text form yields the same structure as the binary one, so both share DumpConfig.
    if (EndsWith(lower, ".asc")) {
        auto c = ParseCraneAsc(DecodeText(bytes), fileName);
        if (!c) return c.error();
        return DumpConfig(*c);
    }
    if (EndsWith(lower, ".bin")) {
        auto c = ParseChart(bytes, fileName);
        if (!c) return c.error();
        return DumpChart(*c);
    }
    if (EndsWith(lower, ".lst")) {
        auto names = ParseChartIndex(DecodeText(bytes));
        out << "chart index (" << names.size() << ")\n";
        for (const auto& n : names)
            out << "  " << n << '\n';
        return out.str();
    }
    if (EndsWith(lower, ".aux")) {
        auto f = ParseAuxPictures(DecodeText(bytes), fileName);
        if (!f) return f.error();
        out << "pictures (" << f->Pictures.size() << "): side, offset, rise, width, height, file\n";
        for (const auto& p : f->Pictures)
            out << "  " << p.Side << ", " << Num(p.Offset) << ", " << Num(p.Rise) << ", "
                << Num(p.Width) << ", " << Num(p.Height) << ", " << p.PictureFile << '\n';
        return out.str();
    }
    if (EndsWith(lower, ".bci")) {
        auto rows = ParseTelescopingIndex(DecodeText(bytes), fileName);
        if (!rows) return rows.error();
        out << "telescoping rows (" << rows->size() << "): key, boom length, sections 1-6\n";
        for (const auto& r : *rows) {
            out << "  " << r.Key << ", " << Num(r.BoomLength);
            for (auto s : r.Sections)
                out << ", " << s;
            out << '\n';
        }
        return out.str();
    }
    if (EndsWith(lower, ".bcm")) {
        std::vector<BoomComponent> recs;
        // The records arrive through recs and the outcome through the status, so recs is used only
        // after the status has been checked.
        Status st = ParseBoomComponents(DecodeText(bytes), fileName, recs);
        if (!st) return st.error();
        out << "boom components (" << recs.size() << "): value, sections 1-4, kind, extra, text, "
            << "trailer\n";
        for (const auto& r : recs) {
            out << "  " << (r.Marked ? "[marker] " : "") << Num(r.Value);
            for (auto v : r.Values)
                out << ", " << v;
            out << ", " << r.Kind << ", " << r.Extra << ", \"" << r.Text << "\", " << r.Trailer
                << '\n';
        }
        return out.str();
    }
    if (EndsWith(lower, ".loc")) {
        std::vector<BoomLocation> recs;
        Status st = ParseBoomLocations(DecodeText(bytes), fileName, recs);
        if (!st) return st.error();
        out << "boom locations (" << recs.size() << "): boom length, kind, column\n";
        for (const auto& r : recs)
            out << "  " << Num(r.BoomLength) << ", " << r.Kind << ", " << r.Column << '\n';
        return out.str();
    }
    return AppError{errnum::BadFileMode,
                    "The file " + fileName + " is not a crane data file this tool knows."};
}

Result<std::string> DumpDataFile(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return bytes.error();
    // Only the last path component is passed on, since the exact comparisons with names such as
    // "config.cfg" would fail on a full path.
    return DumpDataBytes(path.filename().string(), *bytes);
}

} // namespace veltrano::dump
