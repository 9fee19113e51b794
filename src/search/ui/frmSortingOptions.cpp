// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "search/ui/frmSortingOptions.h"

#include "app/ui/twips.h"
#include "platform/dialog_port.h"
#include "search/sorting_options.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/language_keys.h"
#include "text/ui/text_widgets.h"
#include "util/number_format.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace veltrano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The dialog keeps no copy of the settings: every edit reads them here, changes the copy and
// writes all three back with Store. An edit therefore stands as soon as it is made, and Done only
// checks the range and refills.
SortingValues Current() {
    const auto& p = prefs();
    return {p.SortResultsByExcess, p.MinExcessCapacity, p.MaxExcessCapacity};
}

void Store(const SortingValues& v) {
    auto& p = prefs();
    p.SortResultsByExcess = v.Order;
    p.MinExcessCapacity = v.Min;
    p.MaxExcessCapacity = v.Max;
}

// Headings have fixed colours, while value boxes take theirs from the palette and so follow the
// desktop's theme.
QLabel* Boxed(QWidget* parent, bool heading) {
    auto* l = new QLabel(parent);
    l->setAlignment(heading ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    l->setStyleSheet(
        heading ? "background: #000080; color: white; border: 1px solid black; "
                  "padding-left: 3px;"
                : "background: palette(base); color: palette(text); border: 1px solid black;");
    return l;
}

} // namespace

frmSortingOptions::frmSortingOptions(QWidget* parent, std::function<void()> refill)
    : QDialog(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      refill_(std::move(refill)) {
    setObjectName("frmSortingOptions");
    setModal(true);
    Label0 = Boxed(this, true);
    Label0->setObjectName("Label0");
    // Boxed aligns headings left; the title over both columns is centred instead.
    Label0->setAlignment(Qt::AlignCenter);
    for (int k = 0; k < 3; ++k) {
        Label1[static_cast<std::size_t>(k)] = Boxed(this, true);
        Label1[static_cast<std::size_t>(k)]->setObjectName(QString("Label1_%1").arg(k));
        Label2[static_cast<std::size_t>(k)] = Boxed(this, false);
        Label2[static_cast<std::size_t>(k)]->setObjectName(QString("Label2_%1").arg(k));
        // A QLabel has no clicked signal, so the dialog filters the value boxes' events and
        // handles the mouse release in eventFilter.
        Label2[static_cast<std::size_t>(k)]->installEventFilter(this);
        Label2[static_cast<std::size_t>(k)]->setCursor(Qt::PointingHandCursor);
    }
    cmdDone = new QPushButton(this);
    cmdDone->setObjectName("cmdDone");
    AddLanguageKeys(this);
    // The heading over the three settings, each name beside its value, Done
    // centred under them. The dialog keeps the size its contents give it:
    // as designed, wider where a language's captions need it.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(TwX(120), TwY(120), TwX(120), TwY(120));
    grid->setHorizontalSpacing(TwX(60));
    grid->setVerticalSpacing(TwY(60));
    grid->addWidget(Label0, 0, 0, 1, 2);
    for (int k = 0; k < 3; ++k) {
        Label1[static_cast<std::size_t>(k)]->setMinimumSize(TwX(2280), TwY(300));
        Label2[static_cast<std::size_t>(k)]->setMinimumSize(TwX(1620), TwY(300));
        grid->addWidget(Label1[static_cast<std::size_t>(k)], k + 1, 0);
        grid->addWidget(Label2[static_cast<std::size_t>(k)], k + 1, 1);
    }
    Label0->setMinimumHeight(TwY(300));
    cmdDone->setMinimumSize(TwX(1335), TwY(420));
    // Row 4 holds no widget. It is the gap between the settings in rows 1 to 3 and Done in row 5.
    grid->setRowMinimumHeight(4, TwY(120));
    grid->addWidget(cmdDone, 5, 0, 1, 2, Qt::AlignHCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    SetSortingOptionsCaptions();
    // The stored limits go through RaiseSortingLimits before the user edits them, so merely
    // opening the dialog can change the preferences. Store has to come before ShowValues, which
    // reads the preferences and not v.
    SortingValues v = Current();
    RaiseSortingLimits(v);
    Store(v);
    ShowValues();
}

void frmSortingOptions::SetSortingOptionsCaptions() {
    setWindowTitle(Q(UIText(591) + prefs().OwnerName));
    Label0->setText(Q(UIText(592)));
    Label1[0]->setText(Q(UIText(593)));
    Label1[1]->setText(Q(UIText(594)));
    Label1[2]->setText(Q(UIText(595)));
    cmdDone->setText(Q(UIText(159)));
    // The order's value is itself a text from the language table, so a caption change must write
    // the values again too.
    ShowValues();
}

void frmSortingOptions::ShowValues() {
    const SortingValues v = Current();
    // Only 1 selects text 596; any other stored order shows text 597.
    Label2[0]->setText(Q(UIText(v.Order == 1 ? 596 : 597)));
    Label2[1]->setText(Q(FormatNumber(v.Min, "##0.00")));
    Label2[2]->setText(Q(FormatNumber(v.Max, "##0.00")));
}

void frmSortingOptions::ToggleSortingOrder() {
    SortingValues v = Current();
    v.Order = ToggledSortingOrder(v.Order);
    Store(v);
    ShowValues();
}

void frmSortingOptions::EditMinExcess() {
    EditExcessLimit(true);
}

void frmSortingOptions::EditMaxExcess() {
    EditExcessLimit(false);
}

void frmSortingOptions::EditExcessLimit(bool min) {
    SortingValues v = Current();
    // A reference into the local copy: the entry changes v.Min or v.Max in place, and the Store
    // below then writes it back with the two untouched settings.
    float& value = min ? v.Min : v.Max;
    const auto answer =
        InputBox(UIText(min ? 598 : 600), UIText(min ? 599 : 601), FormatNumber(value, "##0.00"));
    // An entry that is not a number brings a message but no early return: v is stored and shown as
    // ApplySortingEntry left it.
    if (ApplySortingEntry(answer, value, min ? 1.0f : 2.0f) == SortingEntry::NotANumber)
        MsgBox(SortingEntryMessage(), mb::Exclamation);
    Store(v);
    ShowValues();
}

void frmSortingOptions::cmdDone_Click() {
    // A refused range leaves the dialog open and the results as they were, so the user can correct
    // either limit.
    if (!SortingRangeAccepted(Current())) {
        MsgBox(UIText(602), mb::OKOnly);
        return;
    }
    // Disabled first, so that a second click on Done or on a value cannot get in while the results
    // are refilled. The dialog closes only once the refill has returned.
    setEnabled(false);
    if (refill_) refill_();
    accept();
}

// A language switch re-captions the window at once.
void frmSortingOptions::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SetSortingOptionsCaptions();
}

bool frmSortingOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Stays null unless the release came from one of the three value boxes. Those releases are
        // consumed here, whichever mouse button it was; all other events go on to QDialog.
        void (frmSortingOptions::*edit)() = nullptr;
        if (watched == Label2[0]) edit = &frmSortingOptions::ToggleSortingOrder;
        if (watched == Label2[1]) edit = &frmSortingOptions::EditMinExcess;
        if (watched == Label2[2]) edit = &frmSortingOptions::EditMaxExcess;
        if (edit) {
            (this->*edit)();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veltrano
