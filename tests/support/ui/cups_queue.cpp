/*
 * Gives the printing tests a CUPS queue: it takes the server, queue and output file from the
 * environment or, when one of the three is missing, runs the script to start a scheduler in a
 * temporary folder. `own_` is set only in the second case, and Stop and the destructor go by it.
 */
#include "support/ui/cups_queue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace veltrano::test {

namespace {

QString Script() {
    return qEnvironmentVariable("VELTRANO_SOURCE_DIR") + "/scripts/cups-queue.sh";
}

// The temporary folder, or /tmp when that is under /dev/ (a folder in
// memory): the scheduler takes a file device there for a device node, never
// creates the queue's file and stops every job.
QString SchedulerParent() {
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    if (temp.isEmpty() || temp == "/dev" || temp.startsWith("/dev/")) return "/tmp";
    return temp;
}

} // namespace

PrivateCupsQueue::~PrivateCupsQueue() {
    Stop();
}

QString PrivateCupsQueue::Start() {
    server_ = qEnvironmentVariable("VELTRANO_CUPS_SERVER");
    queue_ = qEnvironmentVariable("VELTRANO_CUPS_QUEUE");
    output_ = qEnvironmentVariable("VELTRANO_CUPS_OUTPUT");
    if (server_.isEmpty() || queue_.isEmpty() || output_.isEmpty()) {
        if (!QFile::exists(Script())) return "no " + Script();
        // Set before the script runs, so that Stop also runs after a start that failed or took too
        // long.
        own_ = std::make_unique<QTemporaryDir>(SchedulerParent() + "/veltrano-cups-XXXXXX");
        if (!own_->isValid()) return "no temporary folder for the scheduler";
        QProcess p;
        p.start(Script(), {"start", own_->path()});
        if (!p.waitForFinished(30000)) return "the scheduler did not start within 30 s";
        const QString said = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitCode() != 0) return said + QString::fromUtf8(p.readAllStandardError());
        // The script prints NAME=value lines. Only the first '=' divides them:
        // VELTRANO_CUPS_OUTPUT=/tmp/a=b gives /tmp/a=b.
        for (const QString& line : said.split('\n', Qt::SkipEmptyParts)) {
            const QString name = line.section('=', 0, 0), value = line.section('=', 1);
            if (name == "VELTRANO_CUPS_SERVER") server_ = value;
            if (name == "VELTRANO_CUPS_QUEUE") queue_ = value;
            if (name == "VELTRANO_CUPS_OUTPUT") output_ = value;
        }
    }
    if (server_.isEmpty() || queue_.isEmpty() || output_.isEmpty())
        return "the scheduler named no socket, queue or output file";
    qputenv("CUPS_SERVER", server_.toUtf8());
    return {};
}

void PrivateCupsQueue::Stop() {
    if (!own_) return;
    QProcess p;
    // The scheduler is stopped before reset() removes its folder. With `own_` empty, a second
    // call, such as the destructor's, does nothing.
    p.start(Script(), {"stop", own_->path()});
    p.waitForFinished(30000);
    own_.reset();
}

} // namespace veltrano::test
