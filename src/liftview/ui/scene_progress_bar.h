#pragma once
// The drawing progress bar of the lift view's drawing-style strip: a blue bar
// that fills while a long scene order is built. A click on the strip during
// the build stops it; the order is then built cranes first (style 2).
#include <QWidget>

#include <cstdint>
#include <functional>

class QFrame;

namespace veltrano {

class SceneProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit SceneProgressBar(QWidget* parent);
    void Prepare(std::int32_t total);
    void SetCount(std::int32_t count);
    std::int32_t count() const { return count_; }
    std::int32_t total() const { return total_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::int32_t count_ = 0;
    std::int32_t total_ = 0;
};

// Installs the scene-order progress port for the lift view: the bar, the stop
// click on `strip` (the drawing-style strip), and the style check box shown
// after a stop through `showStyle`.
void InstallLiftViewProgressPort(SceneProgressBar* bar, QFrame* strip,
                                 std::function<void(int)> showStyle);

// While one lives, a drawing of the lift view lets no events through to look
// for the stop click (a press taken before still stops it): for work, such as
// showing the window, that must not be interleaved with other events.
class LiftViewQuietDrawing {
public:
    LiftViewQuietDrawing();
    ~LiftViewQuietDrawing();
    LiftViewQuietDrawing(const LiftViewQuietDrawing&) = delete;
    LiftViewQuietDrawing& operator=(const LiftViewQuietDrawing&) = delete;
};

} // namespace veltrano
