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
    // txtCenterDist(0) and (1), the first point's coordinates; (2) and (3),
    // the second's: its radius, and the swing angle once all four are given.
    void SourcePoint_Change();
    void TargetPoint_Change();
    // txtSpeed(0) and (1), the reeving and the winch's line speed: the hook
    // speed.
    void WinchSpeed_Change();
    void cmdCaclulateResults_Click();

private:
    // A point's coordinates edited: its radius, and the angle once all are given.
    void PointChanged(const QLineEdit& x, const QLineEdit& y, QLineEdit& radius);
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
