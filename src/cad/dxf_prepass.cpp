#include "cad/dxf_prepass.h"

#include "cad/dxf_reader.h"
#include "site/site_cad_record.h"
#include "util/text_concat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>

namespace veltrano::dxf {

namespace {

constexpr std::size_t kMaxLineLength = 65536;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A record's type: Ctrl-Z, the end of a file to old programs, may follow it
// on its line.
std::string_view TrimEnd(std::string_view s) {
    s = Trim(s);
    while (!s.empty() && (s.back() == '\x1A' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsRealCode(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
           (c >= 460 && c <= 469) || (c >= 1010 && c <= 1059);
}

bool IsIntCode(int c) {
    return (c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) ||
           (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) ||
           (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071);
}

int IntOf(std::string_view v) {
    return std::atoi(std::string(Trim(v)).c_str());
}

// One group's value, checked against the kind of value its code stands for.
Status CheckValue(int code, std::string_view value, int line, const std::string& name) {
    if (IsRealCode(code)) {
        const std::optional<double> d = ParseReal(value);
        // Its size is checked where the import uses it: CAD programs write
        // 1e20 and 2e50 for values left unset in objects it never reads.
        if (!d) return ReadFault(name, line, Why(ProgramTextId::DxfNotANumber, {Trim(value)}));
    } else if (IsIntCode(code)) {
        const std::string_view v = Trim(value);
        long long n = 0;
        const char* b = v.data();
        if (!v.empty() && v.front() == '+') ++b;
        const auto [q, e2] = std::from_chars(b, v.data() + v.size(), n);
        if (v.empty() || e2 != std::errc{} || q != v.data() + v.size())
            return ReadFault(name, line, Why(ProgramTextId::DxfNotAWholeNumber, {v}));
        if (n < -2147483648LL || n > 2147483647LL)
            return ReadFault(name, line, Why(ProgramTextId::DxfNumberOutOfRange, {v}));
    }
    return Status{};
}

// Splits the file into its groups, each checked, up to its end-of-file mark.
Status SplitIntoPairs(std::string_view bytes, const std::string& name, std::vector<Pair>& pairs) {
    std::size_t pos = 0;
    int line = 0;
    auto nextLine = [&](std::string_view& out) {
        if (pos >= bytes.size()) return false;
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        out = bytes.substr(pos, end - pos);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        pos = end + 1;
        ++line;
        return true;
    };
    std::string_view codeText, value;
    while (nextLine(codeText)) {
        const int codeLine = line;
        const std::string_view c = Trim(codeText);
        if (c.empty() && pos >= bytes.size()) break; // a last line end
        int code = -1;
        const auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
        if (c.empty() || ec != std::errc{} || p != c.data() + c.size())
            return ReadFault(name, codeLine, Why(ProgramTextId::DxfGroupCodeExpected));
        if (code < 0 || code > 1071)
            return ReadFault(name, codeLine,
                             Why(ProgramTextId::DxfGroupCodeInvalid, {std::to_string(code)}));
        if (!nextLine(value))
            return ReadFault(name, codeLine, Why(ProgramTextId::DxfEndsAfterGroupCode));
        if (value.size() > kMaxLineLength)
            return ReadFault(name, line, Why(ProgramTextId::DxfLineTooLong));
        if (codeText.find('\0') != std::string_view::npos ||
            value.find('\0') != std::string_view::npos)
            return ReadFault(name, codeLine, Why(ProgramTextId::DxfNotText));
        if (Status st = CheckValue(code, value, line, name); !st) return st;
        pairs.push_back({code, value, codeLine});
        // The end-of-file mark ends the drawing: what follows it (a Ctrl-Z,
        // the padding of old programs) is none of it.
        if (code == 0 && Upper(std::string(TrimEnd(value))) == "EOF") break;
    }
    if (pairs.empty()) return ReadFault(name, 1, Why(ProgramTextId::DxfNoDrawing));
    return Status{};
}

// The groups of one record: those after its code 0 up to the next.
using Groups = std::span<const Pair>;

int CountOf(Groups groups, int code) {
    int n = 0;
    for (const Pair& p : groups)
        n += p.code == code;
    return n;
}

// A count of items the record does not hold would have the library reserve
// room for them all.
Status CheckCount(Groups groups, int code, int available, const std::string& name) {
    for (const Pair& p : groups)
        if (p.code == code) {
            const int n = IntOf(p.value);
            if (n < 0 || n > available)
                return ReadFault(name, p.line,
                                 Why(ProgramTextId::DxfCountTooLarge, {std::to_string(n)}));
        }
    return Status{};
}

// The counts a record of each kind holds, against what follows them.
Status CheckCounts(const std::string& type, Groups groups, const std::string& name) {
    auto check = [&](int code, int available) { return CheckCount(groups, code, available, name); };
    Status st;
    const int pairsInRecord = static_cast<int>(groups.size());
    if (type == "LWPOLYLINE") st = check(90, CountOf(groups, 10));
    if (st && type == "SPLINE") {
        st = check(72, CountOf(groups, 40));
        if (st) st = check(73, CountOf(groups, 10));
        if (st) st = check(74, CountOf(groups, 11));
    }
    if (st && type == "LEADER") st = check(76, CountOf(groups, 10));
    if (st && type == "HATCH")
        for (int code : {91, 93, 97, 98})
            if (st) st = check(code, pairsInRecord);
    if (st && type == "LTYPE") st = check(73, CountOf(groups, 49));
    if (st && type == "MLINE")
        for (int code : {72, 73, 74, 75})
            if (st) st = check(code, pairsInRecord);
    return st;
}

// The header's variables: a name (9) and its values up to the next.
void ReadHeaderVariables(Groups groups, PrePass& pre) {
    std::string variable;
    for (const Pair& p : groups) {
        if (p.code == 9) {
            variable = Upper(std::string(Trim(p.value)));
        } else if (variable == "$INSUNITS" && p.code == 70) {
            pre.insUnits = IntOf(p.value);
        } else if (variable == "$MEASUREMENT" && p.code == 70) {
            pre.measurement = IntOf(p.value);
        } else if (variable == "$DWGCODEPAGE" && p.code == 3) {
            pre.codePage = Upper(std::string(Trim(p.value)));
        }
    }
}

// The geometry of what the import keeps (points, lengths, angles and
// extrusions of the kinds it makes objects of, in the model space and in
// blocks), not the values of kinds it passes over, of paper space or of
// objects and tables it never reads.
Status CheckGeometry(const std::string& type, Groups groups, const std::string& name) {
    static const std::set<std::string> kept{"LINE",   "CIRCLE",     "ARC",   "3DFACE", "POLYLINE",
                                            "VERTEX", "LWPOLYLINE", "TEXT",  "MTEXT",  "DIMENSION",
                                            "INSERT", "SOLID",      "TRACE", "SPLINE", "ELLIPSE"};
    if (!kept.count(type)) return Status{};
    for (const Pair& p : groups) {
        const int code = p.code;
        if (!((code >= 10 && code <= 59) || (code >= 210 && code <= 239))) continue;
        const double d = ParseReal(p.value).value_or(0.0);
        if (!std::isfinite(d) || std::fabs(d) > kMaxDxfCoordinate)
            return ReadFault(name, p.line,
                             Why(ProgramTextId::DxfNumberOutOfRange, {Trim(p.value)}));
    }
    return Status{};
}

// What the library's record of an entity leaves out.
EntityExtras ExtrasOf(const std::string& type, Groups groups, int recordLine) {
    EntityExtras x;
    x.line = recordLine;
    for (const Pair& p : groups) {
        const int code = p.code;
        const std::string_view v = p.value;
        if (code == 39) x.thickness = ParseReal(v).value_or(0.0);
        if (code == 70) x.flags = IntOf(v);
        if (code >= 71 && code <= 74)
            x.faceVertices[static_cast<std::size_t>(code - 71)] = IntOf(v);
        if (code == 8) x.layer = std::string(Trim(v));
    }
    bool ours = false;
    for (std::size_t k = 0; type == "INSERT" && k < groups.size(); ++k) {
        const int code = groups[k].code;
        if (code == 1001)
            ours = Upper(std::string(Trim(groups[k].value))) == kCadRecordApp;
        else if (ours && code > 1000)
            x.xdata.push_back({code, std::string(Trim(groups[k].value))});
        else if (ours && code == 1000)
            x.xdata.push_back({code, std::string(groups[k].value)});
    }
    if (type == "MTEXT") {
        // Its handle, and the handles of the texts that continue it in
        // further columns (extended data of the format's own).
        bool acad = false, columns = false;
        for (const Pair& p : groups) {
            const int code = p.code;
            const std::string v(Trim(p.value));
            if (code == 5 && !acad) x.handle = Upper(v);
            if (code == 1001) acad = Upper(v) == "ACAD";
            if (!acad) continue;
            if (code == 1000) columns = v == "ACAD_MTEXT_COLUMNS_BEGIN";
            if (columns && code == 1005) x.columns.push_back(Upper(v));
        }
    }
    return x;
}

VertexRecord VertexOf(const EntityExtras& x, Groups groups) {
    VertexRecord v;
    v.flags = x.flags;
    v.faceVertices = x.faceVertices;
    for (const Pair& p : groups) {
        const double d = ParseReal(p.value).value_or(0.0);
        if (p.code == 10) v.at.x = d;
        if (p.code == 20) v.at.y = d;
        if (p.code == 30) v.at.z = d;
        if (p.code == 62) v.colour = IntOf(p.value);
        if (p.code == 42) v.bulge = d;
    }
    return v;
}

// One entity of the model space or of a block: its geometry checked, and
// what the library leaves out kept for the import.
Status ScanEntity(const std::string& type, Groups groups, int recordLine, bool inPaperBlock,
                  bool& inPolyline, const std::string& name, PrePass& pre) {
    bool paper = inPaperBlock;
    for (const Pair& p : groups)
        paper = paper || (p.code == 67 && IntOf(p.value) == 1);
    if (!paper)
        if (Status st = CheckGeometry(type, groups, name); !st) return st;
    static const std::set<std::string> known{
        "LINE",  "CIRCLE", "ARC",       "3DFACE", "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE",
        "TEXT",  "MTEXT",  "DIMENSION", "INSERT", "SOLID",    "TRACE",  "POINT",  "HATCH",
        "IMAGE", "LEADER", "ATTRIB",    "SPLINE", "ELLIPSE",  "XLINE",  "RAY",    "ATTDEF"};
    if (!paper && !known.count(type)) ++pre.unknownKinds[type];
    const EntityExtras x = ExtrasOf(type, groups, recordLine);
    if (type == "POLYLINE" || type == "LWPOLYLINE") pre.polylineKinds.push_back(type);
    if (type == "POLYLINE") {
        pre.polylines.emplace_back();
        inPolyline = true;
    } else if (type == "SEQEND") {
        inPolyline = false;
    } else if (type == "VERTEX" && inPolyline) {
        pre.polylines.back().push_back(VertexOf(x, groups));
    }
    for (const std::string& h : x.columns)
        if (h != x.handle) pre.columnTexts.insert(h);
    if (type == "CIRCLE" || type == "ARC" || type == "INSERT" || type == "MTEXT")
        pre.byType[type].push_back(x);
    return Status{};
}

} // namespace

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A number as the drawing format writes it, whatever the program's locale.
std::optional<double> ParseReal(std::string_view v) {
    v = Trim(v);
    std::string dotted(v);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const char* b = dotted.data();
    const char* e = b + dotted.size();
    if (b != e && *b == '+') ++b;
    double d = 0.0;
    const auto [p, ec] = std::from_chars(b, e, d);
    if (b == e || ec != std::errc{} || p != e) return std::nullopt;
    return d;
}

// A drawing that cannot be read, and the line that shows why.
AppError ReadFault(const std::string& name, int line, const std::string& why) {
    return AppError{errnum::TypeMismatch, FillText(ProgramText(ProgramTextId::CadDrawingNotReadAt),
                                                   {name, why, std::to_string(line)})};
}

std::string Why(ProgramTextId id, std::initializer_list<std::string_view> args) {
    return FillText(ProgramText(id), args);
}

// Splits the file into pairs and checks each; fills what the library lacks.
Status Scan(std::string_view bytes, const std::string& name, PrePass& pre) {
    if (bytes.empty())
        return AppError{errnum::InputPastEnd, Why(ProgramTextId::CadDrawingEmpty, {name})};
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF")
        return AppError{errnum::TypeMismatch, Why(ProgramTextId::CadDrawingBinary, {name})};
    if (Status st = SplitIntoPairs(bytes, name, pre.pairs); !st) return st;
    const std::vector<Pair>& pairs = pre.pairs;

    // Records: from one code 0 to the next.
    std::string section;
    bool sawEof = false, inPolyline = false, inPaperBlock = false;
    for (std::size_t i = 0; i < pairs.size();) {
        if (pairs[i].code != 0) {
            // Comments may come first; anything else must follow a record's start.
            if (pairs[i].code != 999 && (i == 0 || pairs[i - 1].code == 999)) {
                bool onlyComments = true;
                for (std::size_t k = 0; k < i; ++k)
                    onlyComments = onlyComments && pairs[k].code == 999;
                if (onlyComments)
                    return ReadFault(name, pairs[i].line, Why(ProgramTextId::DxfNotADrawing));
            }
            ++i;
            continue;
        }
        const std::string type = Upper(std::string(TrimEnd(pairs[i].value)));
        const int recordLine = pairs[i].line;
        std::size_t j = i + 1;
        while (j < pairs.size() && pairs[j].code != 0)
            ++j;
        const Groups groups(pairs.data() + i + 1, j - i - 1);
        if (Status st = CheckCounts(type, groups, name); !st) return st;

        if (type == "SECTION") {
            for (const Pair& p : groups)
                if (p.code == 2) {
                    section = Upper(std::string(Trim(p.value)));
                    break;
                }
            if (section == "HEADER") ReadHeaderVariables(groups, pre);
        } else if (type == "ENDSEC") {
            section.clear();
        } else if (type == "EOF") {
            sawEof = true;
            break;
        } else if (section == "BLOCKS" && (type == "BLOCK" || type == "ENDBLK")) {
            // A block's own records hold nothing checked here.
            inPaperBlock = false;
            for (const Pair& p : groups)
                if (type == "BLOCK" && p.code == 2)
                    inPaperBlock = Upper(std::string(Trim(p.value))).rfind("*PAPER_SPACE", 0) == 0;
        } else if (section == "ENTITIES" || section == "BLOCKS") {
            if (Status st =
                    ScanEntity(type, groups, recordLine, inPaperBlock, inPolyline, name, pre);
                !st)
                return st;
        }
        i = j;
    }
    if (!sawEof) return ReadFault(name, pairs.back().line, Why(ProgramTextId::DxfNoEndOfFileMark));
    return Status{};
}

} // namespace veltrano::dxf
