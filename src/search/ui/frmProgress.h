#pragma once
// The progress window of long runs. With num_files set to -99 before it is
// shown it is a plain message window: no count, no bar, slot 1074.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace veltrano {

class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    int num_files = 0;
    QLabel* lblMessage = nullptr;
    QLabel* lblCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace veltrano
