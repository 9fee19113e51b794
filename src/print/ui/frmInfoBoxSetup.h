#pragma once
// The title block (info box) editor: the thirty items in display order with
// their ticks, moves and edits, the print options, the title mode, the logo,
// the registry defaults and a preview of the block as the page prints it.
#include "print/report_fields.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace veltrano {

class frmInfoBoxSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoBoxSetup(QWidget* parent = nullptr);

    // Opens the editor modally over the active window.
    static void ShowModal(QWidget* parent = nullptr);

    void FillInfoboxList();
    void RedrawInfoboxPreview();
    void SetInfoboxCaptions();

    void cmdUp_Click();
    void cmdDown_Click();
    void cmdEdit_Click();
    void cmdLoadDefaults_Click();
    void cmdSaveDefaults_Click();
    void chkShowNothing_Click();
    void chkShowAsList_Click();
    void chkPreview_Click();

    QListWidget* lstInfo = nullptr;
    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;
    QPushButton* cmdEdit = nullptr;
    QCheckBox* chkShowNothing = nullptr;
    QCheckBox* chkShowAsList = nullptr;
    QCheckBox* chkPrintDescription = nullptr;
    QCheckBox* chkPrintLogo = nullptr;
    QPushButton* cmdChooseLogo = nullptr;
    QPushButton* chkPreview = nullptr;
    QPushButton* cmdSaveDefaults = nullptr;
    QPushButton* cmdLoadDefaults = nullptr;
    QPushButton* cmdDone = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Sheet = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* IBMnuOptions = nullptr;
    QAction* IBMnuOptionsTextOnly = nullptr;
    QAction* IBMnuOptionsTextWithBorder = nullptr;
    QMenu* IBmnuInfoBoxHelp = nullptr;
    QAction* IBmnuInfoBoxHelpContents = nullptr;
    QAction* IBmnuInfoBoxHelpOnLine = nullptr;

protected:
    void done(int r) override;
    // Each activation redraws the preview, with the list's order in force.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArrangeControls();
    void ShowOptionBoxes();
    // Moves the chosen item one place; the selection follows it.
    void MoveSelectedEntry(bool up);
    void SelectEntry(int entry);
    // The list filled again with `entry` chosen, the preview left as it is.
    void RefillList(int entry);
    void EntrySelected();
    void EntryTicked(QListWidgetItem* item);
    void PlaceSheet();
    void SetTitleMode(int mode);
    // The items as the page fills them for the current crane; the user's
    // own items are edited, never filled.
    TitleBlockItemTable& EditedItems() const;
    TitleBlockItemTable ShownItems() const;

    // The current crane's report values, gathered when the window opens and
    // when it loads the defaults.
    ReportValues values_;
    QGridLayout* body_ = nullptr;
    QVBoxLayout* sheetColumn_ = nullptr; // the title bar over the sheet
    bool busy_ = false;
    bool loading_ = false;
    bool returningFromMessage_ = false;
};

} // namespace veltrano
