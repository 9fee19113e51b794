/*
 * Copies the page coordinates of one posed model state into a single vector of floats through
 * three small lambdas, for points, groups of points and tables. The order is fixed by the function
 * body, so the same index means the same coordinate in two lists. The state's HoistPoint and
 * HoistLinePoint are not gathered, so equal lists say nothing about them.
 */
#pragma once
// Every page point and page table entry the pose of a lattice crane with a
// luffing jib, a leaning mast and a counterweight carried behind it writes
// (types 130 and 141), in one list: two poses that wrote the same list put
// the crane in the same place for every drawer and clearance test.
#include "geometry/crane_model_state.h"

#include <vector>

namespace veltrano::test {

inline std::vector<float> LuffingSuperliftPagePoints(const CraneModelState& m) {
    std::vector<float> out;
    // The lambdas capture the output by reference and append to it, so the order of the calls
    // below is the layout of the result. A point gives x, y, z, w, and a differing index within a
    // run of points leads back to its point by dividing by four.
    auto add = [&](const Point4& p) { out.insert(out.end(), {p.x, p.y, p.z, p.w}); };
    auto addAll = [&](const auto& points) {
        for (const Point4& p : points)
            add(p);
    };
    // A table gives its whole X column, then Y, then Z. Slots are copied whether or not a given
    // pose wrote them, so a value left over from an earlier pose in one state counts as a
    // difference.
    auto addTable = [&](const auto& t) {
        out.insert(out.end(), t.X.begin(), t.X.end());
        out.insert(out.end(), t.Y.begin(), t.Y.end());
        out.insert(out.end(), t.Z.begin(), t.Z.end());
    };
    const LatticeCranePoints& q = m.Lattice;
    addAll(q.UpperPrismAPage);
    addAll(q.UpperPrismBPage);
    // Members that are single points, taken by address so that one loop serves them all; members
    // that hold several points go through addAll further down.
    for (const Point4* p : {&q.MastFootLeftPage,
                            &q.MastFootRightPage,
                            &q.MastTopLeftPage,
                            &q.MastTopRightPage,
                            &q.BoomHoistBlockLeftPage,
                            &q.BoomHoistBlockRightPage,
                            &q.CounterweightSideFrontLowRightPage,
                            &q.CounterweightSideRearHighRightPage,
                            &q.CounterweightSideRearLowLeftPage,
                            &q.CounterweightSideFrontHighLeftPage,
                            &q.UpperNoseTopRightPage,
                            &q.UpperNoseBaseLeftPage,
                            &q.UpperNoseTopLeftPage,
                            &q.UpperNoseBaseRightPage,
                            &q.BoomFootPinLeftPage,
                            &q.BoomFootPinRightPage,
                            &q.BoomHoistAnchorLeftPage,
                            &q.BoomHoistAnchorRightPage,
                            &q.LuffingHeadJibTipPinLeftPage,
                            &q.LuffingHeadJibTipPinRightPage,
                            &q.LuffingHeadJibFootPinLeftPage,
                            &q.LuffingHeadJibFootPinRightPage,
                            &q.JibStrutTopLeftPage,
                            &q.JibStrutTopRightPage,
                            &q.JibTipLeftPage,
                            &q.JibTipRightPage,
                            &q.JibTipLeftBottomPage,
                            &q.JibTipRightBottomPage,
                            &q.JibTipLeftTopPage,
                            &q.JibTipRightTopPage,
                            &q.JibBackstayAnchorLeftPage,
                            &q.JibBackstayAnchorRightPage,
                            &q.JibFootLeftPage,
                            &q.JibFootRightPage,
                            &q.BoomHeadTopLeftPage,
                            &q.BoomHeadTopRightPage,
                            &q.BoomHeadBottomLeftPage,
                            &q.BoomHeadBottomRightPage,
                            &q.BasePositionPage,
                            &q.CrawlerBoxOneA,
                            &q.CrawlerBoxFourB})
        add(*p);
    addAll(q.RearFramePage);
    addAll(q.RearFramePinPage);
    addAll(q.BackstayPage);
    addAll(q.CounterweightBoxPage);
    addAll(q.CounterweightHangersPage);
    addAll(q.CounterweightCarrierPage);
    addAll(q.CounterweightTopBoxPage);
    addAll(q.LuffingJibFootTopPage);
    addAll(q.LuffingJibFootPage);
    addAll(q.BoomHeadFrameFootPage);
    addAll(q.BoomHeadFrameTopPage);
    addAll(q.BoomHeadFrameBoxPage);
    addAll(q.LuffingJibFootBoxPage);
    addAll(q.CounterweightLinkPage);
    // The upper works, boom, boom tip and jib tables go in whole, so a change in a single slot
    // shows up in the comparison.
    addTable(q.UpperWorksPage);
    addTable(q.BoomPage);
    addTable(q.BoomTipPage);
    addTable(q.LuffingHeadJibPage);
    addTable(q.CrawlerPage);
    // Sheave points come from the state's Sheaves member, not from the lattice points, and close
    // the list.
    addAll(m.Sheaves.HeadSheavePoints.Page);
    addAll(m.Sheaves.BoomHeadSheavePoints.Page);
    add(m.Sheaves.HeadLinePoint);
    add(m.Sheaves.BoomHeadLinePoint);
    // Comparing two results with == asks for exact equality, and a NaN in either makes them
    // unequal even where both hold it.
    return out;
}

} // namespace veltrano::test
