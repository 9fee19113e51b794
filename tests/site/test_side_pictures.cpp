// The pictures on a box's sides: choosing keeps the old picture when the new
// one cannot be read.
#include "platform/picture_port.h"
#include "site/side_pictures.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Reads any file as a 2 x 1 picture.
class TinyReader : public PictureReader {
public:
    Result<PictureRef> Read(const std::string&) override {
        auto p = std::make_shared<Picture>();
        p->width = 2, p->height = 1, p->pixels = {0xFF0000FFu, 0xFF00FF00u};
        return PictureRef(p);
    }
};

TEST(SidePictures, AnUnreadablePictureKeepsTheSideAsItWas) {
    test::TestEnv env;
    SetPictureReader(std::make_unique<TinyReader>());
    const auto good = env.writeUserFile("front.png", "png");
    SiteObject o;
    o.TypeCode = sitetype::Box;
    ASSERT_TRUE(ChooseSidePicture(o, 4, good.string()).ok());
    EXPECT_EQ(o.ImageFileTop, good.string());
    EXPECT_TRUE(o.ImageTop);
    o.ImageFitTop = 1;
    const auto wmf = env.writeUserFile(
        "old.wmf", Concat({std::string_view("\xD7\xCD\xC6\x9A", 4), std::string(40, '\0')}));
    const Status st = ChooseSidePicture(o, 4, wmf.string());
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().description.find("Windows metafile"), std::string::npos);
    EXPECT_EQ(o.ImageFileTop, good.string());
    EXPECT_TRUE(o.ImageTop);
    EXPECT_EQ(o.ImageFitRight, 0); // the other sides untouched
    ClearSidePicture(o, 4);
    EXPECT_TRUE(o.ImageFileTop.empty());
    EXPECT_FALSE(o.ImageTop);
    SetPictureReader({});
}

TEST(SidePictures, LoadingKeepsTheNamesOfMissingPictures) {
    test::TestEnv env;
    SetPictureReader(std::make_unique<TinyReader>());
    SiteObject o;
    o.ImageFileLeft = (env.userDir() / "gone.png").string();
    o.ImageFileRight = env.writeUserFile("here.png", "png").string();
    EXPECT_FALSE(LoadSidePictures(o).ok());
    EXPECT_FALSE(o.ImageLeft);
    EXPECT_FALSE(o.ImageFileLeft.empty());
    EXPECT_TRUE(o.ImageRight);
    // An oversized file is not read at all.
    SetPictureReader({});
}

} // namespace
} // namespace veltrano
