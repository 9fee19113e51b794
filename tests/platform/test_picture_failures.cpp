// A drawing that repaints asks for its pictures on every paint: a file that
// cannot be read fails once with news, then quietly until it changes.
#include "platform/picture_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(PictureFailures, AFileThatCannotBeReadIsReportedOnceUntilItChanges) {
    test::TestEnv env;
    ClearPictureCache();
    const std::string path = (env.userDir() / "side.png").string();
    bool news = false;
    EXPECT_FALSE(LoadPictureForDrawing(path, news));
    EXPECT_TRUE(news);
    for (int repaint = 0; repaint < 3; ++repaint) {
        auto again = LoadPictureForDrawing(path, news);
        ASSERT_FALSE(again);
        EXPECT_FALSE(news);
        EXPECT_NE(again.error().description.find("side.png"), std::string::npos);
    }
    // The file appears (not a picture): it is tried again and fails with news.
    env.writeUserFile("side.png", "not a picture");
    EXPECT_FALSE(LoadPictureForDrawing(path, news));
    EXPECT_TRUE(news);
    EXPECT_FALSE(LoadPictureForDrawing(path, news));
    EXPECT_FALSE(news);
    ClearPictureCache();
    EXPECT_FALSE(LoadPictureForDrawing(path, news));
    EXPECT_TRUE(news);
}

} // namespace
} // namespace veltrano
