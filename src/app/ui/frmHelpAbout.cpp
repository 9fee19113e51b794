// Before any Qt header: the text table has a member named like a Qt keyword.
#include "app/ui/palette_colours.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include "app/licence.h"
#include "app/ui/frmHelpAbout.h"
#include "platform/folders.h"
#include "util/program_version.h"

#include "app/ui/fit_text.h"
#include "app/ui/forms.h"
#include "app/ui/logo_art.h"
#include "app/ui/screen_fit.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "settings/app_state.h"
#include "settings/web_links.h"
#include "text/contact_addresses.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Centred(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setMinimumHeight(TwY(255));
    return l;
}

// The width the sentences below the logo break at.
int TextWidth() {
    return TwX(4080);
}

// The tool tip of a link: the slot's frame around the address the settings give.
QString LinkToolTip(int slot, std::string_view builtIn, const std::string& address) {
    std::string text = UIText(slot);
    if (auto at = text.find(builtIn); at != std::string::npos)
        return Q(text.replace(at, builtIn.size(), address));
    return Q(text + address + "'");
}

QString LinkStyle() {
    return "color: " + CssColour(LinkColour()) + "; text-decoration: underline;";
}
} // namespace

frmHelpAbout::frmHelpAbout(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmHelpAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    UseCompactFont(this);

    picLogo = new QLabel(this);
    picLogo->setObjectName("picLogo");
    picLogo->setFixedSize(TwX(555), TwX(555));
    picLogo->setPixmap(SmallLogo(TwX(555)));
    picLogo->setCursor(Qt::PointingHandCursor);
    picLogo->installEventFilter(this);

    lblProduct = Centred(this, "lblProduct");
    QFont bold = lblProduct->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    lblProduct->setFont(bold);
    lblVersion = Centred(this, "lblVersion");
    lblWebSite = Centred(this, "lblWebSite");
    lblWebSite->setStyleSheet(LinkStyle());
    lblWebSite->setCursor(Qt::PointingHandCursor);
    lblWebSite->installEventFilter(this);
    // The registration sentence and the licence notice break into lines
    // at the window's width; what follows stands below them.
    lblInfo = Centred(this, "lblInfo");
    lblEmail = Centred(this, "lblEmail");
    lblEmail->setStyleSheet(LinkStyle());
    lblEmail->setCursor(Qt::PointingHandCursor);
    lblEmail->installEventFilter(this);
    lblPhone = Centred(this, "lblPhone");
    lblRights = Centred(this, "lblRights");
    lblRights->setVisible(false);
    // Up to four lines: the copyright, the licence and where its text is.
    lblCopyright = Centred(this, "lblCopyright");
    lblCopyright->setStyleSheet("color: " + CssColour(ReadableColour(QColor(0x55, 0x55, 0x55))) +
                                ";");

    Line2 = new QFrame(this);
    Line2->setObjectName("Line2");
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);

    cmdExit = new DesignButton(QSize(TwX(1080), TwY(375)), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    // The logo beside the product, its version and web page; the
    // registration sentence, the support addresses and the licence across
    // the window; a line, and Close in the middle under it.
    auto* head = new QHBoxLayout;
    head->setSpacing(TwX(105));
    head->addWidget(picLogo, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(lblProduct);
    names->addWidget(lblVersion);
    names->addWidget(lblWebSite);
    head->addLayout(names, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(120), TwY(120), TwX(120), TwY(150));
    root->setSpacing(TwY(45));
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(head);
    root->addSpacing(TwY(60));
    root->addWidget(lblInfo);
    root->addWidget(lblEmail);
    root->addWidget(lblPhone);
    root->addWidget(lblRights);
    root->addWidget(lblCopyright);
    root->addSpacing(TwY(45));
    root->addWidget(Line2);
    root->addWidget(cmdExit, 0, Qt::AlignHCenter);

    ShowAbout();
    // Centred over the current main window, by the size its layout gives it.
    if (QWidget* current = forms().CurrentForm ? forms().CurrentForm.data() : owner)
        CentreOver(this, current);
}

QString frmHelpAbout::VersionText(const std::string& version) {
    return Q(FillText(ProgramText(ProgramTextId::AboutVersion), {version}));
}

void frmHelpAbout::ShowAbout() {
    lblProduct->setText(Q(UIText(1142)));
    setWindowTitle(Q(UIText(265)));
    // As wide as the title needs beside the title bar's icon and buttons.
    Line2->setMinimumWidth(std::max(TextWidth(), TitleBarWidth(windowTitle()) - 2 * TwX(120)));
    lblInfo->setText(BreakIntoLines(Q(UIText(296)), lblInfo->font(), TextWidth()));
    cmdExit->setText(Q(UIText(303)));
    auto phone = SupportPhone();
    lblPhone->setText(phone ? Q(phone.value()) : Q(ProgramText(ProgramTextId::NoSupportPhone)));
    lblCopyright->setText(BreakIntoLines(Q(LicenceNotice(LicenceTextLocation(ProgramFolder()))),
                                         lblCopyright->font(), TextWidth()));
    lblVersion->setText(VersionText(ProgramVersionText()));
    auto page = ProductWebPage();
    lblWebSite->setText(page ? Q(page.value()) : Q(ProgramText(ProgramTextId::NoWebAddress)));
    QString jump = page ? LinkToolTip(896, kProductWebPageAddress, page.value()) : QString();
    picLogo->setToolTip(jump);
    lblWebSite->setToolTip(jump);
    auto email = SupportEmail();
    lblEmail->setText(email ? Q(email.value()) : Q(ProgramText(ProgramTextId::NoSupportEmail)));
    lblEmail->setToolTip(email ? LinkToolTip(897, kSupportEmailAddress, email.value()) : QString());
}

void frmHelpAbout::cmdExit_Click() {
    close();
}

void frmHelpAbout::ShowWebPage() {
    OpenLink(ProductWebPage());
}

void frmHelpAbout::lblEmail_Click() {
    auto email = SupportEmail();
    OpenLink(email ? Result<std::string>("Mailto:" + email.value()) : email);
}

// A language switch while the box is open re-captions it with the rest.
void frmHelpAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && lblProduct) ShowAbout();
}

bool frmHelpAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == picLogo || watched == lblWebSite) {
            ShowWebPage();
            return true;
        }
        if (watched == lblEmail) {
            lblEmail_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmHelpAbout* ShowHelpAbout(QWidget* owner) {
    auto* box = new frmHelpAbout(owner);
    box->show();
    return box;
}

} // namespace veltrano
