#pragma once
// The start screen shown once at start: the disclaimer the user must agree
// to, and the release notes.
#include "app/ui/start_screen_dialog.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veltrano {

class frmKestrandSplash : public StartScreenDialog {
    Q_OBJECT
public:
    explicit frmKestrandSplash(QWidget* parent = nullptr);

    QLabel* Image2 = nullptr;
    QPlainTextEdit* txtDisclaimer = nullptr;
    std::array<QPushButton*, 3> cmdProductInfo{};
    QFrame* Line1 = nullptr;
    QCheckBox* chkReleaseNotes = nullptr;
    QPlainTextEdit* txtReleaseNotes = nullptr;

public slots:
    // cmdProductInfo_0, _1 and _2: the disclaimer agreed to, not agreed
    // to, or the update client started in the program's place.
    void Agree();
    void Decline();
    void StartUpdateClient();

private:
    void Form_Load() override;
    void ShowSplashTexts() override;
    void chkReleaseNotes_Click();
    // The disclaimer box at a readable height, the controls under it moved.
    void GrowDisclaimer();
};

// The one start screen of the run.
frmKestrandSplash& KestrandSplash();
void DestroyKestrandSplash();

} // namespace veltrano
