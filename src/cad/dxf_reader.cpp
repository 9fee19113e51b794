#include "cad/dxf_reader.h"

#include "text/unicode_text.h"

#include "platform/text_file.h"

#include "cad/dxf_code_page.h"
#include "cad/dxf_locale.h"
#include "site/site_cad_record.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace veltrano {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kMaxLineLength = 65536;
// Outlines of curves: lines a whole turn of an ellipse, lines a knot span
// of a spline, and the most points of one spline.
constexpr int kEllipsePieces = 64;
constexpr int kSplinePieces = 16;
constexpr std::size_t kMaxOutlinePoints = 4096;

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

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

bool IsRealCode(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
           (c >= 460 && c <= 469) || (c >= 1010 && c <= 1059);
}

bool IsIntCode(int c) {
    return (c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) ||
           (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) ||
           (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071);
}

// What the library's records leave out, per entity in file order.
struct EntityExtras {
    double thickness = 0.0;
    int flags = 0;
    std::array<std::int32_t, 4> faceVertices{};
    int line = 0;
    std::string layer;
    // The program's own extended data (of its application only).
    std::vector<CadXData> xdata;
    // MTEXT: its handle and those of the texts of its further columns.
    std::string handle;
    std::vector<std::string> columns;
};

struct VertexRecord {
    int flags = 0;
    CadPoint at;
    std::array<std::int32_t, 4> faceVertices{};
    int colour = -1;
    double bulge = 0.0;
};

struct Pair {
    int code;
    std::string_view value;
    int line; // of the code
};

// What the library takes in one value: its line buffer is 1,024 bytes.
constexpr std::size_t kLibraryLineLimit = 1000;
// The stand-in for a longer value: this mark and the value's number.
constexpr const char* kLongValueMark = "\x01";

struct PrePass {
    // Every group of the file up to its end-of-file mark, in order.
    std::vector<Pair> pairs;
    // The values too long for the library, by number.
    std::vector<std::string_view> longValues;
    // The header's unit and code page, -1 and "" when it names none.
    int insUnits = -1;
    int measurement = -1;
    std::string codePage;
    // Entities of kinds no reader here knows, by kind.
    std::map<std::string, int> unknownKinds;
    // Every POLYLINE's vertex and face records, in file order: the library's
    // vertex record has no flags and face numbers, and passes faces over.
    std::deque<std::vector<VertexRecord>> polylines;
    std::map<std::string, std::deque<EntityExtras>>
        byType;                            // CIRCLE, ARC, VERTEX, POLYLINE, LWPOLYLINE, INSERT
    std::deque<std::string> polylineKinds; // "POLYLINE" or "LWPOLYLINE"
};

// Splits the file into pairs and checks each; fills what the library lacks.
Status Scan(std::string_view bytes, const std::string& name, PrePass& pre) {
    auto fail = [&](int line, const std::string& why) {
        return AppError{errnum::TypeMismatch, "The CAD drawing \"" + name +
                                                  "\" could not be read: " + why + " (line " +
                                                  std::to_string(line) + ")."};
    };
    if (bytes.empty())
        return AppError{errnum::InputPastEnd, "The CAD drawing \"" + name + "\" is empty."};
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF")
        return AppError{errnum::TypeMismatch,
                        "The CAD drawing \"" + name +
                            "\" is a binary DXF file; save it as a text (ASCII) DXF file."};
    std::vector<Pair>& pairs = pre.pairs;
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
            return fail(codeLine, "a group code was expected");
        if (code < 0 || code > 1071)
            return fail(codeLine, "group code " + std::to_string(code) + " is not valid");
        if (!nextLine(value))
            return fail(codeLine, "the file ends after a group code; it may be cut short");
        if (value.size() > kMaxLineLength) return fail(line, "a line is too long");
        if (codeText.find('\0') != std::string_view::npos ||
            value.find('\0') != std::string_view::npos)
            return fail(codeLine, "it is not a DXF text file");
        if (IsRealCode(code)) {
            const std::optional<double> d = ParseReal(value);
            // Its size is checked where the import uses it: CAD programs write
            // 1e20 and 2e50 for values left unset in objects it never reads.
            if (!d) return fail(line, "\"" + std::string(Trim(value)) + "\" is not a number");
        } else if (IsIntCode(code)) {
            const std::string_view v = Trim(value);
            long long n = 0;
            const char* b = v.data();
            if (!v.empty() && v.front() == '+') ++b;
            const auto [q, e2] = std::from_chars(b, v.data() + v.size(), n);
            if (v.empty() || e2 != std::errc{} || q != v.data() + v.size())
                return fail(line, "\"" + std::string(v) + "\" is not a whole number");
            if (n < -2147483648LL || n > 2147483647LL)
                return fail(line, "the number " + std::string(v) + " is out of range");
        }
        pairs.push_back({code, value, codeLine});
        // The end-of-file mark ends the drawing: what follows it (a Ctrl-Z,
        // the padding of old programs) is none of it.
        if (code == 0 && Upper(std::string(TrimEnd(value))) == "EOF") break;
    }
    if (pairs.empty()) return fail(1, "it holds no drawing");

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
                if (onlyComments) return fail(pairs[i].line, "it is not a DXF drawing");
            }
            ++i;
            continue;
        }
        const std::string type = Upper(std::string(TrimEnd(pairs[i].value)));
        const int recordLine = pairs[i].line;
        std::size_t j = i + 1;
        while (j < pairs.size() && pairs[j].code != 0)
            ++j;
        auto count = [&](int code) {
            int n = 0;
            for (std::size_t k = i + 1; k < j; ++k)
                n += pairs[k].code == code;
            return n;
        };
        auto intOf = [&](std::string_view v) { return std::atoi(std::string(Trim(v)).c_str()); };
        // A count of items the record does not hold would have the library
        // reserve room for them all.
        auto checkCount = [&](int code, int available) -> Status {
            for (std::size_t k = i + 1; k < j; ++k)
                if (pairs[k].code == code) {
                    const int n = intOf(pairs[k].value);
                    if (n < 0 || n > available)
                        return fail(pairs[k].line, "a count of " + std::to_string(n) +
                                                       " promises more than follows");
                }
            return Status{};
        };
        Status st;
        const int pairsInRecord = static_cast<int>(j - i - 1);
        if (type == "LWPOLYLINE") st = checkCount(90, count(10));
        if (st && type == "SPLINE") {
            st = checkCount(72, count(40));
            if (st) st = checkCount(73, count(10));
            if (st) st = checkCount(74, count(11));
        }
        if (st && type == "LEADER") st = checkCount(76, count(10));
        if (st && type == "HATCH")
            for (int code : {91, 93, 97, 98})
                if (st) st = checkCount(code, pairsInRecord);
        if (st && type == "LTYPE") st = checkCount(73, count(49));
        if (st && type == "MLINE")
            for (int code : {72, 73, 74, 75})
                if (st) st = checkCount(code, pairsInRecord);
        if (!st) return st;

        if (type == "SECTION") {
            for (std::size_t k = i + 1; k < j; ++k)
                if (pairs[k].code == 2) {
                    section = Upper(std::string(Trim(pairs[k].value)));
                    break;
                }
            // The header's variables: a name (9) and its values up to the next.
            std::string variable;
            for (std::size_t k = i + 1; section == "HEADER" && k < j; ++k) {
                const Pair& p = pairs[k];
                if (p.code == 9) {
                    variable = Upper(std::string(Trim(p.value)));
                } else if (variable == "$INSUNITS" && p.code == 70) {
                    pre.insUnits = intOf(p.value);
                } else if (variable == "$MEASUREMENT" && p.code == 70) {
                    pre.measurement = intOf(p.value);
                } else if (variable == "$DWGCODEPAGE" && p.code == 3) {
                    pre.codePage = Upper(std::string(Trim(p.value)));
                }
            }
        } else if (type == "ENDSEC") {
            section.clear();
        } else if (type == "EOF") {
            sawEof = true;
            break;
        } else if (section == "BLOCKS" && (type == "BLOCK" || type == "ENDBLK")) {
            // A block's own records hold nothing checked here.
            inPaperBlock = false;
            for (std::size_t k = i + 1; type == "BLOCK" && k < j; ++k)
                if (pairs[k].code == 2)
                    inPaperBlock =
                        Upper(std::string(Trim(pairs[k].value))).rfind("*PAPER_SPACE", 0) == 0;
        } else if (section == "ENTITIES" || section == "BLOCKS") {
            // The geometry of what the import keeps (points, lengths, angles
            // and extrusions of the kinds it makes objects of, in the model
            // space and in blocks), not the values of kinds it passes over,
            // of paper space or of objects and tables it never reads.
            static const std::set<std::string> kept{"LINE",     "CIRCLE",    "ARC",        "3DFACE",
                                                    "POLYLINE", "VERTEX",    "LWPOLYLINE", "TEXT",
                                                    "MTEXT",    "DIMENSION", "INSERT",     "SOLID",
                                                    "TRACE",    "SPLINE",    "ELLIPSE"};
            bool paper = inPaperBlock;
            for (std::size_t k = i + 1; k < j; ++k)
                paper = paper || (pairs[k].code == 67 && intOf(pairs[k].value) == 1);
            const bool used = kept.count(type) > 0 && !paper;
            for (std::size_t k = i + 1; used && k < j; ++k) {
                const int code = pairs[k].code;
                if (!((code >= 10 && code <= 59) || (code >= 210 && code <= 239))) continue;
                const double d = ParseReal(pairs[k].value).value_or(0.0);
                if (!std::isfinite(d) || std::fabs(d) > kMaxDxfCoordinate)
                    return fail(pairs[k].line, "the number " + std::string(Trim(pairs[k].value)) +
                                                   " is out of range");
            }
            static const std::set<std::string> known{
                "LINE",   "CIRCLE",     "ARC",     "3DFACE", "POLYLINE",  "VERTEX",
                "SEQEND", "LWPOLYLINE", "TEXT",    "MTEXT",  "DIMENSION", "INSERT",
                "SOLID",  "TRACE",      "POINT",   "HATCH",  "IMAGE",     "LEADER",
                "ATTRIB", "SPLINE",     "ELLIPSE", "XLINE",  "RAY",       "ATTDEF"};
            if (!paper && !known.count(type)) ++pre.unknownKinds[type];
            EntityExtras x;
            x.line = recordLine;
            for (std::size_t k = i + 1; k < j; ++k) {
                const int code = pairs[k].code;
                const std::string_view v = pairs[k].value;
                if (code == 39) x.thickness = ParseReal(v).value_or(0.0);
                if (code == 70) x.flags = intOf(v);
                if (code >= 71 && code <= 74)
                    x.faceVertices[static_cast<std::size_t>(code - 71)] = intOf(v);
                if (code == 8) x.layer = std::string(Trim(v));
            }
            bool ours = false;
            for (std::size_t k = i + 1; type == "INSERT" && k < j; ++k) {
                const int code = pairs[k].code;
                if (code == 1001)
                    ours = Upper(std::string(Trim(pairs[k].value))) == kCadRecordApp;
                else if (ours && code > 1000)
                    x.xdata.push_back({code, std::string(Trim(pairs[k].value))});
                else if (ours && code == 1000)
                    x.xdata.push_back({code, std::string(pairs[k].value)});
            }
            if (type == "POLYLINE" || type == "LWPOLYLINE") pre.polylineKinds.push_back(type);
            if (type == "POLYLINE") {
                pre.polylines.emplace_back();
                inPolyline = true;
            } else if (type == "SEQEND") {
                inPolyline = false;
            } else if (type == "VERTEX" && inPolyline) {
                VertexRecord v;
                v.flags = x.flags;
                v.faceVertices = x.faceVertices;
                for (std::size_t k = i + 1; k < j; ++k) {
                    const double d = ParseReal(pairs[k].value).value_or(0.0);
                    if (pairs[k].code == 10) v.at.x = d;
                    if (pairs[k].code == 20) v.at.y = d;
                    if (pairs[k].code == 30) v.at.z = d;
                    if (pairs[k].code == 62) v.colour = intOf(pairs[k].value);
                    if (pairs[k].code == 42) v.bulge = d;
                }
                pre.polylines.back().push_back(v);
            }
            if (type == "MTEXT") {
                // Its handle, and the handles of the texts that continue it
                // in further columns (extended data of the format's own).
                bool acad = false, columns = false;
                for (std::size_t k = i + 1; k < j; ++k) {
                    const int code = pairs[k].code;
                    const std::string v(Trim(pairs[k].value));
                    if (code == 5 && !acad) x.handle = Upper(v);
                    if (code == 1001) acad = Upper(v) == "ACAD";
                    if (!acad) continue;
                    if (code == 1000) columns = v == "ACAD_MTEXT_COLUMNS_BEGIN";
                    if (columns && code == 1005) x.columns.push_back(Upper(v));
                }
            }
            if (type == "CIRCLE" || type == "ARC" || type == "INSERT" || type == "MTEXT")
                pre.byType[type].push_back(x);
        }
        i = j;
    }
    if (!sawEof)
        return fail(pairs.back().line,
                    "the file ends before its end-of-file mark; it may be cut short");
    return Status{};
}

// The library's callbacks, gathered into a fresh document.
class Builder : public DL_CreationAdapter {
public:
    Builder(CadDocument& doc, PrePass& pre) : doc_(doc), pre_(pre) {}

    // The program's own export holds the layers of the crane and of the
    // ground slab.
    void addLayer(const DL_LayerData& d) override {
        const std::string up = Upper(d.name);
        craneLayer_ = craneLayer_ || up == kCraneObjectName;
        groundLayer_ = groundLayer_ || up == kGroundSlabName;
    }
    bool OwnExport() const { return craneLayer_ && groundLayer_; }

    void addBlock(const DL_BlockData& d) override {
        Flush();
        const std::string blockName = Whole(d.name);
        const std::string up = Upper(blockName);
        if (up.rfind("*MODEL_SPACE", 0) == 0 || up.rfind("$MODEL_SPACE", 0) == 0) {
            space_ = Space::Model;
            block_ = -1;
        } else if (up.rfind("*PAPER_SPACE", 0) == 0 || up.rfind("$PAPER_SPACE", 0) == 0) {
            space_ = Space::Paper;
            block_ = -1;
        } else {
            space_ = Space::Block;
            block_ = doc_.AddBlock(blockName, {d.bpx, d.bpy, d.bpz});
        }
    }
    void endBlock() override {
        Flush();
        space_ = Space::Entities;
        block_ = -1;
    }
    // The library ends a "section" after every entity: a text whose
    // columns are still to come waits for them.
    void endSection() override { Flush(false); }

    void addLine(const DL_LineData& d) override {
        CadDocEntity e = Start(CadEntityType::Line);
        e.points[0] = {d.x1, d.y1, d.z1};
        e.points[1] = {d.x2, d.y2, d.z2};
        Put(std::move(e));
    }

    void addCircle(const DL_CircleData& d) override {
        const EntityExtras x = Take("CIRCLE");
        CadDocEntity e = Start(CadEntityType::Circle);
        Planar(e, {d.cx, d.cy, d.cz});
        e.radius = std::fabs(d.radius);
        e.thickness = x.thickness;
        Put(std::move(e));
    }

    void addArc(const DL_ArcData& d) override {
        const EntityExtras x = Take("ARC");
        CadDocEntity e = Start(CadEntityType::Arc);
        Planar(e, {d.cx, d.cy, d.cz});
        e.radius = std::fabs(d.radius);
        e.startAngle = d.angle1 * kPi / 180.0;
        e.endAngle = d.angle2 * kPi / 180.0;
        e.thickness = x.thickness;
        Put(std::move(e));
    }

    void add3dFace(const DL_3dFaceData& d) override {
        CadDocEntity e = Start(CadEntityType::Face);
        for (std::size_t k = 0; k < 4; ++k)
            e.points[k] = {d.x[k], d.y[k], d.z[k]};
        Put(std::move(e));
    }

    // Filled areas: a surface as a 3-D face, its corners in outline order
    // (the file gives them as 1, 2, 4, 3), in the entity's own plane.
    void addSolid(const DL_SolidData& d) override { Filled(d); }
    void addTrace(const DL_TraceData& d) override { Filled(d); }
    void Filled(const DL_TraceData& d) {
        CadDocEntity e = Start(CadEntityType::Face);
        const std::size_t order[4] = {0, 1, 3, 2};
        for (std::size_t k = 0; k < 4; ++k) {
            CadDocEntity corner;
            Planar(corner, {d.x[order[k]], d.y[order[k]], d.z[order[k]]});
            e.points[k] = corner.points[0];
        }
        Put(std::move(e));
    }

    // Kinds that make no object: kept to be counted.
    void addPoint(const DL_PointData&) override { Passed("POINT"); }
    void addXLine(const DL_XLineData&) override { Passed("XLINE"); }
    void addRay(const DL_RayData&) override { Passed("RAY"); }
    void addHatch(const DL_HatchData&) override { Passed("HATCH"); }
    void addImage(const DL_ImageData&) override { Passed("IMAGE"); }
    void addLeader(const DL_LeaderData&) override { Passed("LEADER"); }
    void addAttribute(const DL_AttributeData&) override { Passed("ATTRIB"); }
    void Passed(const char* kind) {
        CadDocEntity e = Start(CadEntityType::Other);
        e.text = kind;
        Put(std::move(e));
    }

    // An ellipse as the outline of its arc: kEllipsePieces lines a turn.
    void addEllipse(const DL_EllipseData& d) override {
        CadDocEntity e = Start(CadEntityType::Polyline);
        const CadPoint n = Normal();
        const CadPoint major{d.mx, d.my, d.mz};
        const double ratio = std::clamp(std::fabs(d.ratio), 0.0, 1.0);
        const CadPoint minor{ratio * (n.y * major.z - n.z * major.y),
                             ratio * (n.z * major.x - n.x * major.z),
                             ratio * (n.x * major.y - n.y * major.x)};
        double from = d.angle1, to = d.angle2;
        if (!std::isfinite(from) || !std::isfinite(to)) from = 0.0, to = 2.0 * kPi;
        while (to <= from)
            to += 2.0 * kPi;
        const double sweep = std::min(to - from, 2.0 * kPi);
        const bool whole = sweep > 2.0 * kPi - 1e-9;
        const int pieces =
            std::max(2, static_cast<int>(std::ceil(sweep / (2.0 * kPi) * kEllipsePieces)));
        for (int k = 0; k <= pieces - (whole ? 1 : 0); ++k) {
            const double t = from + sweep * k / pieces;
            const double c = std::cos(t), sn = std::sin(t);
            e.vertices.push_back({d.cx + c * major.x + sn * minor.x,
                                  d.cy + c * major.y + sn * minor.y,
                                  d.cz + c * major.z + sn * minor.z});
        }
        e.closed = whole;
        Put(std::move(e));
    }

    // A spline as the outline of its curve: kSplinePieces lines a span of
    // its knots, or, without control points, straight through its fit points.
    void addSpline(const DL_SplineData& d) override {
        Flush();
        spline_ = Start(CadEntityType::Polyline);
        spline_->closed = (d.flags & 1) != 0;
        splineDegree_ = static_cast<int>(std::min(d.degree, 10u));
        knots_.clear();
        control_.clear();
        weights_.clear();
        fit_.clear();
    }
    void addKnot(const DL_KnotData& d) override {
        if (spline_) knots_.push_back(d.k);
    }
    void addControlPoint(const DL_ControlPointData& d) override {
        if (!spline_) return;
        control_.push_back({d.x, d.y, d.z});
        weights_.push_back(d.w > 0.0 && std::isfinite(d.w) ? d.w : 1.0);
    }
    void addFitPoint(const DL_FitPointData& d) override {
        if (spline_) fit_.push_back({d.x, d.y, d.z});
    }
    void FinishSpline() {
        if (!spline_) return;
        CadDocEntity e = std::move(*spline_);
        spline_.reset();
        e.vertices = SplineOutline();
        if (e.vertices.size() < 2) e.vertices = fit_;
        if (e.vertices.size() >= 2) Put(std::move(e));
    }
    // De Boor's evaluation of the rational curve, span by span.
    std::vector<CadPoint> SplineOutline() const {
        const int p = splineDegree_;
        const std::size_t n = control_.size();
        std::vector<CadPoint> out;
        if (p < 1 || n < static_cast<std::size_t>(p) + 1 || knots_.size() != n + p + 1) return out;
        for (std::size_t k = 1; k < knots_.size(); ++k)
            if (!(knots_[k] >= knots_[k - 1])) return out;
        auto at = [&](std::size_t span, double u) {
            std::vector<std::array<double, 4>> d(static_cast<std::size_t>(p) + 1);
            for (int j = 0; j <= p; ++j) {
                const std::size_t i = span - static_cast<std::size_t>(p) + j;
                const double w = weights_[i];
                d[j] = {control_[i].x * w, control_[i].y * w, control_[i].z * w, w};
            }
            for (int r = 1; r <= p; ++r)
                for (int j = p; j >= r; --j) {
                    const std::size_t i = span - static_cast<std::size_t>(p) + j;
                    const double den = knots_[i + p - r + 1] - knots_[i];
                    const double a = den > 0.0 ? (u - knots_[i]) / den : 0.0;
                    for (int c = 0; c < 4; ++c)
                        d[j][c] = (1.0 - a) * d[j - 1][c] + a * d[j][c];
                }
            const auto& q = d[static_cast<std::size_t>(p)];
            return q[3] != 0.0 ? CadPoint{q[0] / q[3], q[1] / q[3], q[2] / q[3]} : CadPoint{};
        };
        for (std::size_t span = static_cast<std::size_t>(p); span < n; ++span) {
            const double u0 = knots_[span], u1 = knots_[span + 1];
            if (!(u1 > u0)) continue;
            const int first = out.empty() ? 0 : 1;
            for (int k = first; k <= kSplinePieces; ++k)
                out.push_back(at(span, u0 + (u1 - u0) * k / kSplinePieces));
            if (out.size() > kMaxOutlinePoints) break;
        }
        return out;
    }

    void addPolyline(const DL_PolylineData& d) override {
        Flush();
        std::string kind = "POLYLINE";
        if (!pre_.polylineKinds.empty()) {
            kind = pre_.polylineKinds.front();
            pre_.polylineKinds.pop_front();
        }
        poly_ = Start((d.flags & 64) ? CadEntityType::Polyface : CadEntityType::Polyline);
        poly_->closed = (d.flags & 1) != 0;
        // A 2-D polyline (neither 3-D, nor a mesh, nor a polyface) lies in its
        // own plane: vertices there, at the elevation of the polyline.
        polyPlanar_ = (d.flags & (8 | 16 | 64)) == 0;
        polyElevation_ = 0.0;
        poly_->extrusion = Normal();
        if (const DL_Extrusion* x = getExtrusion()) polyElevation_ = x->getElevation();
        polyFromVertices_ = kind == "POLYLINE";
        if (!polyFromVertices_ || pre_.polylines.empty()) return;
        // Vertices and faces from our own pass over the file.
        for (const VertexRecord& v : pre_.polylines.front()) {
            const bool face = (v.flags & 128) && !(v.flags & 64);
            if (poly_->type == CadEntityType::Polyface && face) {
                const int c = v.colour >= 0 && v.colour <= 255 ? v.colour : poly_->penColor;
                poly_->faces.push_back({v.faceVertices[0], v.faceVertices[1], v.faceVertices[2],
                                        v.faceVertices[3], c});
            } else if (!face) {
                poly_->vertices.push_back(v.at);
                poly_->bulges.push_back(v.bulge);
            }
        }
        pre_.polylines.pop_front();
    }

    void addVertex(const DL_VertexData& d) override {
        // A POLYLINE's vertices came from our own pass; a LWPOLYLINE's come here.
        if (!poly_ || polyFromVertices_) return;
        poly_->vertices.push_back({d.x, d.y, d.z});
        poly_->bulges.push_back(d.bulge);
    }

    void endSequence() override { Flush(); }

    void addText(const DL_TextData& d) override {
        CadDocEntity e = Start(CadEntityType::Text);
        Planar(e, {d.ipx, d.ipy, d.ipz});
        e.textHeight = d.height;
        e.rotation = d.angle * 180.0 / kPi;
        e.text = Decoded(Whole(d.text));
        Put(std::move(e));
    }

    void addMTextChunk(const std::string& text) override { chunks_ += Whole(text); }
    void addMText(const DL_MTextData& d) override {
        const EntityExtras x = Take("MTEXT");
        std::string text = PlainMText(Decoded(chunks_ + Whole(d.text)));
        chunks_.clear();
        // A further column of the text before it: one label with it.
        if (columnsOf_ && !x.handle.empty() && expected_.erase(x.handle)) {
            columnsOf_->text += text;
            if (expected_.empty()) FlushColumns();
            return;
        }
        CadDocEntity e = Start(CadEntityType::Text);
        e.points[0] = {d.ipx, d.ipy, d.ipz};
        e.textHeight = d.height;
        e.rotation = d.angle * 180.0 / kPi;
        e.text = std::move(text);
        if (x.columns.empty()) {
            Put(std::move(e));
            return;
        }
        columnsOf_ = std::move(e);
        columnsPaper_ = paper_;
        expected_ = {x.columns.begin(), x.columns.end()};
        expected_.erase(x.handle);
        if (expected_.empty()) FlushColumns();
    }
    // The text of several columns once its columns have come (or another
    // entity comes first).
    void FlushColumns() {
        if (!columnsOf_) return;
        CadDocEntity e = std::move(*columnsOf_);
        columnsOf_.reset();
        expected_.clear();
        const bool paper = paper_;
        paper_ = columnsPaper_;
        Put(std::move(e));
        paper_ = paper;
    }

    void addDimLinear(const DL_DimensionData& d, const DL_DimLinearData& x) override {
        const CadPoint p1{x.dpx1, x.dpy1, x.dpz1}, p2{x.dpx2, x.dpy2, x.dpz2};
        const double a = x.angle * kPi / 180.0;
        const double m = std::fabs((p2.x - p1.x) * std::cos(a) + (p2.y - p1.y) * std::sin(a));
        Dimension(d, p1, p2, m);
    }
    void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& x) override {
        const CadPoint p1{x.epx1, x.epy1, x.epz1}, p2{x.epx2, x.epy2, x.epz2};
        Dimension(d, p1, p2,
                  std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y) +
                            (p2.z - p1.z) * (p2.z - p1.z)));
    }
    void addDimRadial(const DL_DimensionData& d, const DL_DimRadialData&) override { Other(d); }
    void addDimDiametric(const DL_DimensionData& d, const DL_DimDiametricData&) override {
        Other(d);
    }
    void addDimAngular(const DL_DimensionData& d, const DL_DimAngular2LData&) override { Other(d); }
    void addDimAngular3P(const DL_DimensionData& d, const DL_DimAngular3PData&) override {
        Other(d);
    }
    void addDimOrdinate(const DL_DimensionData& d, const DL_DimOrdinateData&) override { Other(d); }

    void addInsert(const DL_InsertData& d) override {
        const EntityExtras x = Take("INSERT");
        CadDocEntity e = Start(CadEntityType::Insert);
        e.sourceLine = x.line;
        e.blockName = Whole(d.name);
        e.points[0] = {d.ipx, d.ipy, d.ipz};
        e.scale = {d.sx, d.sy, d.sz == 0.0 ? 1.0 : d.sz};
        e.rotation = d.angle;
        e.extrusion = Normal();
        SiteObjectData(x.xdata, e);
        // An array insert (MINSERT): one insert for each copy, each moved by
        // its column and row in the insert's own turned axes.
        const long long cols = std::max(1, d.cols), rows = std::max(1, d.rows);
        if (cols * rows > kMaxDxfExpandedEntities) {
            if (!tooMany_) tooMany_ = x.line;
            return;
        }
        const double a = d.angle * kPi / 180.0;
        const CadPoint at = e.points[0];
        for (long long r = 0; r < rows; ++r)
            for (long long c = 0; c < cols; ++c) {
                CadDocEntity copy = e;
                const double u = static_cast<double>(c) * d.colSp,
                             v = static_cast<double>(r) * d.rowSp;
                copy.points[0] = {at.x + u * std::cos(a) - v * std::sin(a),
                                  at.y + u * std::sin(a) + v * std::cos(a), at.z};
                Put(std::move(copy));
            }
    }

    void Finish() { Flush(); }

private:
    enum class Space { Entities, Model, Paper, Block };

    // A value as the file holds it, the stand-in for a long one taken back.
    std::string Whole(const std::string& v) const {
        if (v.size() < 2 || v.rfind(kLongValueMark, 0) != 0) return v;
        std::size_t k = 0;
        const auto [p, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), k);
        if (ec != std::errc{} || p != v.data() + v.size() || k >= pre_.longValues.size()) return v;
        return std::string(pre_.longValues[k]);
    }

    // The number of the job-site object an insert of the program's own
    // export was drawn for and, on the first of them, the object's record.
    void SiteObjectData(const std::vector<CadXData>& x, CadDocEntity& e) {
        if (x.size() < 2 || x[0].code != 1000 || x[0].value != kSiteObjectTag || x[1].code != 1071)
            return;
        const int n = std::atoi(x[1].value.c_str());
        if (n <= 0) return;
        e.siteObject = n;
        if (x.size() < 9 || x[2].code != 1000 || x[2].value != kSiteObjectDrawn ||
            doc_.SiteRecords.count(n))
            return;
        double v[6];
        for (std::size_t k = 0; k < 6; ++k) {
            const std::optional<double> d = ParseReal(x[3 + k].value);
            if (x[3 + k].code != 1040 || !d || !std::isfinite(*d)) return;
            v[k] = *d;
        }
        CadSiteRecord r;
        r.drawn = CadExtents{v[0], v[1], v[2], v[3], v[4], v[5]};
        r.fields.assign(x.begin() + 9, x.end());
        doc_.SiteRecords.emplace(n, std::move(r));
    }

    EntityExtras Take(const std::string& type) {
        auto& q = pre_.byType[type];
        if (q.empty()) return {};
        EntityExtras x = q.front();
        q.pop_front();
        return x;
    }

    int Colour() {
        const int c = getAttributes().getColor();
        return c >= 0 && c <= 255 ? c : 7; // by layer: the foreground
    }

    CadDocEntity Start(CadEntityType type) {
        Flush();
        CadDocEntity e;
        e.type = type;
        const DL_Attributes a = getAttributes();
        e.penColor = static_cast<std::int16_t>(Colour());
        const std::string layer = Upper(a.getLayer());
        if (layer == kCraneObjectName) e.name = kCraneObjectName;
        if (layer == kGroundSlabName) e.name = kGroundSlabName;
        paper_ = a.isInPaperSpace();
        return e;
    }

    // The unit normal of the current entity's plane (its extrusion).
    CadPoint Normal() {
        CadPoint n{0.0, 0.0, 1.0};
        if (const DL_Extrusion* x = getExtrusion()) {
            const double* d = x->getDirection();
            if (d) n = {d[0], d[1], d[2]};
        }
        const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        return len > 0.0 && std::isfinite(len) ? CadPoint{n.x / len, n.y / len, n.z / len}
                                               : CadPoint{0.0, 0.0, 1.0};
    }

    // Centre and normal: the file gives the centre in the entity's plane.
    void Planar(CadDocEntity& e, const CadPoint& c) {
        const CadPoint n = Normal();
        CadPoint ax, ay;
        PlaneAxes(n, ax, ay);
        e.extrusion = n;
        e.points[0] = {c.x * ax.x + c.y * ay.x + c.z * n.x, c.x * ax.y + c.y * ay.y + c.z * n.y,
                       c.x * ax.z + c.y * ay.z + c.z * n.z};
    }

    void Dimension(const DL_DimensionData& d, const CadPoint& p1, const CadPoint& p2, double m) {
        CadDocEntity e = Start(CadEntityType::Dimension);
        e.dimensionKind = static_cast<std::int16_t>(d.type);
        e.points[0] = p1;
        e.points[1] = p2;
        e.points[2] = {d.mpx, d.mpy, d.mpz};
        e.points[3] = {d.dpx, d.dpy, d.dpz};
        e.measurement = m;
        e.text = d.text == "<>" ? std::string() : Decoded(Whole(d.text));
        Put(std::move(e));
    }
    void Other(const DL_DimensionData& d) {
        CadDocEntity e = Start(CadEntityType::Dimension);
        e.dimensionKind = static_cast<std::int16_t>(d.type);
        e.points[2] = {d.mpx, d.mpy, d.mpz};
        e.points[3] = {d.dpx, d.dpy, d.dpz};
        e.points[0] = e.points[1] = e.points[3];
        Put(std::move(e));
    }

    void Put(CadDocEntity e) {
        if (space_ == Space::Block && block_ >= 0)
            doc_.AddToBlock(block_, std::move(e));
        else if (space_ == Space::Paper || (space_ == Space::Entities && paper_))
            doc_.AddPaperEntity(std::move(e));
        else
            doc_.AddEntity(std::move(e));
    }

    // Ends the polyline or spline whose parts have come so far.
    void Flush(bool columnsToo = true) {
        if (columnsToo) FlushColumns();
        FinishSpline();
        if (!poly_) return;
        CadDocEntity e = std::move(*poly_);
        poly_.reset();
        if (polyPlanar_) {
            // From the polyline's own plane to the drawing's axes.
            CadPoint ax, ay;
            const CadPoint n = e.extrusion;
            PlaneAxes(n, ax, ay);
            for (CadPoint& v : e.vertices) {
                const double x = v.x, y = v.y, z = polyElevation_;
                v = {x * ax.x + y * ay.x + z * n.x, x * ax.y + y * ay.y + z * n.y,
                     x * ax.z + y * ay.z + z * n.z};
            }
        }
        if (std::all_of(e.bulges.begin(), e.bulges.end(), [](double b) { return b == 0.0; }))
            e.bulges.clear();
        Put(std::move(e));
    }

    // Text of the drawing: UTF-8 when it is, else the drawing's code page
    // ($DWGCODEPAGE; Windows-1252 when it names none or one not read here);
    // "\U+XXXX" stands for that character, and a caret and a letter for a
    // control character ("^J" a line break, "^I" a tab, "^ " the caret
    // itself). A label is one line: its line breaks become blanks.
    std::string Decoded(const std::string& raw) const {
        const std::string& page = pre_.codePage;
        const std::string text = IsValidUtf8(raw) ? raw
                                 : page.empty() || page == "ANSI_1252" || !KnownDxfCodePage(page)
                                     ? Windows1252ToUtf8(raw)
                                     : DxfCodePageToUtf8(raw, page);
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 6 < text.size() &&
                (text[i + 1] == 'U' || text[i + 1] == 'u') && text[i + 2] == '+') {
                unsigned v = 0;
                const auto [p, ec] =
                    std::from_chars(text.data() + i + 3, text.data() + i + 7, v, 16);
                if (ec == std::errc{} && p == text.data() + i + 7 && v != 0 &&
                    (v < 0xD800 || v > 0xDFFF)) {
                    const char32_t cp = v;
                    out += ToUtf8(std::u32string_view(&cp, 1));
                    i += 6;
                    continue;
                }
            }
            if (text[i] == '^' && i + 1 < text.size()) {
                const char c = text[i + 1];
                if (c == ' ') {
                    out += '^';
                    ++i;
                    continue;
                }
                // A letter written small stands for the same control character.
                const char big = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                if (big >= '@' && big <= '_') {
                    const char control = static_cast<char>(big - '@');
                    out += control == '\t' ? '\t' : control == 0 ? '^' : ' ';
                    if (control == 0) out += '@';
                    ++i;
                    continue;
                }
            }
            out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
        }
        return out;
    }
    // MTEXT as its words: the paragraph and column breaks (\P, \N) as
    // blanks, as is the non-breaking space (\~); a stacked text as written
    // (\S1/2; as "1/2", \SB^1; as "B^1", \S1#2; as "1#2"); the codes of fonts, heights, colours and
    // the like (\f...; \H...; \p...; ...), of under- and overlining (\L \l
    // \O \o \K \k) and the braces of groups dropped; \\ \{ \} as the
    // character itself.
    static std::string PlainMText(const std::string& t) {
        std::string out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\\' && i + 1 < t.size()) {
                const char c = t[i + 1];
                if (c == 'P' || c == 'N' || c == '~') {
                    out += ' ';
                    ++i;
                    continue;
                }
                if (c == '\\' || c == '{' || c == '}') {
                    out += c;
                    ++i;
                    continue;
                }
                if (c == 'S') {
                    const std::size_t end = t.find(';', i);
                    if (end != std::string::npos) {
                        out += t.substr(i + 2, end - i - 2);
                        i = end;
                        continue;
                    }
                }
                if (std::strchr("fFHhWwQqTtCcAap", c)) {
                    const std::size_t end = t.find(';', i);
                    if (end != std::string::npos) {
                        i = end;
                        continue;
                    }
                }
                if (std::strchr("LlOoKkX", c)) {
                    ++i;
                    continue;
                }
            }
            if (t[i] == '{' || t[i] == '}') continue;
            out += t[i];
        }
        return out;
    }

    CadDocument& doc_;
    PrePass& pre_;
    Space space_ = Space::Entities;
    int block_ = -1;
    bool paper_ = false;
    std::optional<CadDocEntity> poly_;
    bool polyFromVertices_ = true;
    bool polyPlanar_ = false;
    double polyElevation_ = 0.0;
    bool craneLayer_ = false, groundLayer_ = false;
    std::optional<CadDocEntity> spline_;
    int splineDegree_ = 3;
    std::vector<double> knots_, weights_;
    std::vector<CadPoint> control_, fit_;

public:
    // The line of an array insert with more copies than any drawing holds.
    int tooMany_ = 0;

private:
    std::string chunks_;
    std::optional<CadDocEntity> columnsOf_;
    bool columnsPaper_ = false;
    std::set<std::string> expected_;
};

// The blocks as the library built them, checked before anything walks
// them: a block that inserts itself, directly or through others; blocks
// nested deeper than any drawing nests; and inserts that multiply, blocks
// inserted ten times into blocks inserted ten times, past anything a file
// of the largest size holds.
Status CheckInserts(const CadDocument& doc, const std::string& name) {
    constexpr std::int64_t kCap = kMaxDxfExpandedEntities + 1;
    const auto& blocks = doc.blocks();
    std::vector<int> state(blocks.size(), 0); // 1 on the path, 2 done
    std::vector<int> height(blocks.size(), 0);
    std::vector<std::int64_t> expanded(blocks.size(), 0);
    const CadDocEntity* at = nullptr;
    std::string why;
    std::function<bool(int, int)> visit = [&](int b, int depth) -> bool {
        const auto stop = [&](const CadDocEntity& e, std::string reason) {
            at = &e;
            why = std::move(reason);
            return false;
        };
        const auto nested = [&](const CadDocEntity& e) {
            return stop(e, "its blocks are nested more than " +
                               std::to_string(kMaxDxfBlockNesting) + " deep");
        };
        state[static_cast<std::size_t>(b)] = 1;
        int below = 0;
        std::int64_t n = 0;
        for (const CadDocEntity& e : blocks[static_cast<std::size_t>(b)].entities) {
            if (e.type != CadEntityType::Insert) {
                n = std::min(kCap, n + 1);
                continue;
            }
            const int to = doc.BlockIndex(e.blockName);
            if (to < 0) continue; // a block the file lacks draws nothing
            const auto t = static_cast<std::size_t>(to);
            if (state[t] == 1)
                return stop(e, "the block \"" + blocks[static_cast<std::size_t>(b)].name +
                                   "\" inserts itself");
            if (state[t] == 0) {
                if (depth >= kMaxDxfBlockNesting) return nested(e);
                if (!visit(to, depth + 1)) return false;
            }
            below = std::max(below, height[t] + 1);
            if (depth + below > kMaxDxfBlockNesting) return nested(e);
            n = std::min(kCap, n + expanded[t]);
        }
        height[static_cast<std::size_t>(b)] = below;
        expanded[static_cast<std::size_t>(b)] = n;
        state[static_cast<std::size_t>(b)] = 2;
        return true;
    };
    bool ok = true;
    for (std::size_t b = 0; ok && b < blocks.size(); ++b)
        if (state[b] == 0) ok = visit(static_cast<int>(b), 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; ok && i < doc.entities().size(); ++i) {
        const CadDocEntity& e = doc.entities()[i];
        const int to = e.type == CadEntityType::Insert ? doc.BlockIndex(e.blockName) : -1;
        total = std::min(kCap, total + (to < 0 ? 1 : expanded[static_cast<std::size_t>(to)]));
        if (total > kMaxDxfExpandedEntities) {
            at = &e;
            why = "its block inserts would draw more than " +
                  std::to_string(kMaxDxfExpandedEntities) + " entities";
            ok = false;
        }
    }
    if (ok) return Status{};
    return AppError{errnum::TypeMismatch, "The CAD drawing \"" + name +
                                              "\" could not be read: " + why + " (line " +
                                              std::to_string(at->sourceLine) + ")."};
}

} // namespace

Status ReadDxfBytes(std::string_view bytes, const std::string& name, CadDocument& out,
                    const DxfReadProgress* progress) {
    if (bytes.size() > kMaxDxfBytes)
        return AppError{errnum::Overflow, "The CAD drawing \"" + name +
                                              "\" is too large to read (more than 256 MB)."};
    PrePass pre;
    Status st = Scan(bytes, name, pre);
    if (!st) return st;

    CadDocument doc;
    const ScopedNumericLocale classic;
    try {
        Builder builder(doc, pre);
        // The library reads the groups of our own scan, one group a step: its
        // own reading loop takes lines into a buffer of 1,024 bytes and,
        // given a longer line, never reaches the end of the file. A value
        // longer than the buffer (an MTEXT of thousands of characters, a long
        // comment) goes to it as a short stand-in that the builder takes back
        // for the whole value. The loop takes as many steps as the file has
        // groups, and stops at once should a step read nothing.
        std::string feed;
        feed.reserve(bytes.size() + pre.pairs.size() * 4);
        for (const Pair& p : pre.pairs) {
            feed += std::to_string(p.code);
            feed += '\n';
            if (p.value.size() < kLibraryLineLimit) {
                feed += p.value;
            } else {
                pre.longValues.emplace_back(p.value);
                feed += kLongValueMark + std::to_string(pre.longValues.size() - 1);
            }
            feed += '\n';
        }
        DL_Dxf dxf;
        {
            // The library's start of a reading, on nothing.
            std::istringstream none;
            dxf.in(none, &builder);
        }
        std::istringstream in{std::move(feed)};
        const std::size_t total = pre.pairs.size();
        std::streamoff before = in.tellg();
        for (std::size_t k = 0; k < total; ++k) {
            if (progress && k % kDxfProgressStep == 0 &&
                !(*progress)(static_cast<double>(k) / static_cast<double>(total)))
                return AppError{kDxfReadCancelled,
                                "The reading of the CAD drawing \"" + name + "\" was cancelled."};
            dxf.readDxfGroups(in, &builder);
            const std::streamoff after = in.fail() ? before : std::streamoff(in.tellg());
            if (after <= before && !(in.eof() && k + 1 == total))
                return AppError{errnum::TypeMismatch,
                                "The CAD drawing \"" + name +
                                    "\" could not be read: the reading stopped making progress "
                                    "(line " +
                                    std::to_string(pre.pairs[k].line) + ")."};
            before = after;
        }
        builder.Finish();
        doc.OwnExport = builder.OwnExport();
        if (builder.tooMany_)
            return AppError{errnum::TypeMismatch,
                            "The CAD drawing \"" + name +
                                "\" could not be read: an array insert would draw more than " +
                                std::to_string(kMaxDxfExpandedEntities) + " copies (line " +
                                std::to_string(builder.tooMany_) + ")."};
        st = CheckInserts(doc, name);
        if (!st) return st;
    } catch (const std::exception& e) {
        return AppError{errnum::TypeMismatch,
                        "The CAD drawing \"" + name + "\" could not be read: " + e.what() + "."};
    }
    doc.InsUnits = pre.insUnits;
    doc.Measurement = pre.measurement;
    doc.CodePage = pre.codePage;
    doc.UnknownKinds = pre.unknownKinds;
    doc.Lights = out.Lights;
    doc.ViewAngles = out.ViewAngles;
    out = std::move(doc);
    return Status{};
}

Status ReadDxf(const std::filesystem::path& path, CadDocument& out,
               const DxfReadProgress* progress) {
    const std::string name = path.string();
    Result<std::string> bytes = ReadFileBytes(path, kDxfFileKind);
    if (!bytes)
        return AppError{bytes.error().number,
                        "The CAD drawing could not be opened: " + bytes.error().description};
    return ReadDxfBytes(*bytes, name, out, progress);
}

} // namespace veltrano
