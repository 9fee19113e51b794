/*
 * Compares the recorded drawing calls of two targets in order, first their number and then pair by
 * pair, without any tolerance for numbers.
 */
#pragma once
// Two recordings compared primitive by primitive, every field of each.
#include "scene/recording_target.h"

#include <gtest/gtest.h>

namespace veltrano {

inline void ExpectSameRecording(const RecordingTarget& got, const RecordingTarget& expected) {
    // Leaves this function, not the calling test, when the counts differ; the loop below would
    // otherwise index past the end of the shorter list.
    ASSERT_EQ(got.primitives.size(), expected.primitives.size());
    for (std::size_t k = 0; k < expected.primitives.size(); ++k) {
        SCOPED_TRACE(k);
        const RecordedPrimitive &a = got.primitives[k], &b = expected.primitives[k];
        // A mismatch here does not stop the comparison, so one run reports the differing fields of
        // every pair.
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.xs, b.xs);
        EXPECT_EQ(a.ys, b.ys);
        EXPECT_EQ(a.colour, b.colour);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.drawStyle, b.drawStyle);
        EXPECT_EQ(a.filled, b.filled);
        EXPECT_EQ(a.dashed, b.dashed);
        EXPECT_EQ(a.radius, b.radius);
        EXPECT_EQ(a.start, b.start);
        EXPECT_EQ(a.end, b.end);
        EXPECT_EQ(a.aspect, b.aspect);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.font, b.font);
        EXPECT_EQ(a.angle, b.angle);
        EXPECT_EQ(a.pictureWidth, b.pictureWidth);
        EXPECT_EQ(a.pictureHeight, b.pictureHeight);
        EXPECT_EQ(a.keepScale, b.keepScale);
    }
}

} // namespace veltrano
