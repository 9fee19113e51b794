#pragma once
// Typing into the job specification window's boxes as the user does.
#include "jobspec/ui/frmJobSpec.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QtTest>

namespace veltrano::test {

// Focus, select all, type, Tab out.
inline void TypeAndTab(frmJobSpec& w, int index, const QString& text) {
    QLineEdit* box = w.txtObstruct[index];
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace veltrano::test
