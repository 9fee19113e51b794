/*
 * Converts configuration indexes between bytes in memory and lists of WizardRecords, and rounds
 * values the way they are displayed. The caller supplies the column layout; parser and writer walk
 * the same field order, so a change to one needs the same change in the other. The parser checks
 * the count, the values, the names and whatever follows the records, and returns an error rather
 * than a partial list. LayoutsThatFit reuses the parser as its test, so a stricter or looser check
 * there changes its answer too.
 */
#include "library/config_index_file.h"

#include "cranedata/crane_choice.h"

#include "cranedata/binary_io.h"
#include "cranedata/data_folder.h"
#include "platform/text_file.h"
#include "util/number_format.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrano {

// A double carries 53 significant bits and 100 needs 7, so the product needs at most 60. Where
// long double is narrower than that, the build stops here instead of rounding halves wrongly in
// RoundAsShown.
static_assert(std::numeric_limits<long double>::digits >= 60,
              "a double times 100 must be exact in long double");

namespace {

// No crane length or angle comes near this; a value beyond it is a sign that
// the bytes are being read with the wrong columns.
constexpr float kLargestValue = 100000.0f;

// After the records, the layout they were written with. Readers that know
// nothing of it stop after the counted records and never see it.
constexpr std::string_view kMark = "WZDL";

// These bits are stored in index files, so their values must not change. Both columns together
// give 3.
unsigned BitsOfLayout(WizardLayout l) {
    return (l.JibOffsetColumn ? 1u : 0u) | (l.TowerColumn ? 2u : 0u);
}
WizardLayout LayoutOfBits(unsigned bits) {
    return {(bits & 1u) != 0, (bits & 2u) != 0};
}

// The limit is on the magnitude, so negative values pass. The finite test also refuses NaN.
bool Plausible(float v) {
    return std::isfinite(v) && std::fabs(v) < kLargestValue;
}

// The bytes are read as unsigned char because a signed char would make those from 0x80 up
// negative, and accented letters would then count as control characters.
bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// k / 100 as the float nearest to it. k / 100 is never close enough to the
// midpoint of two floats for the double rounding to matter.
float Hundredths(long double k) {
    return static_cast<float>(static_cast<double>(k) / 100.0);
}

// Works on the magnitude so that the sign cannot change the direction: -2.5 becomes 2.5, is raised
// to 3, and returns as -3.
long double HalfAwayFromZero(long double scaled) {
    long double magnitude = std::fabs(scaled);
    long double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5L) whole += 1.0L;
    return scaled < 0 ? -whole : whole;
}

} // namespace

WizardLayout WizardLayoutOf(const ConfigurationRecords& w) {
    return {w.WizardHasJibOffsetColumn, w.WizardHasTowerColumn};
}

std::string DescribeLayout(WizardLayout layout) {
    std::string s = "boom length, jib length";
    if (layout.JibOffsetColumn) s += ", jib offset";
    if (layout.TowerColumn) s += ", tower length";
    return s;
}

Result<std::vector<WizardRecord>>
ParseConfigurationIndex(std::string_view bytes, WizardLayout layout, const std::string& fileName) {
    ByteReader in(bytes, fileName);
    std::int16_t n = 0;
    if (!in.readInt16(n, "record count")) return in.error();
    // A negative count must be refused before the cast below, which would turn -1 into an enormous
    // size.
    if (n < 0) {
        in.fail("its record count is negative (" + std::to_string(n) + ")");
        return in.error();
    }
    const std::string columns = " with the columns " + DescribeLayout(layout);
    // The list starts at index 0, whereas ConfigurationMatcher reads WizardRecords from index 1.
    std::vector<WizardRecord> records(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < records.size(); ++i) {
        WizardRecord& r = records[i];
        const std::string which = "record " + std::to_string(i + 1);
        if (!in.readFloat(r.BoomLength, "boom length") || !in.readFloat(r.JibLength, "jib length"))
            return in.error();
        if (layout.JibOffsetColumn && !in.readFloat(r.JibOffset, "jib offset")) return in.error();
        if (layout.TowerColumn && !in.readFloat(r.TowerLength, "tower length")) return in.error();
        // All four fields are tested; a column outside the layout still holds the value a new
        // WizardRecord starts with.
        if (!Plausible(r.BoomLength) || !Plausible(r.JibLength) || !Plausible(r.JibOffset) ||
            !Plausible(r.TowerLength)) {
            in.fail(which + " holds a value that is no length or angle when it is read" + columns);
            return in.error();
        }
        std::int16_t len = 0;
        if (!in.readInt16(len, "chart name length")) return in.error();
        // Tested ahead of readChars so that the error can name the record and the columns tried.
        if (len < 0 || static_cast<std::size_t>(len) > in.remaining()) {
            in.fail(which + "'s chart name runs past the end of the file when it is read" +
                    columns);
            return in.error();
        }
        std::string raw;
        if (!in.readChars(static_cast<std::size_t>(len), raw, "chart name")) return in.error();
        // An empty name is accepted as a record without a chart.
        if (!raw.empty() && (!IsPlainDataFileName(raw) || HasControlCharacter(raw))) {
            in.fail(which + " names no chart file when it is read" + columns);
            return in.error();
        }
        r.ChartFile = std::move(raw);
    }
    const std::string_view rest = bytes.substr(in.position());
    if (rest.empty()) return records; // an index without a layout mark
    if (rest.size() == kMark.size() + 1 && rest.substr(0, kMark.size()) == kMark) {
        const WizardLayout marked = LayoutOfBits(static_cast<unsigned char>(rest.back()));
        // Jib offset only and tower only each add one float per record, so the records parse alike
        // in both. Only this comparison catches such a mix-up.
        if (marked == layout) return records;
        in.fail("it was written with the columns " + DescribeLayout(marked) +
                ", not with the columns " + DescribeLayout(layout));
        return in.error();
    }
    in.fail(std::to_string(rest.size()) + " bytes follow the last of its " + std::to_string(n) +
            " records when it is read" + columns);
    return in.error();
}

Result<std::string> WriteConfigurationIndex(const std::vector<WizardRecord>& records,
                                            WizardLayout layout) {
    // Without this check the cast would turn 32768 into -32768, a count the parser refuses.
    if (records.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return AppError{errnum::Overflow, "A configuration index holds at most 32767 records; " +
                                              std::to_string(records.size()) +
                                              " were to be written."};
    ByteWriter out;
    out.writeInt16(static_cast<std::int16_t>(records.size()));
    for (const WizardRecord& r : records) {
        out.writeFloat(r.BoomLength);
        out.writeFloat(r.JibLength);
        // A value whose column is not in the layout is dropped without an error.
        if (layout.JibOffsetColumn) out.writeFloat(r.JibOffset);
        if (layout.TowerColumn) out.writeFloat(r.TowerLength);
        out.writeText(r.ChartFile);
    }
    // The mark is written even without records, so an empty index is seven bytes: two for the
    // count, four of mark text and one for the layout.
    out.writeChars(kMark);
    out.writeChars(std::string(1, static_cast<char>(BitsOfLayout(layout))));
    return out.take();
}

// A parse error only means that the layout does not fit; its text is dropped, which is why no file
// name is passed.
std::vector<WizardLayout> LayoutsThatFit(std::string_view bytes) {
    std::vector<WizardLayout> fit;
    for (WizardLayout l : {WizardLayout{false, false}, WizardLayout{true, false},
                           WizardLayout{false, true}, WizardLayout{true, true}})
        if (ParseConfigurationIndex(bytes, l, std::string())) fit.push_back(l);
    return fit;
}

float RoundAsShown(float value) {
    return Hundredths(static_cast<long double>(DisplayUnits(value, 2)));
}

// For example 0.125 scales to exactly 12.5, goes up to 13 and returns as 0.13; -0.125 gives -0.13.
// NaN and infinities come back unrounded.
float RoundAsShown(double value) {
    if (!std::isfinite(value)) return static_cast<float>(value);
    // A double times 100 is exact in the wider type, so the half tested is
    // the one the text rounding sees.
    return Hundredths(HalfAwayFromZero(static_cast<long double>(value) * 100.0L));
}

} // namespace veltrano
