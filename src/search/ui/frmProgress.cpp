// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "search/ui/frmProgress.h"

#include "app/ui/twips.h"
#include "cranedata/index_rebuild.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/language_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace veltrano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QFont SansBold() {
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

void ProgressBarPicture::SetProgress(const ProgressModel& m) {
    fraction_ = static_cast<double>(m.Value()) / m.Steps();
    text_ = Q(m.PercentText());
    update();
}

void ProgressBarPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    p.setFont(SansBold());
    const QColor blue(0, 0, 255);
    const int covered = static_cast<int>(std::lround(r.width() * fraction_));
    const QRect done(0, 0, covered, r.height());
    // The text twice, under complementary clips: blue on white where the bar
    // has not reached, white on blue where it has.
    p.setClipRect(QRect(covered, 0, r.width() - covered, r.height()));
    p.setPen(blue);
    p.drawText(r, Qt::AlignCenter, text_);
    p.setClipRect(done);
    p.fillRect(done, blue);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text_);
    p.setClipping(false);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void SketchPicture::SetFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void SketchPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!frame_.isNull()) p.drawImage(QPoint(0, 0), frame_);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

frmProgress::frmProgress(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmProgress");
    setAutoFillBackground(true);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName("lblProgress");
    lblProgress->setTextFormat(Qt::PlainText);
    lblProgress->setFont(SansBold());
    lblCount = new QLabel("(0)", this);
    lblCount->setObjectName("lblCount");
    QFont plain = SansBold();
    plain.setBold(false);
    lblCount->setFont(plain);
    Picture1 = new ProgressBarPicture(this);
    Picture1->setObjectName("Picture1");
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    picDraw = new SketchPicture(this);
    picDraw->setObjectName("picDraw");
    chkStopOnGoodResults = new QCheckBox(this);
    chkStopOnGoodResults->setObjectName("chkStopOnGoodResults");
    cmdContinue = new QPushButton(this);
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setEnabled(false);
    cmdLanguage = new QPushButton("?", this);
    cmdLanguage->setObjectName("cmdLanguage");
    cmdLanguage->installEventFilter(this);

    lblProgress->move(TwX(300), TwY(90));
    lblCount->move(TwX(3900), TwY(90));
    Picture1->setGeometry(TwRect(90, 450, 4245, 315));
    cmdCancel->setGeometry(TwRect(1665, 870, 1095, 345));
    picDraw->setGeometry(TwRect(120, 1380, 4215, 3315));
    chkStopOnGoodResults->setGeometry(TwRect(120, 4710, 2955, 435));
    cmdContinue->setGeometry(TwRect(3240, 4770, 1095, 345));
    resize(TwX(4455), TwY(5145));

    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (OnCancel) OnCancel();
    });
    connect(cmdContinue, &QPushButton::clicked, this, [this] {
        cmdContinue->setEnabled(false);
        if (OnContinue) OnContinue();
    });
    connect(chkStopOnGoodResults, &QCheckBox::clicked, this, [](bool on) {
        AppRegistry().SetKeyValue(kDefaultsKey, "StopOnGoodResults", on ? 1 : 0, 4);
    });
}

void frmProgress::showEvent(QShowEvent* event) {
    if (!loaded_) Form_Load();
    QWidget::showEvent(event);
}

void frmProgress::Form_Load() {
    loaded_ = true;
    cmdLanguage->move(-1000, TwY(60));
    chkStopOnGoodResults->setChecked(
        AppRegistry().QueryValue(kDefaultsKey, "StopOnGoodResults").ToInt32().value_or(0) == 1);
    SetProgressCaptions();
    if (IsMessageOnlyProgress(num_files)) {
        lblCount->hide();
        Picture1->hide();
        cmdCancel->hide();
        picDraw->hide();
        chkStopOnGoodResults->hide();
        cmdContinue->hide();
        lblProgress->adjustSize();
        const int h = TwY(500);
        lblProgress->move(lblProgress->x(), (h - lblProgress->height()) / 2);
        setFixedSize(2 * lblProgress->x() + lblProgress->width(), h);
        return;
    }
    lblCount->show();
    model_.Reset(num_files);
    Picture1->SetProgress(model_);
    if (!Graphical) {
        picDraw->hide();
        chkStopOnGoodResults->hide();
        cmdContinue->hide();
        setFixedSize(TwX(4455), TwY(1365));
    } else {
        setFixedSize(TwX(4455), TwY(5145));
    }
}

void frmProgress::SetProgressCaptions() {
    cmdCancel->setText(Q(UIText(162)));
    chkStopOnGoodResults->setText(Q(UIText(1208)));
    cmdContinue->setText(Q(UIText(163)));
    lblProgress->setText(Q(UIText(ProgressMessageSlot(num_files))));
    lblProgress->adjustSize();
    setWindowTitle(lblProgress->text());
}

void frmProgress::Update(long long steps) {
    model_.Update(steps);
    Picture1->SetProgress(model_);
}

void frmProgress::UpdateCount(long long found) {
    lblCount->setText(Q(ProgressCountText(found)));
    lblCount->adjustSize();
}

void frmProgress::UpdateCeiling(float d) {
    lblProgress->setText(
        Q(model_.UpdateCeiling(d, prefs().LengthFactor, prefs().MetricUnits != 0)));
    lblProgress->adjustSize();
}

void frmProgress::UpdateRear(float d) {
    lblProgress->setText(Q(model_.UpdateRear(d, prefs().LengthFactor, prefs().MetricUnits != 0)));
    lblProgress->adjustSize();
}

void frmProgress::UpdateString(const std::string& text) {
    lblProgress->setText(Q(ProgressStringMessage(text)));
    lblProgress->adjustSize();
}

void frmProgress::SetSteps(int steps) {
    num_files = steps;
    const long long done = model_.Value();
    model_.Reset(steps);
    model_.Update(done);
    Picture1->SetProgress(model_);
}

void frmProgress::Pause() {
    cmdContinue->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

bool frmProgress::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdLanguage) {
        if (event->type() == QEvent::FocusIn && app().DeveloperMode) QApplication::beep();
        if (event->type() == QEvent::KeyPress && app().DeveloperMode) {
            SwitchLanguageByKey(static_cast<QKeyEvent*>(event)->key());
            SetProgressCaptions();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InstallIndexRebuildNotice() {
    static QPointer<frmProgress> notice;
    SetIndexRebuildNotifier([](bool started) {
        if (started) {
            if (!notice) notice = new frmProgress();
            notice->num_files = kProgressOptimizing;
            notice->show();
            const QRect area = QGuiApplication::primaryScreen()
                                   ? QGuiApplication::primaryScreen()->availableGeometry()
                                   : QRect(0, 0, 1024, 768);
            notice->move(area.center() - notice->rect().center());
            // Shown before the rebuild holds the window thread.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else if (notice) {
            notice->hide();
            notice->deleteLater();
            notice = nullptr;
        }
    });
}

} // namespace veltrano
