// Every version gate of the job file's site-object sections: a job site of
// one object per section written in the record layouts of each version from
// 3.2 to 4.4 (as many items as that version's records hold, each item
// numbered by its place), read back, and each field a version adds found
// exactly from the version that adds it.
#include "files/job_document.h"
#include "files/job_read.h"
#include "project/lift_project.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

// The kinds of a record's items in their current order.
enum K { S, I, B, T }; // Single, Integer, Boolean, String

// Item n of a record is entry n - 1 here, and a version's record is the first `count` entries.
// Items that a newer version adds therefore go at the end; inserting one earlier would shift the
// numbers the test expects.
const std::vector<K> kLine = {S, S, S, S, S, S, I, I, I, I, B, B, B, B, I, I, I, S, S, I, I, I};
const std::vector<K> kBox = {S, S, S, S, S, S, I, I, I, I, B, B, B, B, I, I,
                             I, S, S, T, T, T, T, T, I, I, I, I, I, I, I, I};
// A cylinder has five geometry items where a line has six, so its shared items sit one place
// earlier: outline width is item 9 instead of 10, and angle is item 17 instead of 18.
const std::vector<K> kCylinder = {S, S, S, S, S, I, I, I, I, B, B, B, B, I, I, I, S, S, I, I};
const std::vector<K> kDimension = {S, S, S, S, S, S, I, I, I, I, I, I, I, I, I, I,
                                   T, T, I, B, B, B, S, S, B, I, I, I, S, I, I};
const std::vector<K> kLabel = {S, S, S, S, S, S, I, I, I, T, T, I,
                               B, B, B, S, B, I, I, I, S, S, I, I};
const std::vector<K> kSolid = {S, S, S, S, S, S, I, I, I, I, B, B, B, B, I, I, I, S, I, I};
const std::vector<K> kSurface = {S, S, S, S, S, S, S, S, S, S, S, S, I, I,
                                 I, I, B, B, B, B, I, I, I, S, S, I, I};

// One record of `count` items: geometry first (given), then each item the
// number of its place; Booleans true, texts empty, the roles 0, the
// dimension kind 3 (a Y dimension).
std::string Record(const std::vector<K>& kinds, int count, const std::vector<std::string>& first,
                   const std::vector<int>& zeroAt = {}) {
    std::string out;
    for (int n = 1; n <= count; ++n) {
        if (n > 1) out += ",";
        // The given values win over `zeroAt` and over the kind, so `first` has to be in file form
        // already, with quotes round its texts.
        if (n <= int(first.size())) {
            out += first[size_t(n - 1)];
            continue;
        }
        if (std::find(zeroAt.begin(), zeroAt.end(), n) != zeroAt.end()) {
            out += "0";
            continue;
        }
        switch (kinds[size_t(n - 1)]) {
        case B:
            out += "#TRUE#";
            break;
        case T:
            out += "\"\"";
            break;
        default:
            // The value equals its place, so a reader that is off by one column shows up as a
            // wrong number: an angle taken from item 19 would read 19 and not 18.
            out += std::to_string(n);
        }
    }
    return out + "\r\n";
}

// The gates must be listed in ascending order, because the last one reached wins. For a line at
// version 3.63 the count goes from 9 to 10, 14 and 18, and stays 18 because 3.75 is not reached.
int Items(float v, std::initializer_list<std::pair<float, int>> gates, int oldest) {
    int n = oldest;
    for (auto [from, items] : gates)
        if (v >= from) n = items;
    return n;
}

std::string Section(const std::string& record) {
    return "1\r\n" + record;
}

struct Built {
    std::string bytes;
    size_t objects = 0;
};

Built JobSiteOfVersion(const std::string& text) {
    // The text is turned into a float so that it compares equal to the float gates: "3.62" and
    // 3.62f give the same value, and the version that adds a field is already on the new side of
    // `>=`.
    const float v = std::stof(text);
    Built b;
    std::string& f = b.bytes;
    // The sections are appended in the fixed order of the format, and the test reads the objects
    // back in that same order. Moving a section here means moving its checks there.
    f = text + "\r\n";
    // Lines and boxes; Role (15) and PartFlag (16) stay 0.
    const std::vector<std::string> lineEnds = {"0", "0", "0", "10", "5", "3", "0", "0", "0"};
    f += Section(
        Record(kLine, Items(v, {{3.3f, 10}, {3.6f, 14}, {3.62f, 18}, {3.75f, 20}, {3.81f, 22}}, 9),
               lineEnds, {15, 16}));
    const std::vector<std::string> corners = {"0", "0", "0", "1", "1", "1", "0", "0", "0"};
    f += Section(Record(
        kBox,
        Items(v, {{3.3f, 10}, {3.6f, 14}, {3.62f, 18}, {3.75f, 29}, {3.81f, 31}, {3.83f, 32}}, 9),
        corners, {15, 16}));
    const std::vector<std::string> axis = {"0", "4", "6", "2", "10", "0", "0", "0"};
    for (int axisKind = 0; axisKind < 3; ++axisKind) {
        // Below 3.3 the record is the eight given items and has no outline width. The 9 passed to
        // Items in the other branch is thus the count for 3.3 up to 3.6.
        if (v < 3.3f)
            f += Section(Record(kCylinder, 8, axis));
        else
            f += Section(Record(kCylinder,
                                Items(v, {{3.6f, 13}, {3.62f, 17}, {3.75f, 18}, {3.81f, 20}}, 9),
                                axis, {14, 15}));
    }
    b.objects = 5;
    if (v >= 3.4f) {
        // The eleventh given item is the dimension kind, 3, which reads back as type 29. Item 12
        // is the first numbered one, hence the gap start of 12.
        std::vector<std::string> dim = {"0", "0", "250", "10", "0", "250", "0", "0", "0", "1", "3"};
        f += Section(Record(kDimension, Items(v, {{3.6f, 25}, {3.62f, 29}, {3.81f, 31}}, 17), dim,
                            {26, 27}));
        ++b.objects;
    }
    const std::vector<std::string> label = {"1",   "2", "250", "3", "4",
                                            "250", "0", "0",   "0", "\"L\""};
    f += Section(Record(kLabel, Items(v, {{3.6f, 17}, {3.62f, 21}, {3.75f, 22}, {3.81f, 24}}, 10),
                        label, {18, 19}));
    ++b.objects;
    if (v >= 3.7f) {
        // Both solids appear at 3.7 with 18 items, the last being the angle. Group and owner bring
        // them to 20 from 3.81.
        const int n = v >= 3.81f ? 20 : 18;
        f += Section(Record(kSolid, n, corners, {15, 16})); // pyramid
        f += Section(Record(kSolid, n, corners, {15, 16})); // wedge
        b.objects += 2;
    }
    // The comparison is strict: a 3.76 file has no surface section, and 3.77 is the first version
    // in the test's list that has one.
    if (v > 3.76f) {
        const std::vector<std::string> four = {"0", "0", "0", "1", "0", "0", "1", "0",
                                               "1", "0", "0", "1", "0", "0", "0", "1"};
        f += Section(Record(kSurface, v >= 3.81f ? 27 : 25, four, {21, 22}));
        ++b.objects;
    }
    // Older files end without these two items; the test then expects a rotation of 0 and visible
    // text labels.
    if (v >= 3.6f) f += "90\r\n#FALSE#\r\n";
    return b;
}

// What one field reads: the number of its item from the version that adds
// it, 0 before.
float From(float v, float gate, int item) {
    return v >= gate ? float(item) : 0.0f;
}

TEST(JobFileGates, EachVersionAddsItsFields) {
    for (const char* text :
         {"3.2", "3.3", "3.4", "3.5", "3.6", "3.62", "3.63", "3.7", "3.75", "3.76", "3.77", "3.8",
          "3.81", "3.82", "3.83", "3.85", "3.9", "4.0", "4.4"}) {
        SCOPED_TRACE(std::string("version ") + text);
        const float v = std::stof(text);
        const Built b = JobSiteOfVersion(text);
        // The bytes are parsed straight from memory; "gates.job" is just the name handed over with
        // them.
        auto r = ParseJobFile(b.bytes, kJobSiteFile, "gates.job", jobSpec(), liftProject().Rigging);
        ASSERT_TRUE(r.ok()) << r.error().description;
        const JobDocument& d = *r;
        ASSERT_EQ(d.Objects.size(), b.objects);
        // `k` walks the objects in section order. The conditions below must match those in
        // JobSiteOfVersion, or the later checks would look at the wrong object.
        size_t k = 0;
        const SiteObject& line = d.Objects[k++];
        EXPECT_EQ(line.TypeCode, 6);
        EXPECT_EQ(line.OutlineWidth, From(v, 3.3f, 10));
        // A #TRUE# in the file reads as -1, not 1.
        EXPECT_EQ(line.TransparentElevation, v >= 3.6f ? -1 : 0);
        EXPECT_EQ(line.Angle, From(v, 3.62f, 18));
        EXPECT_EQ(line.Tilt, From(v, 3.75f, 19));
        EXPECT_EQ(line.DashedOrLattice, From(v, 3.75f, 20));
        EXPECT_EQ(line.GroupNumber, From(v, 3.81f, 21));
        EXPECT_EQ(line.OwnerCrane, From(v, 3.81f, 22));
        const SiteObject& box = d.Objects[k++];
        EXPECT_EQ(box.TypeCode, 1);
        EXPECT_EQ(box.Angle, From(v, 3.62f, 18));
        EXPECT_EQ(box.Tilt, From(v, 3.75f, 19));
        EXPECT_EQ(box.ImageFitRight, From(v, 3.75f, 25));
        EXPECT_EQ(box.ImageFitTop, From(v, 3.75f, 29));
        EXPECT_EQ(box.GroupNumber, From(v, 3.81f, 30));
        EXPECT_EQ(box.DashedOrLattice, From(v, 3.83f, 32));
        for (std::int16_t type : {2, 3, 4}) {
            const SiteObject& c = d.Objects[k++];
            EXPECT_EQ(c.TypeCode, type);
            EXPECT_EQ(c.OutlineWidth, From(v, 3.3f, 9));
            EXPECT_EQ(c.TransparentPlan, v >= 3.6f ? -1 : 0);
            EXPECT_EQ(c.Angle, From(v, 3.62f, 17));
            EXPECT_EQ(c.Tilt, From(v, 3.75f, 18));
            EXPECT_EQ(c.GroupNumber, From(v, 3.81f, 19));
        }
        if (v >= 3.4f) {
            const SiteObject& dim = d.Objects[k++];
            EXPECT_EQ(dim.TypeCode, 29);
            // No gate is needed: the shortest dimension record has 17 items, so item 12 is there
            // whenever the section is.
            EXPECT_EQ(dim.GapStart, 12);
            EXPECT_EQ(dim.FontSize, From(v, 3.6f, 19));
            EXPECT_EQ(dim.ArrowLength, From(v, 3.6f, 23));
            EXPECT_EQ(dim.ShowAtAllAngles, v >= 3.6f ? -1 : 0);
            EXPECT_EQ(dim.Angle, From(v, 3.62f, 29));
            EXPECT_EQ(dim.GroupNumber, From(v, 3.81f, 30));
        }
        const SiteObject& label = d.Objects[k++];
        EXPECT_EQ(label.TypeCode, 5);
        EXPECT_EQ(label.Text, "L");
        // A label's tenth item is its text, where a line has its outline width, so the outline
        // stays 0 in all versions.
        EXPECT_EQ(label.OutlineWidth, 0);
        EXPECT_EQ(label.FontSize, From(v, 3.6f, 12));
        EXPECT_EQ(label.Angle, From(v, 3.62f, 21));
        EXPECT_EQ(label.Tilt, From(v, 3.75f, 22));
        EXPECT_EQ(label.GroupNumber, From(v, 3.81f, 23));
        if (v >= 3.7f) {
            // The pyramid (31) is written before the wedge (30), so the codes come back in
            // descending order.
            for (std::int16_t type : {31, 30}) {
                const SiteObject& s = d.Objects[k++];
                EXPECT_EQ(s.TypeCode, type);
                // The angle dates from 3.62 and solids from 3.7, so a solid has its angle from the
                // start. It has no tilt item, which leaves the tilt at 0.
                EXPECT_EQ(s.Angle, 18);
                EXPECT_EQ(s.Tilt, 0);
                EXPECT_EQ(s.GroupNumber, From(v, 3.81f, 19));
            }
        }
        if (v > 3.76f) {
            const SiteObject& s = d.Objects[k++];
            EXPECT_EQ(s.TypeCode, 32);
            EXPECT_EQ(s.X3, 1); // corners as written
            EXPECT_EQ(s.Tilt, 25);
            EXPECT_EQ(s.GroupNumber, From(v, 3.81f, 26));
        }
        EXPECT_EQ(d.JobsiteRotation, v >= 3.6f ? 90 : 0);
        EXPECT_EQ(d.ShowTextLabels, v < 3.6f);
    }
}

} // namespace
} // namespace veltrano
