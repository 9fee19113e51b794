// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "app/ui/frmKestrandSplash.h"

#include "app/acceptance_log.h"
#include "app/start_screen.h"
#include "app/ui/fit_text.h"
#include "app/ui/logo_art.h"
#include "app/ui/start_screen_hold.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "app/ui/window_topmost.h"
#include "platform/dialog_port.h"
#include "text/ui/text_widgets.h"
#include "update/outside_programs.h"
#include "update/update_check.h"

#include <memory>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

frmKestrandSplash::frmKestrandSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmKestrandSplash");
    setModal(true);
    setFixedSize(TwX(5985), TwY(7425));
    setStyleSheet("QDialog#frmKestrandSplash { background: #f4f5f7; }");
    UseCompactFont(this);

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setGeometry(TwRect(150, 60, 5685, 1080));

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setObjectName("txtDisclaimer");
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setGeometry(TwRect(150, 1200, 5685, 1485));

    const int tops[3] = {2760, 3360, 3960};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("cmdProductInfo_%1").arg(i));
        b->setGeometry(TwRect(900, tops[i], 4215, 465));
        b->setAutoDefault(i == 1);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdProductInfo_Click(i); });
        cmdProductInfo[static_cast<std::size_t>(i)] = b;
    }
    QFont bold = cmdProductInfo[0]->font();
    bold.setBold(true);
    cmdProductInfo[0]->setFont(bold);
    cmdProductInfo[1]->setDefault(true);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1_1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(0, TwY(5115), width(), 2);

    chkReleaseNotes = new QCheckBox(this);
    chkReleaseNotes->setObjectName("chkReleaseNotes");
    chkReleaseNotes->setGeometry(TwRect(120, 5400, 3000, 300));
    chkReleaseNotes->setVisible(false);
    connect(chkReleaseNotes, &QCheckBox::toggled, this, [this] { chkReleaseNotes_Click(); });

    auto* notesTitle = new QLabel(this);
    notesTitle->setObjectName("lblReleaseNotesTitle");
    notesTitle->setGeometry(TwRect(120, 5640, 5775, 300));
    notesTitle->setText("Release notes");
    QFont small = notesTitle->font();
    small.setBold(true);
    notesTitle->setFont(small);

    txtReleaseNotes = new QPlainTextEdit(this);
    txtReleaseNotes->setObjectName("txtReleaseNotes");
    txtReleaseNotes->setReadOnly(true);
    txtReleaseNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReleaseNotes->setGeometry(TwRect(120, 5985, 5745, 1335));
}

void frmKestrandSplash::ShowSplashTexts() {
    SetAgreementText();
    setWindowTitle(Q(UIText(1142)).trimmed());
    txtDisclaimer->setPlainText(Q(UIText(189)));
    cmdProductInfo[0]->setText(Q(UIText(877)));
    cmdProductInfo[1]->setText(Q(UIText(878)));
    chkReleaseNotes->setText(Q(UIText(1139)));
    cmdProductInfo[2]->setText(Q(UIText(1675)));
    for (QPushButton* b : cmdProductInfo)
        FitToWidth(b);
}

void frmKestrandSplash::Form_Load() {
    SetTopMost(this, -1);
    Image2->setPixmap(KestrandLogo(QSize(TwX(4200), TwY(1020))));
    ShowSplashTexts();
    GrowDisclaimer();
    CenterOverCurrentForm(this);
    showReleaseNotes_ = ReadReleaseNotesValues();
    showReleaseNotes_ = true;
    {
        const QSignalBlocker block(chkReleaseNotes);
        chkReleaseNotes->setChecked(true);
    }
    chkReleaseNotes_Click();
    answer = 7;
    cmdProductInfo[1]->setFocus();
}

void frmKestrandSplash::GrowDisclaimer() {
    // Twenty lines of the disclaimer at a time where the screen has room;
    // what lies under the box moves down with it.
    const int designBox = TwY(1485);
    const int now = txtDisclaimer->height() - designBox;
    txtDisclaimer->resize(txtDisclaimer->width(), designBox);
    const int grow = ReadableTextGrowth(txtDisclaimer, TwY(7425));
    txtDisclaimer->resize(txtDisclaimer->width(), designBox + grow);
    const int delta = grow - now;
    if (delta == 0) return;
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != Image2 && w != txtDisclaimer && w->y() > txtDisclaimer->y())
            w->move(w->x(), w->y() + delta);
    setFixedSize(width(), TwY(7425) + grow);
}

void frmKestrandSplash::chkReleaseNotes_Click() {
    if (!chkReleaseNotes->isChecked()) {
        showReleaseNotes_ = false;
        return;
    }
    showReleaseNotes_ = true;
    txtReleaseNotes->setPlainText(Q(ReleaseNotesText()));
}

void frmKestrandSplash::AppendAcceptance() {
    // An agreement the log cannot record still stands: the user is told and
    // the program goes on.
    if (Status s = AppendAcceptanceLine(StartScreenKind::Kestrand); !s)
        MsgBox(s.error().description +
                   "\r\n\r\nYour agreement to the disclaimer stands; the program goes on without "
                   "this entry in the acceptance log.",
               mb::Exclamation);
}

void frmKestrandSplash::cmdProductInfo_Click(int index) {
    bool close = true;
    if (index == 0) {
        answer = 6;
        AppendAcceptance();
    } else if (index == 1) {
        answer = 7;
    } else {
        answer = 7;
        // The update client runs alone: the program ends after this answer.
        // When it cannot be started the user is told and may still answer.
        Status s = StartOutsideProgram(OutsideProgram::UpdateClient, {});
        if (!s) {
            MsgBox(s.error().description, mb::Exclamation);
            close = false;
        }
    }
    WriteReleaseNotesValues(showReleaseNotes_);
    if (close) done(answer == 6 ? QDialog::Accepted : QDialog::Rejected);
}

void frmKestrandSplash::keyPressEvent(QKeyEvent* event) {
    // The developer language keys re-caption the window; other keys as usual.
    if (HandleLanguageKey(event)) {
        ShowSplashTexts();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::int32_t frmKestrandSplash::ShowModal() {
    Form_Load();
    // No other window answers until the disclaimer is answered.
    const OtherWindowsHeld held(this);
    exec();
    return answer;
}

namespace {
// A guarded pointer only: the window goes with the application's windows.
QPointer<frmKestrandSplash>& kestrandSlot() {
    static QPointer<frmKestrandSplash> window;
    return window;
}
} // namespace

frmKestrandSplash& KestrandSplash() {
    if (!kestrandSlot()) kestrandSlot() = new frmKestrandSplash();
    return *kestrandSlot();
}
void DestroyKestrandSplash() {
    delete kestrandSlot().data();
}

} // namespace veltrano
