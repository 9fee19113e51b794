/*
 * A 5 ms timer looks for a visible modal message box, keeps its text and sends it the key; the
 * timer also fires inside the box's own event loop, so a test blocked there goes on.
 */
#include "support/ui/message_box_answers.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

namespace veltrano::test {

MessageBoxAnswers::MessageBoxAnswers(int key) : key_(key) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        told_ << box->text();
        QTest::keyClick(box, static_cast<Qt::Key>(key_));
    });
    poll_.start();
}

} // namespace veltrano::test
