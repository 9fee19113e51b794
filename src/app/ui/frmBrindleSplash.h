#pragma once
// The start screen the main menu shows again every 12 hours: the disclaimer,
// the program and data versions, the product's web site, the release notes,
// and the update check (automatic at its first showing in a run).
#include "app/ui/start_screen_dialog.h"
#include "update/update_check.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <QDialog>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veltrano {

class frmBrindleSplash : public StartScreenDialog {
    Q_OBJECT
public:
    explicit frmBrindleSplash(QWidget* parent = nullptr);

    // Kept for the whole run.
    bool AutoCheckDone = false;
    // The values of the update checks this window runs (it lives for the whole
    // run): what the last check found, whether the user has ended checking by
    // answering, the transfer object and the button of the check running.
    UpdateState UpdateCheck;
    // The transfer object of the update check, when one could be made.
    std::optional<CNetDownload> net;

    QLabel* imgDunmere = nullptr;
    QPlainTextEdit* txtDisclaimer = nullptr;
    QFrame* picBackground = nullptr;
    QLabel* lblQRDXVersion = nullptr;
    QLabel* lblDataVersion = nullptr;
    QLabel* lblWebsite = nullptr;
    QFrame* Shape1 = nullptr;
    std::array<QPushButton*, 2> cmdProductInfo{};
    QPushButton* cmdCheckUpdates = nullptr;
    QLabel* lblUpdatesAvailable = nullptr;
    QFrame* Line1 = nullptr;
    QPlainTextEdit* txtReleaseNotes = nullptr;
    QCheckBox* chkReleaseNotes = nullptr;

public slots:
    // cmdProductInfo_0 and _1: the disclaimer agreed to, or not.
    void Agree();
    void Decline();
    void cmdCheckUpdates_Click();
    void lblWebsite_Click();
    void TransferComplete();
    void TransferCanceled();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends an update check still under way, its transfer too, and keeps
    // the release notes' setting.
    void EndUpdateCheck();
    void Form_Load() override;
    void ShowSplashTexts() override;
    void chkReleaseNotes_Click();
    void AutoCheckForUpdates();
    bool MakeTransferObject();
    void RunCheck(const std::function<void()>& check);
    void RunCheckModes(bool quiet);
    bool checkRunning = false;
    std::string lastTransferError;
    void RestoreAfterCheck();
    ProgressCaption CheckButtonCaption();
    // The update button's caption as the check reads and writes it; the
    // button shows it in lines.
    void SetCheckCaption(const std::string& caption);
    std::string checkCaption_;
};

frmBrindleSplash& BrindleSplash();
void DestroyBrindleSplash();

} // namespace veltrano
