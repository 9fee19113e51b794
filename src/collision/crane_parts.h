#pragma once
// The part tests of a posed crane, chosen by its type code. Each answers
// clear, collided, not checked (no test for the type yet) or failed with its
// reason (a pose that could not be made, a dimension entry beyond the
// vector, corners that are not numbers); a crane that could not be checked
// never reads as clear.
#include "collision/part_solid.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"

#include <cmath>
#include <cstdint>

namespace veltrano {

struct CraneChoice;
struct CraneData;

struct CranePartInputs {
    std::int16_t TypeCode = 0;
    float FixedJibLength = 0;   // feet; 0 means no fixed jib
    float LuffingJibLength = 0; // feet; the tower crane's outer jib section
    float LineWidthFactor = 1;  // of the lift view
    float HeadSectionAngle = 0; // type 223: configuration value f; 0 means a straight jib
    // Type 139: dimension entry 81 as filed (0 or 1: the boom strut's
    // backstays to the boom foot pins, 2: to the bridle and no boom
    // pendants, any other: no backstays).
    float PartOption = 0;
};

// The part inputs of a crane of its choice of files `choice`, with the crane data
// `data` they give, drawn at the line-width factor `lineWidthFactor`.
CranePartInputs CranePartInputsOf(const CraneChoice& choice, const CraneData& data,
                                  float lineWidthFactor);

// True when the scaled dimensions end before `entry`; `failure` is then the
// failed answer "Dimension entry <entry> lies beyond the crane's <count>
// dimension entries."
bool ScaledEntryMissing(const CraneModelState& model, int entry, CheckResult& failure);

// Runs every part test of the crane type on the posed model. All testing
// flags are clear again when it returns, whatever the answer.
CheckResult CheckCraneParts(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CraneModelState& model, const CranePartInputs& crane);

// The lattice crawler type 126: boom body, fixed jib, upper works, upper box,
// tail box and counterweight.
CheckResult CheckLattice126Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice truck crane 136: the parts of type 126 without crawlers, then
// the outriggers standing out, the carrier body, deck and frame.
CheckResult CheckLatticeCarrierParts(CollisionState& s, const MeasureInputs& in,
                                     const PartLoadInputs& load, const SiteObjectsState& objects,
                                     SiteSolidCache& cache, const CraneModelState& model,
                                     const CranePartInputs& crane);

// The box spanned by two opposite corners a and b in the frame `frame`, on
// the page: corners by x (a's, b's), then y, then z.
std::array<Point4, 8> BoxFromOppositeCorners(const Point4& a, const Point4& b, const Matrix4& frame,
                                             const PageOrigin& origin);

// The lattice truck crane with a mast, type 140: the counterweight box, the
// four side boxes beside it, the link lines, the wagon with its top box and
// wheels or straps, the hangers and backstays; the outriggers; the upper
// frame; the carrier body and frame; the upper works; the boom with the mast
// and its pendants; and the fixed jib with its strut and stays.
CheckResult CheckLattice140Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice truck crane with a luffing jib, a mast and a superlift
// counterweight, type 141: the superlift with its tray, wheels or slings,
// hangers and the mast's back frame with the A-frame and the tail box; the
// outriggers; the upper frame; the carrier body and frame; the upper works;
// the boom with its head pins, the mast and the pendants; the luffing jib
// with its strut and ropes (always); and the fixed jib on its tip.
CheckResult CheckLattice141Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The telescopic types 221, 226 and 229: the boom sections the crane has,
// the fixed jib, the luffing-jib assembly of type 229, the outriggers and the
// carrier body and deck of the carrier type, the upper-works deck, the cab
// and the counterweight.
CheckResult CheckTelescopicParts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The telescopic carrier with a luffing jib, type 223: the parts of the
// telescopic types, then the luffing jib from its foot to its head part, its
// foot lines, its straight head or angled head section with the box about the
// jib-head sheave, the strut with its head and foot lines, and the strut's
// anchor line, pendant and backstay.
CheckResult CheckTele223Parts(CollisionState& s, const MeasureInputs& in,
                              const PartLoadInputs& load, const SiteObjectsState& objects,
                              SiteSolidCache& cache, const CraneModelState& model,
                              const CranePartInputs& crane);

// The telescopic carriers with six-section booms, types 224 and 225: the
// parts of the telescopic types, then the jib assembly by its kind: the jib
// from the adapter's ends to its head, the adapter from the boom head, the
// jib strut when it has one (jib kind 512, or a strut longer than 2 ft) with
// its foot on the anchor entry 161 and the type choose, the boom-head strut
// (entry 186 not 0), and the strut's anchor line, pendant and backstay.
CheckResult CheckTele224Parts(CollisionState& s, const MeasureInputs& in,
                              const PartLoadInputs& load, const SiteObjectsState& objects,
                              SiteSolidCache& cache, const CraneModelState& model,
                              const CranePartInputs& crane);

// The tower crane 300: slewing section, tower head, mast, base arms, cab,
// counterweight, jib, trolley, outer jib section with its strut, and ties.
CheckResult CheckTowerParts(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                            const SiteObjectsState& objects, SiteSolidCache& cache,
                            const CraneModelState& model, const CranePartInputs& crane);

// Hands the parts of one crane to CheckPartSolid and joins the answers.
struct PartRunner {
    CollisionState& s;
    const MeasureInputs& in;
    const PartLoadInputs& load;
    const SiteObjectsState& objects;
    SiteSolidCache& cache;
    CheckResult result;

    void Part(const std::array<Point4, 8>& corners) {
        PartBox b;
        b.Corners = corners;
        result.Merge(CheckPartSolid(s, in, load, objects, cache, b));
    }
    void Segment(const Point4& a, const Point4& b) { Part(SegmentPart(a, b).Corners); }
    // Names the part test whose parts follow, for the record of the run.
    void Test(const char* name) { BeginPartTest(s, name); }
};

// The carrier of a lattice truck crane, as its drawers draw it: the
// outriggers standing out, the carrier body and deck, and the carrier frame
// when it has a length.
void MeasureLatticeCarrier(PartRunner& run, const CraneModelState& model,
                           const CranePartInputs& crane);

// The eight corners of a box given by four alternate corners (no two on one
// edge), front-low-left, rear-high-left, rear-low-right, front-high-right:
// the other four are their reflections through the box's centre.
std::array<Point4, 8> BoxFromAlternateCorners(const Point4& a, const Point4& b, const Point4& c,
                                              const Point4& d);

// The two crawler tracks of a lattice crawler, each the box its drawer draws.
void MeasureLatticeCrawlers(PartRunner& run, const CraneModelState& model);

// The upright prism of a four-sided plan outline a, b, c, d (in order round
// it), from the lowest of their heights to the highest.
void MeasurePlanPrism(PartRunner& run, const Point4& a, const Point4& b, const Point4& c,
                      const Point4& d);

// The upper works (cab or house) of a lattice crane: the six-sided profile
// as two boxes.
void MeasureLatticeUpperWorks(PartRunner& run, const LatticeCranePoints& q);

// The lattice counterweight (or deck plate): the prism of the octagon its
// eight corners trace in plan.
void MeasureLatticeCounterweight(PartRunner& run, const LatticeCranePoints& q);

// The carrier parts of the lattice truck cranes, each as its drawers draw it:
// the four outriggers when the carrier stands on them; the carrier body and
// the deck box; the carrier frame prism when it has a length.
void MeasureCarrierOutriggers(PartRunner& run, const CraneModelState& model);
void MeasureCarrierBody(PartRunner& run, const CraneModelState& model);
void MeasureCarrierFrame(PartRunner& run, const CraneModelState& model);

// The pen width of a colliding lattice part: `times` the chord width
// `base` (the line-width factor times scaled entry 36), never below 1.
inline void SetLatticePartWidth(CollisionState& s, float times, float base) {
    s.CollidingPartWidth = static_cast<std::int32_t>(std::nearbyint(AtLeastOne(times * base)));
}

// Page point `slot` of a page table.
template <std::size_t N> Point4 PagePointOf(const PageTable<N>& t, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

// Chord corners 1 to 8 of a lattice member's page table, head end first.
template <std::size_t N> std::array<Point4, 8> LatticeChordCorners(const PageTable<N>& t) {
    std::array<Point4, 8> c{};
    for (int k = 0; k < 8; ++k)
        c[static_cast<std::size_t>(k)] = PagePointOf(t, k + 1);
    return c;
}

// The lattice boom of the types whose boom ends in head pins: its chord body
// and the taper from its head chords to the boom head (the boom's own parts),
// and the taper from its butt chords to the foot pins.
void MeasureLatticeBoomBodyAndHead(PartRunner& run, const LatticeCranePoints& q);
void MeasureLatticeBoomFoot(PartRunner& run, const LatticeCranePoints& q);

// A fixed jib on the boom head: its chord body, its head chords to the tip
// its outline is drawn to (tipLeftTop .. tipRightLow) and to the tip's four
// corners its lacing runs to, and its butt chords to its foot pins.
void MeasureLatticeJibOnBoomHead(PartRunner& run, const LatticeCranePoints& q,
                                 const Point4& tipLeftTop, const Point4& tipRightTop,
                                 const Point4& tipLeftLow, const Point4& tipRightLow);

// A lattice member: its chord body, its head chords to `head` and its butt
// chords to `foot` (four points each, pins repeated where it has two).
void MeasureLatticeMember(PartRunner& run, const std::array<Point4, 8>& chords,
                          const std::array<Point4, 4>& head, const std::array<Point4, 4>& foot);

// A frame from its two feet to its two top points: three segments, or with
// a box (the four corners nearer the top, then the four nearer the feet) the
// box and the bays to the feet and the top.
void MeasureStrutFrame(PartRunner& run, const Point4& foot1, const Point4& foot2,
                       const std::array<Point4, 8>* box, const Point4& top1, const Point4& top2);

// The fixed jib on a luffing jib's tip (the luffing types 130 and 131): its
// body from its tip pins to its foot pins, the strut at its foot from the
// luffing jib's tip pins, and, one pixel wide, the stays from the strut top
// to the backstay ends and to the fixed jib's tip. `base` as for
// SetLatticePartWidth.
void MeasureFixedJibOnLuffingTip(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                                 float base);

// The deck of the crawler types on slew wheels (128, 131), each part as its
// drawer draws it: counterweight, rear body, the rear side and centre blocks,
// the block on the upper works, the plate with cut corners, the drum as the
// box about its cylinder, the braces and the plate's ties to the block on the
// box's front, and the mast with its posts and stays (variant 332: the line
// between the rope points instead of the stays).
void MeasureSlewDeck(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                     const LatticeModelScalars& k, float base);

// The rear frame of those types: its lattice, the uprights from its top pins
// down to the rear centre block, and the ropes from the boom head to its top
// pins (variant 332 also the ropes from the mast's rope points to the
// anchors).
void MeasureRearFrameOverRearBox(PartRunner& run, CollisionState& s, const LatticeCranePoints& q,
                                 const LatticeModelScalars& k, float base);

// The lattice crawler type 127 with a leaning mast: crawler tracks, upper
// works, deck plate, X-frame, rear box, counterweight box with its top box or
// tray, wagon wheels, hangers, backstay and link, the boom with the mast and
// its pendants, the house, and the fixed jib with its strut and stays.
CheckResult CheckLattice127Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice crawler type 128 with a mast strut: cab, counterweight,
// boom-hoist frame, house, side boxes, rear, corner and chamfered boxes, drum
// and its frames, the boom with the mast, its pendants and backstays, the
// upper frame, and the fixed jib with its tip end, strut frame and stays.
CheckResult CheckLattice128Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice crawler type 129 with a luffing jib: crawler tracks, cab, upper
// frame, house, counterweight, boom-hoist frame, the boom with its head ties,
// boom strut and ropes (against the load with the boom), the luffing jib with
// its strut and ropes and the top jib with its strut and stays (jib parts);
// the struts latticed in the extended layout.
CheckResult CheckLattice129Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice truck crane with a luffing jib, type 139: the upper works,
// boom-hoist frame, the boom with its head frame, strut and ropes (the boom
// strut's backstays and the pendants as its part option draws them), the
// luffing jib with its strut and ropes when one is rigged and the fixed jib
// on its tip with its strut and stays; then the carrier.
CheckResult CheckLattice139Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice crawler type 131 with a luffing jib, a rear frame and slew
// wheels: crawler tracks, cab, the deck (counterweight, rear body, blocks,
// front plate, drum, braces, mast), the boom with the frame on its head, the
// rear frame and the ropes (against the load with the boom), the luffing jib
// with the frame at its foot and its ropes (always), the upper frame, and the
// fixed jib on the luffing jib's tip with its strut and stays (jib parts).
CheckResult CheckLattice131Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

// The lattice crawler type 130 with a luffing jib and an auxiliary mast:
// crawler tracks, cab, counterweight, rear box, boom suspension frame,
// auxiliary counterweight with its top box and wheels or tray, hangers, mast
// struts and rear beam, side panels, the boom with its head frame, the mast
// and the pendants (against the load with the boom), the luffing jib with its
// strut and ropes (always), the upper frame, and the fixed jib on the luffing
// jib's tip with its strut and stays (jib parts).
CheckResult CheckLattice130Parts(CollisionState& s, const MeasureInputs& in,
                                 const PartLoadInputs& load, const SiteObjectsState& objects,
                                 SiteSolidCache& cache, const CraneModelState& model,
                                 const CranePartInputs& crane);

} // namespace veltrano
