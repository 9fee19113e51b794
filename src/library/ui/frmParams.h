#pragma once
// The configuration parameters dialog: the lettered parameters of the current
// configuration that its crane type uses, in the user's length unit. Apply
// and OK write them back into the parameter record and the fixed jib offset
// and redraw the lift so the crane is posed with them.
#include "library/config_params.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

namespace veltrano {

class frmParams : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog anew and shows it modally over `owner` (the lift view).
    static void ShowFor(QWidget* owner);

    explicit frmParams(QWidget* parent = nullptr);

    void FillCraneParams(const ConfigurationValues& record);
    // Writes the rows back; true when every changed row was taken.
    bool StoreCraneParams();
    void SetParamsCaptions();
    // Sizes the rows: labels as wide as their captions need.
    void SizeRows();

    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // A box given the focus has its text selected.
    static void txtParam_GotFocus(QLineEdit* box);

    std::array<QLineEdit*, kParamBoxCount> txtParam{};  // unused indexes stay null
    std::array<QLabel*, kParamBoxCount + 1> lblParam{}; // 19: the combo row
    QComboBox* cmbLiftOffMainBoom = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ParamEntries Entries() const;
    // The lift redrawn with the stored values (posed only when no lift view is open).
    void RedrawLift();
    // Tells the user which entries were not taken, and why.
    void ReportRefused(const ParamStoreOutcome& outcome);

    ParamSheet sheet_;
    QSpacerItem* titleRoom_ = nullptr; // as wide as the title needs

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
