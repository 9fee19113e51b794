#pragma once
// The pictures on the sides and the top of a box: choose, clear and scale
// them, one side at a time, each change drawn at once by the caller.
#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veltrano {

struct SiteObject;

class frmObjectImages : public QDialog {
    Q_OBJECT
public:
    // Edits the pictures of `object`; `redraw` runs after every change.
    frmObjectImages(SiteObject& object, std::function<void()> redraw, QWidget* parent = nullptr);

    void ShowSideImage();
    void cmdBrowse_Click();
    void ClearResultRow();
    // Stores the fit the options show: 0 fit to the object, 1 the image's scale.
    void ChooseImageFit();

    QComboBox* cmbPosition = nullptr;
    QLabel* lblFilename = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdClear = nullptr;
    std::array<QRadioButton*, 2> optPosition{};
    QLabel* Picture1 = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void PreviewSideImage();
    SiteObject& object_;
    std::function<void()> redraw_;
    bool guard_ = false;
};

} // namespace veltrano
