#pragma once
// "Text Label Properties": the text, position, text angle, colour, font and
// all-angles switch of one text label, written into the label as each is
// changed. Done sizes the label to its text and closes; a refused entry
// keeps the dialog open on its box.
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

class frmDJTextLabel : public QDialog {
    Q_OBJECT
public:
    // Edits label `index` of `site`; measure: the size of a text in the
    // label's font, drawing units.
    frmDJTextLabel(SiteObjectsState& site, std::int32_t index,
                   std::function<std::pair<double, double>(const SiteObject&)> measure,
                   QWidget* parent = nullptr);

    void SetCaptions();
    void picColor_Click();
    void cmdSetFont_Click();
    void cmdDone_Click();

    LabelDialogState state;
    EditorEntryBoxes* boxes = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    std::array<QLabel*, 4> Label1{};
    QLabel* picColor = nullptr;
    QPushButton* cmdSetFont = nullptr;
    QCheckBox* chkAllAngles = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SiteObject& Label();

    SiteObjectsState& site_;
    std::int32_t index_;
    std::function<std::pair<double, double>(const SiteObject&)> measure_;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
