#pragma once
// One game per data folder: a lock file in the folder and a local socket that a second copy uses to
// bring the running copy's window to the front before it exits.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace ravel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,         // this copy holds the folder (a lock left by a crashed copy was taken over)
        AlreadyRunning, // another living copy holds it
        NoLock,        // the lock could not be made (a folder that cannot be written); run unguarded
    };

    // folder: the player's data folder; it must exist.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    Outcome acquire();
    // From a second copy: asks the running one to show its window. False when it did not answer.
    bool askRunningCopyToShow(int timeoutMs = 2000);

    QString lockPath() const { return lockPath_; }
    QString serverName() const { return serverName_; }

signals:
    // A second copy was started on the same folder.
    void showRequested();

private:
    void listen();

    QString lockPath_;
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace ravel
