/*
 * Runs a crane search on a worker thread while the window thread shows its progress and, for a
 * graphical search, a sketch of the configurations tried. StartCraneSearch creates the run, which
 * disables the owner window, starts the worker and deletes itself after OnFinished. The hooks
 * given to the worker post queued calls, so the dialog and the picture are changed on the window
 * thread. The mutex guards the outcome and the pause flag, which both threads use; the stop source
 * carries a cancel to the worker.
 */
#include "search/ui/search_run.h"

#include "cranedata/crane_data_state.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "search/crane_search.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmProgress.h"
#include "text/program_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace veltrano {

namespace {

// The sketch's units: feet halved, y up, the job and the crane behind it in
// view with the picture's proportions.
void ScaleSketch(DrawingTarget& t, const JobSpecification& job) {
    // With a setup distance of 20, no rear obstruction, a lift depth of 40, a load radius of 5 and
    // no ceiling, back is 30, front 32.5 and height 130. On a square picture the width grows from
    // 62.5 to 130, giving x from -30 to 100 and y from -5 to 125. The left and bottom edges stay
    // put, so added room falls in front or above.
    const double back = (job.SetupDistance + std::max(30.0f, job.RearObstructionDistance) + 10) / 2;
    const double front = (job.LiftDepth + job.LoadCylinderRadius + 20) / 2;
    double height = std::max(260.0f, job.CeilingHeight + 20) / 2;
    double width = back + front;
    const double aspect = static_cast<double>(t.PixelWidth()) / std::max(1, t.PixelHeight());
    if (width / height < aspect)
        width = height * aspect;
    else
        height = width / aspect;
    t.Scale(-back, height - 5, -back + width, -5);
}

QImage WhiteImage(QSize size) {
    // A QImage of a given size starts with undefined pixels, so it must be filled before anything
    // is drawn over it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The picture's target: a text's layout is made once and kept while the
// same text is printed again in the same font (the chart's title, frame
// after frame).
class SketchTarget : public QPainterTarget {
public:
    explicit SketchTarget(QImage& image)
        : QPainterTarget(image, TargetKind::Canvas, CanvasOwner::Other) {}

    PixelExtent MeasureTextPixels(const std::string& text) const override {
        const Layout& l = LayoutOf(text);
        return {l.Advance, CurrentMetrics().height()};
    }

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override {
        // The kept layout serves level text only; turned text takes the base class's way.
        if (angle != 0.0) return QPainterTarget::DrawText(x, y, text, angle);
        const Layout& l = LayoutOf(text);
        QPainter& p = painter();
        p.setBackgroundMode(Qt::TransparentMode);
        p.setFont(CurrentFont());
        // Colour is not part of the kept layout, so it is set at each draw and a change of
        // ForeColor needs no new layout.
        p.setPen(QColor(RedOf(ForeColor), GreenOf(ForeColor), BlueOf(ForeColor)));
        p.drawStaticText(QPointF(ToPixelX(x), ToPixelY(y)), l.Text);
    }

private:
    struct Layout {
        std::string Source;
        CanvasFont Font;
        QStaticText Text;
        int Advance = 0;
    };
    // Keeps one layout, for the last text and font; another text or font replaces it. The returned
    // reference holds only until such a call. It is const because measuring is, hence the mutable
    // member.
    const Layout& LayoutOf(const std::string& text) const {
        if (layout_ && layout_->Source == text && layout_->Font == Font) return *layout_;
        layout_.emplace();
        layout_->Source = text;
        layout_->Font = Font;
        const QString s = QString::fromStdString(text);
        // Without this, QStaticText guesses the format, and a text that looks like markup would be
        // laid out as rich text.
        layout_->Text.setTextFormat(Qt::PlainText);
        layout_->Text.setText(s);
        layout_->Text.prepare(QTransform(), CurrentFont());
        layout_->Advance = CurrentMetrics().horizontalAdvance(s);
        return *layout_;
    }
    mutable std::optional<Layout> layout_;
};

} // namespace

// The graphical search's picture, drawn on the window thread: when its
// frame is due, the configuration the search recorded last.
class SketchFrames {
public:
    SketchFrames(QSize size, const SearchJob& job)
        : job_(job), image_(WhiteImage(size)), target_(image_) {
        ScaleSketch(target_, job_.Job);
        target_.DrawWidth = 1;
    }

    SearchSketchRecorder& Recorder() { return recorder_; }
    // Draws the row recorded since the last frame; false when there is none.
    bool DrawLatest() {
        if (!recorder_.Take(row_)) return false;
        Draw(row_);
        return true;
    }
    void Draw(const SketchedRow& row) { DrawSketchedRow(target_, job_.Job, job_.RiggedLoad, row); }
    void Clear() { target_.Cls(); }
    // A deep copy, so drawing the next frame does not alter the one already handed to the dialog.
    QImage Frame() const { return image_.copy(); }

private:
    // A reference to the run's own request, which must outlive the frames.
    const SearchJob& job_;
    SearchSketchRecorder recorder_;
    SketchedRow row_;
    // Declared before target_, which paints into it: members are built in this order and destroyed
    // in reverse.
    QImage image_;
    SketchTarget target_;
};

namespace {
// The one search under way, or null. StartCraneSearch refuses another while it is set.
CraneSearchRun* g_current = nullptr;
} // namespace

CraneSearchRun* CraneSearchRun::Current() {
    return g_current;
}

CraneSearchRun::CraneSearchRun(CraneSearchRequest request) : request_(std::move(request)) {
    g_current = this;
    Start();
}

// Cancel comes before the join because a worker waiting in PauseWorker would otherwise never end.
// The join must finish before the members go, since the worker uses the request, the mutex and the
// recorder.
CraneSearchRun::~CraneSearchRun() {
    Cancel();
    if (worker_.joinable()) worker_.join();
    if (progress_) progress_->deleteLater();
    if (g_current == this) g_current = nullptr;
}

void CraneSearchRun::Start() {
    auto& s = searchState();
    s.SearchCancelled = false;
    running_ = true;
    progress_ = new frmProgress(request_.Owner);
    // The steps follow the charts gathered, as the first progress tells.
    progress_->num_files = 1;
    progress_->Graphical = request_.Graphical;
    progress_->setWindowModality(Qt::WindowModal);
    progress_->OnCancel = [this] { Cancel(); };
    progress_->OnContinue = [this] {
        {
            std::lock_guard lock(mutex_);
            paused_ = false;
            pauseEnd_.notify_all();
        }
        // The paused picture is cleared; the frames go on.
        showingTaken_ = false;
        if (frames_) {
            frames_->Clear();
            progress_->picDraw->SetFrame(frames_->Frame());
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    if (request_.Owner) request_.Owner->setEnabled(false);
    progress_->show();
    progress_->setEnabled(true);
    if (request_.Owner) {
        const QRect o = request_.Owner->frameGeometry();
        // Centres the dialog on its owner: with the owner's centre at (500, 400) and a dialog of
        // 300 by 200, whose own centre is (149, 99), it moves to (351, 301).
        progress_->move(o.center() - progress_->rect().center());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    SearchRunOptions opt;
    // This token belongs to stop_ and not to the jthread's built-in stop source, so it is Cancel
    // that stops the search.
    opt.Stop = stop_.get_token();
    opt.Progress = [this](int done, int total, int rows) {
        QMetaObject::invokeMethod(
            this, [this, done, total, rows] { OnProgress(done, total, rows); },
            Qt::QueuedConnection);
    };
    if (request_.Graphical) {
        frames_ = std::make_unique<SketchFrames>(progress_->picDraw->size(), request_.Job);
        SearchSketchRecorder& recorder = frames_->Recorder();
        opt.Sketch = &recorder;
        // The frame clock asks for the configuration tried next; the search
        // records it and the picture is drawn from that record at once.
        recorder.Recorded = [this] {
            QMetaObject::invokeMethod(
                this, [this] { DrawFrame(); }, Qt::QueuedConnection);
        };
        framePoll_ = new QTimer(this);
        connect(framePoll_, &QTimer::timeout, this, [&recorder] { recorder.Ask(); });
        framePoll_->start(kSketchFrameMilliseconds);
        // Read once, as the search starts; ticking the box later does not add the pause to this
        // run.
        const bool stopOnResults = progress_->chkStopOnGoodResults->isChecked();
        if (stopOnResults)
            opt.PauseAfterResults = [this](const SketchedRow& taken) { PauseWorker(taken); };
    }
    // The options are copied into the thread because opt ends with Start. The outcome is stored
    // before OnFinished is posted, so it is complete when the window thread reads it.
    worker_ = std::jthread([this, opt] {
        SearchOutcome out = RunCraneSearch(request_.Job, opt);
        {
            std::lock_guard lock(mutex_);
            outcome_ = std::move(out);
        }
        QMetaObject::invokeMethod(
            this, [this] { OnFinished(); }, Qt::QueuedConnection);
    });
}

void CraneSearchRun::DrawFrame() {
    // DrawLatest is tested last, so that while the paused picture is showing no record is taken
    // and no late frame draws over it.
    if (frames_ && progress_ && !showingTaken_ && frames_->DrawLatest())
        progress_->picDraw->SetFrame(frames_->Frame());
}

void CraneSearchRun::PauseWorker(const SketchedRow& taken) {
    // On the worker: show the chart's last row taken and wait for Continue
    // or Cancel.
    std::unique_lock lock(mutex_);
    paused_ = true;
    QMetaObject::invokeMethod(
        this, [this, taken] { OnPaused(taken); }, Qt::QueuedConnection);
    // The lock is held from setting paused_ until the wait releases it, so a Continue cannot slip
    // in between and be lost. If Cancel cleared the flag just before it was set here, the stop
    // request is already made and the wait ends at once.
    pauseEnd_.wait(lock, [this] { return !paused_ || stop_.stop_requested(); });
}

void CraneSearchRun::OnPaused(const SketchedRow& taken) {
    // The call was queued, so the search may have finished and dropped its dialog in the meantime.
    if (!progress_) return;
    if (frames_) {
        showingTaken_ = true;
        frames_->Draw(taken);
        progress_->picDraw->SetFrame(frames_->Frame());
    }
    progress_->Pause();
}

void CraneSearchRun::OnProgress(int done, int total, int rows) {
    if (!progress_ || !running_) return;
    if (progress_->Model().Steps() != total) progress_->SetSteps(total);
    // Reports carry the total done so far, while Update gets the difference: with the model at 3
    // and 5 done, it is passed 2.
    progress_->Update(done - progress_->Model().Value());
    progress_->UpdateCount(rows);
}

void CraneSearchRun::Cancel() {
    searchState().SearchCancelled = true;
    // The stop is requested before the flag is cleared and the waiter woken, so a paused worker
    // wakes to find it and does not go on searching. Repeated calls do no harm, and the destructor
    // makes one too.
    stop_.request_stop();
    std::lock_guard lock(mutex_);
    paused_ = false;
    pauseEnd_.notify_all();
}

void CraneSearchRun::OnFinished() {
    // Posting this call was the worker's last act, so the join is brief, and outcome_ can then be
    // read without the lock.
    if (worker_.joinable()) worker_.join();
    running_ = false;
    if (framePoll_) framePoll_->stop();
    QApplication::restoreOverrideCursor();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        // Calls still queued from the worker test this pointer and return.
        progress_ = nullptr;
    }
    if (request_.Owner) request_.Owner->setEnabled(true);
    // Applied for a cancelled search as well; only the message is left out then.
    ApplySearchOutcome(outcome_, SelectedCraneRecord(), craneData());
    if (outcome_.Status != SearchStatus::Cancelled) {
        const std::string report = SearchOutcomeMessage(outcome_);
        if (!report.empty()) MsgBox(report, mb::Exclamation);
    }
    auto done = std::move(request_.Finished);
    // Copied to a local, as the callback was moved to one, so that neither depends on this object
    // once its deletion is requested. g_current is cleared first, which lets the callback start
    // another search.
    const SearchOutcome outcome = outcome_;
    if (g_current == this) g_current = nullptr;
    deleteLater();
    if (done) done(outcome);
}

bool StartCraneSearch(CraneSearchRequest request) {
    if (CraneSearchRun::Current()) return false;
    // Written as a negation so that a weight that is not a number is refused along with zero and
    // negative ones.
    if (!(request.Job.Job.GrossLoadWeight > 0)) {
        MsgBox(ProgramText(ProgramTextId::SearchGrossLoadWeightNotAboveZero), mb::Exclamation);
        return false;
    }
    // No pointer is kept here: the run registers itself as current and deletes itself when
    // finished.
    new CraneSearchRun(std::move(request));
    return true;
}

} // namespace veltrano
