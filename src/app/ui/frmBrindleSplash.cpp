// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "app/ui/frmBrindleSplash.h"
#include "util/program_version.h"

#include "app/acceptance_log.h"
#include "app/start_screen.h"
#include "app/ui/fit_text.h"
#include "app/ui/logo_art.h"
#include "app/ui/start_screen_hold.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "app/ui/window_topmost.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "settings/web_links.h"
#include "text/ui/text_widgets.h"
#include "update/update_settings.h"

#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* CentredLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

frmBrindleSplash::frmBrindleSplash(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmBrindleSplash");
    setModal(true);
    setStyleSheet("QDialog#frmBrindleSplash { background: #eef0f3; }");
    UseCompactFont(this);

    imgDunmere = new QLabel(this);
    imgDunmere->setObjectName("imgDunmere");
    imgDunmere->setGeometry(0, 0, TwX(8205), TwY(1935));

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setObjectName("txtDisclaimer");
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setGeometry(TwRect(90, 1980, 4245, 1485));

    picBackground = new QFrame(this);
    picBackground->setObjectName("picBackground");
    picBackground->setGeometry(TwRect(4410, 1980, 3690, 1485));
    picBackground->setStyleSheet(
        "QFrame#picBackground { background: white; border: 1px solid #b8bec8; }");
    lblQRDXVersion = CentredLabel(picBackground, "lblQRDXVersion");
    lblQRDXVersion->setGeometry(0, TwY(240), picBackground->width(), TwY(300));
    QFont bold = lblQRDXVersion->font();
    bold.setBold(true);
    lblQRDXVersion->setFont(bold);
    lblDataVersion = CentredLabel(picBackground, "lblDataVersion");
    lblDataVersion->setGeometry(0, TwY(600), picBackground->width(), TwY(300));
    lblWebsite = CentredLabel(picBackground, "lblWebsite");
    lblWebsite->setGeometry(0, TwY(1000), picBackground->width(), TwY(300));
    lblWebsite->setStyleSheet("color: #00007f; text-decoration: underline;");
    lblWebsite->setCursor(Qt::PointingHandCursor);
    lblWebsite->installEventFilter(this);

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(TwRect(105, 3555, 4260, 510));
    Shape1->setStyleSheet("QFrame#Shape1 { background: #8b0000; }");

    const int heights[2] = {465, 375};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("cmdProductInfo_%1").arg(i));
        b->resize(TwX(4215), TwY(heights[i]));
        b->setAutoDefault(i == 1);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdProductInfo_Click(i); });
        cmdProductInfo[static_cast<std::size_t>(i)] = b;
    }
    cmdProductInfo[1]->setDefault(true);
    Shape1->lower();

    cmdCheckUpdates = new QPushButton(this);
    cmdCheckUpdates->setObjectName("cmdCheckUpdates");
    cmdCheckUpdates->setGeometry(TwRect(4500, 4080, 3615, 375));
    cmdCheckUpdates->setAutoDefault(false);
    connect(cmdCheckUpdates, &QPushButton::clicked, this, [this] { cmdCheckUpdates_Click(); });

    lblUpdatesAvailable = new QLabel(this);
    lblUpdatesAvailable->setObjectName("lblUpdatesAvailable");
    lblUpdatesAvailable->setGeometry(TwRect(4500, 3700, 3615, 300));
    lblUpdatesAvailable->setAlignment(Qt::AlignCenter);
    lblUpdatesAvailable->setStyleSheet("color: red; font-weight: bold;");
    lblUpdatesAvailable->setVisible(false);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(0, TwY(4545), TwX(8205), 2);

    txtReleaseNotes = new QPlainTextEdit(this);
    txtReleaseNotes->setObjectName("txtReleaseNotes");
    txtReleaseNotes->setReadOnly(true);
    txtReleaseNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReleaseNotes->setGeometry(TwRect(120, 4700, 7980, 1200));

    chkReleaseNotes = new QCheckBox(this);
    chkReleaseNotes->setObjectName("chkReleaseNotes");
    chkReleaseNotes->setVisible(false);
    connect(chkReleaseNotes, &QCheckBox::toggled, this, [this] { chkReleaseNotes_Click(); });

    LayOut();
    setFixedSize(TwX(8205), TwY(4080 + 375 + 465) + extra_);
}

void frmBrindleSplash::LayOut() {
    const int x = extra_;
    txtDisclaimer->setGeometry(TwX(90), TwY(1980), TwX(4245), TwY(1485) + x);
    picBackground->setGeometry(TwX(4410), TwY(1980), TwX(3690), TwY(1485) + x);
    Shape1->setGeometry(TwX(105), TwY(3555) + x, TwX(4260), TwY(510));
    const int tops[2] = {3570, 4080};
    for (int i = 0; i < 2; ++i)
        cmdProductInfo[static_cast<std::size_t>(i)]->move(TwX(120), TwY(tops[i]) + x);
    cmdCheckUpdates->move(cmdCheckUpdates->x(), TwY(4080) + x);
    lblUpdatesAvailable->move(lblUpdatesAvailable->x(), TwY(3700) + x);
    Line1->move(0, TwY(4545) + x);
    txtReleaseNotes->move(txtReleaseNotes->x(), TwY(4700) + x);
}

ProgressCaption frmBrindleSplash::CheckButtonCaption() {
    return {[this] { return cmdCheckUpdates->text().toStdString(); },
            [this](const std::string& s) {
                cmdCheckUpdates->setText(Q(s));
                QApplication::processEvents();
            }};
}

void frmBrindleSplash::ShowSplashTexts() {
    SetAgreementText();
    setWindowTitle(Q(UIText(1142)).trimmed());
    cmdCheckUpdates->setText(Q(UIText(1066)));
    QLocale locale;
    lblQRDXVersion->setText(Q(UIText(1064)) + " " + Q(ProgramVersionText()));
    lblDataVersion->setText(Q(UIText(1065)) + " " +
                            locale.toString(double(GetDataVersion()), 'f', 2));
    chkReleaseNotes->setText(Q(UIText(1139)));
    txtDisclaimer->setPlainText(Q(UIText(189)));
    cmdProductInfo[0]->setText(Q(UIText(877)));
    cmdProductInfo[1]->setText(Q(UIText(878)));
    lblUpdatesAvailable->setText(Q(UIText(1594)));
    auto page = ProductWebPage();
    lblWebsite->setText(page ? Q(page.value()) : QString());
}

void frmBrindleSplash::Form_Load() {
    SetTopMost(this, -1);
    imgDunmere->setPixmap(DunmereBanner(imgDunmere->size()));
    ShowSplashTexts();
    cmdCheckUpdates->setVisible(true);
    QFont f = txtDisclaimer->font();
    f.setPointSize(8);
    txtDisclaimer->setFont(f);
    // Twenty lines of the disclaimer at a time where the screen has room,
    // the window with its release notes still on the screen.
    extra_ = 0;
    LayOut();
    extra_ = ReadableTextGrowth(txtDisclaimer, TwY(4080 + 375 + 1500));
    LayOut();
    setFixedHeight(TwY(4080 + 375 + 465) + extra_);
    lblQRDXVersion->setVisible(true);
    lblDataVersion->setVisible(true);
    showReleaseNotes_ = ReadReleaseNotesValues();
    chkReleaseNotes->move(chkReleaseNotes->x(), TwY(5160) + extra_);
    chkReleaseNotes->setVisible(false);
    showReleaseNotes_ = true;
    {
        const QSignalBlocker block(chkReleaseNotes);
        chkReleaseNotes->setChecked(true);
    }
    chkReleaseNotes_Click();
    CenterOverCurrentForm(this);
    QFont b = cmdProductInfo[0]->font();
    b.setPointSize(9);
    b.setBold(true);
    cmdProductInfo[0]->setFont(b);
    for (QPushButton* button : cmdProductInfo)
        FitToWidth(button);
    FitToWidth(cmdCheckUpdates);
    cmdProductInfo[1]->setFocus();
}

void frmBrindleSplash::chkReleaseNotes_Click() {
    const int buttonBottom = 4080 + 375;
    if (!chkReleaseNotes->isChecked()) {
        showReleaseNotes_ = false;
        setFixedHeight(TwY(buttonBottom + 465) + extra_);
        return;
    }
    showReleaseNotes_ = true;
    setFixedHeight(TwY(buttonBottom + 1500) + extra_);
    txtReleaseNotes->setPlainText(Q(ReleaseNotesText()));
}

void frmBrindleSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!AutoCheckDone) {
        AutoCheckDone = true;
        // After the window is on screen, as an activation would run it.
        QTimer::singleShot(0, this, [this] { AutoCheckForUpdates(); });
    }
}

bool frmBrindleSplash::MakeTransferObject() {
    auto made = CreateNetDownload(UpdateCheck);
    if (!made) {
        net.reset();
        lastTransferError = made.error().description;
        return false;
    }
    net = std::move(made).value();
    net->TransferComplete = [this] { TransferComplete(); };
    net->TransferCanceled = [this] { TransferCanceled(); };
    return true;
}

void frmBrindleSplash::AutoCheckForUpdates() {
    if (AutoCheckSkipped() || checkRunning) return;
    lblUpdatesAvailable->setVisible(false);
    // No server set: the automatic check has nothing to ask.
    if (!UpdateServerAddress()) return;
    if (!MakeTransferObject()) return; // the automatic check ends silently
    RunCheck([this] {
        CheckForProxy(*net, false);
        UpdateCheck.UpdatesAvailable = false;
        RunCheckModes(true);
    });
    if (UpdateCheck.UpdatesAvailable) lblUpdatesAvailable->setVisible(true);
}

void frmBrindleSplash::RunCheckModes(bool quiet) {
    // The edition picks the update folders: its own, or the custom folder
    // and then the patch folder.
    if (app().EditionCode != 0) {
        CheckForUpdates(UpdateCheck, 2, quiet);
        return;
    }
    CheckForUpdates(UpdateCheck, 3, quiet);
    if (!UpdateCheck.UpdatesAvailable) CheckForUpdates(UpdateCheck, 4, quiet);
}

void frmBrindleSplash::RunCheck(const std::function<void()>& check) {
    // One check at a time: the button waits until this one has ended.
    checkRunning = true;
    cmdCheckUpdates->setEnabled(false);
    UpdateCheck.UpdateNet = &*net;
    check();
    UpdateCheck.UpdateNet = nullptr;
    checkRunning = false;
    cmdCheckUpdates->setEnabled(true);
}

void frmBrindleSplash::RestoreAfterCheck() {
    UpdateCheck.UpdateButton = {};
    cmdCheckUpdates->setText(Q(UIText(1066)));
    QApplication::restoreOverrideCursor();
    SetTopMost(this, -1);
}

void frmBrindleSplash::cmdCheckUpdates_Click() {
    if (checkRunning) return;
    lblUpdatesAvailable->setVisible(false);
    SetTopMost(this, 0);
    // A check the user starts is never stopped by an earlier accept or decline.
    UpdateCheck.UpdateCheckAbandoned = false;
    ProgressCaption caption = CheckButtonCaption();
    if (Status started = StartUpdateLog(caption); !started) {
        MsgBox(UIText(1070) + "\r\n\r\n" + started.error().description, mb::OKOnly);
        RestoreAfterCheck();
        return;
    }
    UpdateCheck.UpdateButton = caption;
    if (!MakeTransferObject()) {
        LogUpdateStep(false, &caption,
                      "CNetDownload was NOT created successfully - error\r\n\r\n" +
                          lastTransferError);
        MsgBox(UIText(1070) + "\r\n\r\n" + lastTransferError, mb::OKOnly);
        RestoreAfterCheck();
        return;
    }
    LogUpdateStep(false, &caption, "CNetDownload created successfully (1)");
    RunCheck([this] {
        CheckForProxy(*net, false);
        UpdateCheck.UpdatesAvailable = false;
        RunCheckModes(false);
    });
    RestoreAfterCheck();
}

void frmBrindleSplash::lblWebsite_Click() {
    SetTopMost(this, 0);
    OpenLink(ProductWebPage());
}

bool frmBrindleSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblWebsite && event->type() == QEvent::MouseButtonRelease) {
        lblWebsite_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmBrindleSplash::TransferComplete() {
    UpdateCheck.TransferDone = true;
}

void frmBrindleSplash::TransferCanceled() {
    UpdateCheck.TransferDone = true;
    UpdateCheck.TransferCancelled = true;
}

void frmBrindleSplash::AppendAcceptance() {
    if (Status s = AppendAcceptanceLine(StartScreenKind::Brindle); !s)
        MsgBox(s.error().description +
                   "\r\n\r\nYour agreement to the disclaimer stands; the program goes on without "
                   "this entry in the acceptance log.",
               mb::Exclamation);
}

void frmBrindleSplash::cmdProductInfo_Click(int index) {
    auto& u = UpdateCheck;
    u.TransferCancelled = true;
    u.TransferDone = true;
    u.UpdateCheckAbandoned = true;
    // A transfer still running ends now, not at its next look at the flags.
    if (net) net->Cancel();
    QApplication::processEvents();
    WriteReleaseNotesValues(showReleaseNotes_);
    if (index == 0) {
        answer = 6;
        AppendAcceptance();
    } else {
        answer = 7;
    }
    done(answer == 6 ? QDialog::Accepted : QDialog::Rejected);
}

void frmBrindleSplash::keyPressEvent(QKeyEvent* event) {
    // The developer language keys re-caption the window; other keys as usual.
    if (HandleLanguageKey(event)) {
        ShowSplashTexts();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::int32_t frmBrindleSplash::ShowModal() {
    Form_Load();
    // No other window answers until the disclaimer is answered.
    const OtherWindowsHeld held(this);
    exec();
    return answer;
}

namespace {
// A guarded pointer only: the window goes with the application's windows.
QPointer<frmBrindleSplash>& brindleSlot() {
    static QPointer<frmBrindleSplash> window;
    return window;
}
} // namespace

frmBrindleSplash& BrindleSplash() {
    if (!brindleSlot()) brindleSlot() = new frmBrindleSplash();
    return *brindleSlot();
}
void DestroyBrindleSplash() {
    delete brindleSlot().data();
}

} // namespace veltrano
