#pragma once
// The help window: the user's guide as the program installs it, each page in
// the interface language where it is translated and in English where it is
// not, with its pictures and links, Back, Forward, Contents and a search over
// the guide's pages. The page goes to the web browser only when the user asks.
#include <QMap>
#include <QString>
#include <QUrl>
#include <QWidget>

class QApplication;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

namespace veltrano {

class frmHelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmHelpViewer(QWidget* parent = nullptr);

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdContents = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdBrowser = nullptr;
    QLabel* lblNote = nullptr;
    QListWidget* lstPages = nullptr;
    QTextBrowser* txtPage = nullptr;

    // Shows the page of a help topic at its anchor.
    void ShowTopic(int topic);
    // Shows a page of the guide by its file name ("lift-view.html"), at
    // `anchor` when given. False when the guide has no such page.
    bool OpenPage(const QString& page, const QString& anchor = {});
    // The file name of the page shown, and its anchor.
    QString CurrentPageName() const;
    QString CurrentAnchor() const;
    // Lists the pages that hold every word of `words` (any case) and opens
    // the first at the first place found; all pages for no words. Gives the
    // number of pages listed.
    int Search(const QString& words);
    void TranslateCaptions();

    // The help window when one has been made, else null.
    static frmHelpViewer* Made();

protected:
    // The interface language changed: captions, list and page follow it.
    void changeEvent(QEvent* event) override;
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Lists the pages that hold every word (all for none) and notes what
    // was found; gives the number listed.
    int ListPages(const QStringList& wanted);
    void LinkClicked(const QUrl& url);
    void PageShown(const QUrl& url);
    void PageChosen(QListWidgetItem* item);
    void OpenInBrowser();
    // The guide's pages by file name, with their titles, in the order of
    // the contents.
    QStringList PageNames() const;
    QString PageTitle(const QString& page) const;
    QString PageText(const QString& page);

    QMap<QString, QString> plainTexts_; // file of the page -> its words
    QString searched_;
};

// Shows the help window at `topic`, made on first use; over the modal window
// when one is open, so that the user can read and still answer it.
frmHelpViewer* ShowHelpWindow(int topic);
// Makes the help window the program's help, and F1 in every window open the
// page of that window.
void InstallHelpWindow(QApplication& app);
void RemoveHelpWindow();

} // namespace veltrano
