// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "search/ui/frmProgress.h"

#include "app/ui/twips.h"

#include <QLabel>
#include <QProgressBar>

namespace veltrano {

frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmProgress");
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setTextFormat(Qt::PlainText);
    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    lblMessage->setGeometry(TwX(240), TwY(120), TwX(4200), TwY(300));
    lblCount->setGeometry(TwX(240), TwY(480), TwX(4200), TwY(300));
    ProgressBar1->setGeometry(TwX(240), TwY(840), TwX(4200), TwY(300));
    resize(TwX(4680), TwY(1400));
}

void frmProgress::showEvent(QShowEvent* event) {
    if (num_files == -99) {
        lblCount->hide();
        ProgressBar1->hide();
        lblMessage->setText(QString::fromStdString(UIText(1074)));
        lblMessage->adjustSize();
        lblMessage->move(TwX(240), (TwY(500) - lblMessage->height()) / 2);
        setFixedSize(2 * lblMessage->x() + lblMessage->width(), TwY(500));
        setWindowTitle(QString::fromStdString(UIText(1142)).trimmed());
    }
    QWidget::showEvent(event);
}

} // namespace veltrano
