/*
 * Lets the user enter three totals and three spacings, by typing or with arrow buttons, and
 * appends the resulting grid of copies to the site. The entry boxes hold no values of their own: a
 * typed text is checked into the dialog state, and the box is then filled from that state again.
 * The arrows change the same state, so a typed entry has to be taken over before an arrow steps
 * it. Make Copies closes the dialog only when the batch was made; the caller reads the outcome
 * from the dialog result and does the undo step and the redraw.
 */
#include "site/editor/ui/frmDJPasteSpecial.h"

#include "platform/dialog_port.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "site/editor/editor_state.h"
#include "site/editor/ui/editor_entry_boxes.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrano {

// The buttons take this widget as parent, so Qt deletes them with it. It connects nothing itself;
// the dialog that creates the spinner wires both arrows.
EditorUpDown::EditorUpDown(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setFixedSize(18, 12);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setFixedSize(18, 12);
    v->addWidget(up);
    v->addWidget(down);
}

frmDJPasteSpecial::frmDJPasteSpecial(SiteObjectsState& site, QWidget* parent)
    : QDialog(parent), site_(site) {
    setObjectName("frmDJPasteSpecial");
    setModal(true);
    // One id space serves both kinds of box: 0 to 2 are the totals and 3 to 5 the spacings. Id 4,
    // for example, reaches EnterPasteSpacing as spacing 1. The length factor is read from the
    // preferences at each call and goes along for spacings, since a total is a plain count.
    boxes = new EditorEntryBoxes(
        this,
        [this](int id, const std::string& text) {
            return id < 3 ? EnterPasteTotal(state, id, text)
                          : EnterPasteSpacing(state, id - 3, text,
                                              LengthFactorOrOne(prefs().LengthFactor));
        },
        [this](int id) {
            return ShowPasteBox(state, id, LengthFactorOrOne(prefs().LengthFactor));
        });
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Label1[k] = new QLabel(this);
        Label1[k]->setObjectName(QString("Label1_%1").arg(i));
        Text1[k] = new QLineEdit(this);
        Text1[k]->setObjectName(QString("Text1_%1").arg(i));
        Text1[k]->setMinimumWidth(60);
        Text1[k]->setMaximumWidth(80);
        boxes->Add(Text1[k], i);
        UpDown[k] = new EditorUpDown(QString("UpDown%1").arg(i), this);
        Label2[k] = new QLabel(this);
        Label2[k]->setObjectName(QString("Label2_%1").arg(i));
        Text2[k] = new QLineEdit(this);
        Text2[k]->setObjectName(QString("Text2_%1").arg(i));
        Text2[k]->setMinimumWidth(70);
        Text2[k]->setMaximumWidth(90);
        boxes->Add(Text2[k], 3 + i);
        UpDown[k + 3] = new EditorUpDown(QString("UpDown%1").arg(i + 3), this);
        grid->addWidget(Label1[k], i, 0);
        grid->addWidget(Text1[k], i, 1);
        grid->addWidget(UpDown[k], i, 2);
        grid->addWidget(Label2[k], i, 3);
        grid->addWidget(Text2[k], i, 4);
        grid->addWidget(UpDown[k + 3], i, 5);
    }
    // The loop index is captured by value, so each pair of arrows keeps its own box id after the
    // loop has ended.
    for (int i = 0; i < 6; ++i) {
        EditorUpDown* s = UpDown[static_cast<std::size_t>(i)];
        connect(s->up, &QToolButton::clicked, this, [this, i] { UpDown_Change(i, 1); });
        connect(s->down, &QToolButton::clicked, this, [this, i] { UpDown_Change(i, -1); });
    }
    cmdMakeCopies = new QPushButton(this);
    cmdMakeCopies->setObjectName("cmdMakeCopies");
    cmdMakeCopies->setDefault(true);
    cmdAbortCopies = new QPushButton(this);
    cmdAbortCopies->setObjectName("cmdAbortCopies");
    cmdAbortCopies->setAutoDefault(false);
    grid->addWidget(cmdMakeCopies, 3, 3, 1, 3);
    grid->addWidget(cmdAbortCopies, 3, 0, 1, 3);
    AddLanguageKeys(this);
    connect(cmdMakeCopies, &QPushButton::clicked, this, &frmDJPasteSpecial::cmdMakeCopies_Click);
    connect(cmdAbortCopies, &QPushButton::clicked, this, &frmDJPasteSpecial::cmdAbortCopies_Click);
    SetCaptions();
    // The state must be loaded before ShowAll, which fills the boxes from it through the show
    // callback above.
    LoadPasteSpecial(state, LengthFactorOrOne(prefs().LengthFactor), editor().SelectedObject);
    boxes->ShowAll();
    SetLabelToolTips(this);
}

void frmDJPasteSpecial::SetCaptions() {
    setWindowTitle(ToQ(UIText(516)));
    const bool metric = prefs().MetricUnits == 1;
    for (int i = 0; i < 3; ++i) {
        Label1[static_cast<std::size_t>(i)]->setText(ToQ(UIText(519 + i)));
        Label2[static_cast<std::size_t>(i)]->setText(ToQ(UIText((metric ? 525 : 522) + i)));
    }
    cmdMakeCopies->setText(ToQ(UIText(518)));
    cmdAbortCopies->setText(ToQ(UIText(517)));
}

// `step` is 1 for the up arrow and -1 for the down arrow. Index 5 with step -1, for example,
// lowers spacing 2 by one spin step and rewrites box 5.
void frmDJPasteSpecial::UpDown_Change(int index, int step) {
    // The box being edited counts first.
    QLineEdit* box = boxes->Box(index);
    // An entry that is refused stops the step, so the arrow does not count on from a value the
    // user has just replaced.
    if (box && !boxes->Check(box)) return;
    if (index < 3)
        SpinPasteTotal(state, index, step);
    else
        SpinPasteSpacing(state, index - 3, step, LengthFactorOrOne(prefs().LengthFactor));
    boxes->Show(index);
}

// An entry still being edited is checked first; a refusal there leaves the site as it was. The
// result stays in `batch`, which remains readable after the dialog has closed.
void frmDJPasteSpecial::cmdMakeCopies_Click() {
    if (!boxes->CheckChanged()) return;
    batch = MakePasteCopies(state, site_, editor());
    if (!batch.made) {
        // Nothing made: say why and stay, so the totals can be lowered.
        MsgBox(batch.message, mb::OKOnly + mb::Exclamation);
        return;
    }
    accept();
}

void frmDJPasteSpecial::cmdAbortCopies_Click() {
    reject();
}

// A language switch re-captions the window at once.
void frmDJPasteSpecial::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetCaptions();
    }
}

} // namespace veltrano
