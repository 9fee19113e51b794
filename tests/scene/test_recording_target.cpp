// A recording target cleared and drawn on again records what a new target
// records: the rooms it keeps from drawings let go carry nothing over.
#include "scene/recording_target.h"
#include "scene/same_recording.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace veltrano {
namespace {

TEST(RecordingTarget, DrawnOnAgainAfterAClearItRecordsWhatANewTargetRecords) {
    using Drawing = std::function<void(RecordingTarget&)>;
    const PixelPoint five[] = {{0, 0}, {4, 0}, {4, 4}, {2, 6}, {0, 4}};
    // Drawings of other lengths and kinds in turn: fewer primitives than the
    // rooms kept, more, and rooms left untaken by one drawing for the next.
    const std::vector<Drawing> drawings = {
        [&](RecordingTarget& t) {
            t.CurrentX = 10;
            t.Print("a label");
            t.FillPolygonPixels(five, 7, true);
            t.Line(1, 2, 3, 4, 5);
            t.Circle(5, 6, 2, 9, 0, 1, 1.5);
        },
        [](RecordingTarget& t) {
            for (int k = 0; k < 6; ++k)
                t.Line(k, 0, k, 9, k);
        },
        [](RecordingTarget& t) { t.Box(0, 0, 2, 2, 3, true); },
        [](RecordingTarget&) {},
        [&](RecordingTarget& t) {
            t.Line(0, 0, 1, 1, 1);
            t.FillPolygonPixels(std::span(five).first(3), 2, false);
            t.Print("two");
            t.StyledSegmentPixels({0, 0}, {8, 8}, 4, 3, true);
        },
        [](RecordingTarget& t) {
            for (int k = 0; k < 9; ++k)
                t.Circle(k, k, 1, k, 0, 0, 1);
        },
    };
    RecordingTarget reused;
    for (int round = 0; round < 2; ++round)
        for (std::size_t d = 0; d < drawings.size(); ++d) {
            SCOPED_TRACE(d);
            reused.Cls();
            drawings[d](reused);
            RecordingTarget fresh;
            drawings[d](fresh);
            ExpectSameRecording(reused, fresh);
        }
    EXPECT_EQ(reused.clearCount, 2 * static_cast<int>(drawings.size()));
}

} // namespace
} // namespace veltrano
