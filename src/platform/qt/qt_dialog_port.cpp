#include "platform/qt/qt_dialog_port.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace veltrano {

namespace {
QString q(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace("\r\n", "\n");
    return t;
}

// "Text files|*.txt;*.log|All|*.*" to Qt's "Text files (*.txt *.log);;All (*.*)".
QString qtFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}

QWidget* parentWindow() {
    return QApplication::activeWindow();
}
} // namespace

int QtDialogPort::MsgBox(const std::string& prompt, int style, const std::string& title) {
    QMessageBox box(parentWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(q(prompt));
    box.setWindowTitle(q(title));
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
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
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
    bool ok = false;
    QString text = QInputDialog::getText(parentWindow(), q(title), q(prompt), QLineEdit::Normal,
                                         q(initial), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtDialogPort::MaskedInputBox(const std::string& prompt,
                                                        const std::string& title) {
    QInputDialog box(parentWindow());
    box.setObjectName("MaskedInputBox");
    box.setWindowTitle(q(title));
    box.setLabelText(q(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Password);
    box.setTextValue(QString());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    QString text = box.textValue();
    std::string out = text.toStdString();
    // Leave no readable copy behind in the dialog's buffers.
    text.fill(QChar(0));
    box.setTextValue(QString());
    return out;
}

std::optional<std::string> QtDialogPort::OpenFileName(const FileDialogRequest& r) {
    QString start = q(r.initialFolder);
    if (!r.initialName.empty()) start += "/" + q(r.initialName);
    QString f = QFileDialog::getOpenFileName(parentWindow(), q(r.title), start, qtFilter(r.filter));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtDialogPort::SaveFileName(const FileDialogRequest& r) {
    QString start = q(r.initialFolder);
    if (!r.initialName.empty()) start += "/" + q(r.initialName);
    QString f = QFileDialog::getSaveFileName(parentWindow(), q(r.title), start, qtFilter(r.filter));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> QtDialogPort::PickFolder(const std::string& title,
                                                    const std::string& initialFolder) {
    QString f = QFileDialog::getExistingDirectory(parentWindow(), q(title), q(initialFolder));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::int32_t> QtDialogPort::PickColor(const std::string& title,
                                                    std::int32_t initial) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(start, parentWindow(), q(title));
    if (!c.isValid()) return std::nullopt;
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace veltrano
