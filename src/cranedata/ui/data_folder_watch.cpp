#include "cranedata/ui/data_folder_watch.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "platform/file_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSet>

namespace veltrano {

DataFolderWatch::DataFolderWatch(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        Changed();
        // Files added or replaced by a save get their own watch.
        WatchFiles();
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        Changed();
        // A save that renames a new file over this one leaves the watch on
        // the old file: watch what the name holds now.
        watcher_.removePath(path);
        if (QFileInfo::exists(path)) watcher_.addPath(path);
    });
    follow_.setInterval(500);
    connect(&follow_, &QTimer::timeout, this, &DataFolderWatch::Follow);
    follow_.start();
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    SetFilesWatched(true);
    Follow();
}

DataFolderWatch::~DataFolderWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    SetFilesWatched(false);
}

void DataFolderWatch::Changed() {
    StartFileCheckRound();
}

void DataFolderWatch::Follow() {
    const std::string& dir = craneData().DataDir;
    if (dir == folder_) return;
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    folder_ = dir;
    StartFileCheckRound();
    if (folder_.empty()) return;
    watcher_.addPath(QString::fromStdString(folder_));
    WatchFiles();
}

// A folder watch reports files added, removed and renamed; a file rewritten
// in place is reported by its own watch.
void DataFolderWatch::WatchFiles() {
    if (folder_.empty()) return;
    const QDir dir(QString::fromStdString(folder_));
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        paths.push_back(dir.filePath(name));
    const QStringList watchedList = watcher_.files();
    const QSet<QString> watched(watchedList.begin(), watchedList.end());
    QStringList fresh;
    for (const QString& p : paths)
        if (!watched.contains(p)) fresh.push_back(p);
    if (!fresh.isEmpty()) watcher_.addPaths(fresh);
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
