/*
 * Builds a drawing in memory from job-site shapes and measures its bounds. Most shapes pass
 * through ToCad, which changes site units and axes to those of the drawing, are checked for finite
 * values, and go to Grouped, which collects them in numbered blocks and places an insert when a
 * block ends. A shape shows in the model space only through that insert, so a run opened with
 * beginBlock needs a last call with endBlock. The site object index set beforehand is stamped on
 * what follows. Measuring goes the other way: Extend opens the inserts again and carries their
 * transforms down to the points.
 */
#include "cad/cad_document.h"

#include "cad/cad_palette.h"
#include "scene/drawing_state.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace veltrano {

namespace {

constexpr int kMaxInsertDepth = 16;

// Rounds to a 4-byte float, as the drawing's coordinates are kept. Out of
// line on purpose: GCC 12's vectorizer merges the conversions of a point's
// three coordinates and loses the rounding of two of them.
[[gnu::noinline]] double Single(double v) {
    return static_cast<float>(v);
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and a plain char above 127 can be negative.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

CadPoint Cross(const CadPoint& a, const CadPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

CadPoint Unit(const CadPoint& a) {
    const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // Written as a negated test so that NaN is caught as well as zero; both give the Z axis
    // instead of a division by zero.
    if (!(n > 0.0)) return {0.0, 0.0, 1.0};
    return {a.x / n, a.y / n, a.z / n};
}

void Grow(std::optional<CadExtents>& ext, const CadPoint& p) {
    // This comes before the first point is taken: a NaN there would stay in the box for good,
    // since every comparison with it is false.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    // The first point makes a box without size, so an empty optional means that nothing was
    // measured.
    if (!ext) {
        ext = CadExtents{p.x, p.y, p.x, p.y, p.z, p.z};
        return;
    }
    ext->x1 = std::min(ext->x1, p.x);
    ext->x2 = std::max(ext->x2, p.x);
    ext->y1 = std::min(ext->y1, p.y);
    ext->y2 = std::max(ext->y2, p.y);
    ext->z1 = std::min(ext->z1, p.z);
    ext->z2 = std::max(ext->z2, p.z);
}

} // namespace

const char* EntityTypeName(CadEntityType type) {
    switch (type) {
    case CadEntityType::Line:
        return "VDLINE";
    case CadEntityType::Arc:
        return "VDARC";
    case CadEntityType::Circle:
        return "VDCIRCLE";
    case CadEntityType::Face:
        return "VD3DFACE";
    case CadEntityType::Polyface:
        return "VDPOLYFACE";
    case CadEntityType::Polyline:
        return "VDPOLYLINE";
    case CadEntityType::Text:
        return "VDTEXT";
    case CadEntityType::Dimension:
        return "VDDIMENSION";
    case CadEntityType::Insert:
        return "VDINSERT";
    case CadEntityType::Other:
        return "VDOTHER";
    }
    // A value without a case gives an empty name, so the result is never a null pointer.
    return "";
}

// The arbitrary axis rule of DXF. A normal close to Z is crossed with Y and the others with Z, so
// the product stays clear of zero and one normal gives the same axes everywhere. Normal (0, 0, 1)
// gives ax (1, 0, 0) and ay (0, 1, 0); normal (0, -1, 0) gives ax (1, 0, 0) and ay (0, 0, 1).
void PlaneAxes(const CadPoint& normal, CadPoint& ax, CadPoint& ay) {
    const CadPoint n = Unit(normal);
    constexpr double kLimit = 1.0 / 64.0;
    if (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit)
        ax = Unit(Cross({0.0, 1.0, 0.0}, n));
    else
        ax = Unit(Cross({0.0, 0.0, 1.0}, n));
    ay = Unit(Cross(n, ax));
}

std::array<double, 12> InsertTransform(const CadDocEntity& insert, const CadPoint& base) {
    const double a = insert.rotation * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const CadPoint& k = insert.scale;
    const CadPoint& p = insert.points[0];
    // x' = R S (x - base) + p
    std::array<double, 12> m{c * k.x, -s * k.y, 0.0, 0.0, s * k.x, c * k.y,
                             0.0,     0.0,      0.0, 0.0, k.z,     0.0};
    // The translation sits in elements 3, 7 and 11 and brings the base onto the insert point. With
    // base (1, 0, 0), scale 2, rotation 90 and point (5, 5, 0), m[3] is 5 and m[7] is 5 - 2 = 3,
    // and the base lands on (5, 5, 0).
    m[3] = p.x - (m[0] * base.x + m[1] * base.y + m[2] * base.z);
    m[7] = p.y - (m[4] * base.x + m[5] * base.y + m[6] * base.z);
    m[11] = p.z - (m[8] * base.x + m[9] * base.y + m[10] * base.z);
    const CadPoint& n = insert.extrusion;
    // For this normal PlaneAxes gives X and Y, so the product below would change nothing.
    if (n.x == 0.0 && n.y == 0.0 && n.z == 1.0) return m;
    // Point and rotation in the insert's own plane: to the drawing's axes.
    CadPoint ax, ay;
    PlaneAxes(n, ax, ay);
    const CadPoint u = Unit(n);
    // The axes are the columns. This matrix must be the outer factor, because the insert point
    // held in m is itself given in the insert's plane.
    const std::array<double, 12> plane{ax.x, ay.x, u.x,  0.0,  ax.y, ay.y,
                                       u.y,  0.0,  ax.z, ay.z, u.z,  0.0};
    return Compose(plane, m);
}

CadPoint Transformed(const std::array<double, 12>& m, const CadPoint& p) {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
            m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// Leaves out the translation, as a direction has no position. Scale still acts, so a unit vector
// may come back with another length.
CadPoint TransformedDirection(const std::array<double, 12>& m, const CadPoint& d) {
    return {m[0] * d.x + m[1] * d.y + m[2] * d.z, m[4] * d.x + m[5] * d.y + m[6] * d.z,
            m[8] * d.x + m[9] * d.y + m[10] * d.z};
}

// The result applies i first and o second; swapping them gives another placement.
std::array<double, 12> Compose(const std::array<double, 12>& o, const std::array<double, 12>& i) {
    std::array<double, 12> r{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            double v = 0.0;
            for (int k = 0; k < 3; ++k)
                v += o[static_cast<std::size_t>(row * 4 + k)] *
                     i[static_cast<std::size_t>(k * 4 + col)];
            // The fourth row (0, 0, 0, 1) is not stored, so the outer translation is added by
            // hand, in the last column only.
            if (col == 3) v += o[static_cast<std::size_t>(row * 4 + 3)];
            r[static_cast<std::size_t>(row * 4 + col)] = v;
        }
    }
    return r;
}

CadDocument::CadDocument() = default;

// Site y is the height and becomes drawing z, so y and z change places. With scale 1 and the
// origin at zero, (1, 2, 3) becomes (12, 36, 24). The origin is taken off before the rounding, so
// a far origin costs little precision.
CadPoint CadDocument::ToCad(double x, double y, double z) const {
    // Kept as 4-byte floats, as the drawing's coordinates are.
    const double k = mapping_.drawingScale * 12.0;
    return {Single((x - mapping_.originX) * k), Single((z - mapping_.originZ) * k),
            Single((y - mapping_.originY) * k)};
}

bool CadDocument::Finite(const CadPoint& p) const {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Splits the way from p1 to p2 into a unit vector and a length, which callers keep as extrusion
// and thickness. False means the points coincide or the length is not finite, and direction is
// then untouched.
bool CadDocument::Axis(const CadPoint& p1, const CadPoint& p2, CadPoint& direction,
                       double& length) const {
    const CadPoint d{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
    length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    // The snapping below covers tilts under about 0.26 degrees and leaves the length as measured.
    direction = {d.x / length, d.y / length, d.z / length};
    // Nearly along a positive axis is taken as that axis.
    if (direction.x > 0.99999)
        direction = {1.0, 0.0, 0.0};
    else if (direction.y > 0.99999)
        direction = {0.0, 1.0, 0.0};
    else if (direction.z > 0.99999)
        direction = {0.0, 0.0, 1.0};
    return true;
}

// A run of calls shares one block: the first passes beginBlock, the last endBlock. The flag skip
// holds back the entity only, so a bad shape at either end of a run still opens or closes the
// block for the others.
void CadDocument::Grouped(CadDocEntity e, bool beginBlock, bool endBlock, bool skip) {
    ++revision_;
    if (beginBlock || currentBlock_ < 0) {
        // An entity with no block open yet starts one of its own rather than
        // being lost.
        if (!beginBlock) endBlock = true;
        ++blockCounter_;
        currentBlockName_ = "Block" + std::to_string(blockCounter_);
        currentBlock_ = AddBlock(currentBlockName_, CadPoint{});
    }
    const bool crane = drawing().CraneDrawingFlag;
    if (!skip) {
        // The crane flag wins over the ground slab, and crane entities carry no site object, which
        // keeps them out of SiteObjectExtents.
        e.name = crane ? kCraneObjectName : groundSlab_ ? kGroundSlabName : "";
        e.siteObject = crane ? 0 : siteObject_;
        blocks_[static_cast<std::size_t>(currentBlock_)].entities.push_back(std::move(e));
    }
    // currentBlock_ stays set after the insert, so a new run has to pass beginBlock to get a block
    // of its own.
    if (endBlock) {
        InsertBlock(currentBlockName_, CadPoint{});
        // InsertBlock has just appended the insert, so back() is that one. SiteObjectExtents looks
        // at model-space entities only and would not find the object without this index.
        entities_.back().siteObject = crane ? 0 : siteObject_;
    }
}

// The index holds for all later Grouped calls until it is set again or ClearScreen resets it; zero
// or less means no site object. An empty record leaves one stored earlier for the same index in
// place.
void CadDocument::SetSiteObject(std::int32_t index, std::vector<CadXData> record) {
    siteObject_ = index > 0 ? index : 0;
    if (siteObject_ > 0 && !record.empty()) SiteRecords[siteObject_].fields = std::move(record);
}

std::map<std::int32_t, CadExtents> CadDocument::SiteObjectExtents() const {
    // The boxes are optional because an index gets its entry before anything is measured. Inserts
    // with the same index widen one box, and an index without a finite point is left out of the
    // result.
    std::map<std::int32_t, std::optional<CadExtents>> boxes;
    for (const auto& e : entities_)
        if (e.siteObject > 0) Extend(e, boxes[e.siteObject], 0, nullptr);
    std::map<std::int32_t, CadExtents> out;
    for (const auto& [index, box] : boxes)
        if (box) out.emplace(index, *box);
    return out;
}

void CadDocument::AddText(double x, double y, double z, double height, double angle, bool upright,
                          const std::string& text) {
    CadDocEntity e;
    e.type = CadEntityType::Text;
    e.points[0] = ToCad(x, y, z);
    e.textHeight = Single(height * mapping_.drawingScale * 12.0);
    e.rotation = angle;
    // With normal (0, -1, 0) the text's plane has drawing X along the baseline and drawing Z
    // upwards, so it stands; with (0, 0, 1) it lies flat.
    e.extrusion = upright ? CadPoint{0.0, -1.0, 0.0} : CadPoint{0.0, 0.0, 1.0};
    e.text = text;
    e.penColor = 7;
    // An empty text is dropped and counted like a bad point.
    const bool bad = !Finite(e.points[0]) || !std::isfinite(e.textHeight) ||
                     !std::isfinite(angle) || text.empty();
    if (bad) ++skippedBadPoints_;
    Grouped(std::move(e), true, true, bad);
}

void CadDocument::AddDimension(const double (&p1)[3], const double (&p2)[3], const double (&at)[3],
                               bool upright, const std::string& text) {
    // As it is drawn: the two extension lines, the dimension line and the
    // caption over the line's middle, one block.
    const CadPoint a = ToCad(p1[0], p1[1], p1[2]), b = ToCad(p2[0], p2[1], p2[2]);
    const CadPoint c = ToCad(at[0], at[1], at[2]);
    // The offset leads from the first point to `at` and is applied to both ends, so the dimension
    // line stays parallel to the measured one.
    const CadPoint off{c.x - a.x, c.y - a.y, c.z - a.z};
    const CadPoint a2{a.x + off.x, a.y + off.y, a.z + off.z},
        b2{b.x + off.x, b.y + off.y, b.z + off.z};
    const bool bad = !Finite(a) || !Finite(b) || !Finite(c);
    if (bad) ++skippedBadPoints_;
    std::vector<CadDocEntity> parts;
    auto line = [&](const CadPoint& from, const CadPoint& to) {
        // A part without length is left out: when `at` is the first point, both extension lines
        // vanish and the dimension line remains.
        if (from == to) return;
        CadDocEntity e;
        e.type = CadEntityType::Line;
        e.points[0] = from;
        e.points[1] = to;
        e.penColor = 7;
        parts.push_back(std::move(e));
    };
    line(a, a2);
    line(b, b2);
    line(a2, b2);
    if (!text.empty()) {
        // Along the line, a foot high, its middle over the line's middle.
        const double dx = b.x - a.x, dv = upright ? b.z - a.z : b.y - a.y;
        // Measured in the plane the caption lies in: X and Z when upright, X and Y when flat.
        const double angle = std::atan2(dv, dx);
        const double height = 12.0;
        // An estimate of 0.6 of the height for each byte of text. Five characters give 36 units,
        // so the caption starts 18 units before the middle, measured along the line.
        const double width = 0.6 * height * static_cast<double>(text.size());
        CadDocEntity t;
        t.type = CadEntityType::Text;
        const double u = -width / 2.0 * std::cos(angle), w = -width / 2.0 * std::sin(angle);
        const CadPoint mid{(a2.x + b2.x) / 2.0, (a2.y + b2.y) / 2.0, (a2.z + b2.z) / 2.0};
        t.points[0] =
            upright ? CadPoint{mid.x + u, mid.y, mid.z + w} : CadPoint{mid.x + u, mid.y + w, mid.z};
        t.textHeight = height;
        t.rotation = angle * 180.0 / 3.14159265358979323846;
        t.extrusion = upright ? CadPoint{0.0, -1.0, 0.0} : CadPoint{0.0, 0.0, 1.0};
        t.text = text;
        t.penColor = 7;
        parts.push_back(std::move(t));
    }
    // Nothing has gone to Grouped yet, so leaving here makes neither a block nor an insert.
    if (bad || parts.empty()) return;
    // With a single part both flags are true, and the block opens and closes in one call.
    for (std::size_t k = 0; k < parts.size(); ++k)
        Grouped(std::move(parts[k]), k == 0, k + 1 == parts.size(), false);
}

void CadDocument::AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                          std::int32_t colour, float weight, bool, bool) {
    // Every line is its own block, and the same tube whatever its weight.
    CadDocEntity e;
    // Both end points are kept, and Axis adds the direction as extrusion and the length as
    // thickness.
    e.type = CadEntityType::Line;
    e.points[0] = ToCad(x1, y1, z1);
    e.points[1] = ToCad(x2, y2, z2);
    e.radius = kCadLineTubeRadius;
    e.penColor = NearestCadColor(colour);
    bool skip = false;
    // Finite values are tested first, so a dropped line is counted once. Ends that differ by less
    // than the float rounding have become equal here and count as having no length.
    if (!Finite(e.points[0]) || !Finite(e.points[1])) {
        ++skippedBadPoints_;
        skip = true;
    } else if (!Axis(e.points[0], e.points[1], e.extrusion, e.thickness)) {
        ++skippedNoLength_;
        skip = true;
    }
    Grouped(std::move(e), true, true, skip);
}

void CadDocument::AddArc(double x, double y, double z, double radius, double startAngle,
                         double endAngle, std::int32_t colour, bool beginBlock, bool endBlock) {
    // A band across the depth, centred on the arc's own plane.
    CadDocEntity e;
    e.type = CadEntityType::Arc;
    e.points[0] = ToCad(x, y, z);
    // The extrusion points to negative y, so the start moves half the thickness the other way. A
    // thickness t then spans y + t/2 to y - t/2.
    e.points[0].y += kCadArcBandThickness / 2.0;
    e.radius = Single(radius * mapping_.drawingScale * 12.0);
    e.startAngle = startAngle;
    e.endAngle = endAngle;
    e.extrusion = {0.0, -1.0, 0.0};
    e.thickness = kCadArcBandThickness;
    e.penColor = NearestCadColor(colour);
    const bool bad = !Finite(e.points[0]) || !std::isfinite(e.radius) ||
                     !std::isfinite(startAngle) || !std::isfinite(endAngle);
    if (bad) ++skippedBadPoints_;
    Grouped(std::move(e), beginBlock, endBlock, bad);
}

void CadDocument::AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                              double radius, std::int32_t colour, bool beginBlock, bool endBlock) {
    CadDocEntity e;
    e.type = CadEntityType::Circle;
    // The circle lies at the first end, and Axis turns the second into extrusion and thickness.
    // Exchanging the ends reverses the normal.
    e.points[0] = ToCad(x1, y1, z1);
    const CadPoint p2 = ToCad(x2, y2, z2);
    e.radius = Single(radius * mapping_.drawingScale * 12.0);
    e.penColor = NearestCadColor(colour);
    e.filled = true;
    e.fillColor = e.penColor;
    bool skip = false;
    if (!Finite(e.points[0]) || !Finite(p2) || !std::isfinite(e.radius)) {
        ++skippedBadPoints_;
        skip = true;
    } else if (!Axis(e.points[0], p2, e.extrusion, e.thickness)) {
        ++skippedNoLength_;
        skip = true;
    }
    Grouped(std::move(e), beginBlock, endBlock, skip);
}

void CadDocument::AddFace(const double (&c)[12], std::int32_t colour, bool beginBlock,
                          bool endBlock) {
    CadDocEntity e;
    e.type = CadEntityType::Face;
    bool bad = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The array holds x, y, z for four corners in turn. One bad corner drops the whole face,
        // counted once however many are bad.
        e.points[i] = ToCad(c[i * 3], c[i * 3 + 1], c[i * 3 + 2]);
        bad = bad || !Finite(e.points[i]);
    }
    e.penColor = NearestCadColor(colour);
    if (bad) ++skippedBadPoints_;
    Grouped(std::move(e), beginBlock, endBlock, bad);
}

void CadDocument::AddSphere(double x, double y, double z, double radius, std::int16_t firstCount,
                            std::int16_t secondCount) {
    // A mesh of `secondCount` segments round and `firstCount` from pole to
    // pole, straight into the drawing and always a crane object.
    const CadPoint c = ToCad(x, y, z);
    const double r = Single(radius * mapping_.drawingScale * 12.0);
    if (!Finite(c) || !std::isfinite(r)) {
        ++skippedBadPoints_;
        return;
    }
    // Fewer than 3 segments or 2 stacks would enclose no volume. The upper limits keep the mesh to
    // 2 + 63 * 64 = 4034 vertices.
    const int around = std::clamp<int>(secondCount, 3, 64);
    const int stacks = std::clamp<int>(firstCount, 2, 64);
    CadDocEntity e;
    e.type = CadEntityType::Polyface;
    e.name = kCraneObjectName;
    e.penColor = kCadForeground;
    constexpr double kPi = 3.14159265358979323846;
    e.vertices.push_back({c.x, c.y, c.z + r}); // 1: top pole
    // Only the rings between the poles are made; at a pole a ring would shrink to equal points, so
    // each pole is a single vertex.
    for (int i = 1; i < stacks; ++i) {
        const double phi = kPi * i / stacks;
        for (int j = 0; j < around; ++j) {
            const double theta = 2.0 * kPi * j / around;
            e.vertices.push_back({c.x + r * std::sin(phi) * std::cos(theta),
                                  c.y + r * std::sin(phi) * std::sin(theta),
                                  c.z + r * std::cos(phi)});
        }
    }
    e.vertices.push_back({c.x, c.y, c.z - r});
    // Faces number the vertices from 1 and the top pole is 1, so ring i starts at 2 + (i - 1) *
    // around. The remainder closes the ring: with 8 round, ring(2, 8) is 10, the same as ring(2,
    // 0).
    const auto ring = [&](int i, int j) { return 2 + (i - 1) * around + (j % around); };
    // Counting from 1, the size is the number of the vertex added last, so this has to follow the
    // bottom pole.
    const int bottom = static_cast<int>(e.vertices.size());
    for (int j = 0; j < around; ++j) {
        // Vertex numbers start at 1, so the fourth index 0 names none and the face is a triangle.
        e.faces.push_back({1, ring(1, j), ring(1, j + 1), 0, kCadForeground});
        // With 2 stacks this loop does not run, and both caps share the one ring.
        for (int i = 1; i + 1 < stacks; ++i)
            e.faces.push_back(
                {ring(i, j), ring(i + 1, j), ring(i + 1, j + 1), ring(i, j + 1), kCadForeground});
        e.faces.push_back(
            {ring(stacks - 1, j), bottom, ring(stacks - 1, j + 1), 0, kCadForeground});
    }
    AddEntity(std::move(e));
}

void CadDocument::ClearScreen() {
    entities_.clear();
    // Blocks and their name index are emptied together, or a name would lead to a position that is
    // gone. With currentBlock_ at -1 the next Grouped call opens a new block. Paper space and
    // lights are kept.
    blocks_.clear();
    blockIndex_.clear();
    blockCounter_ = 0;
    currentBlock_ = -1;
    skippedBadPoints_ = 0;
    skippedNoLength_ = 0;
    siteObject_ = 0;
    SiteRecords.clear();
    for (auto& s : SelectionSets)
        s.clear();
    // The revision rises instead of starting over, so a reader that kept an earlier value sees the
    // change.
    ++revision_;
}

// Names match without regard to case, as the index is keyed by the lowered name; -1 means there is
// none.
int CadDocument::BlockIndex(const std::string& name) const {
    const auto it = blockIndex_.find(Lower(name));
    return it == blockIndex_.end() ? -1 : it->second;
}

// The pointer leads into the block list, so look it up again after blocks are added or cleared.
const CadDocBlock* CadDocument::BlockByName(const std::string& name) const {
    const int i = BlockIndex(name);
    return i < 0 ? nullptr : &blocks_[static_cast<std::size_t>(i)];
}

int CadDocument::AddBlock(const std::string& name, CadPoint base) {
    ++revision_;
    const int i = BlockIndex(name);
    if (i >= 0) {
        // A block whose name matches in any case is replaced where it stands. Its old entities go,
        // inserts naming it show the new content, and indices given out earlier still hold.
        blocks_[static_cast<std::size_t>(i)] = CadDocBlock{name, base, {}};
        return i;
    }
    blocks_.push_back(CadDocBlock{name, base, {}});
    blockIndex_[Lower(name)] = static_cast<int>(blocks_.size() - 1);
    return static_cast<int>(blocks_.size() - 1);
}

void CadDocument::AddToBlock(int blockIndex, CadDocEntity e) {
    // An index outside the list drops the entity and leaves the revision alone.
    if (blockIndex < 0 || static_cast<std::size_t>(blockIndex) >= blocks_.size()) return;
    ++revision_;
    blocks_[static_cast<std::size_t>(blockIndex)].entities.push_back(std::move(e));
}

void CadDocument::AddEntity(CadDocEntity e) {
    ++revision_;
    entities_.push_back(std::move(e));
}

void CadDocument::InsertBlock(const std::string& name, CadPoint at, double xScale, double yScale,
                              double rotation) {
    CadDocEntity e;
    e.type = CadEntityType::Insert;
    // The name is not checked here; an insert whose block does not exist is passed over when it is
    // measured.
    e.blockName = name;
    e.points[0] = at;
    e.scale = {xScale, yScale, 1.0};
    e.rotation = rotation;
    AddEntity(std::move(e));
}

void CadDocument::AddPaperEntity(CadDocEntity e) {
    ++revision_;
    paperSpace_.push_back(std::move(e));
}

CadDocEntity* CadDocument::EntityAt(const Place& at) {
    // Values other than the two named spaces are block indices; one out of range leaves the list
    // null.
    std::vector<CadDocEntity>* list =
        at.space == kModelSpace   ? &entities_
        : at.space == kPaperSpace ? &paperSpace_
        : at.space >= 0 && static_cast<std::size_t>(at.space) < blocks_.size()
            ? &blocks_[static_cast<std::size_t>(at.space)].entities
            : nullptr;
    if (!list || at.index >= list->size()) return nullptr;
    // Raised on every successful call, even for reading, because the caller can change the entity
    // through the pointer. The pointer lasts only until its list grows or is cleared.
    ++revision_;
    return &(*list)[at.index];
}

void CadDocument::ClearSelection(std::size_t set) {
    if (set < SelectionSets.size()) SelectionSets[set].clear();
}

// Unlike block names, light names must match in case, and the first match is returned.
CadLight* CadDocument::FindLight(const std::string& name) {
    for (auto& l : Lights)
        if (l.name == name) return &l;
    return nullptr;
}

// The name is not checked for duplicates, and FindLight would keep returning the earlier light, so
// call that first.
CadLight& CadDocument::AddLight(const std::string& name) {
    Lights.push_back(CadLight{name});
    return Lights.back();
}

// Widens ext by the entity's points. The matrix m is null in the model space; inside a block it is
// the product of all the inserts passed on the way down.
void CadDocument::Extend(const CadDocEntity& e, std::optional<CadExtents>& ext, int depth,
                         const std::array<double, 12>* m) const {
    auto add = [&](const CadPoint& p) { Grow(ext, m ? Transformed(*m, p) : p); };
    auto ring = [&](const CadPoint& c, double r, const CadPoint& n, double thick) {
        CadPoint ax, ay;
        PlaneAxes(n, ax, ay);
        // Sixteen points stand for the circle, so a tilted one can measure short by up to about 2
        // percent of its radius. An arc is measured as the full circle, whatever its angles.
        for (int k = 0; k < 16; ++k) {
            const double a = 2.0 * 3.14159265358979323846 * k / 16.0;
            const CadPoint p{c.x + r * (std::cos(a) * ax.x + std::sin(a) * ay.x),
                             c.y + r * (std::cos(a) * ax.y + std::sin(a) * ay.y),
                             c.z + r * (std::cos(a) * ax.z + std::sin(a) * ay.z)};
            add(p);
            add({p.x + n.x * thick, p.y + n.y * thick, p.z + n.z * thick});
        }
    };
    switch (e.type) {
    case CadEntityType::Line:
        add(e.points[0]);
        add(e.points[1]);
        break;
    case CadEntityType::Arc:
    case CadEntityType::Circle:
        ring(e.points[0], e.radius, e.extrusion, e.thickness);
        break;
    case CadEntityType::Face:
        for (const auto& p : e.points)
            add(p);
        break;
    case CadEntityType::Polyface:
    case CadEntityType::Polyline:
        for (const auto& p : e.vertices)
            add(p);
        break;
    case CadEntityType::Text:
        // Only the insertion point counts, so the letters can reach outside the box.
        add(e.points[0]);
        break;
    case CadEntityType::Dimension:
        add(e.points[0]);
        add(e.points[1]);
        break;
    case CadEntityType::Other:
        break;
    case CadEntityType::Insert: {
        // Stops a block that inserts itself from recursing without end. Depth starts at 0, so
        // inserts at depths 0 to 15 are opened.
        if (depth >= kMaxInsertDepth) break;
        const CadDocBlock* b = BlockByName(e.blockName);
        if (!b) break;
        const auto local = InsertTransform(e, b->base);
        // The local transform leads to the parent's space and m from there to the drawing, so m is
        // the outer factor.
        const auto placed = m ? Compose(*m, local) : local;
        for (const auto& inner : b->entities)
            Extend(inner, ext, depth + 1, &placed);
        break;
    }
    }
}

std::optional<CadExtents> CadDocument::EntityExtents(const CadDocEntity& e) const {
    std::optional<CadExtents> ext;
    Extend(e, ext, 0, nullptr);
    return ext;
}

// Paper space and blocks that no insert places do not count. A drawing without a finite point
// gives no extents rather than a box at the origin.
std::optional<CadExtents> CadDocument::Extents() const {
    std::optional<CadExtents> ext;
    for (const auto& e : entities_)
        Extend(e, ext, 0, nullptr);
    return ext;
}

} // namespace veltrano
