#pragma once
// The job-site rotation window: turns the site in steps of 10 and 2 degrees
// or to a typed angle, with a plan preview of its own that pans and zooms
// without touching the main view. A tool window of the window that opened it.
#include "site/jobsite_rotation.h"

#include <QDialog>

#include <QSize>

#include <array>
#include <cstdint>

class QButtonGroup;
class QLabel;
class QToolButton;

namespace veltrano {

class frmRotateJobsite : public QDialog {
    Q_OBJECT
public:
    // Opens (or raises) the window over `owner`, which is redrawn after
    // each turn.
    static void Show(QWidget* owner);
    // The open window; null while closed.
    static frmRotateJobsite* Open();

    // Redraws the preview.
    void ShowScreen();

    void RotateStep(int index); // rotateButtons' idClicked
    void lblAngle_Click();
    void PanStep(int dx, int dz);
    void ZoomPreview(bool in);
    // Hides the preview, the window shrinking to its buttons, and shows it
    // again at the size it had.
    void imgUp_Click();
    void imgDown_Click();
    // The test spin of a development run is under way.
    bool Spinning() const { return spinSteps_ > 0; }
    // The preview's own origin and scale.
    const RotatePreviewState& Preview() const { return preview_; }

    std::array<QToolButton*, 4> cmdRotate{};
    QButtonGroup* rotateButtons = nullptr; // the four steps by index
    QLabel* lblAngle = nullptr;
    QToolButton* cmdPanUp = nullptr;
    QToolButton* cmdPanLeft = nullptr;
    QToolButton* cmdPanRight = nullptr;
    QToolButton* cmdPanDown = nullptr;
    std::array<QToolButton*, 2> cmdZoom{};
    QLabel* Picture1 = nullptr;
    QToolButton* imgUp = nullptr;
    QToolButton* imgDown = nullptr;

protected:
    void closeEvent(QCloseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool fitting_ = false;       // a resize of our own is under way
    int spinSteps_ = 0;          // steps left of the test spin
    std::int16_t spinStart_ = 0; // the rotation the spin puts back
    QSize shownSize_;            // the window's size when the preview was hidden
    RotatePreviewState preview_; // from its start values each time the window opens
    void EndSpin();
    explicit frmRotateJobsite(QWidget* owner);
    void ShowAngle();
    void RedrawOwner();
    QWidget* owner_ = nullptr;
};

} // namespace veltrano
