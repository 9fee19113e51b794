#pragma once
// The pan pad: a small floating tool window of arrows beside the window that
// opened it. Big arrows move the view 500 drawing units, small ones 100; an
// arrow names the direction the view looks, so DOWN moves the picture up.
#include <QDialog>

#include <string>

namespace veltrano {

class frmPanView : public QDialog {
    Q_OBJECT
public:
    static void ShowFor(QWidget* owner, const std::string& callerForm);
    static void HideIfShown();
    static void CloseIfShown();
    static frmPanView* Current();

protected:
    void closeEvent(QCloseEvent*) override;

private:
    explicit frmPanView(QWidget* owner);
};

} // namespace veltrano
