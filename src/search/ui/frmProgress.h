#pragma once
// The progress window: the crane search's bar with its percentage, the
// result count and Cancel; at full height the graphical search's sketch with
// "Stop When Result Found" and Continue. With num_files -99, -89 or -35 set
// before it is shown it is a plain message window.
#include "search/search_progress.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace veltrano {

// The bar: a white picture with the percentage in its middle in blue, the
// covered part in blue with the text over it in white.
class ProgressBarPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBarPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetProgress(const ProgressModel& model);
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_ = 0;
    QString text_;
};

// The graphical search's picture: shows the last frame it was given.
class SketchPicture : public QWidget {
    Q_OBJECT
public:
    explicit SketchPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetFrame(const QImage& frame);
    const QImage& Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    int num_files = 0;
    // The graphical form (full height with the sketch); set before showing.
    bool Graphical = false;

    QLabel* lblProgress = nullptr;
    QLabel* lblCount = nullptr;
    ProgressBarPicture* Picture1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    SketchPicture* picDraw = nullptr;
    QCheckBox* chkStopOnGoodResults = nullptr;
    QPushButton* cmdContinue = nullptr;

    // Told when Cancel or Continue is pressed; they only set state.
    std::function<void()> OnCancel;
    std::function<void()> OnContinue;

    void Update(long long FileBytes);
    void UpdateCount(long long total_num_found);
    void UpdateCeiling(float ceiling_dist);
    void UpdateRear(float rear_dist);
    void UpdateString(const std::string& text);
    // A pause after an accepted result: Continue enabled until pressed.
    void Pause();
    // The bar's steps once they are known (the bar starts again).
    void SetSteps(int steps);
    const ProgressModel& Model() const { return model_; }
    void SetProgressCaptions();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void FitToLayout(int designedHeight);
    ProgressModel model_;
    bool loaded_ = false;
    QVBoxLayout* page_ = nullptr;
    // The gap above each part of the window, none while the part is hidden.
    struct Gap {
        QWidget* part;
        QSpacerItem* above;
        int height;
    };
    std::vector<Gap> gaps_;
};

// The notice a crane index rebuild on the window thread is given
// (RebuildCraneIndex): it shows "Optimizing Search Libraries, please
// wait..." while the rebuild runs.
std::function<void(bool started)> IndexRebuildNotice();

} // namespace veltrano
