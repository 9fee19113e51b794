#pragma once
// "CAD Objects": a small tool window over the lift view that moves and
// scales, as one group, the objects the last CAD conversion made (after a
// load import, the rigged-load parts). Each step marks the site changed and
// redraws the lift view.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace veltrano {

class frmVDScale : public QDialog {
    Q_OBJECT
public:
    // Shown owned by the lift view at its left + 1665 and top + 735 twips;
    // a window still loaded keeps its shown scale.
    static void ShowFor(QWidget* liftView);
    static frmVDScale* Current();
    ~frmVDScale() override;

    void TranslateCaptions();
    void Move(float dx, float dy);
    void cmdScreenPlus_Click();
    void cmdScreenMinus_Click();
    void Label2_Click();
    void ShowCadObjectScale();

    std::array<QLabel*, 2> Label1{};
    QLabel* Label2 = nullptr;
    QToolButton *arrowup = nullptr, *arrowdn = nullptr, *arrowlt = nullptr, *arrowrt = nullptr;
    QToolButton *arrow_up_sm = nullptr, *arrow_dn_sm = nullptr, *arrow_lt_sm = nullptr,
                *arrow_rt_sm = nullptr;
    QPushButton *cmdScreenMinus = nullptr, *cmdScreenPlus = nullptr, *cmdDone = nullptr;
    float shownScale = 1.0f;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit frmVDScale(QWidget* owner);
    void Scale(float factor);
};

} // namespace veltrano
