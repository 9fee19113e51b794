#pragma once
// The About box: product, version, web site, support address and phone.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace veltrano {

class frmHelpAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpAbout(QWidget* owner);

    QLabel* picLogo = nullptr;
    QLabel* lblProduct = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWebSite = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblPhone = nullptr;
    QLabel* lblRights = nullptr;
    QLabel* lblCopyright = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdExit = nullptr;

    // "Version " + the version as ##0.0, the decimal separator, "2".
    // "Version 4.4.2" in the interface language: a version keeps its points
    // whatever the decimal separator.
    static QString VersionText(const std::string& version);

public slots:
    void cmdExit_Click();
    void ShowWebPage();
    void lblEmail_Click();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAbout();
};

// Shows the About box not modal, owned by `owner`.
frmHelpAbout* ShowHelpAbout(QWidget* owner);

} // namespace veltrano
