// The site-object list: the spare record, deleting, finding by type.
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// An object whose every field tells which one it is.
SiteObject Marked(int n, std::int16_t typeCode = sitetype::Box) {
    SiteObject o;
    o.TypeCode = typeCode;
    // X1, Z2 and Z4 take different multiples of n, so a value that landed in the wrong field or
    // the wrong object shows: object 2 has 2, 20 and 200.
    o.X1 = float(n);
    o.Z2 = float(10 * n);
    o.Z4 = float(100 * n);
    o.Text = "object " + std::to_string(n);
    o.FontName = "font " + std::to_string(n);
    o.ImageFileTop = "top" + std::to_string(n) + ".bmp";
    // Each call makes a new picture of width n that no other marked object shares; the test of
    // released pictures depends on this.
    o.ImageTop = std::make_shared<Picture>(Picture{n, 1, std::vector<std::uint32_t>(n, 0u)});
    o.GroupNumber = static_cast<std::int16_t>(n);
    o.OwnerCrane = static_cast<std::int16_t>(n % 3);
    // Odd marks are selected and even ones are not, which decides whether a deletion should lower
    // SelectedCount.
    o.Selected = n % 2 ? -1 : 0;
    return o;
}

// Object n sits at index n, because objects are counted from 1; the tests use the same number as
// mark and index.
SiteObjectsState ListOf(int count) {
    SiteObjectsState list;
    for (int n = 1; n <= count; ++n)
        AddSiteObject(list, Marked(n));
    return list;
}

// Compares the fields Marked sets, except the type code, so it also serves for objects made with
// another type.
void ExpectIsMarked(const SiteObject& o, int n) {
    SCOPED_TRACE("object " + std::to_string(n));
    EXPECT_EQ(o.X1, float(n));
    EXPECT_EQ(o.Z2, float(10 * n));
    EXPECT_EQ(o.Z4, float(100 * n));
    EXPECT_EQ(o.Text, "object " + std::to_string(n));
    EXPECT_EQ(o.FontName, "font " + std::to_string(n));
    EXPECT_EQ(o.ImageFileTop, "top" + std::to_string(n) + ".bmp");
    // A null picture ends only this helper, before the dereference below; the calling test goes
    // on.
    ASSERT_TRUE(o.ImageTop);
    EXPECT_EQ(o.ImageTop->width, n);
    EXPECT_EQ(o.GroupNumber, n);
    EXPECT_EQ(o.OwnerCrane, n % 3);
    EXPECT_EQ(o.Selected, n % 2 ? -1 : 0);
}

TEST(SiteObjectList, AnEmptySiteHoldsOnlyTheSpareRecord) {
    SiteObjectsState list;
    EXPECT_EQ(list.NextSiteObject, 1);
    EXPECT_EQ(list.SiteObjects.size(), 2u); // element 0 unused, the spare at 1
    EXPECT_EQ(list.ObjectCount(), 0);
    list.Spare().Text = "composed";
    // Committing turns the spare into object 1 and appends a new empty spare at index 2, so the
    // vector grows from 2 to 3 elements.
    EXPECT_EQ(CommitSpareSiteObject(list), 1);
    EXPECT_EQ(list.NextSiteObject, 2);
    EXPECT_EQ(list.SiteObjects.size(), 3u);
    EXPECT_EQ(list.at(1).Text, "composed");
    EXPECT_TRUE(list.Spare().Text.empty());

    ClearSiteObjects(list);
    EXPECT_EQ(list.NextSiteObject, 1);
    EXPECT_EQ(list.SiteObjects.size(), 2u);
    EXPECT_EQ(list.SelectedCount, 0);
}

TEST(SiteObjectList, DeleteCases) {
    struct Case {
        const char* name;
        int count;
        int deleted;
        std::vector<int> left; // the marks of the objects left, in order
        int selectedChange;
    };
    const Case cases[] = {
        {"the only object", 1, 1, {}, -1},
        {"the last of three", 3, 3, {1, 2}, -1},
        {"the first of five", 5, 1, {2, 3, 4, 5}, -1},
        {"an unselected one with selected ones after it", 4, 2, {1, 3, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteObjectsState list = ListOf(c.count);
        // The count is set by hand and does not match the marks, so the test tells an adjustment
        // by one from a recount: deleting object 3 of three must give 9, while a recount would
        // give 1.
        list.SelectedCount = 10;
        list.Spare().Text = "spare";
        ASSERT_TRUE(DeleteSiteObject(list, c.deleted));
        // NextSiteObject is also the spare's index. With five objects it is 6; one deletion moves
        // it to 5 and leaves 6 elements, counting the unused element 0.
        EXPECT_EQ(list.NextSiteObject, c.count);
        EXPECT_EQ(list.SiteObjects.size(), static_cast<std::size_t>(c.count) + 1);
        EXPECT_EQ(list.SelectedCount, 10 + c.selectedChange);
        for (std::size_t k = 0; k < c.left.size(); ++k)
            ExpectIsMarked(list.at(static_cast<std::int32_t>(k + 1)), c.left[k]);
        EXPECT_EQ(list.Spare().Text, "spare"); // the old spare moved into place
    }
}

TEST(SiteObjectList, DeletingReleasesTheDeletedObjectsPictures) {
    SiteObjectsState list = ListOf(2);
    // A weak pointer does not keep the picture alive, so it expires only if no record in the list,
    // the spare included, still holds the deleted object's picture.
    std::weak_ptr<const Picture> first = list.at(1).ImageTop;
    ASSERT_TRUE(DeleteSiteObject(list, 1));
    EXPECT_TRUE(first.expired());
    ExpectIsMarked(list.at(1), 2);
}

TEST(SiteObjectList, AnIndexOutsideTheListChangesNothingAndIsReported) {
    // With three objects the valid indexes are 1 to 3. Index 0 is the unused element, 4 is the
    // spare, which exists but may not be deleted, and 5 is the first past the vector.
    for (int index : {0, -1, 4, 5, 1000}) {
        SCOPED_TRACE(index);
        SiteObjectsState list = ListOf(3);
        list.SelectedCount = 2;
        const Status st = DeleteSiteObject(list, index);
        EXPECT_FALSE(st);
        EXPECT_NE(st.error().description.find(std::to_string(index)), std::string::npos);
        EXPECT_EQ(list.NextSiteObject, 4);
        EXPECT_EQ(list.SiteObjects.size(), 5u);
        EXPECT_EQ(list.SelectedCount, 2);
        for (int n = 1; n <= 3; ++n)
            ExpectIsMarked(list.at(n), n);
    }
}

TEST(SiteObjectList, DeletingOneCranesRiggingLeavesTheOtherCranes) {
    SiteObjectsState list;
    for (int n = 1; n <= 8; ++n) {
        SiteObject part = Marked(n);
        part.Role = kRiggedLoadPart;
        // Replaces the owner Marked gave: odd marks go to crane 1, even marks to crane 2, so 2, 4,
        // 6 and 8 must remain, in that order.
        part.OwnerCrane = static_cast<std::int16_t>(n % 2 ? 1 : 2);
        AddSiteObject(list, part);
    }
    // As the rigging code removes its parts: find the first, delete, again.
    for (;;) {
        // The search restarts at 1 after each deletion because later objects move down one index.
        // Zero can mean "none found" since no object has index 0.
        std::int32_t found = 0;
        for (std::int32_t i = 1; i < list.NextSiteObject && !found; ++i)
            if (list.at(i).Role == kRiggedLoadPart && list.at(i).OwnerCrane == 1) found = i;
        if (!found) break;
        ASSERT_TRUE(DeleteSiteObject(list, found));
    }
    ASSERT_EQ(list.NextSiteObject, 5);
    for (std::int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(list.at(i).OwnerCrane, 2);
        EXPECT_EQ(list.at(i).X1, float(2 * i));
    }
}

TEST(SiteObjectList, FindByTypeRange) {
    SiteObjectsState list;
    const std::int16_t types[] = {1, 3, 5, 26, 32, 30, 7, 31, 32};
    for (std::int16_t t : types)
        AddSiteObject(list, Marked(1, t));
    struct Case {
        std::int16_t low, high;
        std::int32_t start, want;
    };
    // Both ends of the type range and the start index are inclusive, and 0 means no match. Type 32
    // stands at 5 and 9: a search from 1 gives 5, one from 6 gives 9. A start far past the end
    // gives 0 even though type 5 is at index 3.
    const Case cases[] = {
        {6, 25, 1, 7},   {6, 25, 8, 0}, {32, 32, 1, 5}, {32, 32, 6, 9},
        {32, 32, 10, 0}, // start = NextSiteObject
        {1, 1, 1, 1},    {2, 4, 1, 2},  {40, 50, 1, 0}, {5, 5, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " from " +
                     std::to_string(c.start));
        EXPECT_EQ(FindSiteObjectOfType(list, c.low, c.high, c.start), c.want);
    }
    EXPECT_EQ(FindSiteObjectOfType(SiteObjectsState{}, 1, 128, 1), 0);
}

TEST(SiteObjectList, RiggedLoadPartsOnTheSite) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> roles; // of the objects, in order
        bool spareIsPart;                // the spare record made a part
        bool want;
    };
    const Case cases[] = {
        {"an empty site", {}, false, false},
        {"user objects only", {kUserObject, kUserObject}, false, false},
        {"one part last", {kUserObject, kUserObject, kRiggedLoadPart}, false, true},
        {"one part first", {kRiggedLoadPart, kUserObject}, false, true},
        {"only the spare record", {kUserObject}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteObjectsState list;
        for (std::int16_t role : c.roles) {
            SiteObject o = Marked(1);
            o.Role = role;
            AddSiteObject(list, o);
        }
        // The spare is a record still being composed, not an object on the site, so its role must
        // not count.
        if (c.spareIsPart) list.Spare().Role = kRiggedLoadPart;
        EXPECT_EQ(HasRiggedLoadParts(list), c.want);
    }
}

TEST(SiteObjectList, AnUnreadablePictureKeepsItsNameForTheFile) {
    SiteObject o;
    o.ImageFileFront = "missing.jpg";
    // This overload adds to the shared site list, not a local one, hence the reset at the end; the
    // checks are EXPECTs, so a failed one does not skip it.
    const std::int32_t i = AddSiteObject(o);
    EXPECT_EQ(siteObjects().at(i).ImageFileFront, "missing.jpg");
    EXPECT_FALSE(siteObjects().at(i).ImageFront);
    ResetSiteObjectsState();
}

TEST(SiteObjectTypes, Families) {
    EXPECT_TRUE(IsCylinderType(sitetype::XCylinder));
    EXPECT_TRUE(IsCylinderType(sitetype::ZCylinder));
    EXPECT_FALSE(IsCylinderType(sitetype::TextLabel));
    // Line types end at 25; 26 is the first code past them.
    EXPECT_TRUE(IsLineType(6));
    EXPECT_TRUE(IsLineType(25));
    EXPECT_FALSE(IsLineType(26));
    EXPECT_TRUE(IsTextOrDimensionType(5));
    EXPECT_TRUE(IsTextOrDimensionType(29));
    EXPECT_FALSE(IsTextOrDimensionType(30));
    // The expected codes fit 6 + 4 * first argument + variant: 6 + 16 + 3 = 25, and code 9 gives
    // back variant 3.
    EXPECT_EQ(LineTypeCode(0, sitetype::kOtherElevationDiagonal), 8);
    EXPECT_EQ(LineTypeCode(4, 3), 25);
    EXPECT_EQ(LineVariant(9), 3);
}

} // namespace
} // namespace veltrano
