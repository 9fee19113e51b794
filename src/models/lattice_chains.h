#pragma once
// Steps the kinematics of the lattice crawler types share: the world
// coordinates of the three point chains, their page tables, and the crawler
// reference boxes about the slewing centre.
#include "geometry/crane_frames.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/head_sheaves.h"
#include "geometry/lattice_points.h"
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace veltrano {

// Page x, y and z of a model point through a composed frame into slot
// `slot` of a page table, as TransformToPage gives them.
template <std::size_t N>
void PutOnPage(PageTable<N>& table, std::size_t slot, const WideFrame& frame, const Point4& model,
               const PageOrigin& o) {
    const Point4 p = frame.ToPage(model, o);
    table.X[slot] = p.x;
    table.Y[slot] = p.y;
    table.Z[slot] = p.z;
}

// Writes the page tables of the chain slots the lattice crawler types use:
// each upper-works, boom and boom-tip chain point moved by its chain's
// composed frame (UpperWorksFrame, BoomFrame, BoomTipFrame), so a table entry
// is what TransformToPage gives for the point with that frame. One product a
// point instead of one a matrix of the chain.
void PutChainsOnPage(const CraneMatrices& frames, const PageOrigin& origin,
                     LatticeCranePoints& points);

// The luffing types' fixed jib on the luffing jib's head: the page table of
// its chord corners (LuffingHeadJibChain slots 1 to 8 into
// LuffingHeadJibPage), moved by the composed LuffingHeadJibFrame.
void PutLuffingHeadJibOnPage(const CraneMatrices& frames, const PageOrigin& origin,
                             LatticeCranePoints& points);

// The page tables of the chain slots a type fills beyond those the family
// shares, each moved by its chain's composed frame like the others:
// `fixedJib` slots of LuffingHeadJibChain (LuffingHeadJibFrame), `tip` slots
// of BoomTipChain, `boom` slots of BoomChain and `upper` slots of
// UpperWorksChain. The pose composes the frames first.
void PutOwnChainSlotsOnPage(const CraneMatrices& matrices, const PageOrigin& origin,
                            std::initializer_list<std::size_t> fixedJib,
                            std::initializer_list<std::size_t> tip,
                            std::initializer_list<std::size_t> boom,
                            std::initializer_list<std::size_t> upper, LatticeCranePoints& points);

// The frames composed from the base matrices the set-up has just turned to
// this pose (carrier, swing, boom rotation) and the page points of the upper works, boom head, jib
// and head sheaves that the lattice types 126 and 136 share.
void PoseLatticeFramesAndPoints(CraneTypeContext& context);

// The page points of the upper works that the lattice types lay out alike
// (the crawlers with a mast on the upper works, and through
// PoseLatticeFramesAndPoints the types 126 and 136), moved by the frames the
// pose composed: the prism, the mast's feet, tops and rope points (variant 331
// carries the tops and the first rope point on the upper works, so they stay
// put when the boom is raised), the counterweight's sides, the block on the
// box's front, the boom foot pins and the rope anchors.
void PutMastAndUpperWorksOnPage(const CraneMatrices& matrices, std::int16_t variant,
                                const PageOrigin& origin, LatticeCranePoints& points);

// The page points of a mast leaning back from the upper works and of the
// counterweight it carries behind the house, through the upper works' frame:
// the mast (RearFrame, RearFramePins), its backstays, the counterweight box,
// its hangers, its wagon or tray and its top box; without `topBox` (a tray)
// the top box's page points are zero.
void PutRearRigOnPage(const WideFrame& upperWorks, const PageOrigin& origin, bool topBox,
                      LatticeCranePoints& points);
// The slewing centre on the page (BasePositionPage) and the crawler plan
// boxes about it, aligned with the world axes; `scaled` must carry entries 4
// and 54 to 61.
void PlaceCrawlerReferencePoints(const CranePose& pose, double drawingScale,
                                 const PageOrigin& origin, const std::vector<float>& scaled,
                                 LatticeCranePoints& points);

// The crawler outline about the crane position (CrawlerPage): the slewing
// centre, then each track from end to end over its end rollers, from its
// inner to its outer edge, at mid-height and at the top.
void PlaceCrawlerOutline(const PageOrigin& origin, const LatticeModelScalars& scalars,
                         LatticeCranePoints& points);

// The lower-works plates about BasePositionPage (CrawlerTrackCorners, not
// turned by the heading): two opposite corners each, from scaled entries 138
// (half length), 139 (outer edge) and 140 (width).
void PlaceLowerWorksPlates(const std::vector<float>& scaled, LatticeCranePoints& points);

// The model points of the hoist head's two sheaves in the frame of the
// outermost jib: `tipSheaves` along and across from `along` feet out (the
// jib's length, 0 at the frame's own tip), in drawing units.
void SetTipSheaveModelPoints(const SheaveRecord& tipSheaves, float along, double drawingScale,
                             HoistSheavePoints& sheaves);

// How a type rounds the main boom head's sheave points to float: once, as
// each coordinate is written, or also the boom length plus the sheave's
// along offset and the across offset in drawing units before the head's drop
// is taken off.
enum class SheaveRounding { Once, EachStep };

// The model points of the main boom head's two sheaves in the boom's frame:
// `boomSheaves` along from `boomLength` feet out and across, `drop` below
// the boom's axis (drawing units), in drawing units.
void SetBoomHeadSheaveModelPoints(const SheaveRecord& boomSheaves, float boomLength, float drop,
                                  double drawingScale, SheaveRounding rounding,
                                  HoistSheavePoints& sheaves);

// The page points of the two head sheaves of each head: the hoist head's on
// `tipFrame`, the boom head's on `boomFrame`.
void PutHeadSheavesOnPage(const Matrix4& tipFrame, const Matrix4& boomFrame,
                          const PageOrigin& origin, HoistSheavePoints& sheaves);

// Where a single line leaves each head's second sheave (HeadLinePoint and
// BoomHeadLinePoint): one radius of the hoist head's second sheave, and the
// length `boomHeadLine` chooses for the main-boom head's, out along the
// boom's plan heading, from the sheaves' page points. Without
// `mainBoomHeadLine` the main-boom head's point is left as it is (a boom
// with no head of its own beside the hoist head's).
void SetHeadLinePoints(const CranePose& pose, double drawingScale, CraneModelState& model,
                       BoomHeadLine boomHeadLine = BoomHeadLine::SecondSheaveRadius,
                       bool mainBoomHeadLine = true);

// The lift values of a posed lattice crane, from the page points of its
// sheaves and the lines that leave them: TipHeight from the tip sheave,
// MaxHookHeight from the sheave the load hangs from (HoistsOffMainBoomHead)
// less one hook unit for a ball or two for a block, plus the pedestal and the
// matting; LoadRadius in plan from the slewing centre to the sheave (block)
// or to where the line leaves it (ball); and HookHeight held to its cap.
// `hookUnit` is in drawing units.
void DeriveLatticeLiftValues(CraneTypeContext& context, const LatticeCranePoints& points,
                             float hookUnit);

// The boom head's four corners on the page, on the boom's frame.
void PutBoomHeadOnPage(const Matrix4& boomFrame, const PageOrigin& origin,
                       LatticeCranePoints& points);

// The jib on a luffing jib's tip (its frame `jibFrame`) on the page: its tip
// pins, its foot pins and the top of its strut.
void PutJibOnLuffingTipOnPage(const Matrix4& jibFrame, const PageOrigin& origin,
                              LatticeCranePoints& points);

// The luffing jib (its frame `tipFrame`) on the page: its tip pins, the four
// corners of its tip end and the backstay anchors on it; and its foot pins on
// the boom head (`boomFrame`).
void PutLuffingJibOnPage(const Matrix4& tipFrame, const Matrix4& boomFrame,
                         const PageOrigin& origin, LatticeCranePoints& points);

// Whether a luffing-jib crane has a jib rigged: a luffing jib longer than 0
// or any fixed jib.
bool HasLuffingRigJib(const CraneLiftValues& lift);

// The lift values of a crane with a luffing jib (DeriveLatticeLiftValues);
// the tip height is that of the outermost tip: the jib's on the luffing jib's
// tip, the luffing jib's own tip without one, and with neither jib the
// luffing jib's foot pin on the boom head, where both tips then lie.
void DeriveLuffingRigLiftValues(CraneTypeContext& context, const LatticeCranePoints& points,
                                float hookUnit);

} // namespace veltrano
