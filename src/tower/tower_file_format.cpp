/*
 * Reads and writes the base file and the mast-section file of a tower as plain text, without
 * touching program state. The parsers do not stop at one bad value: they pass over it, note it for
 * the caller and go on, and they end early only when the reader can deliver no more. The writers
 * lay the items out in the order in which the parsers read them, so a change to either side needs
 * the same change in the other.
 */
#include "tower/tower_file_format.h"

#include "cranedata/text_items.h"
#include "util/number_text.h"

#include <cfenv>
#include <cmath>

namespace veltrano {

namespace {

// The index of "L(k)": the text between the first "L(" and the next ")"
// after it, rounded halves to even; 0 when there is none.
int LabelIndex(const std::string& label) {
    // Only the first "L(" counts: "Height L(7)" gives 7.
    const std::size_t open = label.find("L(");
    if (open == std::string::npos) return 0;
    const std::size_t close = label.find(')', open + 2);
    if (close == std::string::npos) return 0;
    auto v = ParseNumber(TrimBlanks(label.substr(open + 2, close - open - 2)));
    // Infinity and NaN must be caught before the conversion to int below, which is undefined for
    // them.
    if (!v || !std::isfinite(*v)) return 0;
    const double rounded = std::nearbyint(*v); // the default mode rounds halves to even
    // Tested after rounding: "L(0.5)" rounds to 0 and is refused, "L(2.5)" gives 2 and "L(3.5)"
    // gives 4.
    if (rounded < 1 || rounded > 32767) return 0;
    return static_cast<int>(rounded);
}

} // namespace

TowerBaseFileContent ParseTowerBaseFile(std::string_view text, const std::string& fileName) {
    TowerBaseFileContent out;
    TextItemReader r{std::string(text), fileName};
    std::string unused;
    // The reads run in file order and stop at the first failure. HeaderComplete then stays false,
    // and ListTowerBaseFiles marks such a base as hidden.
    if (!r.readLine(unused, "first line") || !r.readLine(out.Description, "base description") ||
        !r.readLine(unused, "third line") || !r.readInt16(out.ListFlag, "list flag")) {
        out.SkippedPairs.push_back(fileName + ": " + r.error().description);
        return out;
    }
    out.HeaderComplete = true;
    int pair = 0;
    while (!r.atEnd()) {
        ++pair;
        std::string label, value;
        if (!r.readLine(label, "label")) break;
        if (TrimBlanks(label).empty()) {
            // Takes the count back so that the pair numbers in the notes count real pairs only.
            --pair; // an empty line between pairs
            continue;
        }
        // The value is read before the label is judged. A pair with a bad label is thus consumed
        // whole, and the next read starts at a label again.
        if (!r.readItem(value, "value")) {
            out.SkippedPairs.push_back(fileName + ": pair " + std::to_string(pair) + " (\"" +
                                       label + "\") has no value; the file ends there.");
            break;
        }
        const int k = LabelIndex(label);
        auto v = ParseNumber(value);
        if (k == 0) {
            out.SkippedPairs.push_back(fileName + ": pair " + std::to_string(pair) + " (\"" +
                                       label +
                                       "\") names no dimension entry L(k) with k above 0; "
                                       "its value is not used.");
        } else if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4028234e38) {
            out.SkippedPairs.push_back(fileName + ": the value \"" + value + "\" for entry " +
                                       std::to_string(k) + " is not a number; it is not used.");
        } else {
            // Repeated entries are all kept in file order; ReadTowerBaseFile assigns them one
            // after another, which makes the last one win.
            out.Values.push_back({k, static_cast<float>(*v)});
        }
    }
    return out;
}

TowerSectionFileContent ParseTowerSectionFile(std::string_view text, const std::string& fileName) {
    TowerSectionFileContent out;
    TextItemReader r{std::string(text), fileName};
    std::string unused;
    std::int16_t n = 0;
    if (r.readItem(unused, "first item") && r.readItem(unused, "second item") &&
        r.readInt16(n, "section count")) {
        // A count of 0 or below reads no lengths and leaves no note.
        for (int i = 0; i < n; ++i) {
            std::string item;
            if (!r.readItem(item, "section length")) {
                out.Notes.push_back(fileName + ": it ends after " + std::to_string(i) + " of " +
                                    std::to_string(n) + " section lengths.");
                break;
            }
            auto v = ParseNumber(item);
            if (!v || !std::isfinite(*v) || *v < 0 || *v > 3.4028234e38) {
                out.Notes.push_back(fileName + ": section length " + std::to_string(i + 1) +
                                    " (\"" + item + "\") is not a length; it is left out.");
                // The dropped length leaves no gap, so later ones move up: 10, -5, 20 gives the
                // two lengths 10 and 20. The note still counts by position in the file, here 2.
                continue;
            }
            out.Lengths.push_back(static_cast<float>(*v));
        }
        std::int16_t m = 0;
        // The further values are optional: if they are absent or break off, those read so far stay
        // and no note is made. After an early end among the lengths they are not tried at all.
        if (!r.failed() && r.readItem(unused, "text item") && r.readInt16(m, "value count"))
            for (int i = 0; i < m; ++i) {
                float v = 0;
                if (!r.readFloat(v, "further value")) break;
                out.ExtraValues.push_back(v);
            }
    } else {
        out.Notes.push_back(r.error().description);
    }
    // Callers can count on at least one row; a length of 0 adds nothing to a mast total.
    if (out.Lengths.empty()) out.Lengths.push_back(0.0f);
    return out;
}

// Label should not contain "L(" itself, because LabelIndex would take that one instead of the
// index appended here. Entry must lie in 1 to 32767 to be read back.
std::string WriteTowerBaseFile(const std::string& title, const std::string& description,
                               std::int16_t listFlag, const std::vector<TowerBasePair>& pairs) {
    TextItemWriter w;
    w.line(title);
    w.line(description);
    // The third header line, which the parser reads and ignores; without it the list flag would be
    // taken for that line.
    w.line("");
    w.integer(listFlag);
    w.endLine();
    for (const TowerBasePair& p : pairs) {
        w.line(p.Label + " L(" + std::to_string(p.Entry) + ")");
        w.number(p.Value);
        w.endLine();
    }
    return w.text();
}

// The parser reads both counts as 16-bit numbers, so neither list may hold more than 32767 values.
std::string WriteTowerSectionFile(const std::string& title, const std::vector<float>& lengths,
                                  const std::vector<float>& extraValues) {
    TextItemWriter w;
    w.item(title);
    w.endLine();
    // The second of two text items that the parser skips; its wording is free, but its place is
    // not.
    w.item("Mast sections");
    w.endLine();
    w.integer(static_cast<long long>(lengths.size()));
    w.endLine();
    for (float v : lengths) {
        w.number(v);
        w.endLine();
    }
    w.item("Further values");
    w.endLine();
    // Written even when it is 0, so the block of further values is always complete.
    w.integer(static_cast<long long>(extraValues.size()));
    w.endLine();
    for (float v : extraValues) {
        w.number(v);
        w.endLine();
    }
    return w.text();
}

} // namespace veltrano
