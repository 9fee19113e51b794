/*
 * Converts a crane configuration between its binary or text form and CraneConfigFile, in both
 * directions. The type code behind the two titles picks a layout through LayoutOfType, and the
 * layout decides which blocks follow and in what order. Each parser and its writer therefore have
 * to walk the same sequence: a change to one needs the same change in the other. Most single reads
 * drop their result, and the parsers ask the reader for a failure once at the end, before they
 * hand out the configuration.
 */
#include "cranedata/crane_config_file.h"

#include "cranedata/binary_io.h"
#include "cranedata/crane_types.h"
#include "cranedata/text_items.h"

namespace veltrano {

namespace {

// The name that ends the optional boom-angle block of the luffing layouts.
bool NamesDimensions(const std::string& name) {
    // Case counts, and the word may stand anywhere: "Main Dimensions" matches, "DIMENSIONS" does
    // not. A boom-angle block must not carry the word in its name, or it is taken for the
    // dimension name.
    return name.find("Dimensions") != std::string::npos;
}

bool ReadValues(ByteReader& in, std::vector<float>& values, const char* what) {
    std::int16_t n = 0;
    if (!in.readInt16(n, what)) return false;
    // Has to come before the casts below: as std::size_t a count of -1 would become a huge number.
    if (n < 0) return in.fail(std::string("the count of the ") + what + " is negative");
    // Check the length first so that a damaged count cannot ask for memory
    // the file does not hold.
    if (in.remaining() < static_cast<std::size_t>(n) * 4)
        return in.fail(std::string("it ends inside the ") + what);
    // At most 32767 floats, and the file is known to hold them: a count of 3 got here only with 12
    // bytes left. A count of 0 gives an empty list and succeeds.
    values.resize(static_cast<std::size_t>(n));
    for (auto& v : values)
        if (!in.readFloat(v, what)) return false;
    return true;
}

bool ReadBlock(ByteReader& in, CountedBlock& block, const char* what) {
    return in.readText(block.Name, what) && ReadValues(in, block.Values, what);
}

void WriteValues(ByteWriter& out, const std::vector<float>& values) {
    // The count field has 16 bits and is read back as signed, so a list may hold at most 32767
    // values.
    out.writeInt16(static_cast<std::int16_t>(values.size()));
    for (float v : values)
        out.writeFloat(v);
}

void WriteBlock(ByteWriter& out, const CountedBlock& block) {
    out.writeText(block.Name);
    WriteValues(out, block.Values);
}

bool ReadHeader(ByteReader& in, CraneFileHeader& h) {
    return in.readText(h.Title, "title") && in.readText(h.Subtitle, "subtitle") &&
           in.readInt16(h.TypeCode, "crane type code");
}

} // namespace

Result<CraneFileHeader> ParseCraneHeader(std::string_view bytes, const std::string& fileName) {
    // ReadHeader does not judge the type code, so a header with a code LayoutOfType does not know
    // is still returned.
    return ReadFromFront<CraneFileHeader>(bytes, fileName, ReadHeader);
}

namespace {

// The binary form; with `labels` false the dimension labels are passed over
// and left empty.
Result<CraneConfigFile> ParseConfig(std::string_view bytes, const std::string& fileName,
                                    bool labels) {
    ByteReader in(bytes, fileName);
    CraneConfigFile c;
    CraneFileHeader h;
    // Leaves before the type code is used; otherwise the default code 0 would pick the layout for
    // a file whose header could not be read.
    if (!ReadHeader(in, h)) return in.error();
    c.Title = h.Title;
    c.Subtitle = h.Subtitle;
    c.TypeCode = h.TypeCode;
    const CraneFileLayout layout = LayoutOfType(c.TypeCode);
    // An unknown type counts as success. Without a layout the bytes that follow cannot be divided
    // into blocks, so callers have to look at KnownType before they use the lists.
    if (layout == CraneFileLayout::Unknown) {
        c.KnownType = false;
        return c;
    }
    // The chain stops at the first block that fails. Its result is dropped here, and in.failed()
    // at the end reports it.
    ReadBlock(in, c.BoomLengths, "boom lengths") && ReadBlock(in, c.JibLengths, "jib lengths") &&
        ReadBlock(in, c.JibOffsets, "jib offsets");
    bool dimensionNameRead = false;
    switch (layout) {
    case CraneFileLayout::Luffing:
    case CraneFileLayout::LuffingTowerList: {
        ReadBlock(in, c.LuffingJibLengths, "luffing-jib lengths") &&
            ReadBlock(in, c.LuffingJibAngles, "luffing-jib angles");
        // In the binary form the tower lengths stand before the optional boom angles; in the text
        // form they come after them.
        if (layout == CraneFileLayout::LuffingTowerList)
            ReadBlock(in, c.TowerLengths, "tower lengths");
        // Nothing in the file says whether boom angles follow, so one text is read ahead.
        // "Dimensions" is already the name of the dimension block: it is kept, and the flag stops
        // a second read of it. "Boom Angles" opens a counted list, and the dimension name is still
        // to come.
        std::string name;
        if (in.readText(name, "boom angles")) {
            if (NamesDimensions(name)) {
                c.DimensionBlockName = name;
                dimensionNameRead = true;
            } else {
                CountedBlock angles;
                angles.Name = name;
                // Set only after the whole list was read. A count of 0 still sets BoomAngles,
                // which keeps an empty block distinct from one left out.
                if (ReadValues(in, angles.Values, "boom angles")) c.BoomAngles = std::move(angles);
            }
        }
        break;
    }
    case CraneFileLayout::TowerList:
        ReadBlock(in, c.TowerLengths, "tower lengths");
        break;
    case CraneFileLayout::ExtraList: {
        ReadBlock(in, c.ExtraList, "extra list");
        CountedBlock angles;
        // No name test as in the luffing layouts: here the block is part of the layout, and
        // WriteCraneConfig puts one in every time.
        if (ReadBlock(in, angles, "boom angles")) c.BoomAngles = std::move(angles);
        break;
    }
    default:
        break;
    }
    if (!dimensionNameRead) in.readText(c.DimensionBlockName, "dimension block name");
    // The length test below is a lower bound: 10 entries need at least 60 bytes, but label text
    // comes on top, so a read in the loop can still fail.
    std::int16_t n = 0;
    if (in.readInt16(n, "dimension count")) {
        if (n < 0) {
            in.fail("the dimension count is negative");
        } else {
            // Each entry takes at least a 2-byte label length and a 4-byte value.
            if (in.remaining() < static_cast<std::size_t>(n) * 6)
                in.fail("it ends inside the dimension entries");
            else
                c.Dimensions.reserve(static_cast<std::size_t>(n));
            // Each entry is read in its place, and dropped again when its
            // read fails.
            for (int k = 0; k < n && !in.failed(); ++k) {
                DimensionEntry& e = c.Dimensions.emplace_back();
                // Without labels the text is still stepped over, because the value starts right
                // behind it.
                const bool label = labels ? in.readText(e.Label, "dimension label")
                                          : in.skipText("dimension label");
                if (!label || !in.readFloat(e.Value, "dimension value")) c.Dimensions.pop_back();
            }
        }
    }
    // Failures after the header become an error here. A return of c placed above this test could
    // hand out a half-filled configuration.
    if (in.failed()) return in.error();
    return c;
}

} // namespace

Result<CraneConfigFile> ParseCraneConfig(std::string_view bytes, const std::string& fileName) {
    return ParseConfig(bytes, fileName, true);
}

Result<CraneConfigDimensions> ParseCraneConfigDimensions(std::string_view bytes,
                                                         const std::string& fileName) {
    // The lists are parsed as well, though they are not kept: the dimensions come after them and
    // can be reached only by reading through them. An unknown type gives no values and KnownType
    // false.
    auto parsed = ParseConfig(bytes, fileName, false);
    if (!parsed) return parsed.error();
    CraneConfigDimensions d;
    d.TypeCode = parsed->TypeCode;
    d.KnownType = parsed->KnownType;
    d.Values.reserve(parsed->Dimensions.size());
    for (const DimensionEntry& e : parsed->Dimensions)
        d.Values.push_back(e.Value);
    return d;
}

std::string WriteCraneConfig(const CraneConfigFile& c) {
    ByteWriter out;
    out.writeText(c.Title);
    out.writeText(c.Subtitle);
    out.writeInt16(c.TypeCode);
    const CraneFileLayout layout = LayoutOfType(c.TypeCode);
    // Ends after the header, just where ParseConfig stops for such a type.
    if (layout == CraneFileLayout::Unknown) return out.take();
    WriteBlock(out, c.BoomLengths);
    WriteBlock(out, c.JibLengths);
    WriteBlock(out, c.JibOffsets);
    switch (layout) {
    case CraneFileLayout::Luffing:
    case CraneFileLayout::LuffingTowerList:
        WriteBlock(out, c.LuffingJibLengths);
        WriteBlock(out, c.LuffingJibAngles);
        if (layout == CraneFileLayout::LuffingTowerList) WriteBlock(out, c.TowerLengths);
        // When the angles are left out, the dimension name comes next. It must then contain
        // "Dimensions", or the reader takes it for a boom-angle block.
        if (c.BoomAngles) WriteBlock(out, *c.BoomAngles);
        break;
    case CraneFileLayout::TowerList:
        WriteBlock(out, c.TowerLengths);
        break;
    case CraneFileLayout::ExtraList:
        WriteBlock(out, c.ExtraList);
        // The reader expects a block here in any case, so missing angles are written as a name
        // with count 0 and come back as an empty block.
        WriteBlock(out, c.BoomAngles.value_or(CountedBlock{"Boom Angles", {}}));
        break;
    default:
        break;
    }
    out.writeText(c.DimensionBlockName);
    out.writeInt16(static_cast<std::int16_t>(c.Dimensions.size()));
    for (const auto& e : c.Dimensions) {
        out.writeText(e.Label);
        out.writeFloat(e.Value);
    }
    return out.take();
}

// ---- text form ---------------------------------------------------------------

namespace {

// The list grows value by value instead of being sized from the count, so a count too large for
// the text ends at the first failed read without reserving memory for it.
bool ReadAscValues(TextItemReader& in, std::vector<float>& values, const char* what) {
    std::int16_t n = 0;
    if (!in.readInt16(n, what)) return false;
    if (n < 0) return in.fail(std::string("the count of the ") + what + " is negative");
    values.clear();
    for (int i = 0; i < n; ++i) {
        float v = 0;
        if (!in.readFloat(v, what)) return false;
        values.push_back(v);
    }
    return true;
}

bool ReadAscBlock(TextItemReader& in, CountedBlock& block, const char* what) {
    return in.readLine(block.Name, what) && ReadAscValues(in, block.Values, what);
}

void WriteAscValues(TextItemWriter& out, const std::vector<float>& values) {
    out.integer(static_cast<long long>(values.size()));
    for (float v : values)
        out.number(v);
    // Ends the line after the last value, since the next name is read as a whole line.
    out.endLine();
}

void WriteAscBlock(TextItemWriter& out, const CountedBlock& block) {
    out.line(block.Name);
    WriteAscValues(out, block.Values);
}

} // namespace

Result<CraneConfigFile> ParseCraneAsc(std::string text, const std::string& fileName) {
    TextItemReader in(std::move(text), fileName);
    CraneConfigFile c;
    in.readLine(c.Title, "title") && in.readLine(c.Subtitle, "subtitle") &&
        in.readInt16(c.TypeCode, "crane type code");
    // As in the binary parser, the type code may be used only once the header was read.
    if (in.failed()) return in.error();
    const CraneFileLayout layout = LayoutOfType(c.TypeCode);
    if (layout == CraneFileLayout::Unknown) {
        c.KnownType = false;
        return c;
    }
    ReadAscBlock(in, c.BoomLengths, "boom lengths") &&
        ReadAscBlock(in, c.JibLengths, "jib lengths") &&
        ReadAscBlock(in, c.JibOffsets, "jib offsets");
    bool dimensionNameRead = false;
    switch (layout) {
    case CraneFileLayout::Luffing:
    case CraneFileLayout::LuffingTowerList: {
        ReadAscBlock(in, c.LuffingJibLengths, "luffing-jib lengths") &&
            ReadAscBlock(in, c.LuffingJibAngles, "luffing-jib angles");
        // The text form keeps the tower lengths after the boom angles; with no
        // boom angles they follow the dimension name without a name line.
        std::string name;
        if (in.readLine(name, "boom angles")) {
            if (NamesDimensions(name)) {
                // For a tower type, the lines "Dimensions", "2 100 120" and "1" mean two tower
                // lengths, 100 and 120, then one dimension entry. Only the values are read, so the
                // tower block's name stays empty.
                c.DimensionBlockName = name;
                dimensionNameRead = true;
                if (layout == CraneFileLayout::LuffingTowerList)
                    ReadAscValues(in, c.TowerLengths.Values, "tower lengths");
            } else {
                CountedBlock angles;
                angles.Name = name;
                if (ReadAscValues(in, angles.Values, "boom angles"))
                    c.BoomAngles = std::move(angles);
                if (layout == CraneFileLayout::LuffingTowerList)
                    ReadAscBlock(in, c.TowerLengths, "tower lengths");
            }
        }
        break;
    }
    case CraneFileLayout::TowerList:
        ReadAscBlock(in, c.TowerLengths, "tower lengths");
        break;
    case CraneFileLayout::ExtraList: {
        ReadAscBlock(in, c.ExtraList, "extra list");
        CountedBlock angles;
        if (ReadAscBlock(in, angles, "boom angles")) c.BoomAngles = std::move(angles);
        break;
    }
    default:
        break;
    }
    if (!dimensionNameRead) in.readLine(c.DimensionBlockName, "dimension block name");
    std::int16_t n = 0;
    if (in.readInt16(n, "dimension count")) {
        if (n < 0) in.fail("the dimension count is negative");
        // A negative count needs no branch of its own, since 0 < n is false at once. An entry is
        // added only when both its label and its value were read.
        for (int k = 0; k < n && !in.failed(); ++k) {
            DimensionEntry e;
            if (in.readLine(e.Label, "dimension label") && in.readFloat(e.Value, "dimension value"))
                c.Dimensions.push_back(std::move(e));
        }
    }
    if (in.failed()) return in.error();
    return c;
}

std::string WriteCraneAsc(const CraneConfigFile& c) {
    TextItemWriter out;
    out.line(c.Title);
    out.line(c.Subtitle);
    out.integer(c.TypeCode);
    out.endLine();
    const CraneFileLayout layout = LayoutOfType(c.TypeCode);
    if (layout == CraneFileLayout::Unknown) return out.text();
    WriteAscBlock(out, c.BoomLengths);
    WriteAscBlock(out, c.JibLengths);
    WriteAscBlock(out, c.JibOffsets);
    // Tells the end of the function whether the luffing case already wrote the name, which must
    // appear once only.
    bool dimensionNameWritten = false;
    switch (layout) {
    case CraneFileLayout::Luffing:
    case CraneFileLayout::LuffingTowerList:
        WriteAscBlock(out, c.LuffingJibLengths);
        WriteAscBlock(out, c.LuffingJibAngles);
        if (c.BoomAngles) {
            WriteAscBlock(out, *c.BoomAngles);
            if (layout == CraneFileLayout::LuffingTowerList) WriteAscBlock(out, c.TowerLengths);
        } else {
            // Without boom angles the name moves up to the place where ParseCraneAsc looks for
            // either name, ahead of the tower values. The tower block's own name is not written.
            out.line(c.DimensionBlockName);
            dimensionNameWritten = true;
            if (layout == CraneFileLayout::LuffingTowerList)
                WriteAscValues(out, c.TowerLengths.Values);
        }
        break;
    case CraneFileLayout::TowerList:
        WriteAscBlock(out, c.TowerLengths);
        break;
    case CraneFileLayout::ExtraList:
        WriteAscBlock(out, c.ExtraList);
        // Stands in for missing angles as in WriteCraneConfig, so that the reader finds its block.
        WriteAscBlock(out, c.BoomAngles.value_or(CountedBlock{"Boom Angles", {}}));
        break;
    default:
        break;
    }
    if (!dimensionNameWritten) out.line(c.DimensionBlockName);
    out.integer(static_cast<long long>(c.Dimensions.size()));
    out.endLine();
    for (const auto& e : c.Dimensions) {
        out.line(e.Label);
        out.number(e.Value);
        out.endLine();
    }
    return out.text();
}

} // namespace veltrano
