// Before any Qt header: the text table has a member named like a Qt keyword.
#include "app/ui/palette_colours.h"
#include "text/ui_text.h"

#include "app/ui/frmKestrandSplash.h"

#include "app/acceptance_log.h"
#include "app/start_screen.h"
#include "app/ui/fit_text.h"
#include "app/ui/logo_art.h"
#include "app/ui/one_window.h"
#include "app/ui/start_screen_hold.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "app/ui/window_topmost.h"
#include "platform/dialog_port.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "update/outside_programs.h"
#include "update/update_check.h"

#include <memory>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

frmKestrandSplash::frmKestrandSplash(QWidget* parent)
    : StartScreenDialog(StartScreenKind::Kestrand, parent,
                        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmKestrandSplash");
    setModal(true);
    setStyleSheet("QDialog#frmKestrandSplash { background: " +
                  CssColour(FaceColour(QColor(0xf4, 0xf5, 0xf7))) + "; }");
    UseCompactFont(this);

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setFixedHeight(TwY(1080));
    // The logo's navy and red are drawn for light paper: on a dark desktop it
    // sits on a white plate, as on the main menu.
    if (IsDarkPalette())
        Image2->setStyleSheet("QLabel#Image2 { background: white; border-radius: 4px; }");

    txtDisclaimer = new QPlainTextEdit(this);
    txtDisclaimer->setObjectName("txtDisclaimer");
    txtDisclaimer->setReadOnly(true);
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisclaimer->setMinimumWidth(TwX(5685));
    txtDisclaimer->setFixedHeight(TwY(1485));

    for (int i = 0; i < 3; ++i) {
        auto* b = new DesignButton(QSize(TwX(4215), TwY(465)), this);
        b->setObjectName(QString("cmdProductInfo_%1").arg(i));
        // Return presses the button that has the focus; with the focus on
        // the disclaimer it presses the default one, "I do not agree".
        b->setAutoDefault(true);
        cmdProductInfo[static_cast<std::size_t>(i)] = b;
    }
    connect(cmdProductInfo[0], &QAbstractButton::clicked, this, [this] { Agree(); });
    connect(cmdProductInfo[1], &QAbstractButton::clicked, this, [this] { Decline(); });
    connect(cmdProductInfo[2], &QAbstractButton::clicked, this, [this] { StartUpdateClient(); });
    QFont bold = cmdProductInfo[0]->font();
    bold.setBold(true);
    cmdProductInfo[0]->setFont(bold);
    cmdProductInfo[1]->setDefault(true);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1_1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    chkReleaseNotes = new QCheckBox(this);
    chkReleaseNotes->setObjectName("chkReleaseNotes");
    chkReleaseNotes->setVisible(false);
    connect(chkReleaseNotes, &QCheckBox::toggled, this, [this] { chkReleaseNotes_Click(); });

    auto* notesTitle = new QLabel(this);
    notesTitle->setObjectName("lblReleaseNotesTitle");
    notesTitle->setText(Q(ProgramText(ProgramTextId::ReleaseNotesTitle)));
    QFont small = notesTitle->font();
    small.setBold(true);
    notesTitle->setFont(small);

    txtReleaseNotes = new QPlainTextEdit(this);
    txtReleaseNotes->setObjectName("txtReleaseNotes");
    txtReleaseNotes->setReadOnly(true);
    txtReleaseNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReleaseNotes->setMinimumWidth(TwX(5745));
    txtReleaseNotes->setFixedHeight(TwY(1335));

    // The logo at the top centre, the disclaimer under it and the three
    // answer buttons centred under that; then the separator across the
    // window and the release notes. The window is as large as its contents.
    auto* top = new QVBoxLayout;
    top->setContentsMargins(TwX(150), TwY(60), TwX(150), 0);
    top->setSpacing(TwY(60));
    top->addWidget(Image2);
    top->addWidget(txtDisclaimer);
    top->addSpacing(TwY(15));
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(TwY(135));
    for (QPushButton* b : cmdProductInfo)
        buttons->addWidget(b, 0, Qt::AlignHCenter);
    top->addLayout(buttons);
    auto* notes = new QVBoxLayout;
    notes->setContentsMargins(TwX(120), TwY(285), TwX(120), TwY(105));
    notes->setSpacing(TwY(45));
    notes->addWidget(chkReleaseNotes);
    notes->addWidget(notesTitle);
    notes->addWidget(txtReleaseNotes);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addSpacing(TwY(690));
    column->addWidget(Line1);
    column->addLayout(notes);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void frmKestrandSplash::ShowSplashTexts() {
    SetAgreementText();
    setWindowTitle(Q(UIText(1142)).trimmed());
    txtDisclaimer->setPlainText(Q(UIText(189)));
    chkReleaseNotes->setText(Q(UIText(1139)));
    // A caption longer than the button's design width goes on in a second
    // line; the three buttons keep one width.
    const int textSlots[3] = {877, 878, 1675};
    for (std::size_t i = 0; i < cmdProductInfo.size(); ++i)
        cmdProductInfo[i]->setText(
            BreakIntoLines(Q(UIText(textSlots[i])), cmdProductInfo[i]->font(), TwX(4215) - 12));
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
    // The disclaimer takes the focus: Enter then presses the default button.
    txtDisclaimer->setFocus();
}

void frmKestrandSplash::GrowDisclaimer() {
    // Twenty lines of the disclaimer at a time where the screen has room;
    // the layout moves what lies under the box down with it.
    txtDisclaimer->setFixedHeight(TwY(1485));
    layout()->activate();
    txtDisclaimer->setFixedHeight(TwY(1485) + ReadableTextGrowth(txtDisclaimer, height()));
    layout()->activate();
}

void frmKestrandSplash::chkReleaseNotes_Click() {
    if (!chkReleaseNotes->isChecked()) {
        showReleaseNotes_ = false;
        return;
    }
    showReleaseNotes_ = true;
    txtReleaseNotes->setPlainText(Q(ReleaseNotesText()));
}

void frmKestrandSplash::Agree() {
    answer = 6;
    AppendAcceptance();
    WriteReleaseNotesValues(showReleaseNotes_);
    done(QDialog::Accepted);
}

void frmKestrandSplash::Decline() {
    answer = 7;
    WriteReleaseNotesValues(showReleaseNotes_);
    done(QDialog::Rejected);
}

void frmKestrandSplash::StartUpdateClient() {
    answer = 7;
    // The update client runs alone: the program ends after this answer.
    // When it cannot be started the user is told and may still answer.
    Status s = StartOutsideProgram(OutsideProgram::UpdateClient, {});
    if (!s) MsgBox(s.error().description, mb::Exclamation);
    WriteReleaseNotesValues(showReleaseNotes_);
    if (s) done(QDialog::Rejected);
}

frmKestrandSplash& KestrandSplash() {
    return OneWindow<frmKestrandSplash>();
}
void DestroyKestrandSplash() {
    DestroyOneWindow<frmKestrandSplash>();
}

} // namespace veltrano
