// The ordered part records of each crane type's part tests on its sample
// crane: for every part handed to the solid test, the part test that built
// it, its pen width, its testing flags and its corners by point name. Then
// the edges of the choices: the crawler part option, a crane without a
// raised frame front, six or seven tests with and without a jib, and every
// flag at rest after the last part collides.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane221_fixture.h"
#include "models/crane226_fixture.h"
#include "models/crane229_fixture.h"
#include "models/tower300_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {
namespace {

// Poses sample cranes, passes each model to CheckCraneParts with a record log attached, and checks
// which parts were built, in what order and from which corners. Golden126 and GoldenOf pair a
// crane with a GoldenRun: Pose fills the model, Run fills the log, and the Names functions read
// the same model so that Line can write each record as text for the golden tables. Pose must come
// before Run, and Run before Lines, or names and corners belong to different poses. Later tests
// vary dimensions, view or site objects and read the records directly. Crane, view and site cache
// share the origin below.
constexpr float kOx = 4000, kOy = 300, kOz = 3270;

// Page points by name; a corner takes the first name whose point it is.
struct PointNames {
    // A list in insertion order, not a map, because several names may share one point and the
    // earliest added one is printed. Moving an Add call in a Names function can therefore change
    // golden lines without any geometry having changed.
    std::vector<std::pair<std::string, Point4>> points;

    void Add(const std::string& name, const Point4& p) { points.emplace_back(name, p); }
    // The number in a name is the array index, not a running count. With first = 1, as the tower
    // names use, element 0 gets no name and element 1 becomes for example Slew1, so the text in a
    // golden table can be looked up directly in the point array.
    template <std::size_t N>
    void Group(const std::string& prefix, const std::array<Point4, N>& g, std::size_t first = 0) {
        for (std::size_t i = first; i < N; ++i)
            Add(prefix + std::to_string(i), g[i]);
    }
    template <std::size_t N>
    void Table(const std::string& prefix, const PageTable<N>& t, std::size_t first,
               std::size_t last) {
        for (std::size_t i = first; i <= last; ++i)
            Add(prefix + std::to_string(i), Point4{t.X[i], t.Y[i], t.Z[i], 1.0f});
    }
    // Compares x, y and z each within 0.001 page units and ignores the fourth coordinate. Near x =
    // 4000 neighbouring floats are about 0.00024 apart, so the tolerance covers about four
    // rounding steps between a corner the check computed and the same corner computed here.
    std::string Of(const Point4& p) const {
        for (const auto& [name, q] : points)
            if (std::fabs(p.x - q.x) < 1e-3f && std::fabs(p.y - q.y) < 1e-3f &&
                std::fabs(p.z - q.z) < 1e-3f)
                return name;
        // An unnamed corner is no error by itself: the tables for 127, 128 and 140 contain lines
        // of eight question marks. Where a table expects a name, a question mark means the corner
        // has moved or was built from other coordinates.
        return "?";
    }
};

// One record as a line: test, width, flags (L boom to load, B boom part,
// J jib part, E end edges), then the corners; a segment as its two ends.
std::string Line(const PartRecord& r, const PointNames& names) {
    std::ostringstream o;
    o << r.test << " w" << r.width << ' ';
    // Letters are appended in the fixed order L, B, J, E, so one set of flags has one spelling: a
    // boom part that is also measured against the load reads LB. A record with no flag set gets a
    // dash, which keeps the fields of the line in place.
    std::string flags;
    if (r.boomToLoad) flags += 'L';
    if (r.boomPart) flags += 'B';
    if (r.jibPart) flags += 'J';
    if (r.measureEndEdges) flags += 'E';
    o << (flags.empty() ? "-" : flags) << " :";
    const auto& c = r.corners;
    // A rope or post is recorded as a solid whose first four corners coincide and whose last four
    // coincide. The comparison is exact, without a tolerance. A solid collapsed at one end alone,
    // such as a boom foot tapering to two pins, fails this test and is printed with all eight
    // names, repeats included.
    const bool segment = c[0] == c[1] && c[0] == c[2] && c[0] == c[3] && c[4] == c[5] &&
                         c[4] == c[6] && c[4] == c[7];
    if (segment) {
        o << ' ' << names.Of(c[0]) << " - " << names.Of(c[4]);
    } else {
        for (const Point4& p : c)
            o << ' ' << names.Of(p);
    }
    return o.str();
}

// The clearance check of one posed crane with the record of its parts.
struct GoldenRun {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;
    // Replaced at the start of each Run. References to single records from an earlier run are
    // invalid afterwards, so a test that places a cube at a part and runs again has to copy the
    // PartRecord first.
    PartRecordLog log;

    // The type code and the scale must belong to the crane whose model is later given to Run. The
    // constructor leaves the site without objects, so a first Run on a posed crane is expected to
    // be clear.
    GoldenRun(std::int16_t type, double drawingScale) {
        in.view.DrawingScale = drawingScale;
        in.view.ViewOriginX = kOx;
        in.view.ViewOriginY = kOy;
        in.view.ViewOriginZ = kOz;
        // The inputs hold the address of this object's own target. A copied GoldenRun would still
        // point at the target of the object it was copied from, so the run is built in place as a
        // member of its owner.
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = type;
        // The golden widths depend on this factor: the chord width is 0.1 times S(36), rounded and
        // at least 1, and comes out as the w3 of the type 126 tables. Another factor here would
        // change those widths but no corners.
        parts.LineWidthFactor = 0.1f;
        state.TestedCraneIndex = 1;
    }
    // Starts from an empty log and reset results, so runs on one object do not add up. The site
    // cache is prepared from the current objects before the parts are measured, which is why a
    // cube added with CubeAtMiddleOf takes effect at the next Run. The log is attached to the
    // state for the length of the check and detached before returning, so later calls on the state
    // do not write into it.
    CheckResult Run(const CraneModelState& model) {
        log = PartRecordLog{};
        state.PartLog = &log;
        ResetCraneResults(state);
        // The scale and origin are those of the view. The cube is placed in feet while part
        // corners are in page units, so both sides have to use the same conversion for the two to
        // meet.
        cache.Prepare(objects, {in.view.DrawingScale, kOx, kOy, kOz, 0}, state);
        const CheckResult r = CheckCraneParts(state, in, load, objects, cache, model, parts);
        state.PartLog = nullptr;
        return r;
    }
    // Gives one line per record in the order the parts were recorded, which makes the comparison
    // with a table sensitive to order as well as content. The names must come from the pose that
    // was measured.
    std::vector<std::string> Lines(const PointNames& names) const {
        std::vector<std::string> v;
        for (const PartRecord& r : log.records)
            v.push_back(Line(r, names));
        return v;
    }
    // A cube of 0.2 ft about the middle of a record's corners (feet).
    void CubeAtMiddleOf(const PartRecord& r) {
        // The plain mean of eight corners. For a segment, with four corners at each end, this is
        // its midpoint; for a solid with repeated corners the repeated ones count twice, which
        // pulls the point towards them but keeps it inside the convex part.
        Point4 m{};
        for (const Point4& p : r.corners) {
            m.x += p.x / 8;
            m.y += p.y / 8;
            m.z += p.z / 8;
        }
        const double s = in.view.DrawingScale;
        // Turns page units back into feet: subtract the origin, multiply by the scale, and reverse
        // z, since page z runs against the site's z. At a scale of 1/52, page x 4052 is 1 ft and
        // page z 3322 is -1 ft.
        const float x = static_cast<float>((m.x - kOx) * s),
                    y = static_cast<float>((m.y - kOy) * s),
                    z = static_cast<float>(-(m.z - kOz) * s);
        // Earlier objects go first, so the cube is the one thing on the site and a collision in
        // the next Run can be put down to the part it was placed at.
        ClearSiteObjects(objects);
        AddSiteObject(objects,
                      test::BoxObject(x - 0.1f, y - 0.1f, z - 0.1f, x + 0.1f, y + 0.1f, z + 0.1f));
    }
};

// Compares the lines with the golden table; on a difference prints the
// lines as they came out, ready to be read against the table.
void ExpectGolden(const std::vector<std::string>& got, const std::vector<std::string>& want,
                  const char* what) {
    // A non-fatal check, so that the full listing below is still printed after a mismatch.
    // GoogleTest may shorten its own comparison of long vectors, whereas the listing has every
    // line that came out.
    EXPECT_EQ(got, want) << what;
    if (got != want) {
        // Each line is printed whole, quoted and with a trailing comma, like an element of the
        // tables. The tables themselves break long lines into adjacent string literals, which the
        // compiler joins, so a break there is no difference.
        std::ostringstream o;
        for (const std::string& l : got)
            o << "        \"" << l << "\",\n";
        ADD_FAILURE() << what << " came out as:\n" << o.str();
    }
}

// ---- type 126

PointNames NamesLattice(const CraneModelState& m, const MeasureInputs& in) {
    const LatticeCranePoints& q = m.Lattice;
    PointNames n;
    // Names for table slots 1 to 8, in slot order; slot 0 gets no name. With k running from 1, the
    // name is at k - 1, so slot 5 is the top left chord at the butt. Boom and jib tables share
    // this layout.
    const char* chord[8] = {"TLHead", "TRHead", "BLHead", "BRHead",
                            "TLButt", "TRButt", "BLButt", "BRButt"};
    for (std::size_t k = 1; k <= 8; ++k) {
        const PageTable<kBoomChainSlots>& b = q.BoomPage;
        n.Add(std::string("Boom.") + chord[k - 1], {b.X[k], b.Y[k], b.Z[k], 1});
    }
    for (std::size_t k = 1; k <= 8; ++k) {
        const PageTable<kBoomTipChainSlots>& b = q.BoomTipPage;
        n.Add(std::string("Jib.") + chord[k - 1], {b.X[k], b.Y[k], b.Z[k], 1});
    }
    const PageTable<kUpperWorksChainSlots>& u = q.UpperWorksPage;
    auto up = [&](int slot) {
        const auto i = static_cast<std::size_t>(slot);
        return Point4{u.X[i], u.Y[i], u.Z[i], 1};
    };
    // These corners are named before the full boxes below, which decides who wins at shared
    // points. On type 140 the frame box's rear low left corner is also the tail box's front low
    // left one. Tail.FLL is added here and Frame.RLL later, so the upper frame record prints
    // Tail.FLL as its fourth corner.
    const std::pair<const char*, int> slots[] = {
        {"Frame.FLL", UpperBoxFrontLowLeft},   {"Frame.RHL", UpperBoxRearHighLeft},
        {"Frame.RLR", UpperBoxRearLowRight},   {"Frame.FHR", UpperBoxFrontHighRight},
        {"Tail.FLL", TailBoxFrontLowLeft},     {"Tail.FHR", TailBoxFrontHighRight},
        {"Tail.RLR", TailBoxRearLowRight},     {"Tail.RHL", TailBoxRearHighLeft},
        {"HoistAnchor", BoomHoistAnchorCentre}};
    for (const auto& [name, slot] : slots)
        n.Add(name, up(slot));
    // The other four corners of the two boxes given by alternate corners.
    for (const char* box : {"Frame", "Tail"}) {
        const bool frame = std::string(box) == "Frame";
        // The model holds four alternate corners of each box, two low and two high.
        // BoxFromAlternateCorners derives all eight from them, in the order of the names below.
        // The four given corners are thereby added a second time under the same names, which
        // changes nothing since the first entry answers.
        const Point4 a = up(frame ? UpperBoxFrontLowLeft : TailBoxFrontLowLeft),
                     b = up(frame ? UpperBoxRearHighLeft : TailBoxRearHighLeft),
                     c = up(frame ? UpperBoxRearLowRight : TailBoxRearLowRight),
                     d = up(frame ? UpperBoxFrontHighRight : TailBoxFrontHighRight);
        const auto k = BoxFromAlternateCorners(a, b, c, d);
        const char* names[8] = {"FLL", "FHL", "RHL", "RLL", "FLR", "FHR", "RHR", "RLR"};
        for (std::size_t i = 0; i < 8; ++i)
            n.Add(std::string(box) + "." + names[i], k[i]);
    }
    // Each cab is a prism with a six-cornered side outline, once for each side. The records split
    // it at the two middle corners into an upper and a lower solid, because a solid takes eight
    // corners: FrontMid, FrontHigh, RearMid and RearHigh from both sides form the upper one.
    const char* prism[6] = {"RearLow", "FrontLow", "FrontMid", "FrontHigh", "RearHigh", "RearMid"};
    for (std::size_t k = 0; k < 6; ++k) {
        n.Add(std::string("CabA.") + prism[k], q.UpperPrismAPage[k]);
        n.Add(std::string("CabB.") + prism[k], q.UpperPrismBPage[k]);
    }
    n.Add("MastFootL", q.MastFootLeftPage);
    n.Add("MastFootR", q.MastFootRightPage);
    n.Add("MastTopL", q.MastTopLeftPage);
    n.Add("MastTopR", q.MastTopRightPage);
    n.Add("AnchorL", q.BoomHoistAnchorLeftPage);
    n.Add("AnchorR", q.BoomHoistAnchorRightPage);
    n.Add("BoomHeadTopL", q.BoomHeadTopLeftPage);
    n.Add("BoomHeadTopR", q.BoomHeadTopRightPage);
    n.Add("BoomHeadLowL", q.BoomHeadBottomLeftPage);
    n.Add("BoomHeadLowR", q.BoomHeadBottomRightPage);
    n.Add("FootPinL", q.BoomFootPinLeftPage);
    n.Add("FootPinR", q.BoomFootPinRightPage);
    n.Add("NoseTopL", q.UpperNoseTopLeftPage);
    n.Add("NoseTopR", q.UpperNoseTopRightPage);
    n.Add("NoseBaseL", q.UpperNoseBaseLeftPage);
    n.Add("NoseBaseR", q.UpperNoseBaseRightPage);
    n.Add("JibFootL", q.JibFootLeftPage);
    n.Add("JibFootR", q.JibFootRightPage);
    n.Add("StrutTopL", q.JibStrutTopLeftPage);
    n.Add("StrutTopR", q.JibStrutTopRightPage);
    n.Add("JibTipL", q.JibTipLeftPage);
    n.Add("JibTipR", q.JibTipRightPage);
    n.Add("BackstayL", q.JibBackstayAnchorLeftPage);
    n.Add("BackstayR", q.JibBackstayAnchorRightPage);
    // The mast posts end at the height of the raised front.
    for (const auto& [name, p] :
         {std::pair{"MastFootL", q.MastFootLeftPage}, std::pair{"MastFootR", q.MastFootRightPage}})
        n.Add(std::string(name) + "@nose", {p.x, q.UpperNoseTopLeftPage.y, p.z, 1});
    // The counterweight's octagon at its two heights.
    const std::pair<const char*, Point4> cw[8] = {
        {"CwSideFHL", q.CounterweightSideFrontHighLeftPage},
        {"CwFrontLL", up(CounterweightFrontFaceLowLeft)},
        {"CwFrontHR", up(CounterweightFrontFaceHighRight)},
        {"CwSideFLR", q.CounterweightSideFrontLowRightPage},
        {"CwSideRHR", q.CounterweightSideRearHighRightPage},
        {"CwRearLR", up(CounterweightRearFaceLowRight)},
        {"CwRearHL", up(CounterweightRearFaceHighLeft)},
        {"CwSideRLL", q.CounterweightSideRearLowLeftPage}};
    // The first two outline corners are one high and one low, so their heights bound the whole
    // counterweight. Taking the smaller and the larger avoids relying on which of the two is
    // which. Each of the eight corners then gets a name at both heights, as the measured prisms
    // stand upright.
    const float low = std::min(cw[0].second.y, cw[1].second.y);
    const float high = std::max(cw[0].second.y, cw[1].second.y);
    for (const auto& [name, p] : cw) {
        n.Add(std::string(name) + "@lo", {p.x, low, p.z, 1});
        n.Add(std::string(name) + "@hi", {p.x, high, p.z, 1});
    }
    // The crawler tracks as the crawler drawer draws them: corners 1 to 4 at
    // the front end (top, then bottom; inner face, then outer), 5 to 8 at
    // the rear.
    const PageTable<5>& X = q.CrawlerPage;
    // Used both as the reach of a track beyond its end points and as half its height: the track
    // runs from 0 up to 2r. The scaled dimensions must be filled in by Pose before this function
    // reads them.
    const float r = m.ScaledDimensions[3];
    const PageOrigin origin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
    for (std::size_t t = 0; t < 2; ++t) {
        // Slots 1 and 2 of the crawler table belong to the first track, slots 3 and 4 to the
        // second. Slot 0 is the reference both are measured from.
        const std::size_t i0 = 1 + 2 * t, i1 = 2 + 2 * t;
        // The table is in page coordinates, so the offsets from slot 0 bring the track back to the
        // carrier's own axes: x is widened by r at either end, and z is subtracted the other way
        // round because page z is reversed. TransformToPage then applies the carrier matrix to the
        // finished corners.
        const float xs[2] = {X.X[i1] - X.X[0] + r, X.X[i0] - X.X[0] - r};
        const float zs[2] = {X.Z[0] - X.Z[i0], X.Z[0] - X.Z[i1]};
        int k = 1;
        for (float x : xs)
            for (float y : {2 * r, 0.0f})
                for (float z : zs)
                    n.Add("Track" + std::to_string(t + 1) + "." + std::to_string(k++),
                          TransformToPage(m.Matrices.CarrierMatrix(), {x, y, z, 1}, origin));
    }
    // Sixteen points make four panels of four corners, both counted from 1: point 6 becomes
    // Panel2.3.
    for (std::size_t k = 0; k < 16; ++k)
        n.Add("Panel" + std::to_string(k / 4 + 1) + "." + std::to_string(k % 4 + 1),
              m.Points.SidePanelPagePoints[k]);
    // Another way to build the frame's front low right corner: the plan position of the front high
    // right corner at the height of the rear low right one. It comes into play for a corner that
    // differs from the Frame.FLR of the box above; where the two agree, the earlier entry answers
    // first.
    n.Add("Frame.FLR", {up(UpperBoxFrontHighRight).x, up(UpperBoxRearLowRight).y,
                        up(UpperBoxFrontHighRight).z, 1});
    // The parts of the types with a mast behind the boom.
    n.Group("Mast.", q.RearFramePage);
    n.Group("MastPin.", q.RearFramePinPage);
    n.Add("BoomHoistBlockL", q.BoomHoistBlockLeftPage);
    n.Add("BoomHoistBlockR", q.BoomHoistBlockRightPage);
    n.Add("JibTipLowL", q.JibTipLeftBottomPage);
    n.Add("JibTipLowR", q.JibTipRightBottomPage);
    n.Add("JibTipTopL", q.JibTipLeftTopPage);
    n.Add("JibTipTopR", q.JibTipRightTopPage);
    n.Add("StrutFootPinL", q.JibStrutFootPinLeftPage);
    n.Add("StrutFootPinR", q.JibStrutFootPinRightPage);
    n.Group("StrutBox.", q.JibStrutBoxPage);
    n.Group("Hanger.", q.CounterweightHangersPage);
    n.Group("Backstay.", q.BackstayPage);
    n.Group("Link.", q.CounterweightLinkPage);
    n.Group("DrumFrame.", q.DrumFramesPage);
    n.Group("Chamfer.", q.ChamferedBoxPage);
    // Boxes measured as upright prisms over their plan corners, from the
    // lowest of the corners' heights to the highest.
    auto planPrism = [&](const std::string& name, const Point4* c) {
        // The heights are compared over all four corners, since the boxes are given by corners at
        // mixed heights. The pointer must have at least four points behind it; arrays holding two
        // boxes pass data() + 4 for the second.
        float lo = c[0].y, hi = c[0].y;
        for (int i = 1; i < 4; ++i) {
            lo = std::min(lo, c[i].y);
            hi = std::max(hi, c[i].y);
        }
        for (int i = 0; i < 4; ++i) {
            n.Add(name + std::to_string(i) + "@lo", {c[i].x, lo, c[i].z, 1});
            n.Add(name + std::to_string(i) + "@hi", {c[i].x, hi, c[i].z, 1});
        }
    };
    planPrism("CwBox.", q.CounterweightBoxPage.data());
    planPrism("CwTopBox.", q.CounterweightTopBoxPage.data());
    planPrism("CwCarrier.", q.CounterweightCarrierPage.data());
    // The plan corners can coincide with points named earlier. On type 128 the lowest level of
    // side box corner 0 is printed as CabB.RearHigh, which tells a reader of the table that the
    // box touches the cab there.
    planPrism("SideBox.", q.SideBoxesPage.data());
    planPrism("SideBoxB.", q.SideBoxesPage.data() + 4);
    planPrism("RearBox.", q.RearBoxPage.data());
    planPrism("CornerBox.", q.CornerBoxPage.data());
    // The chamfered corners were already named without a height, and those names win where the
    // height is the corner's own. On type 128, corner 0 is at the high level and corner 1 at the
    // low one, so the prism reads Chamfer.0@lo, Chamfer.1 for the bottom and Chamfer.0,
    // Chamfer.1@hi for the top.
    planPrism("Chamfer.", q.ChamferedBoxPage.data());
    planPrism("ChamferStrip.", q.ChamferedBoxPage.data() + 4);
    const auto& ch = q.ChamferedBoxPage;
    // Corner 7 raised or lowered to corner 6's height, where a post from the raised front ends. On
    // type 128 this height is the strip's high level, so the table shows the same point under its
    // earlier name, ChamferStrip.3@hi.
    n.Add("Chamfer.7@6", {ch[7].x, ch[6].y, ch[7].z, 1});
    // The foot of a post that drops straight from a mast pin to the height of rear box corner 1.
    // Type 128 records it as a segment from MastPin.0 to MastPin.0@rearbox, and likewise for pin
    // 1.
    for (const auto& [name, p] : {std::pair{"MastPin.0", q.RearFramePinPage[0]},
                                  std::pair{"MastPin.1", q.RearFramePinPage[1]}})
        n.Add(std::string(name) + "@rearbox", {p.x, q.RearBoxPage[1].y, p.z, 1});
    return n;
}

// Joins the type 126 crane with its run. The crane is declared first because the run's initializer
// reads the crane's drawing scale, and members are built in declaration order. The jib length goes
// to two places, the lift that shapes the geometry and the part inputs that choose the tests; the
// two must agree. Changes to dimensions or lift take effect with the next Pose.
struct Golden126 {
    test::Crane126 crane;
    GoldenRun run{126, crane.ctx.DrawingScale};

    explicit Golden126(float jib) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        crane.lift.FixedJibLength = jib;
        run.parts.FixedJibLength = jib;
    }
    // Checks the returned status and the model's own validity flag, so a caller that asserts on it
    // does not go on to measure a half-built model.
    bool Pose() { return ComputeCraneGeometry(crane.ctx).ok() && crane.model.GeometryValid; }
    // Needs a preceding Pose and Run: the records come from the last Run and the names are
    // computed afresh from the current model.
    std::vector<std::string> Lines() { return run.Lines(NamesLattice(crane.model, run.in)); }
};

// The parts without a jib. The counterweight's octagon is not one solid but three: with its
// corners numbered 0 to 7 in outline order they are 0 1 2 3, then 3 4 5 6, then 6 7 0 3, together
// covering the whole plan. The side panel test also runs on this crane but hands over no part, so
// it has no line here.
const std::vector<std::string> kRecords126 = {
    "CheckCrawlerCollisions w3 - : Track1.1 Track1.2 Track1.3 Track1.4 Track1.5 Track1.6 Track1.7 "
    "Track1.8",
    "CheckCrawlerCollisions w3 - : Track2.1 Track2.2 Track2.3 Track2.4 Track2.5 Track2.6 Track2.7 "
    "Track2.8",
    "CheckUpperWorksCollisions w2 - : CabB.FrontMid CabA.FrontMid CabB.FrontHigh CabA.FrontHigh "
    "CabB.RearMid CabA.RearMid CabB.RearHigh CabA.RearHigh",
    "CheckUpperWorksCollisions w2 - : CabB.FrontLow CabA.FrontLow CabB.FrontMid CabA.FrontMid "
    "CabB.RearLow CabA.RearLow CabB.RearMid CabA.RearMid",
    "CheckCounterweightCollisions w3 - : CwSideFHL@lo CwFrontLL@lo CwFrontHR@lo CwSideFLR@lo "
    "CwSideFHL@hi CwFrontLL@hi CwFrontHR@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : CwSideFLR@lo CwSideRHR@lo CwRearLR@lo CwRearHL@lo "
    "CwSideFLR@hi CwSideRHR@hi CwRearLR@hi CwRearHL@hi",
    "CheckCounterweightCollisions w3 - : CwRearHL@lo CwSideRLL@lo CwSideFHL@lo CwSideFLR@lo "
    "CwRearHL@hi CwSideRLL@hi CwSideFHL@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : Tail.FLL Tail.FHL Tail.RHL Tail.RLL Tail.FLR Tail.FHR "
    "Tail.RHR Tail.RLR",
    "CheckCounterweightCollisions w5 - : MastFootL - MastTopL",
    "CheckCounterweightCollisions w5 - : MastFootR - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - MastTopR",
    "CheckCounterweightCollisions w5 - : MastFootL - MastFootL@nose",
    "CheckCounterweightCollisions w5 - : MastFootR - MastFootR@nose",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "BoomHeadTopL BoomHeadTopR BoomHeadLowL BoomHeadLowR",
    "CheckLatticeBoomCollisions w3 L : Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt FootPinL "
    "FootPinR FootPinL FootPinR",
    "CheckLatticeBoomCollisions w1 L : MastTopL - AnchorL",
    "CheckLatticeBoomCollisions w1 L : MastTopR - AnchorR",
    "CheckLatticeBoomCollisions w1 L : MastTopL - BoomHeadTopL",
    "CheckLatticeBoomCollisions w1 L : MastTopR - BoomHeadTopR",
    "CheckUpperFrameCollisions w3 - : Frame.FLL Frame.FHL Frame.RHL Frame.RLL Frame.FLR Frame.FHR "
    "Frame.RHR Frame.RLR",
    "CheckUpperFrameCollisions w3 - : Frame.FLR Frame.FLL Frame.FHR Frame.FHL NoseTopR NoseTopL "
    "NoseBaseR NoseBaseL",
};

// Follows the main table when a jib is rigged: the lattice body, its two tapered ends, three strut
// segments and four pendants, ten records in all. SixOrSevenTestsOf126 picks one of them by
// counting from the end of the log, so adding or removing a record here affects that test too.
const std::vector<std::string> kJibRecords126 = {
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead Jib.TLButt Jib.TRButt "
    "Jib.BLButt Jib.BRButt",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead JibTipL JibTipR "
    "JibTipL JibTipR",
    "CheckJibCollisions w3 J : Jib.TLButt Jib.TRButt Jib.BLButt Jib.BRButt JibFootL JibFootR "
    "JibFootL JibFootR",
    "CheckJibCollisions w3 J : JibFootL - StrutTopL",
    "CheckJibCollisions w3 J : JibFootR - StrutTopR",
    "CheckJibCollisions w3 J : StrutTopL - StrutTopR",
    "CheckJibCollisions w1 J : JibTipL - StrutTopL",
    "CheckJibCollisions w1 J : JibTipR - StrutTopR",
    "CheckJibCollisions w1 J : BackstayL - StrutTopL",
    "CheckJibCollisions w1 J : BackstayR - StrutTopR",
};

// Runs the same crane twice on an empty site. The jib must add its records behind the others and
// leave all earlier lines as they are, so one base table serves both cases.
TEST(CollisionPartRecords, Sample126WithAndWithoutJib) {
    for (float jib : {0.0f, 40.0f}) {
        Golden126 g(jib);
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        std::vector<std::string> want = kRecords126;
        if (jib != 0.0f) want.insert(want.end(), kJibRecords126.begin(), kJibRecords126.end());
        ExpectGolden(g.Lines(), want, jib != 0.0f ? "126 with a jib" : "126 without a jib");
        EXPECT_TRUE(TestingFlagsClear(g.run.state));
    }
}

// ---- telescopic types and the tower crane

template <std::size_t N>
void AddHeightMixes(PointNames& n, const std::string& a, const std::array<Point4, N>& A,
                    const std::string& b, const std::array<Point4, N>& B) {
    // Builds points that take x and z from corner i of one group and the height from corner j of
    // the other, N times N names. CwBlock1@CwBlock0 is corner 1 moved to corner 0's height. When
    // several corners share that height, the lowest j is added first and is the one printed.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < N; ++j)
            n.Add(a + std::to_string(i) + "@" + b + std::to_string(j), {A[i].x, B[j].y, A[i].z, 1});
}

// Names for the telescopic types. Plain corner groups are added before the height mixes, so a
// corner used at its own height keeps its short name and a mixed name shows that the check moved
// the corner up or down.
PointNames NamesTelescopic(const CraneModelState& m, const MeasureInputs& in) {
    const TelescopicCranePoints& g = m.Telescopic;
    PointNames n;
    for (std::size_t k = 0; k < kSectionBoxCount; ++k)
        n.Group("Sec" + std::to_string(k) + ".", g.SectionBoxes[k].Page);
    n.Group("JibFoot", g.JibFootPoints.Page);
    n.Group("JibMid", g.JibMidPoints.Page);
    n.Group("JibHead", g.JibHeadPoints.Page);
    n.Group("Strut", g.JibStrutPoints.Page);
    n.Add("StrutFore", g.StrutForeLinePoints.Page[0]);
    n.Add("StrutBack", g.StrutBackLinePoints.Page[0]);
    n.Add("StrutFoot", g.StrutFootLinePoints.Page[0]);
    n.Group("Deck", g.UpperWorksPoints.Page);
    n.Group("Cab", g.CabPoints.Page);
    n.Group("CwBlock", g.CounterweightBlockPoints.Page);
    n.Group("Cw", g.CounterweightPoints.Page);
    AddHeightMixes(n, "CwBlock", g.CounterweightBlockPoints.Page, "CwBlock",
                   g.CounterweightBlockPoints.Page);
    AddHeightMixes(n, "Cw", g.CounterweightPoints.Page, "Cw", g.CounterweightPoints.Page);
    for (std::size_t k = 0; k < 4; ++k) {
        // Outriggers are numbered from 1 in the names but from 0 in the records. The golden lines
        // run from root@tip to tip: the beam is measured level, at the height of its end, so the
        // root's plan position has to be named at that height.
        const OutriggerRecord& o = m.OutriggerRecords[k];
        const std::string name = "Out" + std::to_string(k + 1);
        n.Add(name + ".root", o.BeamStartPage);
        n.Add(name + ".tip", o.BeamEndPage);
        n.Add(name + ".root@tip", {o.BeamStartPage.x, o.BeamEndPage.y, o.BeamStartPage.z, 1});
        n.Add(name + ".tip@root", {o.BeamEndPage.x, o.BeamStartPage.y, o.BeamEndPage.z, 1});
    }
    // The carrier boxes by the extent each coordinate comes from.
    const PageOrigin origin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
    for (const auto& [name, box] :
         {std::pair{"Body.", &m.CarrierBodyBox}, std::pair{"CarrierDeck.", &m.CarrierDeckBox}})
        for (int k = 0; k < 8; ++k) {
            // The box is given by two opposite corners in the carrier's axes. Bits 4, 2 and 1 of k
            // choose x, y and z, a from the first corner and b from the second: k = 6 is bba, with
            // x and y from the second and z from the first. The choice is made before the
            // transform, as the box is aligned with the axes in the carrier's own frame.
            const Point4 &a = (*box)[0], &b = (*box)[1];
            const Point4 p{k & 4 ? b.x : a.x, k & 2 ? b.y : a.y, k & 1 ? b.z : a.z, 1};
            std::string which = {k & 4 ? 'b' : 'a', k & 2 ? 'b' : 'a', k & 1 ? 'b' : 'a'};
            n.Add(name + which, TransformToPage(m.Matrices.CarrierMatrix(), p, origin));
        }
    return n;
}

// All groups skip index 0, so the numbers in the table are the array's own. No view is needed,
// since the points are read from the model's page set and none is transformed here.
PointNames NamesTower(const CraneModelState& m) {
    const TowerPointSet& p = m.Tower.Page;
    PointNames n;
    n.Group("Slew", p.SlewingSectionCorner, 1);
    n.Group("Cab", p.CabCorner, 1);
    n.Group("ArmLo", p.TowerBaseArmLower, 1);
    n.Group("ArmUp", p.TowerBaseArmUpper, 1);
    n.Group("Head", p.TowerHeadCorner, 1);
    n.Group("HeadTop", p.TowerHeadTop, 1);
    n.Group("Mast", p.MastCorner, 1);
    n.Group("CwOut", p.CounterweightOutline, 1);
    n.Group("WalkA", p.WalkwayACorner, 1);
    n.Group("WalkARail", p.WalkwayARailTop, 1);
    n.Group("WalkB", p.WalkwayBCorner, 1);
    n.Group("WalkBRail", p.WalkwayBRailTop, 1);
    n.Group("BoxBot", p.BoxPartBottom, 1);
    n.Group("BoxTop", p.BoxPartTop, 1);
    n.Group("PlatBase", p.RailedPlatformBase, 1);
    n.Group("PlatRail", p.RailedPlatformRailTop, 1);
    n.Group("CJTie", p.CounterJibTieAnchor, 1);
    n.Group("Jib", p.JibChordEnd, 1);
    n.Group("Trolley", p.TrolleyCorner, 1);
    n.Group("JibTie", p.JibTiePoint, 1);
    n.Group("OuterJib", p.OuterJibChordEnd, 1);
    n.Group("JibStrut", p.JibStrut, 1);
    // The two jib ties end midway between head top points 5 and 6, at a place that is no stored
    // corner. It is computed here so that those lines read HeadApex instead of a question mark.
    const auto& H = p.TowerHeadTop;
    n.Add("HeadApex", {(H[5].x + H[6].x) / 2, (H[5].y + H[6].y) / 2, (H[5].z + H[6].z) / 2, 1});
    return n;
}

// The same pairing as Golden126 for any fixture, where the type number must match the Crane type.
// The scale given to the run at first is replaced in the body by the crane's own. Jib lengths are
// copied once, at construction, so a test that changes one later has to write it to both the lift
// and the part inputs.
template <class Crane> struct GoldenOf {
    Crane crane;
    GoldenRun run;

    explicit GoldenOf(std::int16_t type) : run(type, 1.0 / 52.0) {
        crane.ctx.Origin = {kOx, kOy, kOz};
        run.in.view.DrawingScale = crane.ctx.DrawingScale;
        run.parts.FixedJibLength = crane.lift.FixedJibLength;
        run.parts.LuffingJibLength = crane.lift.LuffingJibLength;
    }
    bool Pose() { return ComputeCraneGeometry(crane.ctx).ok() && crane.model.GeometryValid; }
};

// The boom's five solids come first. Section 3 repeats its four corners, a flat plate, and section
// 4 repeats corners 2 and 3, a wedge. The cab has a six-cornered side outline and is split along
// the line from corner 0 to corner 3 into two solids. The outriggers are expected in the order 2,
// 4, 1, 3.
const std::vector<std::string> kRecords221 = {
    "CheckTeleBoomCollisions w2 LB : Sec0.0 Sec0.1 Sec0.2 Sec0.3 Sec0.4 Sec0.5 Sec0.6 Sec0.7",
    "CheckTeleBoomCollisions w2 LB : Sec1.0 Sec1.1 Sec1.2 Sec1.3 Sec1.4 Sec1.5 Sec1.6 Sec1.7",
    "CheckTeleBoomCollisions w2 LB : Sec2.0 Sec2.1 Sec2.2 Sec2.3 Sec2.4 Sec2.5 Sec2.6 Sec2.7",
    "CheckTeleBoomCollisions w2 LB : Sec3.0 Sec3.1 Sec3.2 Sec3.3 Sec3.0 Sec3.1 Sec3.2 Sec3.3",
    "CheckTeleBoomCollisions w2 LB : Sec4.0 Sec4.1 Sec4.2 Sec4.3 Sec4.4 Sec4.5 Sec4.2 Sec4.3",
    "CheckOutriggerCollisions w7 - : Out2.root@tip - Out2.tip",
    "CheckOutriggerCollisions w7 - : Out4.root@tip - Out4.tip",
    "CheckOutriggerCollisions w7 - : Out1.root@tip - Out1.tip",
    "CheckOutriggerCollisions w7 - : Out3.root@tip - Out3.tip",
    "CheckTeleUpperWorksCollisions w2 - : Deck0 Deck1 Deck2 Deck3 Deck4 Deck5 Deck6 Deck7",
    "CheckTeleUpperWorksCollisions w2 - : Cab0 Cab1 Cab2 Cab3 Cab6 Cab7 Cab8 Cab9",
    "CheckTeleUpperWorksCollisions w2 - : Cab3 Cab4 Cab5 Cab0 Cab9 Cab10 Cab11 Cab6",
    "CheckTeleUpperWorksCollisions w2 - : CwBlock0 CwBlock1@CwBlock0 CwBlock3@CwBlock0 CwBlock2 "
    "CwBlock0@CwBlock1 CwBlock1 CwBlock3 CwBlock2@CwBlock1",
    "CheckTeleUpperWorksCollisions w2 - : Cw0 Cw1@Cw0 Cw3@Cw0 Cw2 Cw0@Cw1 Cw1 Cw3 Cw2@Cw1",
    "CheckTeleUpperWorksCollisions w2 - : Cw6 CwBlock2@CwBlock1 Cw1@Cw0 Cw5 Cw7 CwBlock3 Cw0 Cw4",
    "CheckTeleUpperWorksCollisions w7 - : Body.aaa Body.aab Body.aba Body.abb Body.baa Body.bab "
    "Body.bba Body.bbb",
    "CheckTeleCarrierFrameCollisions w2 - : CarrierDeck.aaa CarrierDeck.aab CarrierDeck.aba "
    "CarrierDeck.abb CarrierDeck.baa CarrierDeck.bab CarrierDeck.bba CarrierDeck.bbb",
};

// The same lines as for 221 without the outriggers, the carrier body and the carrier deck. A
// change to the shared boom or upper works tests should therefore show up in both tables alike.
const std::vector<std::string> kRecords226 = {
    "CheckTeleBoomCollisions w2 LB : Sec0.0 Sec0.1 Sec0.2 Sec0.3 Sec0.4 Sec0.5 Sec0.6 Sec0.7",
    "CheckTeleBoomCollisions w2 LB : Sec1.0 Sec1.1 Sec1.2 Sec1.3 Sec1.4 Sec1.5 Sec1.6 Sec1.7",
    "CheckTeleBoomCollisions w2 LB : Sec2.0 Sec2.1 Sec2.2 Sec2.3 Sec2.4 Sec2.5 Sec2.6 Sec2.7",
    "CheckTeleBoomCollisions w2 LB : Sec3.0 Sec3.1 Sec3.2 Sec3.3 Sec3.0 Sec3.1 Sec3.2 Sec3.3",
    "CheckTeleBoomCollisions w2 LB : Sec4.0 Sec4.1 Sec4.2 Sec4.3 Sec4.4 Sec4.5 Sec4.2 Sec4.3",
    "CheckTeleUpperWorksCollisions w2 - : Deck0 Deck1 Deck2 Deck3 Deck4 Deck5 Deck6 Deck7",
    "CheckTeleUpperWorksCollisions w2 - : Cab0 Cab1 Cab2 Cab3 Cab6 Cab7 Cab8 Cab9",
    "CheckTeleUpperWorksCollisions w2 - : Cab3 Cab4 Cab5 Cab0 Cab9 Cab10 Cab11 Cab6",
    "CheckTeleUpperWorksCollisions w2 - : CwBlock0 CwBlock1@CwBlock0 CwBlock3@CwBlock0 CwBlock2 "
    "CwBlock0@CwBlock1 CwBlock1 CwBlock3 CwBlock2@CwBlock1",
    "CheckTeleUpperWorksCollisions w2 - : Cw0 Cw1@Cw0 Cw3@Cw0 Cw2 Cw0@Cw1 Cw1 Cw3 Cw2@Cw1",
    "CheckTeleUpperWorksCollisions w2 - : Cw6 CwBlock2@CwBlock1 Cw1@Cw0 Cw5 Cw7 CwBlock3 Cw0 Cw4",
};

// The 226 lines with the luffing-jib assembly between boom and upper works. Its last line, Strut0
// to StrutBack, is the stay that LastStayOf229Collides looks up, and upper works records must
// follow it for that test to hold.
const std::vector<std::string> kRecords229 = {
    "CheckTeleBoomCollisions w2 LB : Sec0.0 Sec0.1 Sec0.2 Sec0.3 Sec0.4 Sec0.5 Sec0.6 Sec0.7",
    "CheckTeleBoomCollisions w2 LB : Sec1.0 Sec1.1 Sec1.2 Sec1.3 Sec1.4 Sec1.5 Sec1.6 Sec1.7",
    "CheckTeleBoomCollisions w2 LB : Sec2.0 Sec2.1 Sec2.2 Sec2.3 Sec2.4 Sec2.5 Sec2.6 Sec2.7",
    "CheckTeleBoomCollisions w2 LB : Sec3.0 Sec3.1 Sec3.2 Sec3.3 Sec3.0 Sec3.1 Sec3.2 Sec3.3",
    "CheckTeleBoomCollisions w2 LB : Sec4.0 Sec4.1 Sec4.2 Sec4.3 Sec4.4 Sec4.5 Sec4.2 Sec4.3",
    "CheckTeleJibAssemblyCollisions w2 J : JibFoot0 JibFoot1 JibFoot2 JibFoot3 JibHead1 JibHead2 "
    "JibHead3 JibHead4",
    "CheckTeleJibAssemblyCollisions w2 J : JibHead0 - JibHead1",
    "CheckTeleJibAssemblyCollisions w2 J : JibHead0 - JibHead2",
    "CheckTeleJibAssemblyCollisions w2 J : JibHead0 - JibHead3",
    "CheckTeleJibAssemblyCollisions w2 J : JibHead0 - JibHead4",
    "CheckTeleJibAssemblyCollisions w2 J : JibMid2 - JibFoot0",
    "CheckTeleJibAssemblyCollisions w2 J : JibMid3 - JibFoot1",
    "CheckTeleJibAssemblyCollisions w2 J : JibMid2 - JibFoot2",
    "CheckTeleJibAssemblyCollisions w2 J : JibMid3 - JibFoot3",
    "CheckTeleJibAssemblyCollisions w2 J : Strut1 Strut2 Strut3 Strut4 Strut5 Strut6 Strut7 Strut8",
    "CheckTeleJibAssemblyCollisions w2 J : Strut0 - Strut1",
    "CheckTeleJibAssemblyCollisions w2 J : Strut0 - Strut2",
    "CheckTeleJibAssemblyCollisions w2 J : Strut0 - Strut3",
    "CheckTeleJibAssemblyCollisions w2 J : Strut0 - Strut4",
    "CheckTeleJibAssemblyCollisions w2 J : Strut5 - JibMid3",
    "CheckTeleJibAssemblyCollisions w2 J : Strut6 - JibMid3",
    "CheckTeleJibAssemblyCollisions w2 J : Strut7 - JibMid2",
    "CheckTeleJibAssemblyCollisions w2 J : Strut8 - JibMid2",
    "CheckTeleJibAssemblyCollisions w1 J : Strut9 - StrutFoot",
    "CheckTeleJibAssemblyCollisions w1 J : StrutFore - Strut0",
    "CheckTeleJibAssemblyCollisions w1 J : Strut0 - StrutBack",
    "CheckTeleUpperWorksCollisions w2 - : Deck0 Deck1 Deck2 Deck3 Deck4 Deck5 Deck6 Deck7",
    "CheckTeleUpperWorksCollisions w2 - : Cab0 Cab1 Cab2 Cab3 Cab6 Cab7 Cab8 Cab9",
    "CheckTeleUpperWorksCollisions w2 - : Cab3 Cab4 Cab5 Cab0 Cab9 Cab10 Cab11 Cab6",
    "CheckTeleUpperWorksCollisions w2 - : CwBlock0 CwBlock1@CwBlock0 CwBlock3@CwBlock0 CwBlock2 "
    "CwBlock0@CwBlock1 CwBlock1 CwBlock3 CwBlock2@CwBlock1",
    "CheckTeleUpperWorksCollisions w2 - : Cw0 Cw1@Cw0 Cw3@Cw0 Cw2 Cw0@Cw1 Cw1 Cw3 Cw2@Cw1",
    "CheckTeleUpperWorksCollisions w2 - : Cw6 CwBlock2@CwBlock1 Cw1@Cw0 Cw5 Cw7 CwBlock3 Cw0 Cw4",
};

// The tower base is four arms of three cells, each cell a solid with four lower and four upper
// corners. The third and fourth arms end on corners of the first and second: 19 4 12 23 and 27 8
// 16 31. The jib reads Jib1 and Jib5 twice, because at each end two of its corners lie at one
// point.
const std::vector<std::string> kRecords300 = {
    "CheckTowerSlewingUnitCollisions w1 LB : Slew1 Slew2 Slew3 Slew4 Slew5 Slew6 Slew7 Slew8",
    "CheckTowerSlewingUnitCollisions w1 - : Cab1 Cab2 Cab3 Cab4 Cab7 Cab8 Cab9 Cab10",
    "CheckTowerSlewingUnitCollisions w1 - : Cab4 Cab5 Cab6 Cab1 Cab10 Cab11 Cab12 Cab7",
    "CheckTowerBaseCollisions w1 - : ArmLo1 ArmLo2 ArmLo6 ArmLo5 ArmUp1 ArmUp2 ArmUp6 ArmUp5",
    "CheckTowerBaseCollisions w1 - : ArmLo2 ArmLo3 ArmLo7 ArmLo6 ArmUp2 ArmUp3 ArmUp7 ArmUp6",
    "CheckTowerBaseCollisions w1 - : ArmLo3 ArmLo4 ArmLo8 ArmLo7 ArmUp3 ArmUp4 ArmUp8 ArmUp7",
    "CheckTowerBaseCollisions w1 - : ArmLo9 ArmLo10 ArmLo14 ArmLo13 ArmUp9 ArmUp10 ArmUp14 ArmUp13",
    "CheckTowerBaseCollisions w1 - : ArmLo10 ArmLo11 ArmLo15 ArmLo14 ArmUp10 ArmUp11 ArmUp15 "
    "ArmUp14",
    "CheckTowerBaseCollisions w1 - : ArmLo11 ArmLo12 ArmLo16 ArmLo15 ArmUp11 ArmUp12 ArmUp16 "
    "ArmUp15",
    "CheckTowerBaseCollisions w1 - : ArmLo17 ArmLo18 ArmLo22 ArmLo21 ArmUp17 ArmUp18 ArmUp22 "
    "ArmUp21",
    "CheckTowerBaseCollisions w1 - : ArmLo18 ArmLo19 ArmLo23 ArmLo22 ArmUp18 ArmUp19 ArmUp23 "
    "ArmUp22",
    "CheckTowerBaseCollisions w1 - : ArmLo19 ArmLo4 ArmLo12 ArmLo23 ArmUp19 ArmUp4 ArmUp12 ArmUp23",
    "CheckTowerBaseCollisions w1 - : ArmLo25 ArmLo26 ArmLo30 ArmLo29 ArmUp25 ArmUp26 ArmUp30 "
    "ArmUp29",
    "CheckTowerBaseCollisions w1 - : ArmLo26 ArmLo27 ArmLo31 ArmLo30 ArmUp26 ArmUp27 ArmUp31 "
    "ArmUp30",
    "CheckTowerBaseCollisions w1 - : ArmLo27 ArmLo8 ArmLo16 ArmLo31 ArmUp27 ArmUp8 ArmUp16 ArmUp31",
    "CheckTowerMastCollisions w1 LB : Slew5 Slew6 Slew7 Slew8 Head5 Head6 Head7 Head8",
    "CheckTowerMastCollisions w1 LB : HeadTop1 HeadTop2 HeadTop3 HeadTop4 HeadTop5 HeadTop6 "
    "HeadTop5 HeadTop6",
    "CheckTowerMastCollisions w1 LB : Mast1 Mast2 Mast3 Mast4 Slew1 Slew2 Slew3 Slew4",
    "CheckTowerJibStructureCollisions w1 - : CwOut1 CwOut2 CwOut1 CwOut3 CwOut11 CwOut12 CwOut11 "
    "CwOut13",
    "CheckTowerJibStructureCollisions w1 - : CwOut1 CwOut3 CwOut10 CwOut9 CwOut11 CwOut13 CwOut20 "
    "CwOut19",
    "CheckTowerJibStructureCollisions w1 - : CwOut3 CwOut4 CwOut9 CwOut8 CwOut13 CwOut14 CwOut19 "
    "CwOut18",
    "CheckTowerJibStructureCollisions w1 - : CwOut4 CwOut6 CwOut8 CwOut7 CwOut14 CwOut16 CwOut18 "
    "CwOut17",
    "CheckTowerJibStructureCollisions w1 - : CwOut4 CwOut5 CwOut4 CwOut6 CwOut14 CwOut15 CwOut14 "
    "CwOut16",
    "CheckTowerJibStructureCollisions w1 - : WalkA1 WalkA2 WalkA3 WalkA4 WalkARail1 WalkARail2 "
    "WalkARail3 WalkARail4",
    "CheckTowerJibStructureCollisions w1 - : WalkB1 WalkB2 WalkB3 WalkB4 WalkBRail1 WalkBRail2 "
    "WalkBRail3 WalkBRail4",
    "CheckTowerJibStructureCollisions w1 - : BoxBot1 BoxBot2 BoxBot3 BoxBot4 BoxTop1 BoxTop2 "
    "BoxTop3 BoxTop4",
    "CheckTowerJibStructureCollisions w1 - : BoxBot5 BoxBot6 BoxBot7 BoxBot8 BoxTop5 BoxTop6 "
    "BoxTop6 BoxTop5",
    "CheckTowerJibStructureCollisions w1 - : PlatBase1 PlatBase2 PlatBase3 PlatBase4 PlatRail1 "
    "PlatRail2 PlatRail3 PlatRail4",
    "CheckTowerJibStructureCollisions w1 - : PlatBase5 PlatBase6 PlatBase7 PlatBase8 PlatRail5 "
    "PlatRail6 PlatRail7 PlatRail8",
    "CheckTowerJibStructureCollisions w1 - : PlatBase9 PlatBase10 PlatBase11 PlatBase12 PlatRail9 "
    "PlatRail10 PlatRail11 PlatRail12",
    "CheckTowerJibStructureCollisions w1 - : PlatBase13 PlatBase14 PlatBase15 PlatBase16 "
    "PlatRail13 PlatRail14 PlatRail15 PlatRail16",
    "CheckTowerJibStructureCollisions w1 - : CJTie1 - HeadTop1",
    "CheckTowerJibStructureCollisions w1 - : CJTie2 - HeadTop2",
    "CheckTowerJibCollisions w1 J : Jib1 Jib1 Jib3 Jib4 Jib5 Jib5 Jib7 Jib8",
    "CheckTowerJibCollisions w1 J : Trolley1 Trolley2 Trolley3 Trolley4 Trolley5 Trolley6 Trolley7 "
    "Trolley8",
    "CheckTowerJibCollisions w1 J : JibTie1 - HeadApex",
    "CheckTowerJibCollisions w1 J : JibTie2 - HeadApex",
};

// Each crane has its own block, so geometry, site and log start fresh. A failed Pose ends the
// whole test, so later types are then not reached, while a differing table is reported and the
// next type still runs.
TEST(CollisionPartRecords, SampleTelescopicCranes) {
    {
        GoldenOf<test::Crane221> g(221);
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        ExpectGolden(g.run.Lines(NamesTelescopic(g.crane.model, g.run.in)), kRecords221, "221");
    }
    {
        GoldenOf<test::Crane226> g(226);
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        ExpectGolden(g.run.Lines(NamesTelescopic(g.crane.model, g.run.in)), kRecords226, "226");
    }
    {
        GoldenOf<test::Crane229> g(229);
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        ExpectGolden(g.run.Lines(NamesTelescopic(g.crane.model, g.run.in)), kRecords229, "229");
    }
}

// The tower crane takes the same path, with its own set of names. The jib is recorded as set up by
// the fixture, since no jib length is changed here.
TEST(CollisionPartRecords, SampleTowerCrane) {
    GoldenOf<test::Tower300> g(300);
    ASSERT_TRUE(g.Pose());
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
    ExpectGolden(g.run.Lines(NamesTower(g.crane.model)), kRecords300, "300");
}

// The lattice types with a mast behind the boom, each with a jib. Corners
// the test builds from a radius (the wagon's wheels, the drum) read "?".
const std::vector<std::string> kRecords127 = {
    "CheckCrawlerCollisions w3 - : Track1.1 Track1.2 Track1.3 Track1.4 Track1.5 Track1.6 Track1.7 "
    "Track1.8",
    "CheckCrawlerCollisions w3 - : Track2.1 Track2.2 Track2.3 Track2.4 Track2.5 Track2.6 Track2.7 "
    "Track2.8",
    "CheckUpperWorksCollisions w2 - : CabB.FrontMid CabA.FrontMid CabB.FrontHigh CabA.FrontHigh "
    "CabB.RearMid CabA.RearMid CabB.RearHigh CabA.RearHigh",
    "CheckUpperWorksCollisions w2 - : CabB.FrontLow CabA.FrontLow CabB.FrontMid CabA.FrontMid "
    "CabB.RearLow CabA.RearLow CabB.RearMid CabA.RearMid",
    "CheckCounterweightCollisions w3 - : CwSideFHL@lo CwFrontLL@lo CwFrontHR@lo CwSideFLR@lo "
    "CwSideFHL@hi CwFrontLL@hi CwFrontHR@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : CwSideFLR@lo CwSideRHR@lo CwRearLR@lo CwRearHL@lo "
    "CwSideFLR@hi CwSideRHR@hi CwRearLR@hi CwRearHL@hi",
    "CheckCounterweightCollisions w3 - : CwRearHL@lo CwSideRLL@lo CwSideFHL@lo CwSideFLR@lo "
    "CwRearHL@hi CwSideRLL@hi CwSideFHL@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : Tail.FLL Tail.FHL Tail.RHL Tail.RLL Tail.FLR Tail.FHR "
    "Tail.RHR Tail.RLR",
    "CheckCounterweightCollisions w5 - : MastFootL - MastTopL",
    "CheckCounterweightCollisions w5 - : MastFootR - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - AnchorL",
    "CheckCounterweightCollisions w5 - : MastTopR - AnchorR",
    "CheckCounterweightCollisions w3 - : CwBox.0@lo CwBox.1@lo CwBox.2@lo CwBox.3@lo CwBox.0@hi "
    "CwBox.1@hi CwBox.2@hi CwBox.3@hi",
    "CheckCounterweightCollisions w3 - : CwTopBox.0@lo CwTopBox.1@lo CwTopBox.2@lo CwTopBox.3@lo "
    "CwTopBox.0@hi CwTopBox.1@hi CwTopBox.2@hi CwTopBox.3@hi",
    "CheckCounterweightCollisions w3 - : ? ? ? ? ? ? ? ?",
    "CheckCounterweightCollisions w1 - : MastPin.0 - Hanger.0",
    "CheckCounterweightCollisions w1 - : MastPin.1 - Hanger.1",
    "CheckCounterweightCollisions w5 - : Mast.2 - Backstay.0",
    "CheckCounterweightCollisions w5 - : Mast.3 - Backstay.1",
    "CheckCounterweightCollisions w5 - : Backstay.0 - Backstay.2",
    "CheckCounterweightCollisions w5 - : Backstay.2 - Backstay.6",
    "CheckCounterweightCollisions w5 - : Backstay.0 - Backstay.3",
    "CheckCounterweightCollisions w5 - : Backstay.3 - Backstay.7",
    "CheckCounterweightCollisions w5 - : Backstay.1 - Backstay.4",
    "CheckCounterweightCollisions w5 - : Backstay.4 - Backstay.8",
    "CheckCounterweightCollisions w5 - : Backstay.1 - Backstay.5",
    "CheckCounterweightCollisions w5 - : Backstay.5 - Backstay.9",
    "CheckCounterweightCollisions w3 - : Link.0 - Link.1",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "BoomHeadTopL BoomHeadTopR BoomHeadLowL BoomHeadLowR",
    "CheckLatticeBoomCollisions w3 L : Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt FootPinL "
    "FootPinR FootPinL FootPinR",
    "CheckLatticeBoomCollisions w3 L : Mast.0 Mast.1 Mast.2 Mast.3 Mast.4 Mast.5 Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w3 L : MastPin.0 MastPin.1 MastPin.0 MastPin.1 Mast.0 Mast.1 "
    "Mast.2 Mast.3",
    "CheckLatticeBoomCollisions w3 L : MastPin.2 MastPin.3 MastPin.2 MastPin.3 Mast.4 Mast.5 "
    "Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w1 L : MastPin.0 - BoomHeadTopL",
    "CheckLatticeBoomCollisions w1 L : MastPin.1 - BoomHeadTopR",
    "CheckLatticeBoomCollisions w1 L : BoomHoistBlockL - MastTopL",
    "CheckLatticeBoomCollisions w1 L : BoomHoistBlockR - MastTopR",
    "CheckUpperFrameCollisions w3 - : Frame.FLL Frame.FHL Frame.RHL Frame.RLL Frame.FLR Frame.FHR "
    "Frame.RHR Frame.RLR",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead Jib.TLButt Jib.TRButt "
    "Jib.BLButt Jib.BRButt",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead JibTipL JibTipR JibTipL "
    "JibTipR",
    "CheckJibCollisions w3 J : Jib.TLButt Jib.TRButt Jib.BLButt Jib.BRButt JibFootL JibFootR "
    "JibFootL JibFootR",
    "CheckJibCollisions w3 J : StrutBox.0 StrutBox.1 StrutBox.2 StrutBox.3 StrutBox.4 StrutBox.5 "
    "StrutBox.6 StrutBox.7",
    "CheckJibCollisions w3 J : StrutFootPinL StrutFootPinL StrutFootPinR StrutFootPinR StrutBox.0 "
    "StrutBox.1 StrutBox.2 StrutBox.3",
    "CheckJibCollisions w3 J : StrutBox.4 StrutBox.5 StrutBox.6 StrutBox.7 StrutTopL StrutTopL "
    "StrutTopR StrutTopR",
    "CheckJibCollisions w1 J : JibTipL - StrutTopL",
    "CheckJibCollisions w1 J : JibTipR - StrutTopR",
    "CheckJibCollisions w1 J : BackstayL - StrutTopL",
    "CheckJibCollisions w1 J : BackstayR - StrutTopR",
};

const std::vector<std::string> kRecords128 = {
    "CheckUpperWorksCollisions w2 - : CabB.FrontMid CabA.FrontMid CabB.FrontHigh CabA.FrontHigh "
    "CabB.RearMid CabA.RearMid CabB.RearHigh CabA.RearHigh",
    "CheckUpperWorksCollisions w2 - : CabB.FrontLow CabA.FrontLow CabB.FrontMid CabA.FrontMid "
    "CabB.RearLow CabA.RearLow CabB.RearMid CabA.RearMid",
    "CheckUpperWorksCollisions w5 - : CabA.FrontHigh - Frame.RLR",
    "CheckUpperWorksCollisions w5 - : CabA.RearHigh - Frame.RLR",
    "CheckCounterweightCollisions w3 - : CwSideFHL@lo CwFrontLL@lo CwFrontHR@lo CwSideFLR@lo "
    "CwSideFHL@hi CwFrontLL@hi CwFrontHR@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : CwSideFLR@lo CwSideRHR@lo CwRearLR@lo CwRearHL@lo "
    "CwSideFLR@hi CwSideRHR@hi CwRearLR@hi CwRearHL@hi",
    "CheckCounterweightCollisions w3 - : CwRearHL@lo CwSideRLL@lo CwSideFHL@lo CwSideFLR@lo "
    "CwRearHL@hi CwSideRLL@hi CwSideFHL@hi CwSideFLR@hi",
    "CheckCounterweightCollisions w3 - : Tail.FLL Tail.FHL Tail.RHL Tail.RLL Tail.FLR Tail.FHR "
    "Tail.RHR Tail.RLR",
    "CheckCounterweightCollisions w3 - : CabB.RearHigh SideBox.1@lo SideBox.2@lo SideBox.3@lo "
    "SideBox.0@hi SideBox.1@hi SideBox.2@hi SideBox.3@hi",
    "CheckCounterweightCollisions w3 - : SideBoxB.0@lo SideBoxB.1@lo SideBoxB.2@lo SideBoxB.3@lo "
    "SideBoxB.0@hi SideBoxB.1@hi SideBoxB.2@hi SideBoxB.3@hi",
    "CheckCounterweightCollisions w3 - : RearBox.0@lo RearBox.1@lo RearBox.2@lo RearBox.3@lo "
    "RearBox.0@hi RearBox.1@hi RearBox.2@hi RearBox.3@hi",
    "CheckCounterweightCollisions w3 - : NoseBaseR CornerBox.1@lo CornerBox.2@lo CornerBox.3@lo "
    "CornerBox.0@hi CornerBox.1@hi CornerBox.2@hi CornerBox.3@hi",
    "CheckCounterweightCollisions w3 - : Chamfer.0@lo Chamfer.1 Chamfer.2@lo Chamfer.3 Chamfer.0 "
    "Chamfer.1@hi Chamfer.2 Chamfer.3@hi",
    "CheckCounterweightCollisions w3 - : ChamferStrip.0@lo Chamfer.5 ChamferStrip.2@lo Chamfer.7 "
    "Chamfer.4 ChamferStrip.1@hi Chamfer.6 ChamferStrip.3@hi",
    "CheckCounterweightCollisions w3 - : ? ? ? ? ? ? ? ?",
    "CheckCounterweightCollisions w5 - : DrumFrame.0 - DrumFrame.2",
    "CheckCounterweightCollisions w5 - : DrumFrame.1 - DrumFrame.3",
    "CheckCounterweightCollisions w5 - : DrumFrame.4 - DrumFrame.6",
    "CheckCounterweightCollisions w5 - : DrumFrame.5 - DrumFrame.7",
    "CheckCounterweightCollisions w5 - : NoseTopL - ChamferStrip.3@hi",
    "CheckCounterweightCollisions w5 - : NoseTopR - Chamfer.6",
    "CheckCounterweightCollisions w5 - : MastFootL - MastTopL",
    "CheckCounterweightCollisions w5 - : MastFootR - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - AnchorL",
    "CheckCounterweightCollisions w5 - : MastTopR - AnchorR",
    "CheckCounterweightCollisions w5 - : MastFootL - MastFootL@nose",
    "CheckCounterweightCollisions w5 - : MastFootR - MastFootR@nose",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "BoomHeadTopL BoomHeadTopR BoomHeadLowL BoomHeadLowR",
    "CheckLatticeBoomCollisions w3 L : Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt FootPinL "
    "FootPinR FootPinL FootPinR",
    "CheckLatticeBoomCollisions w3 L : Mast.0 Mast.1 Mast.2 Mast.3 Mast.4 Mast.5 Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w3 L : MastPin.0 MastPin.1 MastPin.0 MastPin.1 Mast.0 Mast.1 "
    "Mast.2 Mast.3",
    "CheckLatticeBoomCollisions w3 L : MastPin.2 MastPin.3 MastPin.2 MastPin.3 Mast.4 Mast.5 "
    "Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w5 L : MastPin.0 - MastPin.0@rearbox",
    "CheckLatticeBoomCollisions w5 L : MastPin.1 - MastPin.1@rearbox",
    "CheckLatticeBoomCollisions w1 L : BoomHeadTopL - MastPin.0",
    "CheckLatticeBoomCollisions w1 L : BoomHeadTopR - MastPin.1",
    "CheckUpperFrameCollisions w3 - : Frame.FLL Frame.FHL Frame.RHL Frame.RLL Frame.FLR Frame.FHR "
    "Frame.RHR Frame.RLR",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead Jib.TLButt Jib.TRButt "
    "Jib.BLButt Jib.BRButt",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead JibTipTopL JibTipTopR "
    "JibTipLowL JibTipLowR",
    "CheckJibCollisions w3 J : Jib.TLButt Jib.TRButt Jib.BLButt Jib.BRButt JibFootL JibFootR "
    "JibFootL JibFootR",
    "CheckJibCollisions w3 J : BoomHeadTopL - JibFootL",
    "CheckJibCollisions w3 J : BoomHeadTopR - JibFootR",
    "CheckJibCollisions w3 J : BoomHeadLowR - JibFootR",
    "CheckJibCollisions w3 J : BoomHeadLowL - JibFootL",
    "CheckJibCollisions w3 J : StrutBox.0 StrutBox.1 StrutBox.2 StrutBox.3 StrutBox.4 StrutBox.5 "
    "StrutBox.6 StrutBox.7",
    "CheckJibCollisions w3 J : StrutFootPinL StrutFootPinL StrutFootPinR StrutFootPinR StrutBox.0 "
    "StrutBox.1 StrutBox.2 StrutBox.3",
    "CheckJibCollisions w3 J : StrutBox.4 StrutBox.5 StrutBox.6 StrutBox.7 StrutTopL StrutTopL "
    "StrutTopR StrutTopR",
    "CheckJibCollisions w1 J : JibTipTopL - StrutTopL",
    "CheckJibCollisions w1 J : JibTipTopR - StrutTopR",
    "CheckJibCollisions w1 J : BackstayL - StrutTopL",
    "CheckJibCollisions w1 J : BackstayR - StrutTopR",
};

TEST(CollisionPartRecords, SampleMastCranesWithJib) {
    {
        GoldenOf<test::Crane127> g(127);
        // Both lengths are set in one statement and before Pose. The constructor had already
        // copied the fixture's length, so changing the lift alone would pose a jib that the part
        // inputs do not report.
        g.crane.lift.FixedJibLength = g.run.parts.FixedJibLength = 40;
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        ExpectGolden(g.run.Lines(NamesLattice(g.crane.model, g.run.in)), kRecords127, "127");
    }
    {
        GoldenOf<test::Crane128> g(128);
        g.crane.lift.FixedJibLength = g.run.parts.FixedJibLength = 40;
        ASSERT_TRUE(g.Pose());
        EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
        ExpectGolden(g.run.Lines(NamesLattice(g.crane.model, g.run.in)), kRecords128, "128");
    }
}

// ---- type 140

// The names of the lattice types, then the truck crane's own: the four side
// boxes, the carrier body, deck and frame boxes by the extent each coordinate
// comes from, and the outriggers.
PointNames NamesLattice140(const CraneModelState& m, const MeasureInputs& in) {
    // The common lattice names go in first, so a truck crane corner that falls on one of them is
    // printed under the common name. SideBox0.aaa, for example, appears as CwFrontHR@hi.
    PointNames n = NamesLattice(m, in);
    const LatticeCranePoints& q = m.Lattice;
    const PageOrigin origin{in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ};
    // Names the eight corners of a box given by two opposite corners in the axes of the given
    // frame, with a letter for x, y and z each. Corners are put together first and transformed
    // afterwards; mixing page coordinates would give a wrong box as soon as the frame is turned.
    auto extents = [&](const std::string& name, const Point4& a, const Point4& b,
                       const Matrix4& frame) {
        for (int k = 0; k < 8; ++k) {
            const Point4 p{k & 4 ? b.x : a.x, k & 2 ? b.y : a.y, k & 1 ? b.z : a.z, 1};
            const std::string which = {k & 4 ? 'b' : 'a', k & 2 ? 'b' : 'a', k & 1 ? 'b' : 'a'};
            n.Add(name + which, TransformToPage(frame, p, origin));
        }
    };
    // The side boxes are stored as pairs, points 0 and 1 for the first box, 2 and 3 for the
    // second, and so on. They are in upper works coordinates, unlike the carrier's boxes below, so
    // they need the other matrix. Their names start with SideBox0. and do not clash with the
    // SideBox. names of the plan prisms.
    for (std::size_t b = 0; b < 4; ++b)
        extents("SideBox" + std::to_string(b) + ".", q.RearSideBoxes[2 * b],
                q.RearSideBoxes[2 * b + 1], m.Matrices.UpperWorksFrame());
    const Matrix4& carrier = m.Matrices.CarrierMatrix();
    extents("Body.", m.CarrierBodyBox[0], m.CarrierBodyBox[1], carrier);
    extents("CarrierDeck.", m.CarrierDeckBox[0], m.CarrierDeckBox[1], carrier);
    // The carrier frame is measured as the box around all its model points. The start values lie
    // far outside any crane, so the first point replaces them; a is then the least and b the
    // greatest extent on each axis.
    Point4 lo{1e30f, 1e30f, 1e30f, 1}, hi{-1e30f, -1e30f, -1e30f, 1};
    for (const Point4& p : m.CarrierFrameModelPoints) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z), 1};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z), 1};
    }
    extents("CarrierFrame.", lo, hi, carrier);
    for (std::size_t k = 0; k < 4; ++k) {
        const OutriggerRecord& o = m.OutriggerRecords[k];
        const std::string name = "Out" + std::to_string(k + 1);
        n.Add(name + ".tip", o.BeamEndPage);
        n.Add(name + ".root@tip", {o.BeamStartPage.x, o.BeamEndPage.y, o.BeamStartPage.z, 1});
    }
    return n;
}

// The outrigger and carrier lines set the truck crane apart from the crawler type 127, and the
// order of the tests differs as well. The jib strut is three segments of width 5 here, where 127
// has a box with two tapered ends. The test below derives its second expectation from this table
// by dropping lines, so the test name must stay the first word.
const std::vector<std::string> kRecords140 = {
    "CheckCounterweightCollisions w3 - : Tail.FLL Tail.FHL Tail.RHL Tail.RLL Frame.RLR Tail.FHR "
    "Tail.RHR Tail.RLR",
    "CheckCounterweightCollisions w3 - : CwFrontHR@hi SideBox0.aab CwFrontHR@lo Frame.RLR "
    "SideBox0.baa CwSideFLR@hi SideBox0.bba Tail.RLR",
    "CheckCounterweightCollisions w3 - : CwRearLR@lo SideBox1.aab CwRearLR@hi SideBox1.abb "
    "SideBox1.baa CwSideRHR@lo SideBox1.bba CwSideRHR@hi",
    "CheckCounterweightCollisions w3 - : CwRearHL@hi SideBox2.aab CwRearHL@lo SideBox2.abb "
    "SideBox2.baa CwSideRLL@hi SideBox2.bba CwSideRLL@lo",
    "CheckCounterweightCollisions w3 - : CwFrontLL@lo Tail.FLL CwFrontLL@hi SideBox3.abb "
    "SideBox3.baa Tail.RLL SideBox3.bba CwSideFHL@hi",
    "CheckCounterweightCollisions w5 - : MastFootL - MastTopL",
    "CheckCounterweightCollisions w5 - : MastFootR - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - MastTopR",
    "CheckCounterweightCollisions w5 - : MastTopL - AnchorL",
    "CheckCounterweightCollisions w5 - : MastTopR - AnchorR",
    "CheckCounterweightCollisions w3 - : CwBox.0@lo CwBox.1@lo CwBox.2@lo CwBox.3@lo CwBox.0@hi "
    "CwBox.1@hi CwBox.2@hi CwBox.3@hi",
    "CheckCounterweightCollisions w3 - : CwTopBox.0@lo CwTopBox.1@lo CwTopBox.2@lo CwTopBox.3@lo "
    "CwTopBox.0@hi CwTopBox.1@hi CwTopBox.2@hi CwTopBox.3@hi",
    "CheckCounterweightCollisions w3 - : ? ? ? ? ? ? ? ?",
    "CheckCounterweightCollisions w1 - : MastPin.0 - Hanger.0",
    "CheckCounterweightCollisions w1 - : MastPin.1 - Hanger.1",
    "CheckCounterweightCollisions w5 - : Mast.2 - Backstay.0",
    "CheckCounterweightCollisions w5 - : Mast.3 - Backstay.1",
    "CheckCounterweightCollisions w5 - : Backstay.0 - Backstay.2",
    "CheckCounterweightCollisions w5 - : Backstay.2 - Backstay.6",
    "CheckCounterweightCollisions w5 - : Backstay.0 - Backstay.3",
    "CheckCounterweightCollisions w5 - : Backstay.3 - Backstay.7",
    "CheckCounterweightCollisions w5 - : Backstay.1 - Backstay.4",
    "CheckCounterweightCollisions w5 - : Backstay.4 - Backstay.8",
    "CheckCounterweightCollisions w5 - : Backstay.1 - Backstay.5",
    "CheckCounterweightCollisions w5 - : Backstay.5 - Backstay.9",
    "CheckOutriggerCollisions w3 - : Out2.root@tip - Out2.tip",
    "CheckOutriggerCollisions w3 - : Out4.root@tip - Out4.tip",
    "CheckOutriggerCollisions w3 - : Out1.root@tip - Out1.tip",
    "CheckOutriggerCollisions w3 - : Out3.root@tip - Out3.tip",
    "CheckUpperFrameCollisions w3 - : Frame.FLL Frame.FHL Frame.RHL Tail.FLL Frame.FLR Frame.FHR "
    "Frame.RHR Frame.RLR",
    "CheckUpperFrameCollisions w3 - : Frame.FLR Frame.FLL Frame.FHR Frame.FHL NoseTopR NoseTopL "
    "NoseBaseR NoseBaseL",
    "CheckCarrierBodyCollisions w5 - : Body.aaa Body.aab Body.aba Body.abb Body.baa Body.bab "
    "Body.bba Body.bbb",
    "CheckCarrierBodyCollisions w5 - : CarrierDeck.aaa CarrierDeck.aab CarrierDeck.aba "
    "CarrierDeck.abb CarrierDeck.baa CarrierDeck.bab CarrierDeck.bba CarrierDeck.bbb",
    "CheckCarrierFrameCollisions w2 - : CarrierFrame.aaa CarrierFrame.aab CarrierFrame.aba "
    "CarrierFrame.abb CarrierFrame.baa CarrierFrame.bab CarrierFrame.bba CarrierFrame.bbb",
    "CheckUpperWorksCollisions w2 - : CabB.FrontMid CabA.FrontMid CabB.FrontHigh CabA.FrontHigh "
    "CabB.RearMid CabA.RearMid CabB.RearHigh CabA.RearHigh",
    "CheckUpperWorksCollisions w2 - : CabB.FrontLow CabA.FrontLow CabB.FrontMid CabA.FrontMid "
    "CabB.RearLow CabA.RearLow CabB.RearMid CabA.RearMid",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt",
    "CheckLatticeBoomCollisions w3 LB : Boom.TLHead Boom.TRHead Boom.BLHead Boom.BRHead "
    "BoomHeadTopL BoomHeadTopR BoomHeadLowL BoomHeadLowR",
    "CheckLatticeBoomCollisions w3 L : Boom.TLButt Boom.TRButt Boom.BLButt Boom.BRButt FootPinL "
    "FootPinR FootPinL FootPinR",
    "CheckLatticeBoomCollisions w3 L : Mast.0 Mast.1 Mast.2 Mast.3 Mast.4 Mast.5 Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w3 L : MastPin.0 MastPin.1 MastPin.0 MastPin.1 Mast.0 Mast.1 "
    "Mast.2 Mast.3",
    "CheckLatticeBoomCollisions w3 L : MastPin.2 MastPin.3 MastPin.2 MastPin.3 Mast.4 Mast.5 "
    "Mast.6 Mast.7",
    "CheckLatticeBoomCollisions w1 L : MastPin.0 - BoomHeadTopL",
    "CheckLatticeBoomCollisions w1 L : MastPin.1 - BoomHeadTopR",
    "CheckLatticeBoomCollisions w1 L : BoomHoistBlockL - MastTopL",
    "CheckLatticeBoomCollisions w1 L : BoomHoistBlockR - MastTopR",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead Jib.TLButt Jib.TRButt "
    "Jib.BLButt Jib.BRButt",
    "CheckJibCollisions w3 J : Jib.TLHead Jib.TRHead Jib.BLHead Jib.BRHead JibTipL JibTipR JibTipL "
    "JibTipR",
    "CheckJibCollisions w3 J : Jib.TLButt Jib.TRButt Jib.BLButt Jib.BRButt JibFootL JibFootR "
    "JibFootL JibFootR",
    "CheckJibCollisions w5 J : JibFootL - StrutTopL",
    "CheckJibCollisions w5 J : JibFootR - StrutTopR",
    "CheckJibCollisions w5 J : StrutTopL - StrutTopR",
    "CheckJibCollisions w1 J : JibTipL - StrutTopL",
    "CheckJibCollisions w1 J : JibTipR - StrutTopR",
    "CheckJibCollisions w1 J : BackstayL - StrutTopL",
    "CheckJibCollisions w1 J : BackstayR - StrutTopR",
};

TEST(CollisionPartRecords, SampleTruckCraneWithMast) {
    GoldenOf<test::Crane140> g(140);
    g.crane.lift.FixedJibLength = g.run.parts.FixedJibLength = 40;
    ASSERT_TRUE(g.Pose());
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
    ExpectGolden(g.run.Lines(NamesLattice140(g.crane.model, g.run.in)), kRecords140, "140");
    // Without a jib the records stop before the jib's; on tyres no outrigger
    // is measured.
    g.crane.lift.FixedJibLength = g.run.parts.FixedJibLength = 0;
    // Run is given the model and the part inputs but not the lift, so the new working area reaches
    // the check through the Pose that follows.
    g.crane.lift.WorkingArea = "On Tires 360 Deg";
    ASSERT_TRUE(g.Pose());
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Clear);
    // Keeps the lines that do not begin with the prefix. Searching backwards from position 0 can
    // match at the very start and nowhere else, so a name further along a line does not count.
    auto without = [](const std::string& prefix) {
        std::vector<std::string> kept;
        for (const std::string& l : kRecords140)
            if (l.rfind(prefix, 0) != 0) kept.push_back(l);
        return kept;
    };
    std::vector<std::string> want;
    for (const std::string& l : without("CheckJibCollisions"))
        if (l.rfind("CheckOutriggerCollisions", 0) != 0) want.push_back(l);
    const auto got = g.run.Lines(NamesLattice140(g.crane.model, g.run.in));
    // Fatal, because the loop indexes both lists by the same i and would run past the end of the
    // shorter one.
    ASSERT_EQ(got.size(), want.size());
    // Compares the text before the first blank, the test name, and so the number and order of
    // parts per test. Widths and corner names of the changed setup are not compared with the
    // table.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].substr(0, got[i].find(' ')), want[i].substr(0, want[i].find(' '))) << i;
    EXPECT_TRUE(TestingFlagsClear(g.run.state));
}

// ---- the edges of the choices

std::size_t CountOf(const PartRecordLog& log, const std::string& test) {
    // Counts records, not runs of a test: a test that ran without handing over a part gives 0 here
    // although its name is in the log's list of tests.
    std::size_t n = 0;
    for (const PartRecord& r : log.records)
        n += r.test == test;
    return n;
}

TEST(CollisionPartRecords, CrawlerPartOption) {
    // Entry 81 at 1 (within 0.01) gives the built-in crawler shapes and no
    // crawler test records; further off, both tracks are measured.
    const struct {
        float entry81;
        std::size_t tracks;
    } cases[] = {{1.0f, 0}, {1.005f, 0}, {1.02f, 2}, {0.0f, 2}};
    // The values lie on both sides of the tolerance: 1.005 is 0.005 away from 1 and still counts
    // as 1, while 1.02 is 0.02 away and does not. The entry is set before Pose so that the model
    // is built with it.
    for (const auto& c : cases) {
        Golden126 g(0);
        g.crane.dims[81] = c.entry81;
        ASSERT_TRUE(g.Pose()) << c.entry81;
        g.run.Run(g.crane.model);
        EXPECT_EQ(CountOf(g.run.log, "CheckCrawlerCollisions"), c.tracks) << c.entry81;
        // The test is entered in the list of tests even when it adds no record, so a count of 0
        // above means that it ran and chose to measure nothing.
        EXPECT_EQ(g.run.log.tests.front(), "CheckCrawlerCollisions");
    }
}

TEST(CollisionPartRecords, UpperFrameWithoutARaisedFront) {
    // Entries 62 to 64 all 0: no raised front, and the frame box keeps the
    // width the boom's ropes left; otherwise box and wedge at the frame width.
    for (bool front : {true, false}) {
        Golden126 g(0);
        // All three entries are cleared together, before Pose. The loop's other pass leaves the
        // fixture's values alone and serves as the comparison.
        if (!front) g.crane.dims[62] = g.crane.dims[63] = g.crane.dims[64] = 0;
        ASSERT_TRUE(g.Pose());
        g.run.Run(g.crane.model);
        const auto& r = g.run.log.records;
        // Finds the first upper frame record. The two assertions after the loop protect the
        // accesses that follow: one shows that the search did not run off the end, the other that
        // there is a record before the one found.
        std::size_t first = 0;
        while (first < r.size() && r[first].test != "CheckUpperFrameCollisions")
            ++first;
        ASSERT_LT(first, r.size());
        ASSERT_GT(first, 0u);
        EXPECT_EQ(CountOf(g.run.log, "CheckUpperFrameCollisions"), front ? 2u : 1u);
        // The record just before the frame is a boom rope, 1 wide. Without a raised front the
        // frame box must show this same 1; with one it must be wider. Checking the 1 explicitly
        // keeps the two outcomes apart, should the order of the parts change.
        const std::int32_t before = r[first - 1].width;
        EXPECT_EQ(before, 1);
        if (front)
            EXPECT_GT(r[first].width, before);
        else
            EXPECT_EQ(r[first].width, before);
    }
}

TEST(CollisionPartRecords, RaisedFrontOf126IsMeasured) {
    // Just under the middle of the raised front's top edge only the front
    // itself and the boom's foot, pinned on it, reach: no other part of the
    // crane comes near.
    Golden126 g(0);
    ASSERT_TRUE(g.Pose());
    g.run.Run(g.crane.model);
    const LatticeCranePoints& q = g.crane.model.Lattice;
    // Page units per foot, the inverse of the drawing scale. It turns the 0.1 ft offset into page
    // units below and page distances back into feet in the loop.
    const double perFoot = 1 / g.crane.ctx.DrawingScale;
    // Lies 0.1 ft under the middle of the top edge; page y grows upwards, so the offset is
    // subtracted. Right on the edge, rounding could decide whether the point is inside the wedge.
    const Vec3 p{(q.UpperNoseTopLeftPage.x + q.UpperNoseTopRightPage.x) / 2.0,
                 (q.UpperNoseTopLeftPage.y + q.UpperNoseTopRightPage.y) / 2.0 - 0.1 * perFoot,
                 (q.UpperNoseTopLeftPage.z + q.UpperNoseTopRightPage.z) / 2.0};
    // A segment with equal ends acts as a single point, so the distance to a part's hull is 0 when
    // the point is inside it.
    const ConvexShape point = ConvexShape::Segment(p, p);
    std::size_t reaching = 0;
    for (const PartRecord& r : g.run.log.records) {
        std::vector<Vec3> corners;
        for (const Point4& c : r.corners)
            corners.push_back({c.x, c.y, c.z});
        const double feet = MeasureShapes(ConvexShape::Hull(corners), point).distance / perFoot;
        // Parts within half a foot are counted, and corner 4 tells which solid of the test it is:
        // the foot taper has the left foot pin there and the wedge the right top corner of the
        // raised front. The boom's other solids and the frame box have different points in that
        // place.
        if (feet < 0.5) {
            ++reaching;
            if (r.test == "CheckLatticeBoomCollisions") {
                EXPECT_EQ(r.corners[4], q.BoomFootPinLeftPage); // the foot taper
            } else {
                EXPECT_EQ(r.test, "CheckUpperFrameCollisions");
                EXPECT_EQ(r.corners[4], q.UpperNoseTopRightPage); // the wedge
            }
        }
    }
    // Exactly two, so the collision further down cannot come from some third part near the cube,
    // which would hide a raised front that is not measured.
    EXPECT_EQ(reaching, 2u);
    Point4 centre{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 1};
    // A made-up record with all eight corners at the chosen point. Its mean is that point, so
    // CubeAtMiddleOf can be used for its conversion from page units to feet.
    PartRecord at;
    at.corners.fill(centre);
    g.run.CubeAtMiddleOf(at);
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Collided);
    EXPECT_EQ(g.run.state.DistCraneToObject, 0.0f);
}

TEST(CollisionPartRecords, FrameWidthsInPlanAndWithAClearance) {
    // The counterweight and upper frame are drawn twice as wide in plan (the
    // chord width doubled before it is rounded) and 1 wide once a clearance
    // is set.
    const struct {
        std::int16_t view;
        float clearance;
        float times; // of the chord width; 0 for 1 pixel
    } cases[] = {{kElevationView, 0, 1}, {kPlanView, 0, 2}, {kElevationView, 5, 0}};
    for (const auto& c : cases) {
        Golden126 g(0);
        g.run.in.view.ViewMode = c.view;
        g.run.in.CollisionClearance = c.clearance;
        ASSERT_TRUE(g.Pose());
        g.run.Run(g.crane.model);
        const float chord = g.run.parts.LineWidthFactor * g.crane.S(36);
        // The factor is applied before rounding: a chord width of 2.6 gives 3 in elevation but 5
        // in plan, from 5.2, and not 6. The result is at least 1 pixel. With a clearance set, the
        // chord width plays no part.
        const auto want =
            c.times == 0
                ? 1
                : static_cast<std::int32_t>(std::nearbyint(std::max(1.0f, c.times * chord)));
        std::size_t seen = 0;
        for (const PartRecord& r : g.run.log.records) {
            // Picks the upper frame's solids and the counterweight's, leaving out the mast posts
            // that the counterweight test also records. Those are segments, whose first two
            // corners are equal, and they have a width of their own.
            if (r.test != "CheckUpperFrameCollisions" &&
                !(r.test == "CheckCounterweightCollisions" && r.corners[0] != r.corners[1]))
                continue;
            EXPECT_EQ(r.width, want) << c.view << ' ' << c.clearance;
            ++seen;
        }
        // Without this count the test would pass with nothing compared, if the tests were renamed
        // or the filter above matched no record.
        EXPECT_EQ(seen, 6u); // three counterweight prisms, the tail box, box and wedge
    }
}

TEST(CollisionPartRecords, SixOrSevenTestsOf126) {
    // The expected order of the tests by name. The side panel test is listed although it leaves no
    // record for this crane, which the golden table alone would not show.
    const std::vector<std::string> six = {
        "CheckCrawlerCollisions",   "CheckUpperWorksCollisions",  "CheckCounterweightCollisions",
        "CheckSidePanelCollisions", "CheckLatticeBoomCollisions", "CheckUpperFrameCollisions"};
    std::vector<std::string> seven = six;
    seven.push_back("CheckJibCollisions");
    // The -40 case fixes the rule that any length other than 0 counts as a jib, not just a
    // positive one.
    for (float jib : {0.0f, 40.0f, -40.0f}) {
        Golden126 g(jib);
        ASSERT_TRUE(g.Pose()) << jib;
        g.run.Run(g.crane.model);
        EXPECT_EQ(g.run.log.tests, jib == 0.0f ? six : seven) << jib;
    }
    // Only the jib collides: the answer is collided, and every test still ran.
    Golden126 g(40);
    ASSERT_TRUE(g.Pose());
    g.run.Run(g.crane.model);
    // The jib test adds ten records at the end, so the eighth from the end is its third: the taper
    // from the jib's butt to its foot pins. The assertion on the name catches a change in the
    // number of records that would move the index out of the jib. The record is copied because the
    // next Run replaces the log.
    const PartRecord jibBody = g.run.log.records[g.run.log.records.size() - 8];
    ASSERT_EQ(jibBody.test, "CheckJibCollisions");
    g.run.CubeAtMiddleOf(jibBody);
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Collided);
    EXPECT_EQ(g.run.log.tests, seven);
    EXPECT_EQ(g.run.state.DistCraneToObject, 0.0f);
}

// Every sample crane: a cube at its last part collides and leaves every
// testing flag at rest; a dimension vector cut short fails naming the entry.
template <class Crane>
void LastPartAndShortVector(std::int16_t type, float jib, const char* entry) {
    SCOPED_TRACE(type);
    GoldenOf<Crane> g(type);
    // A jib of 0 means that the fixture's own length stays, not that the jib is taken off. The
    // assertions here leave this helper and not the calling test, so after one type fails the next
    // is still tried.
    if (jib != 0.0f) g.crane.lift.FixedJibLength = g.run.parts.FixedJibLength = jib;
    ASSERT_TRUE(g.Pose());
    g.run.Run(g.crane.model);
    ASSERT_FALSE(g.run.log.records.empty());
    // The last part is the hardest case for the flags: no later part follows that could reset what
    // a collision left set. Part and test names are copied, as the next Run starts a new log.
    const PartRecord last = g.run.log.records.back();
    const std::vector<std::string> tests = g.run.log.tests;
    g.run.CubeAtMiddleOf(last);
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(g.run.state));
    // A collision must not cut the sequence short: the same tests run in the same order as on the
    // empty site.
    EXPECT_EQ(g.run.log.tests, tests);
    // Cut after Pose, so that the check itself meets the short vector. Indices 0 to 29 remain,
    // which puts entries 36 and 55, the ones the callers expect in the reason, out of range. The
    // cube is still on the site, so the answer must be a failure and not a collision.
    g.crane.model.ScaledDimensions.resize(30);
    const CheckResult r = g.run.Run(g.crane.model);
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find(entry), std::string::npos) << r.reason;
    EXPECT_TRUE(TestingFlagsClear(g.run.state));
}

TEST(CollisionPartRecords, LastPartCollidesAndShortVectorFails) {
    // The lattice types and the tower crane are expected to name entry 36, the telescopic ones
    // entry 55. The lattice types get a 40 ft jib, so their last part is a jib pendant; the others
    // keep what their fixture rigs.
    LastPartAndShortVector<test::Crane126>(126, 40, "36");
    LastPartAndShortVector<test::Crane127>(127, 40, "36");
    LastPartAndShortVector<test::Crane128>(128, 40, "36");
    LastPartAndShortVector<test::Crane140>(140, 40, "36");
    LastPartAndShortVector<test::Crane221>(221, 0, "55");
    LastPartAndShortVector<test::Crane226>(226, 0, "55");
    LastPartAndShortVector<test::Crane229>(229, 0, "55");
    LastPartAndShortVector<test::Tower300>(300, 0, "36");
}

TEST(CollisionPartRecords, LastStayOf229Collides) {
    // The stay from the strut to the upper works is the luffing-jib
    // assembly's last part: it collides as a jib part, the upper works are
    // still measured after it, as crane parts, and no flag is left set.
    GoldenOf<test::Crane229> g(229);
    ASSERT_TRUE(g.Pose());
    g.run.Run(g.crane.model);
    const auto& r = g.run.log.records;
    // Starts at the number of records, meaning none found. The loop does not stop at a match, so
    // it ends on the last record of the assembly, and the assertion below rejects the none-found
    // value before it is used as an index.
    std::size_t stay = r.size();
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].test == "CheckTeleJibAssemblyCollisions") stay = i;
    ASSERT_LT(stay, r.size());
    const PartRecord last = r[stay];
    EXPECT_TRUE(last.jibPart);
    EXPECT_EQ(last.width, 1);
    g.run.CubeAtMiddleOf(last);
    EXPECT_EQ(g.run.Run(g.crane.model).answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(g.run.state));
    EXPECT_EQ(g.run.state.DistCraneToObject, 0.0f);
    // The loop below would pass without checking anything if the log ended at the stay, so this
    // notes that at least one upper works part came after it. The index found in the first run is
    // used in the second run's log, which relies on a collision leaving the order of the records
    // unchanged.
    bool upperAfter = false;
    for (std::size_t i = stay + 1; i < g.run.log.records.size(); ++i) {
        const PartRecord& u = g.run.log.records[i];
        EXPECT_EQ(u.test, "CheckTeleUpperWorksCollisions");
        // A jib flag left set by the colliding stay would show up here, as the upper works parts
        // would then be recorded as jib parts.
        EXPECT_FALSE(u.jibPart || u.boomPart || u.boomToLoad);
        upperAfter = true;
    }
    EXPECT_TRUE(upperAfter);
}

} // namespace
} // namespace veltrano
