#pragma once
// "Object Properties": the type, extents, angle and tilt, a surface's four
// corners, the colour, the outline or line width and the drawing and
// collision switches of one solid or line object. It edits a copy in display
// units and writes it back on Apply and OK; Cancel writes nothing.
#include "site/editor/editor_dialogs.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QButtonGroup;
class QRadioButton;

namespace veltrano {

class EditorEntryBoxes;

class frmDJObjectProperties : public QDialog {
    Q_OBJECT
public:
    // Edits object `index` of the site; `redraw` draws the editor again.
    frmDJObjectProperties(SiteObjectsState& site, std::int32_t index, std::function<void()> redraw,
                          QWidget* parent = nullptr);

    void SetObjectDialogCaptions();
    void FillObjectDialog();
    void ChooseObjectType(int index); // Option1Group's idClicked
    void picColor_Click();
    void cmdImages_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    ObjectDialogState state;
    EditorEntryBoxes* boxes = nullptr;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text9 = nullptr;
    std::array<QLineEdit*, 12> Text8{};
    QLineEdit* txtOutlineWidth = nullptr;
    std::array<QLabel*, 7> Label1{};
    std::array<QLabel*, 8> lblUnits{};
    QLabel* lblTilt = nullptr;
    QLabel* lblTiltUnit = nullptr;
    QLabel* lblOutline = nullptr;
    QLabel* picColor = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* fraType = nullptr;
    std::array<QRadioButton*, 10> Option1{}; // 0 and 5 unused
    // The type buttons, each by its index as id.
    QButtonGroup* Option1Group = nullptr;
    QCheckBox* chkDashedLine = nullptr;
    QCheckBox* chkLattice = nullptr;
    QCheckBox* chkTransparentPlan = nullptr;
    QCheckBox* chkTransparentElevation = nullptr;
    QCheckBox* chkIgnoreCollisionsWithCrane = nullptr;
    QCheckBox* chkIgnoreCollisionsWithLoad = nullptr;
    QPushButton* cmdImages = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void ShowObjectDialogValues();
    void ShowSurfaceCornerBoxes();
    void TakeSwitches();
    bool WriteBack();
    SiteObjectsState& site_;
    std::int32_t index_;
    std::function<void()> redraw_;

protected:
    void changeEvent(QEvent* event) override;
};

// The side-picture dialog of the selected box, modal on `owner`; false when
// this build has none.
bool ObjectImagesAvailable();
void ShowObjectImages(QWidget* owner, SiteObject& object, const std::function<void()>& redraw);

} // namespace veltrano
