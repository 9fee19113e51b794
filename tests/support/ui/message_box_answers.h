#pragma once
// Real message boxes (each with its own event loop, as the user meets them)
// answered by a key while a test waits: every box that comes up has its text
// kept and is closed with the key.
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace veltrano::test {

class MessageBoxAnswers : public QObject {
public:
    // Closes each box that comes with `key` (Qt::Key_Return, Qt::Key_Escape).
    explicit MessageBoxAnswers(int key);
    // The texts of the boxes closed so far, in order.
    const QStringList& Told() const { return told_; }

private:
    QTimer poll_;
    int key_;
    QStringList told_;
};

} // namespace veltrano::test
