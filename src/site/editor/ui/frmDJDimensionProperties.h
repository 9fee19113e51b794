#pragma once
// The properties of one dimension line: its extents, caption and font, the
// gap left for the caption and its offset, the line's position across its
// band, the arrow length, the line thickness, the colour and the all-angles
// switch, with the measured length shown. Apply and OK write everything,
// the chosen font included; Cancel writes nothing.
#include "site/editor/editor_dialogs.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltrano {

class EditorEntryBoxes;

class frmDJDimensionProperties : public QDialog {
    Q_OBJECT
public:
    frmDJDimensionProperties(SiteObjectsState& site, std::int32_t index,
                             std::function<void()> redraw, QWidget* parent = nullptr);

    void SetDimensionDialogCaptions();
    void FillDimensionDialog();
    void picColor_Click();
    void cmdSetFont_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    DimensionDialogState state;
    EditorEntryBoxes* boxes = nullptr;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text12 = nullptr, *Text13 = nullptr,
              *Text14 = nullptr;
    QLineEdit* txtOutlineWidth = nullptr;
    std::array<QLabel*, 14> Label1{}; // 11 unused
    std::array<QLabel*, 14> lblUnits{};
    QLabel* lblOutline = nullptr;
    QLabel* picColor = nullptr;
    QCheckBox* chkAllAngles = nullptr;
    QPushButton* cmdSetFont = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    bool WriteBack();
    SiteObjectsState& site_;
    std::int32_t index_;
    std::function<void()> redraw_;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
