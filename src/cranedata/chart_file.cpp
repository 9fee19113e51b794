/*
 * Turns the bytes of a load-chart file into a ChartFile or just its header, and writes a ChartFile
 * back to bytes. The readers share one path: ReadHeader takes the texts and the code or transition
 * value, ReadChartHead adds the heel position and checks the row count against the bytes left, and
 * then the rows are copied in one block. The Into forms differ from ParseChart in reading the rows
 * into storage the caller owns and can use again for the next chart. Failures come back as the
 * reader's error, which is made with the file name.
 */
#include "cranedata/chart_file.h"

#include "cranedata/binary_io.h"
#include "platform/text_file.h"

#include <type_traits>

namespace veltrano {

namespace {

bool ReadHeader(ByteReader& in, ChartHeader& h) {
    if (!in.readText(h.Description, "chart description") ||
        !in.readText(h.WorkingArea, "working area") ||
        !in.readText(h.ConfigFile, "configuration file name") ||
        !in.readInt16(h.CodeLength, "configuration code length"))
        return false;
    // The sign of the length picks the layout: 12 means twelve characters of code follow, while 0
    // or a negative length means one 4-byte float follows. Taking the wrong branch would shift
    // every field after it.
    if (h.CodeLength > 0)
        return in.readChars(static_cast<std::size_t>(h.CodeLength), h.ConfigCode,
                            "configuration code");
    return in.readFloat(h.TransitionValue, "transition value");
}

} // namespace

Result<ChartHeader> ParseChartHeader(std::string_view bytes, const std::string& fileName) {
    return ReadFromFront<ChartHeader>(bytes, fileName, ReadHeader);
}

namespace {

// The chart up to its rows, and the count of them (all there: checked).
bool ReadChartHead(ByteReader& in, ChartFile& c, std::int16_t& n) {
    ChartHeader h;
    if (!ReadHeader(in, h) || !in.readFloat(c.HeelDistance, "heel distance") ||
        !in.readFloat(c.HeelHeight, "heel height") || !in.readInt16(n, "row count"))
        return false;
    if (n < 0) {
        in.fail("the row count is negative");
        return false;
    }
    // A row is 7 floats of 4 bytes, so 28 bytes: a count of 3 needs 84 bytes left. Checking before
    // any room is made keeps a damaged count from growing the caller's storage. Bytes beyond the
    // last row are accepted.
    if (in.remaining() < static_cast<std::size_t>(n) * 28) {
        in.fail("it holds fewer chart rows than its row count (" + std::to_string(n) + ")");
        return false;
    }
    // The header fields are handed over only after both checks, so a bad row count leaves the
    // texts and code in `c` as they were. The heel values are read straight into `c` and may
    // already have changed by then.
    c.Description = std::move(h.Description);
    c.WorkingArea = std::move(h.WorkingArea);
    c.ConfigFile = std::move(h.ConfigFile);
    c.CodeLength = h.CodeLength;
    c.ConfigCode = std::move(h.ConfigCode);
    c.TransitionValue = h.TransitionValue;
    return true;
}

// The rows as 7 x count floats into the room `room(count)` gives.
template <class Room>
Result<std::size_t> ReadChartRows(std::string_view bytes, const std::string& fileName,
                                  ChartFile& head, Room room) {
    ByteReader in(bytes, fileName);
    std::int16_t n = 0;
    if (!ReadChartHead(in, head, n)) return in.error();
    const auto count = static_cast<std::size_t>(n);
    // `room` is called after the count has been checked, and its pointer is used at once, because
    // growing the vector again would invalidate it. With no rows the pointer may be null and is
    // not read into.
    float* const out = room(count);
    if (n > 0 && !in.readFloats(out, count * 7, "chart row")) return in.error();
    return count;
}

} // namespace

Result<std::size_t> ParseChartRowsInto(std::string_view bytes, const std::string& fileName,
                                       ChartFile& head, std::vector<float>& values) {
    return ReadChartRows(bytes, fileName, head, [&](std::size_t count) {
        // A chart of 2 rows read after one of 10 leaves 70 floats here, of which the first 14 are
        // new. The returned row count is what tells them apart, not the size of the vector.
        if (values.size() < count * 7) values.resize(count * 7);
        return values.data();
    });
}

Result<std::size_t> ParseChartRowsInto(std::string_view bytes, const std::string& fileName,
                                       ChartFile& head, std::vector<ChartRow>& rows) {
    // The rows are filled through a pointer to their first float, which works only while ChartRow
    // is exactly seven floats without padding. A field added to it must stop the build here.
    static_assert(sizeof(ChartRow) == 7 * sizeof(float) && std::is_trivially_copyable_v<ChartRow>);
    return ReadChartRows(bytes, fileName, head, [&](std::size_t count) {
        if (rows.size() < count) rows.resize(count);
        // Calling front() on an empty vector is undefined, so a chart without rows in an empty
        // vector gives null.
        return rows.empty() ? nullptr : &rows.front().BoomLength;
    });
}

Result<ChartFile> ParseChart(std::string_view bytes, const std::string& fileName) {
    ByteReader in(bytes, fileName);
    ChartFile c;
    std::int16_t n = 0;
    if (!ReadChartHead(in, c, n)) return in.error();
    // Each row: boom length, radius, boom angle, jib length, jib offset,
    // capacity and data column, seven floats; the rows lie one after another
    // as in the file, so all of them are read in one go (the whole count is
    // there: checked above).
    static_assert(sizeof(ChartRow) == 7 * sizeof(float) && std::is_trivially_copyable_v<ChartRow>);
    c.Rows.resize(static_cast<std::size_t>(n));
    if (n > 0 && !in.readFloats(&c.Rows.front().BoomLength, c.Rows.size() * 7, "chart row"))
        return in.error();
    return c;
}

std::string WriteChart(const ChartFile& c) {
    ByteWriter out;
    out.writeText(c.Description);
    out.writeText(c.WorkingArea);
    out.writeText(c.ConfigFile);
    std::string code = Utf8ToWindows1252(c.ConfigCode);
    if (code.size() > 32767) code.resize(32767);
    if (!code.empty()) {
        out.writeInt16(static_cast<std::int16_t>(code.size()));
        out.writeChars(c.ConfigCode);
    } else {
        // A stored length of 0 or below is written back unchanged, so -1 stays -1. A positive
        // length without code text becomes 0, since a reader would otherwise take the bytes that
        // follow as code.
        out.writeInt16(c.CodeLength > 0 ? 0 : c.CodeLength);
        out.writeFloat(c.TransitionValue);
    }
    out.writeFloat(c.HeelDistance);
    out.writeFloat(c.HeelHeight);
    out.writeInt16(static_cast<std::int16_t>(c.Rows.size()));
    for (const auto& r : c.Rows) {
        out.writeFloat(r.BoomLength);
        out.writeFloat(r.Radius);
        out.writeFloat(r.BoomAngle);
        out.writeFloat(r.JibLength);
        out.writeFloat(r.JibOffset);
        out.writeFloat(r.Capacity);
        out.writeFloat(r.DataColumn);
    }
    return out.take();
}

} // namespace veltrano
