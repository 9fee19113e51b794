#pragma once
// The duty-cycle productivity calculator: a self-contained window that
// estimates how many clamshell cycles a crane makes per day, week, month and
// year. Its captions are fixed English; distances are metres, speeds metres
// or revolutions per minute, times minutes.
#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace veltrano {

class frmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit frmCalculator(QWidget* owner = nullptr);

    std::array<QLineEdit*, 4> txtCenterDist{};
    std::array<QLineEdit*, 2> txtLoadRadius{};
    QLineEdit* txtAngle = nullptr;
    std::array<QLineEdit*, 5> txtSpeed{};
    std::array<QLineEdit*, 2> txtGroundDist{};
    std::array<QLineEdit*, 3> txtProductionInputs{};
    std::array<QLineEdit*, 5> txtProductionResults{};
    QPushButton* cmdCaclulateResults = nullptr;
    QListWidget* lstResults = nullptr;

public slots:
    void txtCenterDist_Change(int Index);
    void txtSpeed_Change(int Index);
    void cmdCaclulateResults_Click();

private:
    std::optional<float> ComputeCycle() const;
    // The box's number as the user's regional settings write it.
    std::optional<double> valueOf(const QLineEdit* box) const;
    QString format(double value, int minDecimals, int maxDecimals) const;
    void buildDiagram(QWidget* frame);
};

// Opens a new calculator, modeless, owned by and centred on `owner` (the
// main menu). Each opening starts from the design-time entries.
frmCalculator* ShowDutyCycleCalculator(QWidget* owner);

} // namespace veltrano
