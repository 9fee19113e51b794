#pragma once
// Checks shared by the lattice member tests: an outline drawn as the expected
// ordered list of lines, and lacing drawn exactly as the lacing routine draws
// the expected panels in their order.
#include "parts/lattice_member.h"
#include "parts_fixture.h"
#include "scene/lacing.h"
#include "support/selected_crane_lines.h"

#include <array>
#include <vector>

namespace veltrano::test {

using Segment = std::array<Point4, 2>;

inline void ExpectOutline(const std::vector<RecordedPrimitive>& lines, std::size_t first,
                          std::int16_t view, const std::vector<Segment>& want, float width,
                          Rgb colour) {
    ASSERT_EQ(lines.size() - first, want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedPrimitive& l = lines[first + i];
        EXPECT_TRUE(Joins(l, view, want[i][0], want[i][1]));
        EXPECT_EQ(l.colour, colour);
        EXPECT_FLOAT_EQ(l.width, width);
    }
}

// What the lacing routine draws for the panels, in order, on a fresh target
// of the same kind.
inline std::vector<RecordedPrimitive> LacingOf(const std::vector<LacedPanel>& panels, Rgb colour) {
    RecordingTarget t;
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    for (const LacedPanel& p : panels)
        EXPECT_TRUE(DrawPanelLacing(SelectedLacingCrane(), &t, colour, p.a, p.b, p.c, p.d, false));
    return t.Only(PrimitiveKind::Line);
}

inline void ExpectSameLines(const std::vector<RecordedPrimitive>& got, std::size_t count,
                            const std::vector<RecordedPrimitive>& want) {
    ASSERT_GE(got.size(), count);
    ASSERT_EQ(count, want.size());
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].xs, want[i].xs);
        EXPECT_EQ(got[i].ys, want[i].ys);
        EXPECT_EQ(got[i].colour, want[i].colour);
    }
}

inline std::vector<CadEntity> CadLines(const RecordingTarget& cad) {
    std::vector<CadEntity> lines;
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            if (e.kind == CadEntityKind::Line) lines.push_back(e);
    return lines;
}

} // namespace veltrano::test
