#pragma once
// The floating value-entry box of the lift wizard and the optimal-crane
// criteria window: a frame with "&Ok" raised around the input being edited.
// The input stays where it is; the frame is a sibling placed around it and
// the input is raised above it, so the box shows as one piece.
//
// The window that owns the box hands it its value inputs; the box begins an
// edit when an input gains the focus, commits on Enter (which it swallows, so
// no beep follows) and when the input loses the focus, and calls the owner's
// commit through `ValueEntered`. One edit is pending at a time.
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace veltrano {

class frmInterface : public QObject {
    Q_OBJECT
public:
    explicit frmInterface(QWidget* host);

    QFrame* picSelect = nullptr;        // the box, 1665 x 465 twips
    QFrame* fmSelect = nullptr;         // its border
    QLineEdit* txtDim = nullptr;        // hidden: where the input sits in the box
    QPushButton* cmdSelectOk = nullptr; // "&Ok"

    // The owner's commit of input `index` (ValueEntered).
    std::function<void(int index)> ValueEntered;

    // Watches the inputs; index k of the list is input k.
    void AttachInputs(const std::vector<QLineEdit*>& inputs);

    // Begins an edit of input k: commits a pending one first, keeps the text
    // to restore, raises the box around the input and selects its text.
    void BeginEdit(int index);
    // Puts the input back in its place and hides the box (the common part
    // of every commit).
    void EndEdit();
    // Commits the pending edit, if any.
    void CommitPending();
    // Escape: the pending edit, if any, is dropped: its input gets back the
    // text it had, nothing is applied, and the window takes the focus.
    void CancelPending();
    bool Pending() const;
    int EditedInputIndex() const;
    const QString& EditRestoreText() const { return restoreText_; }
    QLineEdit* Input(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> host_;
    std::vector<QPointer<QLineEdit>> inputs_;
    QString restoreText_;
};

} // namespace veltrano
