/*
 * Converts four kinds of crane companion text to records and back: auxiliary pictures, telescoping
 * rows, boom components and boom locations. A parser pulls typed items from a TextItemReader until
 * the end and gives up with the reader's error at the first bad item; its writer puts the same
 * items out in the same order. The two sides have to change together, above all for boom
 * components, whose items depend on the kind and on a marker met earlier.
 */
#include "cranedata/companion_files.h"

#include "cranedata/text_items.h"
#include "util/number_format.h"
#include "util/number_text.h"

namespace veltrano {

// Parser and writer both ask this and ComponentHasText which optional items a record has, so a
// change here changes the file format on both sides.
bool ComponentHasExtra(std::int16_t kind) {
    return kind > 10;
}
bool ComponentHasText(std::int16_t kind) {
    // Kind 11 has the extra number but no text, 12 has both, 5 has text alone and 3 has neither.
    return (kind > 10 && kind != 11) || kind == 2 || kind == 5 || kind == 6 || kind == 7;
}

// Text that is empty, or whose first line is not a number, is no error: it gives a file without
// pictures, and whatever follows such a line is not read.
Result<AuxPictureFile> ParseAuxPictures(std::string text, const std::string& fileName) {
    TextItemReader in(std::move(text), fileName);
    AuxPictureFile file;
    file.FirstLine.clear();
    if (in.exhausted()) return file;
    in.readLine(file.FirstLine, "first line");
    // Just whether the line is a number matters; its value is not used as a count, and records are
    // read until the text ends.
    if (!ParseNumber(file.FirstLine)) return file;
    while (!in.atEnd()) {
        AuxPicture p;
        if (!in.readInt16(p.Side, "picture side") || !in.readFloat(p.Offset, "picture offset") ||
            !in.readFloat(p.Rise, "picture rise") || !in.readFloat(p.Width, "picture width") ||
            !in.readFloat(p.Height, "picture height") ||
            !in.readItem(p.PictureFile, "picture file name"))
            return in.error();
        file.Pictures.push_back(std::move(p));
    }
    return file;
}

// Writes the first line as it stands. ParseAuxPictures reads the pictures back just when that line
// is a number.
std::string WriteAuxPictures(const AuxPictureFile& file) {
    TextItemWriter out;
    out.line(file.FirstLine);
    for (const auto& p : file.Pictures) {
        out.integer(p.Side);
        out.number(p.Offset);
        out.number(p.Rise);
        out.number(p.Width);
        out.number(p.Height);
        out.item(p.PictureFile);
        out.endLine();
    }
    return out.text();
}

Result<std::vector<TelescopingRow>> ParseTelescopingIndex(std::string text,
                                                          const std::string& fileName) {
    TextItemReader in(std::move(text), fileName);
    std::vector<TelescopingRow> rows;
    while (!in.atEnd()) {
        TelescopingRow r;
        // The && stops at a bad key, but the results are otherwise ignored: the one failed() test
        // below covers the whole row, so the reader must remember a failure.
        in.readInt32(r.Key, "telescoping key") && in.readFloat(r.BoomLength, "boom length");
        for (auto& s : r.Sections)
            in.readInt16(s, "section percent");
        if (in.failed()) return in.error();
        rows.push_back(r);
    }
    return rows;
}

std::string WriteTelescopingIndex(const std::vector<TelescopingRow>& rows) {
    TextItemWriter out;
    for (const auto& r : rows) {
        out.integer(r.Key);
        out.number(r.BoomLength);
        for (auto s : r.Sections)
            out.integer(s);
        out.endLine();
    }
    return out.text();
}

// Appends to `out` without clearing it. On an error the records completed before the bad one stay
// there.
Status ParseBoomComponents(std::string text, const std::string& fileName,
                           std::vector<BoomComponent>& out) {
    TextItemReader in(std::move(text), fileName);
    bool markerSeen = false; // starts off for each file
    while (!in.atEnd()) {
        BoomComponent r;
        if (!in.readFloat(r.Value, "component value")) return in.error();
        // The marker stands in front of a record, so the real value is the next item. Marked
        // belongs to this record alone, while markerSeen stays on to the end of the file.
        if (EqualAtDisplayPrecision(r.Value, kComponentMarker)) {
            markerSeen = true;
            r.Marked = true;
            if (!in.readFloat(r.Value, "component value")) return in.error();
        }
        for (auto& v : r.Values)
            if (!in.readInt16(v, "section percent")) return in.error();
        if (!in.readInt16(r.Kind, "component kind")) return in.error();
        if (ComponentHasExtra(r.Kind) && !in.readInt16(r.Extra, "section 5 percent"))
            return in.error();
        if (ComponentHasText(r.Kind) && !in.readItem(r.Text, "component selector"))
            return in.error();
        // The same kind can differ in length: a record of kind 12 ends after its text before the
        // first marker, and has one more number from the marked record on.
        if (r.Kind > 10 && markerSeen && !in.readInt16(r.Trailer, "section 6 percent"))
            return in.error();
        out.push_back(std::move(r));
    }
    return {};
}

std::string WriteBoomComponents(const std::vector<BoomComponent>& records) {
    TextItemWriter out;
    // Follows the parser's flag, so that Trailer is written just where it will be read. A Trailer
    // set on a record before the first marked one is not written.
    bool markerSeen = false;
    for (const auto& r : records) {
        if (r.Marked) {
            out.number(kComponentMarker);
            markerSeen = true;
        }
        out.number(r.Value);
        for (auto v : r.Values)
            out.integer(v);
        out.integer(r.Kind);
        if (ComponentHasExtra(r.Kind)) out.integer(r.Extra);
        if (ComponentHasText(r.Kind)) out.item(r.Text);
        if (r.Kind > 10 && markerSeen) out.integer(r.Trailer);
        out.endLine();
    }
    return out.text();
}

// Appends like ParseBoomComponents: a record cut short at the end is an error, yet the whole ones
// before it remain in `out`.
Status ParseBoomLocations(std::string text, const std::string& fileName,
                          std::vector<BoomLocation>& out) {
    TextItemReader in(std::move(text), fileName);
    while (!in.atEnd()) {
        BoomLocation r;
        if (!in.readFloat(r.BoomLength, "location boom length") ||
            !in.readInt16(r.Kind, "location kind") || !in.readItem(r.Column, "location column"))
            return in.error();
        out.push_back(std::move(r));
    }
    return {};
}

std::string WriteBoomLocations(const std::vector<BoomLocation>& records) {
    TextItemWriter out;
    for (const auto& r : records) {
        out.number(r.BoomLength);
        out.integer(r.Kind);
        out.item(r.Column);
        out.endLine();
    }
    return out.text();
}

} // namespace veltrano
