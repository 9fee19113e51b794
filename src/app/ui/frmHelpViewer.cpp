#include "app/ui/frmHelpViewer.h"

#include "app/help_files.h"
#include "app/ui/forms.h"
#include "app/ui/window_layout.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// The help window is never made lower than this to keep clear of buttons.
constexpr int kLeastHelpHeight = 400;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
QString T(ProgramTextId id) {
    return Q(ProgramText(id));
}

QPointer<frmHelpViewer>& TheViewer() {
    static QPointer<frmHelpViewer> viewer;
    return viewer;
}

QString ReadPage(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The page browser: pictures narrower than the page are shown as they are,
// wider ones scaled to the page's width (the guide's pictures are screens).
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
            // Qt's pages know no figures: each picture and its caption stand
            // as blocks of their own.
            QString html = ReadPage(name.toLocalFile());
            html.replace("<figure>", "<div class=\"figure\">").replace("</figure>", "</div>");
            html.replace("<figcaption>", "<p class=\"caption\">").replace("</figcaption>", "</p>");
            html.replace("<nav>", "<p class=\"nav\">").replace("</nav>", "</p>");
            return html;
        }
        if (type == QTextDocument::ImageResource && name.isLocalFile()) {
            QImage picture(name.toLocalFile());
            if (picture.isNull()) return QTextBrowser::loadResource(type, name);
            const int room = std::max(320, viewport()->width() - 40);
            if (picture.width() > room)
                picture = picture.scaledToWidth(room, Qt::SmoothTransformation);
            return picture;
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// F1 in a window of the program opens the page of that window: the first
// window named in the guide's table, from the widget that has the key up
// through its owners.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (qobject_cast<frmHelpViewer*>(w)) return false;
            if (const int topic = HelpTopicOfWindow(w->objectName().toStdString())) {
                ShowHelpTopic(topic);
                return true;
            }
        }
        ShowHelpTopic(kHelpContents);
        return true;
    }
};

QPointer<HelpKeyFilter>& TheKeyFilter() {
    static QPointer<HelpKeyFilter> filter;
    return filter;
}

} // namespace

frmHelpViewer::frmHelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmHelpViewer");
    setAttribute(Qt::WA_DeleteOnClose, false);

    cmdBack = new QPushButton(this);
    cmdBack->setObjectName("cmdBack");
    cmdForward = new QPushButton(this);
    cmdForward->setObjectName("cmdForward");
    cmdContents = new QPushButton(this);
    cmdContents->setObjectName("cmdContents");
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    txtSearch->setClearButtonEnabled(true);
    cmdSearch = new QPushButton(this);
    cmdSearch->setObjectName("cmdSearch");
    cmdBrowser = new QPushButton(this);
    cmdBrowser->setObjectName("cmdBrowser");
    lblNote = new QLabel(this);
    lblNote->setObjectName("lblNote");
    lblNote->setWordWrap(true);
    lblNote->setVisible(false);
    lstPages = new QListWidget(this);
    lstPages->setObjectName("lstPages");
    // A long page title wraps within the list rather than running under it.
    lstPages->setWordWrap(true);
    lstPages->setTextElideMode(Qt::ElideNone);
    lstPages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstPages->setResizeMode(QListView::Adjust);
    txtPage = new GuideBrowser(this);
    txtPage->setObjectName("txtPage");
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdBack);
    bar->addWidget(cmdForward);
    bar->addWidget(cmdContents);
    bar->addSpacing(12);
    bar->addWidget(txtSearch, 1);
    bar->addWidget(cmdSearch);
    bar->addSpacing(12);
    bar->addWidget(cmdBrowser);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(lstPages);
    split->addWidget(txtPage);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({290, 700});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(lblNote);
    layout->addWidget(split, 1);

    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(cmdBack, &QPushButton::clicked, txtPage, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtPage, &QTextBrowser::forward);
    connect(txtPage, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtPage, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(cmdContents, &QPushButton::clicked, this, [this] { ShowTopic(kHelpContents); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { Search(txtSearch->text()); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { Search(txtSearch->text()); });
    connect(cmdBrowser, &QPushButton::clicked, this, &frmHelpViewer::OpenInBrowser);
    connect(txtPage, &QTextBrowser::anchorClicked, this, &frmHelpViewer::LinkClicked);
    connect(txtPage, &QTextBrowser::sourceChanged, this, &frmHelpViewer::PageShown);
    connect(lstPages, &QListWidget::itemActivated, this, &frmHelpViewer::PageChosen);
    connect(lstPages, &QListWidget::itemClicked, this, &frmHelpViewer::PageChosen);

    TranslateCaptions();
    Search({});
    QSize size(1000, 720);
    if (const QScreen* screen = QApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmHelpViewer* frmHelpViewer::Made() {
    return TheViewer().data();
}

void frmHelpViewer::TranslateCaptions() {
    setWindowTitle(T(ProgramTextId::HelpWindowCaption));
    cmdBack->setText(T(ProgramTextId::HelpBack));
    cmdForward->setText(T(ProgramTextId::HelpForward));
    cmdContents->setText(T(ProgramTextId::HelpContents));
    cmdSearch->setText(T(ProgramTextId::HelpSearch));
    txtSearch->setPlaceholderText(T(ProgramTextId::HelpSearchHint));
    cmdBrowser->setText(T(ProgramTextId::HelpOpenInBrowser));
}

QStringList frmHelpViewer::PageNames() const {
    // The contents page's numbered list gives the pages in the guide's
    // reading order; pages it does not list follow by name.
    const std::filesystem::path index = HelpGuidePage(ProgramFolder(), lang::English, "index.html");
    QStringList names{"index.html"};
    const QString contents = ReadPage(Q(index.string()));
    const auto start = contents.indexOf("<ol>");
    const auto end = start < 0 ? -1 : contents.indexOf("</ol>", start);
    static const QRegularExpression link(R"re(href="([a-z0-9-]+\.html)")re");
    for (auto m =
             link.globalMatch(start < 0 || end < 0 ? contents : contents.mid(start, end - start));
         m.hasNext();) {
        const QString page = m.next().captured(1);
        if (!names.contains(page)) names << page;
    }
    const QDir english(Q(index.parent_path().string()));
    for (const QString& page : english.entryList({"*.html"}, QDir::Files, QDir::Name))
        if (!names.contains(page)) names << page;
    return names;
}

QString frmHelpViewer::PageTitle(const QString& page) const {
    const auto file = HelpGuidePage(ProgramFolder(), texts().UILanguage, page.toStdString());
    static const QRegularExpression title(R"re(<title>([^<]*)</title>)re");
    const auto m = title.match(ReadPage(Q(file.string())));
    return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText() : page;
}

QString frmHelpViewer::PageText(const QString& page) {
    const auto file =
        Q(HelpGuidePage(ProgramFolder(), texts().UILanguage, page.toStdString()).string());
    auto found = plainTexts_.find(file);
    if (found == plainTexts_.end())
        found = plainTexts_.insert(
            file, QTextDocumentFragment::fromHtml(ReadPage(file)).toPlainText().simplified());
    return found.value();
}

int frmHelpViewer::ListPages(const QStringList& wanted) {
    searched_ = wanted.isEmpty() ? QString() : wanted.first();
    lstPages->clear();
    int found = 0;
    for (const QString& page : PageNames()) {
        bool holds = true;
        if (!wanted.isEmpty()) {
            const QString text = PageText(page) + ' ' + PageTitle(page);
            for (const QString& w : wanted)
                holds = holds && text.contains(w, Qt::CaseInsensitive);
        }
        if (!holds) continue;
        auto* item = new QListWidgetItem(PageTitle(page), lstPages);
        item->setData(Qt::UserRole, page);
        ++found;
    }
    if (wanted.isEmpty()) {
        lblNote->setVisible(false);
        PageShown(txtPage->source());
    } else {
        const QString joined = wanted.join(' ');
        lblNote->setText(found == 1 ? Q(FillText(ProgramText(ProgramTextId::HelpOnePageFound),
                                                 {joined.toStdString()}))
                         : found    ? Q(FillText(ProgramText(ProgramTextId::HelpPagesFound),
                                                 {std::to_string(found), joined.toStdString()}))
                                    : Q(FillText(ProgramText(ProgramTextId::HelpNothingFound),
                                                 {joined.toStdString()})));
        lblNote->setVisible(true);
    }
    return found;
}

int frmHelpViewer::Search(const QString& words) {
    const QStringList wanted = words.simplified().split(' ', Qt::SkipEmptyParts);
    const int found = ListPages(wanted);
    if (!wanted.isEmpty()) {
        // The first page found opens at the first place that holds the word.
        if (found > 0) {
            lstPages->setCurrentRow(0);
            PageChosen(lstPages->item(0));
        }
    }
    return found;
}

void frmHelpViewer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The captions, the list's titles and the page shown follow the
    // interface language; Back and Forward would lead to pages in the old
    // one, so the history starts again at the page shown.
    const QString page = CurrentPageName();
    const QString anchor = CurrentAnchor();
    TranslateCaptions();
    ListPages(txtSearch->text().simplified().split(' ', Qt::SkipEmptyParts));
    if (!page.isEmpty() && OpenPage(page, anchor)) {
        PageShown(txtPage->source());
        txtPage->clearHistory();
    }
}

void frmHelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHelpViewer::PageChosen(QListWidgetItem* item) {
    if (!item) return;
    OpenPage(item->data(Qt::UserRole).toString());
    if (!searched_.isEmpty()) {
        txtPage->moveCursor(QTextCursor::Start);
        txtPage->find(searched_);
    }
}

bool frmHelpViewer::OpenPage(const QString& page, const QString& anchor) {
    bool own = false;
    const auto file = HelpGuidePage(ProgramFolder(), texts().UILanguage, page.toStdString(), &own);
    if (file.empty()) return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(Q(file.string())).absoluteFilePath());
    if (!anchor.isEmpty()) url.setFragment(anchor);
    if (url == txtPage->source() && !anchor.isEmpty())
        txtPage->scrollToAnchor(anchor);
    else
        txtPage->setSource(url);
    return true;
}

void frmHelpViewer::ShowTopic(int topic) {
    const QString pageAndAnchor = Q(HelpPageAndAnchor(topic));
    const auto hash = pageAndAnchor.indexOf('#');
    OpenPage(pageAndAnchor.left(hash), pageAndAnchor.mid(hash + 1));
}

QString frmHelpViewer::CurrentPageName() const {
    return txtPage->source().fileName();
}

QString frmHelpViewer::CurrentAnchor() const {
    return txtPage->source().fragment();
}

void frmHelpViewer::PageShown(const QUrl& url) {
    const QString page = url.fileName();
    // The note says a page is in English while the interface is not; a
    // search's result stays until the next search.
    if (!searched_.isEmpty()) return;
    const std::filesystem::path shown = url.toLocalFile().toStdString();
    const bool english = shown.parent_path().filename() == "en";
    const bool note = !page.isEmpty() && english && texts().UILanguage != lang::English;
    lblNote->setText(note ? T(ProgramTextId::HelpPageInEnglish) : QString());
    lblNote->setVisible(note);
    for (int i = 0; i < lstPages->count(); ++i)
        if (lstPages->item(i)->data(Qt::UserRole).toString() == page) {
            lstPages->setCurrentRow(i);
            break;
        }
}

void frmHelpViewer::LinkClicked(const QUrl& url) {
    const QUrl target = txtPage->source().resolved(url);
    if (!target.isLocalFile()) {
        // A web or mail address: the user asked for it by clicking it.
        if (!outsidePort().OpenUrl(target.toString(QUrl::FullyEncoded).toStdString()))
            MsgBox(FillText(ProgramText(ProgramTextId::NoBrowserForAddress),
                            {target.toString().toStdString()}),
                   mb::Information);
        return;
    }
    const QFileInfo file(target.toLocalFile());
    if (file.suffix() == "html") {
        // Another page of the guide: in the interface language where it is
        // translated, whichever language the page clicked from is in.
        if (OpenPage(file.fileName(), target.fragment())) return;
    }
    if (file.exists()) txtPage->setSource(target);
}

void frmHelpViewer::OpenInBrowser() {
    const QUrl page = txtPage->source();
    if (page.isEmpty()) return;
    // Where no browser can be started, the user is given the page's address
    // to open in one.
    if (!outsidePort().OpenUrl(page.toString(QUrl::FullyEncoded).toStdString()))
        MsgBox(FillText(ProgramText(ProgramTextId::NoBrowserForAddress),
                        {page.toString().toStdString()}),
               mb::Information);
}

frmHelpViewer* ShowHelpWindow(int topic) {
    QPointer<frmHelpViewer>& viewer = TheViewer();
    // The window help was asked from: its buttons stay in sight.
    QWidget* askedFrom = QApplication::activeWindow();
    if (!askedFrom || askedFrom == viewer) askedFrom = forms().CurrentForm;
    QWidget* modal = QApplication::activeModalWidget();
    if (viewer && modal == viewer) modal = nullptr;
    if (!viewer)
        viewer = new frmHelpViewer(modal);
    else if (viewer->parentWidget() != modal) {
        // A modal window blocks every window but its own: the help window
        // becomes one of its windows while it is open, a window of its own
        // after.
        const QRect place = viewer->geometry();
        viewer->setParent(modal, Qt::Window);
        viewer->setGeometry(place);
    }
    const bool reopened = !viewer->isVisible();
    viewer->TranslateCaptions();
    // A topic asked for from a window starts afresh: the whole list of pages.
    viewer->txtSearch->clear();
    viewer->Search({});
    viewer->ShowTopic(topic);
    // A window opened again begins its Back and Forward at this page.
    if (reopened) viewer->txtPage->clearHistory();
    if (!viewer->isVisible() && askedFrom && askedFrom != viewer)
        PlaceClearOfButtons(viewer, askedFrom, kLeastHelpHeight);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void InstallHelpWindow(QApplication& app) {
    SetHelpViewer([](int topic) { ShowHelpWindow(topic); });
    if (!TheKeyFilter()) {
        TheKeyFilter() = new HelpKeyFilter(&app);
        app.installEventFilter(TheKeyFilter());
    }
}

void RemoveHelpWindow() {
    SetHelpViewer(nullptr);
    delete TheKeyFilter().data();
    delete TheViewer().data();
}

} // namespace veltrano
