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
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace veltrano {

// The graphical search's picture, drawn on the worker thread into an image
// of its own; each finished configuration is handed over as a frame, at most
// every few hundredths of a second and always at a pause.
class SketchFrames {
public:
    explicit SketchFrames(QSize size) : image_(size, QImage::Format_RGB32) {
        image_.fill(Qt::white);
    }

    class Target : public QPainterTarget {
    public:
        Target(SketchFrames& owner)
            : QPainterTarget(owner.image_, TargetKind::Canvas, CanvasOwner::Other), owner_(owner) {}
        void Cls() override {
            owner_.Offer(false);
            QPainterTarget::Cls();
        }

    private:
        SketchFrames& owner_;
    };

    // Copies the picture out when enough time has passed (or always).
    void Offer(bool always) {
        const auto now = std::chrono::steady_clock::now();
        if (!always && now - last_ < std::chrono::milliseconds(40)) return;
        last_ = now;
        std::lock_guard lock(mutex_);
        frame_ = image_.copy();
        fresh_ = true;
    }
    bool Take(QImage& out) {
        std::lock_guard lock(mutex_);
        if (!fresh_) return false;
        out = frame_;
        fresh_ = false;
        return true;
    }
    QImage& Image() { return image_; }

private:
    QImage image_;
    std::mutex mutex_;
    QImage frame_;
    bool fresh_ = false;
    std::chrono::steady_clock::time_point last_{};
};

namespace {
CraneSearchRun* g_current = nullptr;

// The sketch's units: feet halved, y up, the job and the crane behind it in
// view with the picture's proportions.
void ScaleSketch(DrawingTarget& t, const JobSpecification& job) {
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
} // namespace

CraneSearchRun* CraneSearchRun::Current() {
    return g_current;
}

CraneSearchRun::CraneSearchRun(CraneSearchRequest request) : request_(std::move(request)) {
    g_current = this;
    Start();
}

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
        std::lock_guard lock(mutex_);
        paused_ = false;
        pauseEnd_.notify_all();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    if (request_.Owner) request_.Owner->setEnabled(false);
    progress_->show();
    progress_->setEnabled(true);
    if (request_.Owner) {
        const QRect o = request_.Owner->frameGeometry();
        progress_->move(o.center() - progress_->rect().center());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    SearchRunOptions opt;
    opt.Stop = stop_.get_token();
    opt.Progress = [this](int done, int total, int rows) {
        QMetaObject::invokeMethod(
            this, [this, done, total, rows] { OnProgress(done, total, rows); },
            Qt::QueuedConnection);
    };
    std::unique_ptr<SketchFrames::Target> target;
    if (request_.Graphical) {
        frames_ = std::make_unique<SketchFrames>(progress_->picDraw->size());
        framePoll_ = new QTimer(this);
        connect(framePoll_, &QTimer::timeout, this, [this] {
            QImage f;
            if (frames_ && progress_ && frames_->Take(f)) progress_->picDraw->SetFrame(f);
        });
        framePoll_->start(30);
        const bool stopOnResults = progress_->chkStopOnGoodResults->isChecked();
        if (stopOnResults) opt.PauseAfterResults = [this] { PauseWorker(); };
    }
    worker_ = std::jthread([this, opt, graphical = request_.Graphical]() mutable {
        std::unique_ptr<SketchFrames::Target> sketch;
        if (graphical) {
            // The painter lives on the drawing thread.
            sketch = std::make_unique<SketchFrames::Target>(*frames_);
            ScaleSketch(*sketch, request_.Job.Job);
            sketch->DrawWidth = 1;
            opt.Sketch = sketch.get();
        }
        SearchOutcome out = RunCraneSearch(request_.Job, opt);
        if (sketch) {
            frames_->Offer(true);
            sketch.reset();
        }
        {
            std::lock_guard lock(mutex_);
            outcome_ = std::move(out);
        }
        QMetaObject::invokeMethod(
            this, [this] { OnFinished(); }, Qt::QueuedConnection);
    });
}

void CraneSearchRun::PauseWorker() {
    // On the worker: show the picture as it is and wait for Continue or Cancel.
    frames_->Offer(true);
    std::unique_lock lock(mutex_);
    paused_ = true;
    QMetaObject::invokeMethod(
        this, [this] { OnPaused(); }, Qt::QueuedConnection);
    pauseEnd_.wait(lock, [this] { return !paused_ || stop_.stop_requested(); });
}

void CraneSearchRun::OnPaused() {
    if (!progress_) return;
    QImage f;
    if (frames_ && frames_->Take(f)) progress_->picDraw->SetFrame(f);
    progress_->Pause();
}

void CraneSearchRun::OnProgress(int done, int total, int rows) {
    if (!progress_ || !running_) return;
    if (progress_->Model().Steps() != total) progress_->SetSteps(total);
    progress_->Update(done - progress_->Model().Value());
    progress_->UpdateCount(rows);
}

void CraneSearchRun::Cancel() {
    searchState().SearchCancelled = true;
    stop_.request_stop();
    std::lock_guard lock(mutex_);
    paused_ = false;
    pauseEnd_.notify_all();
}

void CraneSearchRun::OnFinished() {
    if (worker_.joinable()) worker_.join();
    running_ = false;
    if (framePoll_) framePoll_->stop();
    QApplication::restoreOverrideCursor();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (request_.Owner) request_.Owner->setEnabled(true);
    ApplySearchOutcome(outcome_, SelectedCraneRecord(), craneData());
    if (outcome_.Status != SearchStatus::Cancelled) {
        const std::string report = SearchOutcomeMessage(outcome_);
        if (!report.empty()) MsgBox(report, mb::Exclamation);
    }
    auto done = std::move(request_.Finished);
    const SearchOutcome outcome = outcome_;
    if (g_current == this) g_current = nullptr;
    deleteLater();
    if (done) done(outcome);
}

bool StartCraneSearch(CraneSearchRequest request) {
    if (CraneSearchRun::Current()) return false;
    if (!(request.Job.Job.GrossLoadWeight > 0)) {
        MsgBox(ProgramText(ProgramTextId::SearchGrossLoadWeightNotAboveZero), mb::Exclamation);
        return false;
    }
    new CraneSearchRun(std::move(request));
    return true;
}

} // namespace veltrano
