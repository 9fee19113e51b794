#include "jobspec/ui/frmJobspec2.h"

#include "app/ui/screen_fit.h"
#include "jobspec/job_inputs.h"
#include "jobspec/obstruction_list.h"
#include "platform/dialog_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/ui/GridTableModel.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// The columns of the rows: the label list shows the first, the value list
// the other two.
constexpr int kLabelColumn = 0, kValueColumn = 1, kUnitColumn = 2;
} // namespace

// Edits the value column in place and hands the start and the end of every
// edit to the window, which stores or refuses the entry.
class ObstructionValueDelegate : public QStyledItemDelegate {
public:
    explicit ObstructionValueDelegate(frmJobspec2* owner)
        : QStyledItemDelegate(owner), owner_(owner) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != kValueColumn) return nullptr;
        auto* editor = QStyledItemDelegate::createEditor(parent, option, index);
        open_ = editor;
        row_ = index.row() + 1;
        owner_->EditStarted(row_);
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (open_ == editor) open_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return;
        QString shown;
        // A refused entry leaves the row's text as it was.
        if (owner_->EditEnded(index.row() + 1, line->text(), shown))
            model->setData(index, shown, Qt::EditRole);
    }
    bool Editing() const { return open_ != nullptr; }
    int EditingRow() const { return open_ ? row_ : 0; }
    // Ends an edit still open, as leaving it would.
    void FinishOpenEdit() {
        QWidget* editor = open_;
        if (!editor) return;
        open_ = nullptr;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    frmJobspec2* owner_;
    mutable QWidget* open_ = nullptr;
    mutable int row_ = 0;
};

frmJobspec2::frmJobspec2(QWidget* owner, LiftProject& project, std::int16_t mode, int chooseRow,
                         std::int16_t& selectedDimension, std::function<void()> redraw)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), project_(project),
      selectedDimension_(selectedDimension), mode_(mode), chooseRow_(chooseRow),
      redraw_(std::move(redraw)) {
    setObjectName("frmJobspec2");
    setModal(true);
    const auto captions = ObstructionListCaptionsFor(mode_, prefs());
    setWindowTitle(Q(captions.caption));

    // The two lists side by side, in one frame, read as one list of three
    // columns: label, value, unit. Done below them; the window is as large
    // as its contents and fixed.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    ListRows = new GridTableModel(this);
    ListRows->Reset(3, 0);
    ListRows->SetEditableColumns({kValueColumn});
    ListRows->SetHeadings(
        {Q(captions.labelToolTip),
         Q(captions.valueToolTip.empty() ? captions.caption : captions.valueToolTip), QString()});
    auto makeList = [this, frame](const char* name, std::initializer_list<int> shown) {
        auto* l = new QTableView(frame);
        l->setObjectName(name);
        l->setModel(ListRows);
        for (int c = 0; c < ListRows->columnCount(); ++c)
            l->setColumnHidden(c, std::find(shown.begin(), shown.end(), c) == shown.end());
        l->horizontalHeader()->hide();
        l->verticalHeader()->hide();
        l->horizontalHeader()->setStretchLastSection(false);
        l->setShowGrid(false);
        l->setWordWrap(false);
        l->setFrameShape(QFrame::NoFrame);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        // The rows keep the obstructions' order.
        l->setSortingEnabled(false);
        return l;
    };
    lvwObstruct = makeList("lvwObstruct", {kLabelColumn});
    lvwObstruct->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwValue = makeList("lvwValue", {kValueColumn, kUnitColumn});
    auto* lists = new QHBoxLayout(frame);
    lists->setContentsMargins(1, 1, 1, 1);
    lists->setSpacing(0);
    lists->addWidget(lvwObstruct);
    lists->addWidget(lvwValue);
    lvwObstruct->setToolTip(Q(captions.labelToolTip));
    lvwValue->setToolTip(Q(captions.valueToolTip));
    lvwObstruct->setFocusPolicy(Qt::StrongFocus);
    lvwValue->setEditTriggers(QAbstractItemView::EditKeyPressed);
    delegate_ = new ObstructionValueDelegate(this);
    lvwValue->setItemDelegate(delegate_);
    lvwObstruct->installEventFilter(this);
    lvwValue->installEventFilter(this);

    connect(lvwObstruct, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ChooseRow(index.row() + 1); });
    connect(lvwValue, &QTableView::clicked, this,
            [this](const QModelIndex& index) { StartEdit(index.row() + 1); });
    actCopyRows = AddCopyRowsAction(this, [this] { CopySelectedRows(); });

    cmdDone = new QPushButton(Q(UIText(159)), this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setDefault(true);
    cmdDone->setMinimumSize(68, 25);
    connect(cmdDone, &QPushButton::clicked, this, &frmJobspec2::cmdDone_Click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 6);
    column->setSpacing(7);
    column->addWidget(frame, 1);
    column->addWidget(cmdDone, 0, Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The keyboard list is no part of the layout: it stays out of sight left
    // of the window. It comes first in the tab order; on a large-font screen
    // it is hidden, and Done takes the first focus.
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->resize(217, 147);
    List1->move(-List1->width() - 16, 16);
    connect(List1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { EditLine(List1->row(item) + 1); });
    setTabOrder(List1, cmdDone);
    setTabOrder(cmdDone, lvwObstruct);
    setTabOrder(lvwObstruct, lvwValue);
    if (app().LargeFonts) List1->hide();

    FillLists();
    SizeColumns();
    if (owner) {
        const QPoint at = owner->geometry().topLeft();
        move(at.x() + 222, at.y() + 60);
    }
}

frmJobspec2::~frmJobspec2() = default;

void frmJobspec2::SizeColumns() {
    // Each column as wide as its widest text, and never narrower than the
    // window's design gives it: 48 pixels of labels, 77 of value and unit.
    const int pad = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    auto widest = [this, pad](QTableView* list, int column) {
        const QFontMetrics fm(list->font());
        int w = 0;
        for (int i = 0; i < ListRows->rowCount(); ++i)
            w = std::max(w, fm.horizontalAdvance(ListRows->Cell(i, column)));
        return w + pad;
    };
    const QFontMetrics fm(lvwValue->font());
    // A value being typed may be longer than any shown: room for "9999.99".
    const int value =
        std::max({widest(lvwValue, kValueColumn), fm.horizontalAdvance("9999.99") + pad, 45});
    int unit = std::max(widest(lvwValue, kUnitColumn), 24);
    const int label = std::max(widest(lvwObstruct, kLabelColumn), 46);
    // A title longer than the lists widens the unit column, so the title
    // bar shows it whole.
    const int lists = label + 2 + value + unit + 3 + 2 + 4;
    unit += std::max(0, TitleBarWidth(windowTitle()) - lists);
    lvwObstruct->setColumnWidth(kLabelColumn, label);
    lvwValue->setColumnWidth(kValueColumn, value);
    lvwValue->setColumnWidth(kUnitColumn, unit);
    // Rows as high as a line of text and its editor; room for ten before
    // the lists scroll.
    const int rowHeight = std::max(QLineEdit().sizeHint().height(), fm.height() + 4);
    for (QTableView* list : {lvwObstruct, lvwValue}) {
        list->verticalHeader()->setMinimumSectionSize(rowHeight);
        list->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    const int rows = 10 * rowHeight + 4;
    lvwObstruct->setFixedSize(label + 2, std::max(rows, 155));
    lvwValue->setFixedSize(value + unit + 3, std::max(rows, 155));
}

void frmJobspec2::FillLists() {
    const auto rows = ObstructionListRows(mode_, project_.Job, prefs());
    ListRows->Reset(3, 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ListRows->SetRow(static_cast<int>(i),
                         {Q(rows[i].label), Q(rows[i].value), Q(rows[i].unit)});
    List1->clear();
    for (const auto& line : ObstructionListLines(mode_, project_.Job, false, prefs()))
        List1->addItem(Q(line));
}

void frmJobspec2::EditLine(int line) {
    app().ErrorReported = false;
    if (mode_ != obstructionedit::Heights && mode_ != obstructionedit::Depths) return;
    const auto q = ObstructionLineQuestionFor(mode_, line, project_.Job, prefs());
    auto answer = InputBox(q.prompt, q.title, q.proposed);
    const std::string text = answer ? *answer : std::string();
    if (!QString::fromStdString(text).trimmed().isEmpty()) {
        const JobSpecification before = project_.Job;
        auto stored = ApplyObstructionListEntry(mode_, line, text, project_.Job, prefs());
        if (!stored) {
            MsgBox(stored.error().description, mb::OKOnly);
            app().ErrorReported = true;
        } else if (line >= 1 && line <= ListRows->rowCount()) {
            // The list and the sketch show what was stored.
            ListRows->setData(ListRows->index(line - 1, kValueColumn), Q(*stored));
            selectedDimension_ = ObstructionListDimension(mode_, line);
            Stored(before);
        }
    }
    const int current = List1->currentRow();
    List1->clear();
    for (const auto& l : ObstructionListLines(mode_, project_.Job, true, prefs()))
        List1->addItem(Q(l));
    List1->setCurrentRow(current);
}

void frmJobspec2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dimension picked in the sketch chooses its row at once; otherwise
    // the keyboard list takes the keys.
    if (chooseRow_ > 0) {
        ChooseRow(std::exchange(chooseRow_, 0));
        return;
    }
    if (List1->isVisibleTo(this))
        List1->setFocus(Qt::OtherFocusReason);
    else
        cmdDone->setFocus(Qt::OtherFocusReason);
}

bool frmJobspec2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == lvwObstruct) {
            // The labels are never edited: the values take the focus.
            lvwValue->setFocus(Qt::OtherFocusReason);
        } else if (watched == lvwValue && !delegate_->Editing()) {
            if (lvwValue->currentIndex().isValid()) StartEdit(lvwValue->currentIndex().row() + 1);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmJobspec2::ChooseRow(int row) {
    if (row < 1 || row > ListRows->rowCount()) return;
    lvwObstruct->setCurrentIndex(ListRows->index(row - 1, kLabelColumn));
    lvwValue->setCurrentIndex(ListRows->index(row - 1, kValueColumn));
    lvwValue->setFocus(Qt::OtherFocusReason);
    StartEdit(row);
}

void frmJobspec2::StartEdit(int row) {
    if (row < 1 || row > ListRows->rowCount()) return;
    if (delegate_->EditingRow() == row) return;
    if (delegate_->Editing()) delegate_->FinishOpenEdit();
    const QModelIndex value = ListRows->index(row - 1, kValueColumn);
    lvwValue->setCurrentIndex(value);
    lvwValue->edit(value);
}

void frmJobspec2::CopySelectedRows() {
    CopyRowsToClipboard(*ListRows, lvwValue->selectionModel(), lvwValue->currentIndex().row());
}

void frmJobspec2::EditStarted(int row) {
    selectedDimension_ = ObstructionListDimension(mode_, row);
    if (redraw_) redraw_();
}

bool frmJobspec2::EditEnded(int row, const QString& text, QString& shown) {
    app().ErrorReported = false;
    ProjectCommand command(project_);
    const JobSpecification before = project_.Job;
    auto result = ApplyObstructionListEntry(mode_, row, text.toStdString(), project_.Job, prefs());
    if (!result) {
        MsgBox(result.error().description, mb::OKOnly);
        app().ErrorReported = true;
        KeepOpenOnce = true;
        return false;
    }
    shown = Q(*result);
    // The dimension stays highlighted in the redrawn sketch.
    Stored(before);
    return true;
}

void frmJobspec2::Stored(const JobSpecification& before) {
    if (project_.Job == before) {
        if (redraw_) redraw_();
        return;
    }
    const std::vector<ProjectPart> told = AnnounceChangesSoFar(project_);
    if (std::find(told.begin(), told.end(), ProjectPart::Job) == told.end() && redraw_) redraw_();
}

void frmJobspec2::cmdDone_Click() {
    delegate_->FinishOpenEdit();
    QApplication::processEvents();
    const bool stay = KeepOpenOnce;
    KeepOpenOnce = false;
    if (!stay) accept();
}

void frmJobspec2::reject() {
    // Escape cancels an open edit; the window itself closes only with Done.
}

} // namespace veltrano
