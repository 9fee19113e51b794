/*
 * Flattens the page coordinates of a posed crane's model state into one growing vector of floats,
 * to which the methods append and from which none removes. The values carry no names, so two lists
 * can be compared only when the same calls filled them in the same order. The state is only read,
 * so the geometry has to be computed before anything is gathered.
 */
#pragma once
// Every page point and page table entry of a lattice crawler with a luffing
// jib gathered into one list of numbers, so that two poses can be compared
// point for point.
#include "geometry/crane_model_state.h"
#include "geometry/lattice_points.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace veltrano::test {

struct PagePointList {
    std::vector<float> values;

    // A point takes four consecutive floats, w included, so in a list filled from points alone
    // index 6 is the z of the second point (6 / 4 = 1, remainder 2).
    void Add(const Point4& p) { values.insert(values.end(), {p.x, p.y, p.z, p.w}); }
    template <class Points> void AddAll(const Points& points) {
        for (const Point4& p : points)
            Add(p);
    }
    // Goes column by column, not point by point: in a table of 10 entries slot 3 lands at offsets
    // 3, 13 and 23 from where the table starts.
    template <class Table> void AddTable(const Table& t) {
        values.insert(values.end(), t.X.begin(), t.X.end());
        values.insert(values.end(), t.Y.begin(), t.Y.end());
        values.insert(values.end(), t.Z.begin(), t.Z.end());
    }
    // Only the given slots of a page table.
    template <class Table> void AddSlots(const Table& t, std::initializer_list<std::size_t> slots) {
        // Keeps the column order of AddTable: slots {2, 5} give X2, X5, Y2, Y5, Z2, Z5. The three
        // columns must share one type, because the braces deduce a single pointer type. The slot
        // numbers are not checked here, so the caller must keep them within every column.
        for (const auto* list : {&t.X, &t.Y, &t.Z})
            for (std::size_t s : slots)
                values.push_back((*list)[s]);
    }

    // The single page points both luffing-jib crawlers write: upper works,
    // boom foot and hoist, luffing jib, fixed jib, boom head and crawlers;
    // then the head sheaves and hoist line points.
    void AddLuffingCrawlerPoints(const CraneModelState& m) {
        const LatticeCranePoints& q = m.Lattice;
        AddAll(q.UpperPrismAPage);
        AddAll(q.UpperPrismBPage);
        // Pointers let single members be walked in a loop without copying them. A name put into
        // this list moves all later values by four places, which matters to code that reads the
        // list by fixed index.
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
            Add(*p);
        AddAll(q.RearFramePage);
        AddAll(q.RearFramePinPage);
        AddAll(q.LuffingJibFootTopPage);
        AddAll(q.LuffingJibFootPage);
        AddAll(q.LuffingJibFootBoxPage);
        AddAll(q.BoomHeadFrameTopPage);
        AddAll(q.BoomHeadFrameBoxPage);
        // The one table added here in full; a test that also compares other tables adds them
        // itself through AddTable or AddSlots.
        AddTable(q.CrawlerPage);
        AddAll(m.Sheaves.HeadSheavePoints.Page);
        AddAll(m.Sheaves.BoomHeadSheavePoints.Page);
        // These two are single points held beside the sheave groups, so they go through Add and
        // not AddAll.
        Add(m.Sheaves.HeadLinePoint);
        Add(m.Sheaves.BoomHeadLinePoint);
    }
};

} // namespace veltrano::test
