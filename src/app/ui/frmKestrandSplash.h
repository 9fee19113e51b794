#pragma once
// The start screen shown once at start: the disclaimer the user must agree
// to, and the release notes.
#include <array>
#include <cstdint>
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veltrano {

class frmKestrandSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmKestrandSplash(QWidget* parent = nullptr);

    // 6 when the user agreed, 7 otherwise; kept after the window has closed.
    std::int32_t answer = 7;

    // Loads the window, shows it modally and returns `answer`.
    std::int32_t ShowModal();

    QLabel* Image2 = nullptr;
    QPlainTextEdit* txtDisclaimer = nullptr;
    std::array<QPushButton*, 3> cmdProductInfo{};
    QFrame* Line1 = nullptr;
    QCheckBox* chkReleaseNotes = nullptr;
    QPlainTextEdit* txtReleaseNotes = nullptr;

public slots:
    void ShowProductInfo(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void ShowSplashTexts();
    void chkReleaseNotes_Click();
    void AppendAcceptance();
    // The disclaimer box at a readable height, the controls under it moved.
    void GrowDisclaimer();
    // Whether the release notes are shown; saved as "Show Release Notes".
    bool showReleaseNotes_ = false;
};

// The one start screen of the run.
frmKestrandSplash& KestrandSplash();
void DestroyKestrandSplash();

} // namespace veltrano
