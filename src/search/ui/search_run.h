#pragma once
// One crane search from a window: the program's present values taken on the
// window thread, the search on a worker thread with the window disabled and
// the progress window modal to it, and the outcome applied on the window
// thread when it ends. Cancel and Continue only set state the worker reads;
// no event loop of our own runs.
#include "search/search_job.h"
#include "search/ui/frmProgress.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

class QImage;
class QTimer;

namespace veltrano {

class SketchFrames;
struct SketchedRow;

// The graphical search's frame: the picture shows the configuration tried
// last, drawn this often.
constexpr int kSketchFrameMilliseconds = 40;

struct CraneSearchRequest {
    QPointer<QWidget> Owner; // disabled while the search runs
    SearchJob Job;
    bool Graphical = false;
    // Called on the window thread after the outcome was applied (and after
    // failing charts were reported).
    std::function<void(const SearchOutcome&)> Finished;
};

class CraneSearchRun : public QObject {
    Q_OBJECT
public:
    explicit CraneSearchRun(CraneSearchRequest request);
    ~CraneSearchRun() override;

    frmProgress* Progress() const { return progress_; }
    // Cancel, as the progress window's button does.
    void Cancel();
    bool Running() const { return running_; }

    // The one search running now, if any.
    static CraneSearchRun* Current();

private:
    void Start();
    void OnProgress(int done, int total, int rows);
    void OnPaused(const SketchedRow& taken);
    void DrawFrame();
    void OnFinished();
    void PauseWorker(const SketchedRow& taken);

    CraneSearchRequest request_;
    QPointer<frmProgress> progress_;
    std::unique_ptr<SketchFrames> frames_;
    QTimer* framePoll_ = nullptr;
    // While paused the picture shows the row taken, not the frames.
    bool showingTaken_ = false;
    std::stop_source stop_;
    std::mutex mutex_;
    std::condition_variable pauseEnd_;
    bool paused_ = false;
    bool running_ = false;
    SearchOutcome outcome_;
    std::jthread worker_;
};

// The job specification's search: the filter's crane list searched, the
// results window shown unless cancelled. False when it did not start (the
// user was told why).
bool StartCraneSearch(CraneSearchRequest request);

} // namespace veltrano
