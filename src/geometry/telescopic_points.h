#pragma once
// The named point groups of the telescopic crane family (carrier-mounted and
// crawler types alike). Each group keeps its model points (written by a
// type's set-up, each in the frame of the part that carries it, w = 1) apart
// from its page points (written by the kinematics). Every telescopic type
// writes the same part into the same group; a group a type does not write
// keeps what the last writer left in it. Index k - 1 holds point k.
#include "geometry/crane_points.h"

#include <array>

namespace veltrano {

// The boom sections: the base section (0) and telescopic sections 1 to 6.
inline constexpr std::size_t kSectionBoxCount = 7;

struct TelescopicCranePoints {
    // ---- the fixed or luffing jib
    PointGroup<5> JibHeadPoints; // 1 jib tip; 2-5 head frame (top +z, top -z, bottom +z, bottom -z)
    PointGroup<4> JibFootPoints; // foot frame at the boom head (odd +z, even -z)
    PointGroup<4> JibMidPoints;  // middle frame, point k ahead of foot point k
    PointGroup<10> JibStrutPoints;
    PointGroup<1> StrutForeLinePoints;
    PointGroup<1> StrutBackLinePoints;
    PointGroup<1> StrutFootLinePoints;
    PointGroup<2> AdapterFootPoints;      // jib adapter foot pins at the boom head
    PointGroup<4> AdapterJointPoints;     // joint between the adapter's base and head parts
    PointGroup<4> AdapterFootFramePoints; // adapter foot frame on the boom head
    // Telescopic carriers: the square about the jib-head sheave at the jib tip
    // (jib frame; 1, 2 above the sheave, 3, 4 below; odd +z, even -z), and the
    // tips of the jib backstay strut (jib base frame; 1 +z, 2 -z).
    PointGroup<4> JibHeadBoxPoints;
    PointGroup<2> JibBackstayPoints;

    // ---- the boom
    PointGroup<1> BoomTipPoints; // boom tip reference
    // Box of each section: 1-4 tip end, 5-8 rear end; in each four top +z,
    // top -z, bottom +z, bottom -z.
    std::array<PointGroup<8>, kSectionBoxCount> SectionBoxes{};
    PointGroup<8>& BaseSectionPoints() { return SectionBoxes[0]; }
    const PointGroup<8>& BaseSectionPoints() const { return SectionBoxes[0]; }
    // Telescopic section k, 1 to 6.
    PointGroup<8>& TeleSectionPoints(int k) { return SectionBoxes[static_cast<std::size_t>(k)]; }
    const PointGroup<8>& TeleSectionPoints(int k) const {
        return SectionBoxes[static_cast<std::size_t>(k)];
    }
    PointGroup<2> LuffCylinderPoints; // 1 boom pin (boom frame), 2 upper-works pin
    PointGroup<1> BoomFootPoints;
    // The boom-guying attachment on the base section (boom frame): 1, 2 the
    // tips of arms 1 (+z) and 2 (-z), 3, 4 the strut ends at nine tenths of
    // the arms, 5, 6 the arm roots.
    PointGroup<6> BoomGuyingPoints;

    // ---- the upper works (upper-works frame)
    PointGroup<12> CabPoints;          // six-sided cab prism: 1-6 outer face, 7-12 inner face
    PointGroup<8> UpperWorksPoints;    // chamfered octagon, corners alternately low and high
    PointGroup<8> CounterweightPoints; // 1-6 the box, 7-8 the lower block's rear extension
    PointGroup<4> CounterweightBlockPoints;
    PointGroup<4> SideBoxPoints;

    // ---- the carrier and the crane position
    PointGroup<1> CraneOriginPoints;
    PointGroup<1> CranePositionPoints;
};

// Telescoping values of the current boom, feet. Index k - 1 is section k; an
// extension of 0 means the boom has no such section.
struct TelescopingState {
    float RetractedBoomLength = 0.0f;
    std::array<float, 6> SectionExtensions{};
    std::array<float, 6> CurrentSectionExtensions{};
};

} // namespace veltrano
