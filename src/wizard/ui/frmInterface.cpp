#include "wizard/ui/frmInterface.h"

#include "app/ui/twips.h"
#include "wizard/lift_wizard.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace veltrano {

frmInterface::frmInterface(QWidget* host) : QObject(host), host_(host) {
    setObjectName("frmInterface");
    picSelect = new QFrame(host);
    picSelect->setObjectName("picSelect");
    picSelect->setFrameShape(QFrame::NoFrame);
    picSelect->setAutoFillBackground(true);
    picSelect->resize(TwX(1665), TwY(465));
    fmSelect = new QFrame(picSelect);
    fmSelect->setObjectName("fmSelect");
    fmSelect->setFrameShape(QFrame::Box);
    fmSelect->setFrameShadow(QFrame::Sunken);
    fmSelect->setGeometry(TwRect(15, 0, 1635, 465));
    txtDim = new QLineEdit(picSelect);
    txtDim->setObjectName("txtDim");
    txtDim->setGeometry(TwRect(60, 60, 1035, 360));
    txtDim->hide();
    cmdSelectOk = new QPushButton("&Ok", fmSelect);
    cmdSelectOk->setObjectName("cmdSelectOk");
    cmdSelectOk->setGeometry(TwRect(1125, 75, 435, 315));
    cmdSelectOk->setFocusPolicy(Qt::NoFocus);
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
        if (Pending() && EditedInputIndex() == index) CommitPending();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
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
