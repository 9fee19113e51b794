#include "cad/dxf_reader.h"

#include "text/program_texts.h"
#include "text/unicode_text.h"

#include "platform/text_file.h"

#include "cad/dxf_code_page.h"
#include "cad/dxf_locale.h"
#include "cad/dxf_prepass.h"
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
#include <sstream>
#include <vector>

namespace veltrano {

namespace {

using dxf::EntityExtras;
using dxf::kLibraryLineLimit;
using dxf::kLongValueMark;
using dxf::Pair;
using dxf::ParseReal;
using dxf::PrePass;
using dxf::Upper;
using dxf::VertexRecord;

constexpr double kPi = 3.14159265358979323846;
// Outlines of curves: lines a whole turn of an ellipse, lines a knot span
// of a spline, and the most points of one spline.
constexpr int kEllipsePieces = 64;
constexpr int kSplinePieces = 16;
constexpr std::size_t kMaxOutlinePoints = 4096;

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
            // A block of a name already read replaces it, texts and all.
            std::erase_if(columned_, [&](const Columned& c) { return c.at.space == block_; });
            for (Column& column : columnOrder_)
                if (column.space == block_) column.joined = true;
        }
    }
    void endBlock() override {
        Flush();
        space_ = Space::Entities;
        block_ = -1;
    }
    void endSection() override { Flush(); }

    void addLine(const DL_LineData& d) override {
        CadDocEntity e = Start(CadEntityType::Line);
        e.points[0] = {d.x1, d.y1, d.z1};
        e.points[1] = {d.x2, d.y2, d.z2};
        Put(std::move(e));
    }

    void addCircle(const DL_CircleData& d) override {
        Put(Round("CIRCLE", CadEntityType::Circle, {d.cx, d.cy, d.cz}, d.radius));
    }

    void addArc(const DL_ArcData& d) override {
        CadDocEntity e = Round("ARC", CadEntityType::Arc, {d.cx, d.cy, d.cz}, d.radius);
        e.startAngle = d.angle1 * kPi / 180.0;
        e.endAngle = d.angle2 * kPi / 180.0;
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
        CadDocEntity e = Start(CadEntityType::Text);
        e.points[0] = {d.ipx, d.ipy, d.ipz};
        e.textHeight = d.height;
        e.rotation = d.angle * 180.0 / kPi;
        e.text = PlainMText(Decoded(chunks_ + Whole(d.text)));
        chunks_.clear();
        // A further column of another text: kept for that text, wherever
        // either stands in the file.
        if (x.columns.empty() && !x.handle.empty() && pre_.columnTexts.count(x.handle)) {
            columnTexts_.emplace(x.handle, columnOrder_.size());
            columnOrder_.push_back({std::move(e), Target()});
            return;
        }
        const CadDocument::Place at = Put(std::move(e));
        std::vector<std::string> columns;
        for (const std::string& h : x.columns)
            if (h != x.handle) columns.push_back(h);
        if (!columns.empty()) columned_.push_back({at, std::move(columns)});
    }
    // Each text of several columns with the words of its further columns,
    // in the order it names them; a column whose text never came is a label
    // of its own, where it stood.
    void JoinColumns() {
        for (const Columned& c : columned_) {
            CadDocEntity* main = doc_.EntityAt(c.at);
            for (const std::string& h : c.columns) {
                const auto k = columnTexts_.find(h);
                if (k == columnTexts_.end()) continue;
                Column& column = columnOrder_[k->second];
                if (main && !column.joined) main->text += column.entity.text;
                column.joined = true;
            }
        }
        for (Column& column : columnOrder_)
            if (!column.joined) PutAt(column.space, std::move(column.entity));
        columned_.clear();
        columnOrder_.clear();
        columnTexts_.clear();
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

    void Finish() {
        Flush();
        JoinColumns();
    }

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

    // A circle or an arc: its centre in its plane, its radius a length, and
    // the thickness its group codes gave.
    CadDocEntity Round(const std::string& name, CadEntityType type, const CadPoint& centre,
                       double radius) {
        const EntityExtras x = Take(name);
        CadDocEntity e = Start(type);
        Planar(e, centre);
        e.radius = std::fabs(radius);
        e.thickness = x.thickness;
        return e;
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

    // Where the entity now read goes: its block, the paper or the model space.
    int Target() const {
        if (space_ == Space::Block && block_ >= 0) return block_;
        if (space_ == Space::Paper || (space_ == Space::Entities && paper_))
            return CadDocument::kPaperSpace;
        return CadDocument::kModelSpace;
    }
    CadDocument::Place Put(CadDocEntity e) { return PutAt(Target(), std::move(e)); }
    CadDocument::Place PutAt(int space, CadDocEntity e) {
        CadDocument::Place at{space, 0};
        if (space >= 0) {
            doc_.AddToBlock(space, std::move(e));
            at.index = doc_.blocks()[static_cast<std::size_t>(space)].entities.size() - 1;
        } else if (space == CadDocument::kPaperSpace) {
            doc_.AddPaperEntity(std::move(e));
            at.index = doc_.paperSpace().size() - 1;
        } else {
            doc_.AddEntity(std::move(e));
            at.index = doc_.entities().size() - 1;
        }
        return at;
    }

    // Ends the polyline or spline whose parts have come so far.
    void Flush() {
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
    // "\U+XXXX" stands for that character, and a caret and a character for
    // the character 64 places lower ("^J" a line break, "^I" a tab, "^@" the
    // character 0, "^a" an exclamation mark), "^ " for the caret itself. A
    // label is one line: its line breaks and other control characters
    // become blanks.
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
            char c = text[i];
            if (c == '^' && i + 1 < text.size()) {
                const char next = text[i + 1];
                // Below "@" no character is 64 places lower: the caret stays
                // as written (as the caret of a stacked text does).
                if (next == ' ' || (next >= '@' && next <= '~')) {
                    c = next == ' ' ? '^' : static_cast<char>(next - 64);
                    ++i;
                }
            }
            out += c == '\t' || static_cast<unsigned char>(c) >= 32 ? c : ' ';
        }
        return out;
    }

    // The end of the argument of an MTEXT code that runs to its ";": there,
    // or at the "}" that closes the group the code stands in, or at the end
    // of the text, whichever comes first.
    static std::size_t ArgumentEnd(const std::string& t, std::size_t from) {
        int depth = 0;
        for (std::size_t j = from; j < t.size(); ++j) {
            const char c = t[j];
            if (c == '\\' && j + 1 < t.size()) {
                ++j;
            } else if (c == ';' && depth == 0) {
                return j;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (depth == 0) return j;
                --depth;
            }
        }
        return t.size();
    }
    // The end of a code with a number (a colour, a height, ...): after its
    // digits, the "x" of a factor where it takes one, and its ";" when it
    // has one.
    static std::size_t NumberEnd(const std::string& t, std::size_t from, char code) {
        std::size_t j = from;
        auto digits = [&] {
            while (j < t.size() && t[j] >= '0' && t[j] <= '9')
                ++j;
        };
        const bool whole = std::strchr("Cc", code) != nullptr;
        if (std::strchr("Aa", code)) {
            if (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        } else {
            if (!whole && j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
            digits();
            if (!whole && j < t.size() && t[j] == '.') {
                ++j;
                digits();
            }
            if (!whole && j + 1 < t.size() && (t[j] == 'e' || t[j] == 'E') &&
                ((t[j + 1] >= '0' && t[j + 1] <= '9') || t[j + 1] == '+' || t[j + 1] == '-')) {
                ++j;
                if (t[j] == '+' || t[j] == '-') ++j;
                digits();
            }
            if (std::strchr("HhWwTt", code) && j < t.size() && t[j] == 'x') ++j;
        }
        if (j < t.size() && t[j] == ';') ++j;
        return j;
    }
    // MTEXT as its words: the paragraph and column breaks (\P, \N) as
    // blanks, as is the non-breaking space (\~); a stacked text as written
    // (\S1/2; as "1/2", \SB^1; as "B^1", \S1#2; as "1#2"); the codes of
    // fonts and paragraphs (\f...; \p...;), each ending at its ";" but never
    // past its group's "}", the codes of colours, heights, widths,
    // obliquing, tracking and alignment (\C1; \H2.5x; \W0.8; \Q15; \T2; \A1;)
    // ending with their number, with or without their ";", the codes of
    // under- and overlining (\L \l \O \o \K \k) and the braces of groups
    // dropped; \\ \{ \} as the character itself.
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
                if (std::strchr("fFpS", c)) {
                    const std::size_t end = ArgumentEnd(t, i + 2);
                    if (c == 'S') out += t.substr(i + 2, end - i - 2);
                    // Past the ";"; a "}" stays, to close its group.
                    i = end < t.size() && t[end] == ';' ? end : end - 1;
                    continue;
                }
                if (std::strchr("HhWwQqTtCcAa", c)) {
                    i = NumberEnd(t, i + 2, c) - 1;
                    continue;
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
    // Texts of several columns, where they stand, and the handles of their
    // further columns; those columns in the order they came, by handle.
    struct Columned {
        CadDocument::Place at;
        std::vector<std::string> columns;
    };
    struct Column {
        CadDocEntity entity;
        int space = CadDocument::kModelSpace;
        bool joined = false;
    };
    std::vector<Columned> columned_;
    std::vector<Column> columnOrder_;
    std::map<std::string, std::size_t> columnTexts_;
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
            return stop(e, dxf::Why(ProgramTextId::DxfBlocksTooDeep,
                                    {std::to_string(kMaxDxfBlockNesting)}));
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
                return stop(e, dxf::Why(ProgramTextId::DxfBlockInsertsItself,
                                        {blocks[static_cast<std::size_t>(b)].name}));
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
            why = dxf::Why(ProgramTextId::DxfTooManyEntities,
                           {std::to_string(kMaxDxfExpandedEntities)});
            ok = false;
        }
    }
    if (ok) return Status{};
    return dxf::ReadFault(name, at->sourceLine, why);
}

} // namespace

Status ReadDxfBytes(std::string_view bytes, const std::string& name, CadDocument& out,
                    const DxfReadProgress* progress) {
    if (bytes.size() > kMaxDxfBytes)
        return AppError{errnum::Overflow, dxf::Why(ProgramTextId::CadDrawingTooLarge, {name})};
    PrePass pre;
    Status st = dxf::Scan(bytes, name, pre);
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
                                dxf::Why(ProgramTextId::CadReadingCancelled, {name})};
            dxf.readDxfGroups(in, &builder);
            const std::streamoff after = in.fail() ? before : std::streamoff(in.tellg());
            if (after <= before && !(in.eof() && k + 1 == total))
                return AppError{errnum::TypeMismatch,
                                dxf::Why(ProgramTextId::CadReadingStalled,
                                         {name, std::to_string(pre.pairs[k].line)})};
            before = after;
        }
        builder.Finish();
        doc.OwnExport = builder.OwnExport();
        if (builder.tooMany_)
            return AppError{errnum::TypeMismatch,
                            dxf::Why(ProgramTextId::CadArrayTooLarge,
                                     {name, std::to_string(kMaxDxfExpandedEntities),
                                      std::to_string(builder.tooMany_)})};
        st = CheckInserts(doc, name);
        if (!st) return st;
    } catch (const std::exception& e) {
        return AppError{errnum::TypeMismatch,
                        dxf::Why(ProgramTextId::CadDrawingNotRead, {name, e.what()})};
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
                        dxf::Why(ProgramTextId::CadDrawingNotOpened, {bytes.error().description})};
    return ReadDxfBytes(*bytes, name, out, progress);
}

} // namespace veltrano
