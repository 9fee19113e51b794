#include "jobspec/ui/frmJobspec2.h"

#include "app/ui/screen_fit.h"
#include "jobspec/job_inputs.h"
#include "jobspec/obstruction_list.h"
#include "platform/dialog_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

// Edits the value column in place and hands the start and the end of every
// edit to the window, which stores or refuses the entry.
class ObstructionValueDelegate : public QStyledItemDelegate {
public:
    explicit ObstructionValueDelegate(frmJobspec2* owner)
        : QStyledItemDelegate(owner), owner_(owner) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != 0) return nullptr;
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
                         std::function<void()> redraw)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), project_(project),
      mode_(mode), chooseRow_(chooseRow), redraw_(std::move(redraw)) {
    setObjectName("frmJobspec2");
    setModal(true);
    const auto captions = ObstructionListCaptionsFor(mode_);
    setWindowTitle(Q(captions.caption));

    // The two lists side by side, in one frame, read as one list of three
    // columns: label, value, unit. Done below them; the window is as large
    // as its contents and fixed.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto makeList = [frame](const char* name, int columns) {
        auto* l = new QTreeWidget(frame);
        l->setObjectName(name);
        l->setColumnCount(columns);
        l->setHeaderHidden(true);
        l->setRootIsDecorated(false);
        l->setFrameShape(QFrame::NoFrame);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    };
    lvwObstruct = makeList("lvwObstruct", 1);
    lvwValue = makeList("lvwValue", 2);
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

    connect(lvwObstruct, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        ChooseRow(lvwObstruct->indexOfTopLevelItem(item) + 1);
    });
    connect(lvwValue, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { StartEdit(item); });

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
    auto widest = [pad](QTreeWidget* list, int column) {
        const QFontMetrics fm(list->font());
        int w = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            w = std::max(w, fm.horizontalAdvance(list->topLevelItem(i)->text(column)));
        return w + pad;
    };
    const QFontMetrics fm(lvwValue->font());
    // A value being typed may be longer than any shown: room for "9999.99".
    const int value = std::max({widest(lvwValue, 0), fm.horizontalAdvance("9999.99") + pad, 45});
    int unit = std::max(widest(lvwValue, 1), 24);
    const int label = std::max(widest(lvwObstruct, 0), 46);
    // A title longer than the lists widens the unit column, so the title
    // bar shows it whole.
    const int lists = label + 2 + value + unit + 3 + 2 + 4;
    unit += std::max(0, TitleBarWidth(windowTitle()) - lists);
    lvwObstruct->setColumnWidth(0, label);
    lvwValue->setColumnWidth(0, value);
    lvwValue->setColumnWidth(1, unit);
    // Room for ten rows before the lists scroll.
    const int rows = 10 * std::max(lvwValue->sizeHintForRow(0), fm.height() + 4) + 4;
    lvwObstruct->setFixedSize(label + 2, std::max(rows, 155));
    lvwValue->setFixedSize(value + unit + 3, std::max(rows, 155));
}

void frmJobspec2::FillLists() {
    lvwObstruct->clear();
    lvwValue->clear();
    for (const auto& row : ObstructionListRows(mode_, project_.Job)) {
        lvwObstruct->addTopLevelItem(new QTreeWidgetItem(QStringList{Q(row.label)}));
        auto* v = new QTreeWidgetItem(QStringList{Q(row.value), Q(row.unit)});
        v->setFlags(v->flags() | Qt::ItemIsEditable);
        lvwValue->addTopLevelItem(v);
    }
    List1->clear();
    for (const auto& line : ObstructionListLines(mode_, project_.Job, false))
        List1->addItem(Q(line));
}

void frmJobspec2::EditLine(int line) {
    app().ErrorReported = false;
    if (mode_ != obstructionedit::Heights && mode_ != obstructionedit::Depths) return;
    const auto q = ObstructionLineQuestionFor(mode_, line, project_.Job);
    auto answer = InputBox(q.prompt, q.title, q.proposed);
    const std::string text = answer ? *answer : std::string();
    if (!QString::fromStdString(text).trimmed().isEmpty()) {
        const JobSpecification before = project_.Job;
        auto stored = ApplyObstructionListEntry(mode_, line, text, project_.Job);
        if (!stored) {
            MsgBox(stored.error().description, mb::OKOnly);
            app().ErrorReported = true;
        } else if (auto* item = lvwValue->topLevelItem(line - 1)) {
            // The list and the sketch show what was stored.
            item->setText(0, Q(*stored));
            jobSpecWindow().SelectedDimension = ObstructionListDimension(mode_, line);
            Stored(before);
        }
    }
    const int current = List1->currentRow();
    List1->clear();
    for (const auto& l : ObstructionListLines(mode_, project_.Job, true))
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
            if (auto* item = lvwValue->currentItem()) StartEdit(item);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmJobspec2::ChooseRow(int row) {
    auto* item = lvwValue->topLevelItem(row - 1);
    if (!item) return;
    lvwObstruct->setCurrentItem(lvwObstruct->topLevelItem(row - 1));
    lvwValue->setCurrentItem(item, 0);
    lvwValue->setFocus(Qt::OtherFocusReason);
    StartEdit(item);
}

void frmJobspec2::StartEdit(QTreeWidgetItem* item) {
    if (!item) return;
    const int row = lvwValue->indexOfTopLevelItem(item) + 1;
    if (delegate_->EditingRow() == row) return;
    if (delegate_->Editing()) delegate_->FinishOpenEdit();
    lvwValue->setCurrentItem(item, 0);
    lvwValue->editItem(item, 0);
}

void frmJobspec2::EditStarted(int row) {
    jobSpecWindow().SelectedDimension = ObstructionListDimension(mode_, row);
    if (redraw_) redraw_();
}

bool frmJobspec2::EditEnded(int row, const QString& text, QString& shown) {
    app().ErrorReported = false;
    ProjectCommand command(project_);
    const JobSpecification before = project_.Job;
    auto result = ApplyObstructionListEntry(mode_, row, text.toStdString(), project_.Job);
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
