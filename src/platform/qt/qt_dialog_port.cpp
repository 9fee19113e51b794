#include "platform/qt/qt_dialog_port.h"

#include "text/program_texts.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace veltrano {

namespace {
QString q(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace("\r\n", "\n");
    return t;
}

} // namespace

// "Text files|*.txt;*.log|All|*.*" to Qt's "Text files (*.txt *.log);;All (*.*)".
// A description that already ends with its patterns in brackets ("Job Sites
// (*.job)|*.job") keeps them once.
QString QtFileFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
        QString name = parts[i].trimmed();
        const QString tail = "(" + patterns + ")";
        if (name.endsWith(tail) || name.endsWith("(" + parts[i + 1].trimmed() + ")"))
            name = name.left(name.lastIndexOf('(')).trimmed();
        // The kind of file in the interface language.
        name = QString::fromStdString(FileKindName(name.toStdString()));
        out << (name.isEmpty() ? tail : name + " " + tail);
    }
    return out.join(";;");
}

namespace {

QString qtFilter(const std::string& filter) {
    return QtFileFilter(filter);
}

QWidget* parentWindow() {
    return QApplication::activeWindow();
}

// A box over a window lives on the heap and is watched: a command queued
// before it opened may close and delete that window while the box waits
// (the box's own event loop runs it), and Qt then deletes the window's
// children, the box with them. A box on the stack would be freed twice.
template <class Box> class WatchedBox {
public:
    template <class... Args>
    explicit WatchedBox(Args&&... args) : box_(new Box(std::forward<Args>(args)...)) {}
    ~WatchedBox() { delete box_.data(); }
    WatchedBox(const WatchedBox&) = delete;
    WatchedBox& operator=(const WatchedBox&) = delete;

    Box& operator*() const { return *box_; }
    Box* operator->() const { return box_.data(); }
    // Shows the box until it is answered; false when it went with its window.
    bool Exec(int& result) {
        result = box_->exec();
        return !box_.isNull();
    }
    bool Accepted() {
        int result = QDialog::Rejected;
        return Exec(result) && result == QDialog::Accepted;
    }

private:
    QPointer<Box> box_;
};

QScreen* ScreenOf(const QWidget* over) {
    QScreen* s = over ? over->screen() : QGuiApplication::screenAt(QCursor::pos());
    return s ? s : QGuiApplication::primaryScreen();
}

// The box's frame size: its own size and the frame the window manager gave
// it, or that of the window it opens over while it has none yet.
QSize FrameSizeOf(const QDialog& box, const QWidget* over) {
    QSize margins = box.frameGeometry().size() - box.geometry().size();
    if (margins.isEmpty() && over) margins = over->frameGeometry().size() - over->geometry().size();
    return box.size() + margins.expandedTo(QSize(0, 0));
}

void MoveCentred(QDialog& box, const QWidget* over) {
    QScreen* screen = ScreenOf(over);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect anchor = over ? over->frameGeometry() : available;
    const QPoint frameTopLeft = CentredBoxTopLeft(FrameSizeOf(box, over), anchor, available);
    // move() places the frame's top-left corner.
    box.move(frameTopLeft);
}
} // namespace

QPoint CentredBoxTopLeft(QSize frame, const QRect& over, const QRect& available) {
    QPoint p(over.x() + (over.width() - frame.width()) / 2,
             over.y() + (over.height() - frame.height()) / 2);
    if (available.isValid()) {
        p.setX(std::max(available.left(), std::min(p.x(), available.right() + 1 - frame.width())));
        p.setY(std::max(available.top(), std::min(p.y(), available.bottom() + 1 - frame.height())));
    }
    return p;
}

void PlaceOverActiveWindow(QDialog& box) {
    QWidget* active = QApplication::activeWindow();
    const QWidget* over = active && active != &box && active->isVisible() ? active : nullptr;
    // A first place from the size the box asks for, so that it is mapped
    // there, and once shown the place from its final size and frame.
    box.adjustSize();
    MoveCentred(box, over);
    QPointer<const QWidget> anchor(over);
    const bool hadAnchor = over != nullptr;
    QTimer::singleShot(0, &box, [&box, anchor, hadAnchor] {
        if (hadAnchor && !anchor) return;
        MoveCentred(box, anchor.data());
    });
}

int QtDialogPort::MsgBox(const std::string& prompt, int style, const std::string& title) {
    WatchedBox<QMessageBox> held(parentWindow());
    QMessageBox& box = *held;
    box.setTextFormat(Qt::PlainText);
    box.setText(q(prompt));
    box.setWindowTitle(q(ShownDialogTitle(title)));
    switch (style & 0x70) {
    case mb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct B {
        QMessageBox::StandardButton qt;
        int answer;
    };
    std::vector<B> buttons;
    switch (style & 7) {
    case mb::OKCancel:
        buttons = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, mb::Abort},
                   {QMessageBox::Retry, mb::Retry},
                   {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        buttons = {{QMessageBox::Yes, mb::Yes},
                   {QMessageBox::No, mb::No},
                   {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo:
        buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
        break;
    case mb::RetryCancel:
        buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, mb::OK}};
        break;
    }
    for (const auto& b : buttons)
        box.addButton(b.qt);
    std::size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def].qt);
    PlaceOverActiveWindow(box);
    int shown = 0;
    // Gone with its window, the box was answered as by its close box.
    const auto clicked =
        held.Exec(shown) ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
    for (const auto& b : buttons)
        if (b.qt == clicked) return b.answer;
    // Closed with the close box: the cancel answer where there is one.
    for (const auto& b : buttons)
        if (b.answer == mb::Cancel) return mb::Cancel;
    return buttons.back().answer;
}

std::optional<std::string> QtDialogPort::InputBox(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& initial) {
    WatchedBox<QInputDialog> held(parentWindow());
    QInputDialog& box = *held;
    box.setWindowTitle(q(ShownDialogTitle(title)));
    box.setLabelText(q(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(q(initial));
    PlaceOverActiveWindow(box);
    if (!held.Accepted()) return std::nullopt;
    return box.textValue().toStdString();
}

std::optional<std::string> QtDialogPort::MaskedInputBox(const std::string& prompt,
                                                        const std::string& title) {
    WatchedBox<QInputDialog> held(parentWindow());
    QInputDialog& box = *held;
    box.setObjectName("MaskedInputBox");
    box.setWindowTitle(q(ShownDialogTitle(title)));
    box.setLabelText(q(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Password);
    box.setTextValue(QString());
    PlaceOverActiveWindow(box);
    if (!held.Accepted()) return std::nullopt;
    QString text = box.textValue();
    std::string out = text.toStdString();
    // Leave no readable copy behind in the dialog's buffers.
    text.fill(QChar(0));
    box.setTextValue(QString());
    return out;
}

namespace {

// A file window without a title of its own keeps Qt's ("Open", "Save As"
// in the desktop's language).
QString FileDialogTitle(const std::string& title) {
    return title.empty() ? QString() : q(ShownDialogTitle(title));
}

// A file or folder picker placed like the boxes; nothing when cancelled.
std::optional<std::string> RunFileDialog(const QString& title, const QString& start,
                                         const QString& filter, QFileDialog::FileMode mode,
                                         QFileDialog::AcceptMode accept) {
    WatchedBox<QFileDialog> held(parentWindow(), title, start, filter);
    QFileDialog& box = *held;
    box.setFileMode(mode);
    box.setAcceptMode(accept);
    if (mode == QFileDialog::Directory) box.setOption(QFileDialog::ShowDirsOnly);
    PlaceOverActiveWindow(box);
    if (!held.Accepted()) return std::nullopt;
    const QStringList chosen = box.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

QString StartPath(const FileDialogRequest& r) {
    QString start = q(r.initialFolder);
    if (!r.initialName.empty()) start += "/" + q(r.initialName);
    return start;
}

} // namespace

std::optional<std::string> QtDialogPort::OpenFileName(const FileDialogRequest& r) {
    return RunFileDialog(FileDialogTitle(r.title), StartPath(r), qtFilter(r.filter),
                         QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogPort::SaveFileName(const FileDialogRequest& r) {
    return RunFileDialog(FileDialogTitle(r.title), StartPath(r), qtFilter(r.filter),
                         QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogPort::PickFolder(const std::string& title,
                                                    const std::string& initialFolder) {
    return RunFileDialog(FileDialogTitle(title), q(initialFolder), QString(),
                         QFileDialog::Directory, QFileDialog::AcceptOpen);
}

std::optional<std::int32_t> QtDialogPort::PickColor(const std::string& title,
                                                    std::int32_t initial) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    WatchedBox<QColorDialog> held(start, parentWindow());
    QColorDialog& box = *held;
    box.setWindowTitle(q(ShownDialogTitle(title)));
    PlaceOverActiveWindow(box);
    if (!held.Accepted()) return std::nullopt;
    const QColor c = box.selectedColor();
    if (!c.isValid()) return std::nullopt;
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace veltrano
