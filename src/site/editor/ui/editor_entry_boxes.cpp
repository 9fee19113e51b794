/*
 * Checks typed entries as the focus leaves a line edit, and brings the user back to a box whose
 * entry is refused. Add registers a box under an id and watches its events; Show fills it through
 * the show callback and remembers the text, which CheckChanged compares to skip untouched boxes. A
 * focus loss and CheckChanged both go through Check, which may refresh other boxes or put off its
 * message until the current event is over. The functions at the end paint colour swatches, react
 * to clicks on them and pick their colours.
 */
#include "site/editor/ui/editor_entry_boxes.h"

#include "app/ui/after_this_event.h"
#include "app/ui/window_layout.h"
#include "platform/dialog_port.h"
#include "text/ui/text_widgets.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace veltrano {

EditorEntryBoxes::EditorEntryBoxes(QWidget* owner,
                                   std::function<EntryResult(int, const std::string&)> check,
                                   std::function<std::string(int)> show)
    : QObject(owner), owner_(owner), check_(std::move(check)), show_(std::move(show)) {}

void EditorEntryBoxes::Add(QLineEdit* box, int id) {
    ids_[box] = id;
    boxes_[id] = box;
    box->installEventFilter(this);
}

QLineEdit* EditorEntryBoxes::Box(int id) const {
    auto it = boxes_.find(id);
    return it == boxes_.end() ? nullptr : it->second;
}

void EditorEntryBoxes::Show(int id) {
    QLineEdit* box = Box(id);
    if (!box) return;
    const std::string t = show_(id);
    shown_[id] = t;
    box->setText(ToQ(t));
}

void EditorEntryBoxes::ShowAll() {
    for (auto& [id, box] : boxes_)
        Show(id);
}

bool EditorEntryBoxes::Check(QLineEdit* box) {
    auto it = ids_.find(box);
    // Unknown and read-only boxes pass, and so does a call made while another check is running,
    // which the focus loss to a message box can cause.
    if (it == ids_.end() || busy_ || box->isReadOnly()) return true;
    const int id = it->second;
    busy_ = true;
    const EntryResult r = check_(id, FromQ(box->text()));
    if (r.ok) {
        // Stored before the reshow, so that a Show of this same id can replace it with the
        // formatted text.
        shown_[id] = FromQ(box->text());
        for (int other : r.reshow)
            Show(other);
        busy_ = false;
        return true;
    }
    // A box about this entry still to come, or up: the focus leaving for
    // it, or OK pressed meanwhile, tells no second one.
    if (*toldLater_ > 0) {
        busy_ = false;
        return false;
    }
    if (InsideInputHandler::Active()) {
        // Told once the focus has moved.
        ++*toldLater_;
        // The count went up before queuing and comes down once the message is closed; in between,
        // further refusals stay silent.
        AfterThisEvent([message = r.message, waiting = toldLater_] {
            MsgBox(message, mb::OKOnly);
            --*waiting;
        });
    } else {
        MsgBox(r.message, mb::OKOnly);
    }
    busy_ = false;
    // Back into the box, its text selected, once the message has gone.
    QTimer::singleShot(0, box, [box] {
        box->setFocus(Qt::OtherFocusReason);
        SelectAllText(box);
    });
    box->setFocus(Qt::OtherFocusReason);
    SelectAllText(box);
    return false;
}

bool EditorEntryBoxes::CheckChanged() {
    for (auto& [id, box] : boxes_) {
        if (!box->isEnabled() || box->isReadOnly()) continue;
        // A box never filled by Show has no remembered text and is checked.
        auto it = shown_.find(id);
        if (it != shown_.end() && it->second == FromQ(box->text())) continue;
        if (!Check(box)) return false;
    }
    return true;
}

bool EditorEntryBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && ids_.count(box)) {
        // Selecting waits for the event loop, because the mouse press that gives the focus goes on
        // to set the cursor and would undo it.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        else if (event->type() == QEvent::FocusOut && owner_->isVisible()) {
            // Makes Check put off its message until the focus has moved.
            InsideInputHandler inside;
            (void)Check(box);
        }
    }
    return QObject::eventFilter(watched, event);
}

void PaintSwatch(QLabel* swatch, int red, int green, int blue) {
    if (!swatch) return;
    swatch->setAutoFillBackground(true);
    // Only the low byte of a colour part counts: 256 paints as 0.
    swatch->setStyleSheet(
        QString("QLabel { background: rgb(%1, %2, %3); border: 1px solid #404040; }")
            .arg(red & 255)
            .arg(green & 255)
            .arg(blue & 255));
}

namespace {

class SwatchClick : public QObject {
public:
    SwatchClick(QLabel* swatch, std::function<void()> clicked)
        : QObject(swatch), clicked_(std::move(clicked)) {
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && clicked_) {
            clicked_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> clicked_;
};

} // namespace

void OnSwatchClick(QLabel* swatch, std::function<void()> clicked) {
    // The swatch is the parent of the new object and deletes it.
    if (swatch) new SwatchClick(swatch, std::move(clicked));
}

bool PickSwatchColour(const std::string& title, std::int16_t& r, std::int16_t& g, std::int16_t& b) {
    // Red sits in the low byte: 255, 128, 0 packs to 33023.
    const std::int32_t initial = (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
    const std::optional<std::int32_t> c = dialogs().PickColor(title, initial);
    if (!c) return false; // a cancelled dialog keeps the colour
    r = static_cast<std::int16_t>(*c & 255);
    g = static_cast<std::int16_t>((*c >> 8) & 255);
    b = static_cast<std::int16_t>((*c >> 16) & 255);
    return true;
}

} // namespace veltrano
