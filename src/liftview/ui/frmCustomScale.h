#pragma once
// The "Custom Scale" tool window: the screen scale (feet or metres per grid
// cell) and the printer scale (feet per printed inch or metres per printed
// centimetre) of the caller's drawing, with -/+ buttons, exact entry by a
// click on a value, the print-area switch and four small pan arrows.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QGridLayout;
class QPushButton;
class QSpacerItem;

namespace veltrano {

class frmCustomScale : public QDialog {
    Q_OBJECT
public:
    static void ShowFor(QWidget* owner);
    static void CloseIfShown();
    static frmCustomScale* Current();
    // True from the window's opening until it closes.
    static bool Shown();
    // Refreshes the two values (and, in metres, the unit captions).
    static void UpdateLabels();

    void TranslateCaptions();
    void cmdScreenMinus_Click();
    void cmdScreenPlus_Click();
    void cmdPrinterMinus_Click();
    void cmdPrinterPlus_Click();
    // A click on the screen scale's value, and on the printer scale's: the
    // value typed in its place.
    void EditScreenScale();
    void EditPrinterScale();
    void Command1_Click();

    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 3> Label2{};
    QPushButton* cmdScreenMinus = nullptr;
    QPushButton* cmdScreenPlus = nullptr;
    QPushButton* cmdPrinterMinus = nullptr;
    QPushButton* cmdPrinterPlus = nullptr;
    QCheckBox* chkShowPrintArea = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void EditScaleValue(bool screenScale);
    explicit frmCustomScale(QWidget* owner);
    void ShowValues();
    void RedrawCaller();
    void MoveTicksToCustom();
    QGridLayout* grid_ = nullptr;
    // A row of no height as wide as the title bar needs for the title.
    QSpacerItem* titleRoom_ = nullptr;
};

} // namespace veltrano
