// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/program_texts.h"
#include "text/ui_text.h"

#include "app/licence.h"
#include "app/ui/frmHelpAbout.h"
#include "platform/folders.h"
#include "util/program_version.h"

#include "app/ui/fit_text.h"
#include "app/ui/forms.h"
#include "app/ui/logo_art.h"
#include "app/ui/twips.h"
#include "settings/app_state.h"
#include "settings/web_links.h"
#include "text/contact_addresses.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Centred(QWidget* parent, const char* name, int top, int height = 255) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(TwX(840), TwY(top), TwX(4320 - 840 - 120), TwY(height));
    return l;
}

// The tool tip of a link: the slot's frame around the address the settings give.
QString LinkToolTip(int slot, std::string_view builtIn, const std::string& address) {
    std::string text = UIText(slot);
    if (auto at = text.find(builtIn); at != std::string::npos)
        return Q(text.replace(at, builtIn.size(), address));
    return Q(text + address + "'");
}

const char* kLinkStyle = "color: #0000ff; text-decoration: underline;";
} // namespace

frmHelpAbout::frmHelpAbout(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmHelpAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwX(4320), TwY(3525));
    UseCompactFont(this);

    picLogo = new QLabel(this);
    picLogo->setObjectName("picLogo");
    picLogo->setGeometry(TwRect(180, 120, 555, 555));
    picLogo->setPixmap(SmallLogo(TwX(555)));
    picLogo->setCursor(Qt::PointingHandCursor);
    picLogo->installEventFilter(this);

    lblProduct = Centred(this, "lblProduct", 120);
    QFont bold = lblProduct->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    lblProduct->setFont(bold);
    lblVersion = Centred(this, "lblVersion", 380);
    lblWebSite = Centred(this, "lblWebSite", 640);
    lblWebSite->setStyleSheet(kLinkStyle);
    lblWebSite->setCursor(Qt::PointingHandCursor);
    lblWebSite->installEventFilter(this);
    // The registration sentence takes two lines where the language needs
    // them; what follows stands below it.
    lblInfo = Centred(this, "lblInfo", 960, 450);
    lblInfo->setGeometry(TwX(120), TwY(960), TwX(4080), TwY(450));
    lblInfo->setWordWrap(true);
    lblEmail = Centred(this, "lblEmail", 1415);
    lblEmail->setGeometry(TwX(120), TwY(1415), TwX(4080), TwY(255));
    lblEmail->setStyleSheet(kLinkStyle);
    lblEmail->setCursor(Qt::PointingHandCursor);
    lblEmail->installEventFilter(this);
    lblPhone = Centred(this, "lblPhone", 1675);
    lblPhone->setGeometry(TwX(120), TwY(1675), TwX(4080), TwY(255));
    lblRights = Centred(this, "lblRights", 1935);
    lblRights->setVisible(false);
    lblCopyright = Centred(this, "lblCopyright", 1935);
    // Up to four lines: the copyright, the licence and where its text is.
    lblCopyright->setGeometry(TwX(120), TwY(1935), TwX(4080), TwY(900));
    QFont small = lblCopyright->font();
    small.setPointSize(std::max(6, small.pointSize() - 1));
    lblCopyright->setFont(small);
    lblCopyright->setStyleSheet("color: #555555;");

    Line2 = new QFrame(this);
    Line2->setObjectName("Line2");
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(TwX(120), TwY(2880), TwX(4080), 2);

    cmdExit = new QPushButton(this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(TwRect(1620, 3000, 1080, 375));
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    ShowAbout();
    // Placed over the current main window.
    if (QWidget* current = forms().CurrentForm ? forms().CurrentForm.data() : owner)
        move(current->frameGeometry().center() - rect().center());
}

QString frmHelpAbout::VersionText(const std::string& version, QChar decimalSeparator) {
    QString v = QString::fromStdString(version);
    v.replace('.', decimalSeparator);
    return "Version " + v;
}

void frmHelpAbout::ShowAbout() {
    lblProduct->setText(Q(UIText(1142)));
    setWindowTitle(Q(UIText(265)));
    lblInfo->setText(Q(UIText(296)));
    cmdExit->setText(Q(UIText(303)));
    auto phone = SupportPhone();
    lblPhone->setText(phone ? Q(phone.value()) : Q(ProgramText(ProgramTextId::NoSupportPhone)));
    lblCopyright->setWordWrap(true);
    lblCopyright->setText(Q(LicenceNotice(LicenceTextLocation(ProgramFolder()))));
    QString decimal = QLocale().decimalPoint();
    lblVersion->setText(VersionText(ProgramVersionText(), decimal.isEmpty() ? '.' : decimal[0]));
    auto page = ProductWebPage();
    lblWebSite->setText(page ? Q(page.value()) : Q(ProgramText(ProgramTextId::NoWebAddress)));
    QString jump = page ? LinkToolTip(896, kProductWebPageAddress, page.value()) : QString();
    picLogo->setToolTip(jump);
    lblWebSite->setToolTip(jump);
    auto email = SupportEmail();
    lblEmail->setText(email ? Q(email.value()) : Q(ProgramText(ProgramTextId::NoSupportEmail)));
    lblEmail->setToolTip(email ? LinkToolTip(897, kSupportEmailAddress, email.value()) : QString());
    for (QLabel* l :
         {lblProduct, lblVersion, lblWebSite, lblInfo, lblEmail, lblPhone, lblCopyright})
        FitToWidth(l);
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
