#pragma once
// The sorting options of the results: the order by excess capacity and the
// window of excess capacity shown. Modal; Done refills the results.
#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace veltrano {

class frmSortingOptions : public QDialog {
    Q_OBJECT
public:
    // `refill` runs when Done accepts the values.
    explicit frmSortingOptions(QWidget* parent, std::function<void()> refill);

    QLabel* Label0 = nullptr;
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 3> Label2{};
    QPushButton* cmdDone = nullptr;

    // A click on Label2(0), (1) and (2): the order by excess capacity
    // turned over, the smallest and the largest excess shown asked for.
    void ToggleSortingOrder();
    void EditMinExcess();
    void EditMaxExcess();
    void cmdDone_Click();
    void SetSortingOptionsCaptions();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValues();
    // Asks for the smallest (min) or largest excess shown and keeps a number.
    void EditExcessLimit(bool min);
    std::function<void()> refill_;
};

} // namespace veltrano
