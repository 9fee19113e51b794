#include "wizard/ui/frmInterface.h"

#include "app/ui/after_this_event.h"
#include "app/ui/twips.h"
#include "wizard/lift_wizard.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace veltrano {

frmInterface::frmInterface(QWidget* host) : QObject(host), host_(host) {
    setObjectName("frmInterface");
    picSelect = new QFrame(host);
    picSelect->setObjectName("picSelect");
    picSelect->setFrameShape(QFrame::NoFrame);
    picSelect->setAutoFillBackground(true);
    fmSelect = new QFrame(picSelect);
    fmSelect->setObjectName("fmSelect");
    fmSelect->setFrameShape(QFrame::Box);
    fmSelect->setFrameShadow(QFrame::Sunken);
    auto* outside = new QHBoxLayout(picSelect);
    outside->setContentsMargins(TwX(15), 0, 0, 0);
    outside->addWidget(fmSelect);
    // The hidden txtDim keeps the input's place in the box: the input
    // being edited shows there, the OK button to its right.
    txtDim = new QLineEdit(fmSelect);
    txtDim->setObjectName("txtDim");
    txtDim->setFixedSize(TwX(1035), TwY(360));
    QSizePolicy keep = txtDim->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    txtDim->setSizePolicy(keep);
    txtDim->hide();
    cmdSelectOk = new QPushButton("&Ok", fmSelect);
    cmdSelectOk->setObjectName("cmdSelectOk");
    // As small as its design; wide enough for its caption.
    cmdSelectOk->setFixedSize(
        std::max(TwX(435), cmdSelectOk->fontMetrics().horizontalAdvance("Ok") + TwX(180)),
        TwY(315));
    cmdSelectOk->setFocusPolicy(Qt::NoFocus);
    auto* inside = new QHBoxLayout(fmSelect);
    inside->setContentsMargins(TwX(45), TwY(60), TwX(75), TwY(45));
    inside->setSpacing(TwX(30));
    inside->addWidget(txtDim);
    inside->addWidget(cmdSelectOk, 0, Qt::AlignVCenter);
    picSelect->hide();
    // The OK button commits without testing whether an edit is pending: the
    // box, and with it the button, shows only while one is.
    connect(cmdSelectOk, &QPushButton::clicked, this, [this] {
        if (ValueEntered) ValueEntered(liftWizardState().EditedInputIndex);
    });
}

void frmInterface::AttachInputs(const std::vector<QLineEdit*>& inputs) {
    inputs_.clear();
    for (QLineEdit* e : inputs) {
        inputs_.emplace_back(e);
        e->installEventFilter(this);
    }
}

QLineEdit* frmInterface::Input(int index) const {
    if (index < 0 || index >= static_cast<int>(inputs_.size())) return nullptr;
    return inputs_[static_cast<std::size_t>(index)];
}

bool frmInterface::Pending() const {
    return !liftWizardState().ValueEntryIdle;
}

int frmInterface::EditedInputIndex() const {
    return liftWizardState().EditedInputIndex;
}

void frmInterface::BeginEdit(int index) {
    QLineEdit* input = Input(index);
    if (!input) return;
    if (Pending() && EditedInputIndex() != index) CommitPending();
    if (Pending()) return; // this input's edit is open already
    restoreText_ = input->text();
    // The box goes into whatever holds the input (the window, or a frame of
    // it), around the input.
    if (picSelect->parentWidget() != input->parentWidget())
        picSelect->setParent(input->parentWidget());
    txtDim->setFixedSize(input->size());
    picSelect->adjustSize();
    picSelect->move(input->x() - TwX(60), input->y() - TwY(60));
    picSelect->show();
    picSelect->raise();
    input->raise();
    auto& w = liftWizardState();
    w.EditedInputIndex = index;
    input->selectAll();
    w.ValueEntryIdle = false;
}

void frmInterface::EndEdit() {
    picSelect->hide();
    liftWizardState().ValueEntryIdle = true;
}

void frmInterface::CommitPending() {
    if (!Pending()) return;
    if (ValueEntered)
        ValueEntered(EditedInputIndex());
    else
        EndEdit();
}

void frmInterface::CancelPending() {
    if (!Pending()) return;
    if (QLineEdit* input = Input(EditedInputIndex())) input->setText(restoreText_);
    EndEdit();
    if (host_) host_->setFocus(Qt::OtherFocusReason);
}

bool frmInterface::eventFilter(QObject* watched, QEvent* event) {
    // A field being destroyed is no longer a line edit (its last events come
    // from ~QWidget): nothing of it is read.
    if (!qobject_cast<QLineEdit*>(watched)) return QObject::eventFilter(watched, event);
    int index = -1;
    for (std::size_t k = 0; k < inputs_.size(); ++k)
        if (inputs_[k] == watched) index = static_cast<int>(k);
    if (index < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        BeginEdit(index);
        break;
    case QEvent::FocusOut:
        if (Pending() && EditedInputIndex() == index) {
            // A refused entry is told once the focus has moved.
            InsideInputHandler inside;
            CommitPending();
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            InsideInputHandler inside;
            if (Pending()) CommitPending();
            return true; // swallowed: no beep, no default button
        }
        if (key->key() == Qt::Key_Escape) {
            // Escape drops the edit; the window stays.
            CancelPending();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veltrano
