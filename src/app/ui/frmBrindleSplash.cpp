// Before any Qt header: the text table has a member named like a Qt keyword.
#include "app/ui/palette_colours.h"
#include "text/ui_text.h"

#include "app/ui/frmBrindleSplash.h"
#include "util/program_version.h"

#include "app/acceptance_log.h"
#include "app/program_exit.h"
#include "app/start_screen.h"
#include "app/ui/fit_text.h"
#include "app/ui/logo_art.h"
#include "app/ui/one_window.h"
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
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A button's caption in lines no wider than the button's design width
// leaves for it; a longer translation makes the button taller.
void SetCaptionInLines(QPushButton* button, const QString& caption, int designWidth) {
    button->setText(BreakIntoLines(caption, button->font(), designWidth - 12));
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
    : StartScreenDialog(StartScreenKind::Brindle, parent,
                        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmBrindleSplash");
    setModal(true);
    setStyleSheet("QDialog#frmBrindleSplash { background: " +
                  CssColour(FaceColour(QColor(0xee, 0xf0, 0xf3))) + "; }");
    UseCompactFont(this);

    // The banner across the top; drawn at the size the layout gives it.
    imgDunmere = new QLabel(this);
    imgDunmere->setObjectName("imgDunmere");
    imgDunmere->setMinimumSize(TwX(8205), TwY(1935));
    imgDunmere->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setObjectName("txtDisclaimer");
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setMinimumWidth(TwX(4245));
    txtDisclaimer->setFixedHeight(TwY(1485));
    QFont small = txtDisclaimer->font();
    small.setPointSize(8);
    txtDisclaimer->setFont(small);

    // The white panel of the versions and the web site, each centred.
    picBackground = new QFrame(this);
    picBackground->setObjectName("picBackground");
    picBackground->setMinimumWidth(TwX(3690));
    picBackground->setStyleSheet(
        "QFrame#picBackground { background: palette(base); border: 1px solid #b8bec8; }");
    lblQRDXVersion = CentredLabel(picBackground, "lblQRDXVersion");
    QFont bold = lblQRDXVersion->font();
    bold.setBold(true);
    lblQRDXVersion->setFont(bold);
    lblDataVersion = CentredLabel(picBackground, "lblDataVersion");
    lblWebsite = CentredLabel(picBackground, "lblWebsite");
    lblWebsite->setStyleSheet(
        "color: " +
        CssColour(
            ReadableColour(QColor(0, 0, 0x7f), QApplication::palette().color(QPalette::Base))) +
        "; text-decoration: underline;");
    lblWebsite->setCursor(Qt::PointingHandCursor);
    lblWebsite->installEventFilter(this);
    auto* panel = new QVBoxLayout(picBackground);
    panel->setContentsMargins(2, TwY(240), 2, TwY(185));
    panel->setSpacing(0);
    panel->addWidget(lblQRDXVersion);
    panel->addStretch(TwY(60));
    panel->addWidget(lblDataVersion);
    panel->addStretch(TwY(100));
    panel->addWidget(lblWebsite);
    panel->addStretch(TwY(100));

    // The agree button framed by the dark red Shape1 behind it.
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet("QFrame#Shape1 { background: #8b0000; }");
    const int heights[2] = {465, 375};
    for (int i = 0; i < 2; ++i) {
        auto* b = new DesignButton(QSize(TwX(4215), TwY(heights[i])),
                                   i == 0 ? static_cast<QWidget*>(Shape1) : this);
        b->setObjectName(QString("cmdProductInfo_%1").arg(i));
        // Return presses the button that has the focus; with the focus on
        // the disclaimer it presses the default one, "I do not agree".
        b->setAutoDefault(true);
        cmdProductInfo[static_cast<std::size_t>(i)] = b;
    }
    connect(cmdProductInfo[0], &QAbstractButton::clicked, this, [this] { Agree(); });
    connect(cmdProductInfo[1], &QAbstractButton::clicked, this, [this] { Decline(); });
    cmdProductInfo[1]->setDefault(true);
    QFont agree = cmdProductInfo[0]->font();
    agree.setPointSize(9);
    agree.setBold(true);
    cmdProductInfo[0]->setFont(agree);
    auto* frame = new QVBoxLayout(Shape1);
    frame->setContentsMargins(1, 1, TwX(45) - 1, 2);
    frame->addWidget(cmdProductInfo[0]);

    cmdCheckUpdates = new DesignButton(QSize(TwX(3615), TwY(375)), this);
    cmdCheckUpdates->setObjectName("cmdCheckUpdates");
    cmdCheckUpdates->setAutoDefault(true);
    connect(cmdCheckUpdates, &QPushButton::clicked, this, [this] { cmdCheckUpdates_Click(); });

    lblUpdatesAvailable = new QLabel(this);
    lblUpdatesAvailable->setObjectName("lblUpdatesAvailable");
    lblUpdatesAvailable->setAlignment(Qt::AlignCenter);
    lblUpdatesAvailable->setStyleSheet("color: " + CssColour(ReadableColour(QColor(255, 0, 0))) +
                                       "; font-weight: bold;");
    lblUpdatesAvailable->setVisible(false);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    txtReleaseNotes = new QPlainTextEdit(this);
    txtReleaseNotes->setObjectName("txtReleaseNotes");
    txtReleaseNotes->setReadOnly(true);
    txtReleaseNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReleaseNotes->setMinimumWidth(TwX(7980));
    txtReleaseNotes->setFixedHeight(TwY(1200));

    chkReleaseNotes = new QCheckBox(this);
    chkReleaseNotes->setObjectName("chkReleaseNotes");
    chkReleaseNotes->setVisible(false);
    connect(chkReleaseNotes, &QCheckBox::toggled, this, [this] { chkReleaseNotes_Click(); });

    // The banner; under it the disclaimer and the panel side by side, the
    // answer buttons under the disclaimer and the update check under the
    // panel; then the separator across the window and the release notes.
    // The window is as large as its contents.
    auto* body = new QGridLayout;
    body->setContentsMargins(TwX(90), TwY(45), TwX(105), 0);
    body->setHorizontalSpacing(TwX(75));
    body->setVerticalSpacing(TwY(15));
    body->addWidget(txtDisclaimer, 0, 0);
    body->addWidget(picBackground, 0, 1);
    body->addWidget(Shape1, 1, 0);
    body->addWidget(lblUpdatesAvailable, 1, 1, Qt::AlignBottom);
    body->addWidget(cmdProductInfo[1], 2, 0);
    body->addWidget(cmdCheckUpdates, 2, 1);
    // The decline and the update check as high as the taller caption needs.
    cmdProductInfo[1]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    cmdCheckUpdates->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    body->setColumnStretch(0, 4245);
    body->setColumnStretch(1, 3690);
    auto* notes = new QVBoxLayout;
    notes->setContentsMargins(TwX(120), TwY(140), TwX(105), TwY(255));
    notes->addWidget(txtReleaseNotes);
    notes->addWidget(chkReleaseNotes);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(imgDunmere);
    column->addLayout(body);
    column->addSpacing(TwY(90));
    column->addWidget(Line1);
    column->addLayout(notes);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

ProgressCaption frmBrindleSplash::CheckButtonCaption() {
    return {[this] { return checkCaption_; },
            [this](const std::string& s) {
                SetCheckCaption(s);
                QApplication::processEvents();
            }};
}

void frmBrindleSplash::SetCheckCaption(const std::string& caption) {
    checkCaption_ = caption;
    SetCaptionInLines(cmdCheckUpdates, Q(caption), TwX(3615));
}

void frmBrindleSplash::ShowSplashTexts() {
    SetAgreementText();
    setWindowTitle(Q(UIText(1142)).trimmed());
    SetCheckCaption(UIText(1066));
    QLocale locale;
    lblQRDXVersion->setText(Q(UIText(1064)) + " " + Q(ProgramVersionText()));
    lblDataVersion->setText(Q(UIText(1065)) + " " +
                            locale.toString(double(GetDataVersion()), 'f', 2));
    chkReleaseNotes->setText(Q(UIText(1139)));
    txtDisclaimer->setPlainText(Q(UIText(189)));
    SetCaptionInLines(cmdProductInfo[0], Q(UIText(877)), TwX(4215));
    SetCaptionInLines(cmdProductInfo[1], Q(UIText(878)), TwX(4215));
    lblUpdatesAvailable->setText(Q(UIText(1594)));
    auto page = ProductWebPage();
    lblWebsite->setText(page ? Q(page.value()) : QString());
}

void frmBrindleSplash::Form_Load() {
    SetTopMost(this, -1);
    ShowSplashTexts();
    cmdCheckUpdates->setVisible(true);
    lblQRDXVersion->setVisible(true);
    lblDataVersion->setVisible(true);
    showReleaseNotes_ = ReadReleaseNotesValues();
    chkReleaseNotes->setVisible(false);
    showReleaseNotes_ = true;
    {
        const QSignalBlocker block(chkReleaseNotes);
        chkReleaseNotes->setChecked(true);
    }
    chkReleaseNotes_Click();
    // Twenty lines of the disclaimer at a time where the screen has room,
    // the window with its release notes still on the screen.
    txtDisclaimer->setFixedHeight(TwY(1485));
    layout()->activate();
    txtDisclaimer->setFixedHeight(TwY(1485) + ReadableTextGrowth(txtDisclaimer, height()));
    layout()->activate();
    imgDunmere->setPixmap(DunmereBanner(imgDunmere->size()));
    CenterOverCurrentForm(this);
    // The disclaimer takes the focus: Enter then presses the default button.
    txtDisclaimer->setFocus();
}

void frmBrindleSplash::chkReleaseNotes_Click() {
    // Unticked, the window ends under the buttons.
    showReleaseNotes_ = chkReleaseNotes->isChecked();
    txtReleaseNotes->setVisible(showReleaseNotes_);
    if (showReleaseNotes_) txtReleaseNotes->setPlainText(Q(ReleaseNotesText()));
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
    // Without a server the first folder has said so; the patch folder would
    // only say it again.
    if (!UpdateCheck.UpdatesAvailable && UpdateServerAddress())
        CheckForUpdates(UpdateCheck, 4, quiet);
}

void frmBrindleSplash::RunCheck(const std::function<void()>& check) {
    // One check at a time: the button waits until this one has ended.
    checkRunning = true;
    cmdCheckUpdates->setEnabled(false);
    UpdateCheck.UpdateNet = &*net;
    // Once the update runner has started, the program ends in order.
    UpdateCheck.ExitProgram = [] { ExitProgram(false); };
    check();
    UpdateCheck.UpdateNet = nullptr;
    UpdateCheck.ExitProgram = nullptr;
    checkRunning = false;
    cmdCheckUpdates->setEnabled(true);
}

void frmBrindleSplash::RestoreAfterCheck() {
    UpdateCheck.UpdateButton = {};
    SetCheckCaption(UIText(1066));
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

void frmBrindleSplash::Agree() {
    EndUpdateCheck();
    answer = 6;
    AppendAcceptance();
    done(QDialog::Accepted);
}

void frmBrindleSplash::Decline() {
    EndUpdateCheck();
    answer = 7;
    done(QDialog::Rejected);
}

void frmBrindleSplash::EndUpdateCheck() {
    auto& u = UpdateCheck;
    u.TransferCancelled = true;
    u.TransferDone = true;
    u.UpdateCheckAbandoned = true;
    // A transfer still running ends now, not at its next look at the flags.
    if (net) net->Cancel();
    QApplication::processEvents();
    WriteReleaseNotesValues(showReleaseNotes_);
}

frmBrindleSplash& BrindleSplash() {
    return OneWindow<frmBrindleSplash>();
}
void DestroyBrindleSplash() {
    DestroyOneWindow<frmBrindleSplash>();
}

} // namespace veltrano
