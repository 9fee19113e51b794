#pragma once
// The typed boxes of the editor's dialogs: each box is checked when it loses
// the focus; a refused entry is told through the dialog port and the focus
// goes back to the box with its text selected. OK, Apply and Done check the
// boxes whose text was changed first and stay open on a refusal.
#include "site/editor/editor_dialogs.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

namespace veltrano {

class EditorEntryBoxes : public QObject {
    Q_OBJECT
public:
    // check: the entry of box `id` with `text`; show: the text box `id` shows.
    EditorEntryBoxes(QWidget* owner,
                     std::function<EntryResult(int id, const std::string& text)> check,
                     std::function<std::string(int id)> show);

    void Add(QLineEdit* box, int id);
    QLineEdit* Box(int id) const;
    // Checks one box as leaving it does; false when refused.
    bool Check(QLineEdit* box);
    // Every box whose text differs from what it last showed; false at the
    // first refusal, which keeps the focus there.
    bool CheckChanged();
    // Every box shown again from the working values.
    void ShowAll();
    void Show(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
    std::function<EntryResult(int, const std::string&)> check_;
    std::function<std::string(int)> show_;
    std::map<QLineEdit*, int> ids_;
    std::map<int, QLineEdit*> boxes_;
    std::map<int, std::string> shown_;
    bool busy_ = false;
    // Refusals met in a focus handler whose box is still to come.
    std::shared_ptr<int> toldLater_ = std::make_shared<int>(0);
};

// The colour swatch of a dialog: a flat box painted in the colour, a click
// asks for a new one.
void PaintSwatch(QLabel* swatch, int red, int green, int blue);
// Runs `clicked` when the swatch is clicked.
void OnSwatchClick(QLabel* swatch, std::function<void()> clicked);
// The colour dialog through the dialog port, started from (r, g, b); false
// and nothing changed when it was cancelled.
bool PickSwatchColour(const std::string& title, std::int16_t& r, std::int16_t& g, std::int16_t& b);

} // namespace veltrano
