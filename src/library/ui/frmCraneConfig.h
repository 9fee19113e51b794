#pragma once
// The configuration step that follows the crane library. Until the
// configuration window is built this shows the chosen crane and says the step
// is not available yet; Previous goes back to the crane library.
#include <QDialog>

class QLabel;
class QPushButton;

namespace veltrano {

class frmCraneConfig : public QWidget {
    Q_OBJECT
public:
    explicit frmCraneConfig(QWidget* craneLibrary);
    QLabel* lblCrane = nullptr;
    QLabel* lblNotice = nullptr;
    QPushButton* cmdPrevious = nullptr;
    void Previous();

private:
    QWidget* craneLibrary_;
};

} // namespace veltrano
