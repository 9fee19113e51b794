#pragma once
// The private CUPS queue of the printing tests: the test command's (the
// VELTRANO_CUPS_* variables that scripts/cups-queue.sh run sets), or one
// started here in a temporary folder and stopped again, so that a test that
// needs a printer never skips. Only the tests that use it point the CUPS
// library at it.
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace veltrano::test {

class PrivateCupsQueue {
public:
    PrivateCupsQueue() = default;
    ~PrivateCupsQueue();
    PrivateCupsQueue(const PrivateCupsQueue&) = delete;
    PrivateCupsQueue& operator=(const PrivateCupsQueue&) = delete;

    // Finds or starts the scheduler and sets CUPS_SERVER to it: call before
    // the first printer is asked for, as the CUPS library reads it once. An
    // empty string when it worked, else what went wrong.
    QString Start();
    // The scheduler started here stopped (nothing when it was the command's).
    void Stop();

    const QString& Server() const { return server_; }
    const QString& Queue() const { return queue_; }
    // The file the queue's device writes.
    const QString& Output() const { return output_; }

private:
    std::unique_ptr<QTemporaryDir> own_; // the scheduler's folder when started here
    QString server_, queue_, output_;
};

} // namespace veltrano::test
