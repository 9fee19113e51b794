#pragma once
// Watches the crane data folder and its files for the caches that look them
// up: a change on disk, a click or a key starts a new check round
// (platform/file_checks.h), so a file changed on disk is checked again before
// the next lookup that uses it, and within one round a redraw looks each file
// up without asking the disk again. While one exists, the files count as
// watched; the folder followed is the current crane data folder.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <string>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();
    void WatchFiles();

    QFileSystemWatcher watcher_;
    QTimer follow_;
    std::string folder_;
};

} // namespace veltrano
