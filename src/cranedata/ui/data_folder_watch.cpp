#include "cranedata/ui/data_folder_watch.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "platform/file_checks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace veltrano {

namespace {

// Everything that can change what a lookup in the folder finds: a file
// written (in place or cut short), its times or mode, a file added, removed
// or renamed, and the folder itself removed or moved away.
constexpr std::uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE |
                                        IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                        IN_MOVE_SELF;

} // namespace

DataFolderWatch::DataFolderWatch(QObject* parent) : QObject(parent) {
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &DataFolderWatch::ReadEvents);
    }
    follow_.setInterval(500);
    connect(&follow_, &QTimer::timeout, this, &DataFolderWatch::Follow);
    follow_.start();
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    Follow();
}

DataFolderWatch::~DataFolderWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    SetFilesWatched(false);
    notifier_.reset();
    if (inotify_ >= 0) ::close(inotify_);
}

void DataFolderWatch::Changed() {
    StartFileCheckRound();
}

void DataFolderWatch::Follow() {
    const std::string& dir = craneData().DataDir;
    if (dir == folder_) {
        // A folder that was missing (or removed) is watched once it is there.
        if (!watching() && !folder_.empty()) WatchFolder();
        return;
    }
    StopWatchingFolder();
    folder_ = dir;
    StartFileCheckRound();
    WatchFolder();
}

void DataFolderWatch::WatchFolder() {
    if (inotify_ < 0 || folder_.empty()) return;
    folderWatch_ = ::inotify_add_watch(inotify_, folder_.c_str(), kFolderEvents | IN_ONLYDIR);
    if (folderWatch_ < 0) return;
    // Whatever changed while nobody watched is checked again.
    StartFileCheckRound();
    SetFilesWatched(true);
}

void DataFolderWatch::StopWatchingFolder() {
    if (folderWatch_ >= 0) ::inotify_rm_watch(inotify_, folderWatch_);
    folderWatch_ = -1;
    SetFilesWatched(false);
}

void DataFolderWatch::ReadEvents() {
    alignas(inotify_event) std::array<char, 16 * 1024> buffer;
    bool any = false, folderGone = false;
    for (;;) {
        const ssize_t n = ::read(inotify_, buffer.data(), buffer.size());
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            // Too many changes at once for the queue: something changed.
            if (e->mask & IN_Q_OVERFLOW) any = true;
            if (e->wd != folderWatch_) continue; // a folder no longer followed
            any = true;
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) folderGone = true;
        }
    }
    if (any) Changed();
    if (folderGone) {
        StopWatchingFolder();
        StartFileCheckRound();
    }
}

bool DataFolderWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        // Each user action checks the files once more, and may be told the
        // crane data folder gone again.
        StartFileCheckRound();
        NoteUserAction();
        Follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veltrano
