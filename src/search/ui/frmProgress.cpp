// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "search/ui/frmProgress.h"

#include "app/ui/twips.h"
#include "cranedata/index_rebuild.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/language_keys.h"
#include "text/ui/text_widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Shows how far a long task has come, in one of three forms: a message alone, a message with count
// and bar, or these with a sketch and a Continue button. The first show picks the form from
// num_files and Graphical, so both must be set before it. Progress then passes through model_,
// which supplies the bar's fraction and percentage and some of the messages. Cancel and Continue
// hand control back through the callbacks OnCancel and OnContinue. IndexRebuildNotice uses the
// same window as a notice that it opens and closes itself.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The window's common font; the count label takes a copy and turns bold off.
QFont SansBold() {
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

void ProgressBarPicture::SetProgress(const ProgressModel& m) {
    // The cast comes before the division, as whole numbers would give 0 until the end: 3 of 4 must
    // give 0.75.
    fraction_ = static_cast<double>(m.Value()) / m.Steps();
    text_ = Q(m.PercentText());
    // Only asks for a repaint; the bar changes on screen when the event loop next runs.
    update();
}

void ProgressBarPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    p.setFont(SansBold());
    const QColor blue(0, 0, 255);
    // Rounded to the nearest pixel: half of a bar 283 pixels wide covers 142. The two clips share
    // this edge, so they neither overlap nor leave a gap.
    const int covered = static_cast<int>(std::lround(r.width() * fraction_));
    const QRect done(0, 0, covered, r.height());
    // The text twice, under complementary clips: blue on white where the bar
    // has not reached, white on blue where it has.
    p.setClipRect(QRect(covered, 0, r.width() - covered, r.height()));
    p.setPen(blue);
    p.drawText(r, Qt::AlignCenter, text_);
    p.setClipRect(done);
    // Filled before the white text is drawn, which it would otherwise cover. Both texts are
    // centred in the same full rectangle, so their letters meet at the edge.
    p.fillRect(done, blue);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text_);
    // The border goes round the whole bar, so the clip to the covered part must end first.
    p.setClipping(false);
    p.setPen(palette().color(QPalette::Mid));
    // drawRect reaches one pixel past the given width and height, so both are reduced to keep the
    // right and bottom edges inside.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void SketchPicture::SetFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void SketchPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Before the first frame the picture stays white. A frame is drawn unscaled from the top left
    // corner, and what exceeds the widget is cut off.
    if (!frame_.isNull()) p.drawImage(QPoint(0, 0), frame_);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

frmProgress::frmProgress(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmProgress");
    setAutoFillBackground(true);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName("lblProgress");
    // Keeps characters such as < in a message from being read as markup.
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
    // Stays disabled until Pause offers it.
    cmdContinue->setEnabled(false);
    AddLanguageKeys(this);

    // The message with the count at its right, the bar, Cancel under it,
    // the sketch and, at the foot, the stop tick and Continue, with the
    // design's gaps. The window has its designed size, wider where a
    // language's captions need it.
    page_ = new QVBoxLayout(this);
    page_->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(TwX(120));
    top->addSpacing(TwX(210));
    top->addWidget(lblProgress);
    top->addStretch(1);
    top->addWidget(lblCount);
    page_->addLayout(top);
    // Each part with the gap above it; a hidden part takes its gap with it.
    auto part = [this](QWidget* w, int gap, Qt::Alignment align) {
        auto* above = new QSpacerItem(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Remembers the spacer with its part and full gap, so FitToLayout can close the gap and
        // open it again. The layout owns the spacer.
        gaps_.push_back({w, above, gap});
        page_->addSpacerItem(above);
        page_->addWidget(w, 0, align);
    };
    Picture1->setMinimumSize(TwX(4245), TwY(315));
    part(Picture1, TwY(105), {});
    for (QPushButton* b : {cmdCancel, cmdContinue}) {
        b->setMinimumWidth(TwX(1095));
        b->setFixedHeight(TwY(345));
    }
    part(cmdCancel, TwY(105), Qt::AlignHCenter);
    // The sketch is drawn at its designed size.
    picDraw->setFixedSize(TwX(4215), TwY(3315));
    part(picDraw, TwY(165), Qt::AlignRight);
    auto* foot = new QHBoxLayout;
    chkStopOnGoodResults->setMinimumHeight(TwY(435));
    foot->addWidget(chkStopOnGoodResults);
    foot->addStretch(1);
    foot->addWidget(cmdContinue);
    page_->addLayout(foot);
    page_->addStretch(1);
    page_->setContentsMargins(TwX(90), TwY(90), TwX(120), 0);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (OnCancel) OnCancel();
    });
    connect(cmdContinue, &QPushButton::clicked, this, [this] {
        // Disabled before the callback, so a Pause made during it can enable the button again
        // without that being undone here.
        cmdContinue->setEnabled(false);
        if (OnContinue) OnContinue();
    });
    // Uses clicked rather than toggled, so loading the stored value in Form_Load does not write it
    // back.
    connect(chkStopOnGoodResults, &QCheckBox::clicked, this, [](bool on) {
        AppRegistry().SetKeyValue(kDefaultsKey, "StopOnGoodResults", on ? 1 : 0, 4);
    });
}

void frmProgress::showEvent(QShowEvent* event) {
    // Loads on the first show only; hiding and showing the window again keeps its form and
    // progress.
    if (!loaded_) Form_Load();
    QWidget::showEvent(event);
}

void frmProgress::Form_Load() {
    loaded_ = true;
    // A missing or unreadable value counts as 0, and only 1 ticks the box.
    chkStopOnGoodResults->setChecked(
        AppRegistry().QueryValue(kDefaultsKey, "StopOnGoodResults").ToInt32().value_or(0) == 1);
    SetProgressCaptions();
    // The hiding must come before FitToLayout, which tells the message form by its hidden count
    // and bar.
    if (IsMessageOnlyProgress(num_files)) {
        lblCount->hide();
        Picture1->hide();
        cmdCancel->hide();
        picDraw->hide();
        chkStopOnGoodResults->hide();
        cmdContinue->hide();
        // Only the message, with equal margins, 500 twips high.
        lblProgress->adjustSize();
        // Half of what the label leaves free: of 33 pixels, a label of 17 leaves 8 above it. A
        // label taller than the window gets no margin.
        const int v = std::max(0, (TwY(500) - lblProgress->sizeHint().height()) / 2);
        page_->setContentsMargins(TwX(90), v, TwX(300), 0);
        FitToLayout(TwY(500));
        return;
    }
    lblCount->show();
    model_.Reset(num_files);
    Picture1->SetProgress(model_);
    if (!Graphical) {
        picDraw->hide();
        chkStopOnGoodResults->hide();
        cmdContinue->hide();
    }
    FitToLayout(TwY(Graphical ? 5145 : 1365));
}

// The designed height and the width the captions need, the designed width
// at least (the message form: as wide as its message with its margins).
void frmProgress::FitToLayout(int designedHeight) {
    // isHidden tells whether the part itself was hidden, whatever the state of the window around
    // it.
    for (const Gap& g : gaps_)
        g.above->changeSize(0, g.part->isHidden() ? 0 : g.height, QSizePolicy::Minimum,
                            QSizePolicy::Fixed);
    // A layout does not notice changeSize on its spacers until it is invalidated.
    page_->invalidate();
    page_->activate();
    const QSize least = page_->totalMinimumSize();
    const bool message = lblCount->isHidden() && Picture1->isHidden();
    // Fixes the size in both directions. At 15 twips a pixel the designed width is 297 pixels, and
    // captions that need 320 make it 320.
    setFixedSize(message ? least.width() : std::max(TwX(4455), least.width()),
                 std::max(designedHeight, least.height()));
}

void frmProgress::SetProgressCaptions() {
    cmdCancel->setText(Q(UIText(162)));
    chkStopOnGoodResults->setText(Q(UIText(1208)));
    cmdContinue->setText(Q(UIText(163)));
    lblProgress->setText(Q(UIText(ProgressMessageSlot(num_files))));
    lblProgress->adjustSize();
    // The title is taken from the standing message; later updates of the label leave it unchanged.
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
    // Read before Reset, so the work already done carries over to the new total: 30 steps that
    // were half of 60 become a quarter of 120.
    const long long done = model_.Value();
    model_.Reset(steps);
    model_.Update(done);
    Picture1->SetProgress(model_);
}

void frmProgress::Pause() {
    cmdContinue->setEnabled(true);
    // Takes one cursor off the application's stack, so the user sees the normal pointer while the
    // task waits for Continue.
    QApplication::restoreOverrideCursor();
}

// A language switch re-captions the window at once.
void frmProgress::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SetProgressCaptions();
}

std::function<void(bool started)> IndexRebuildNotice() {
    return [](bool started) {
        // One notice is shared by every copy of the returned function. The QPointer turns null by
        // itself if the window is destroyed elsewhere.
        static QPointer<frmProgress> notice;
        if (started) {
            if (!notice) notice = new frmProgress();
            // Set before show, because the first show reads it to choose the message and the form.
            notice->num_files = kProgressOptimizing;
            notice->show();
            const QRect area = QGuiApplication::primaryScreen()
                                   ? QGuiApplication::primaryScreen()->availableGeometry()
                                   : QRect(0, 0, 1024, 768);
            // Moved after show, since the window gets its final size while it is being shown.
            notice->move(area.center() - notice->rect().center());
            // Shown before the rebuild holds the window thread.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else if (notice) {
            notice->hide();
            // Deletion waits for the event loop, so the pointer is cleared at once; otherwise a
            // rebuild started before then would reuse a window about to go.
            notice->deleteLater();
            notice = nullptr;
        }
    };
}

} // namespace veltrano
