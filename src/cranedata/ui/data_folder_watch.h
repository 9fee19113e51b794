#pragma once
// Watches the crane data folder for the caches that look its files up: a
// change on disk, a click or a key starts a new check round
// (platform/file_checks.h), so a file changed on disk is checked again before
// the next lookup that uses it, and within one round a redraw looks each file
// up without asking the disk again. While the folder is watched, the files
// count as watched; the folder followed is the current crane data folder.
//
// One watch on the folder reports every file in it written, replaced, added,
// removed or renamed, however many files it holds (a library of thousands of
// configurations has tens of thousands), so following a folder costs the same
// for every folder.
#include <memory>
#include <QObject>
#include <QTimer>
#include <string>

class QSocketNotifier;

namespace veltrano {

class DataFolderWatch : public QObject {
    Q_OBJECT
public:
    explicit DataFolderWatch(QObject* parent = nullptr);
    ~DataFolderWatch() override;

    // Follows the current crane data folder now (also done on each user
    // action and twice a second).
    void Follow();
    QString watchedFolder() const { return QString::fromStdString(folder_); }
    // Whether the folder followed is watched now (a folder that does not
    // exist, or one the system will not watch, is looked at on every lookup).
    bool watching() const { return folderWatch_ >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();
    void ReadEvents();
    void WatchFolder();
    void StopWatchingFolder();

    int inotify_ = -1;
    int folderWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer follow_;
    std::string folder_;
};

} // namespace veltrano
