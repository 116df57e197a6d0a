#pragma once
// One game per data folder: an advisory lock on the folder and on the lock file in it, which the
// kernel lets go when the process ends however it ends, and a local socket that a second copy
// uses to bring the running copy's window to the front before it exits.
//
// What a crash, a power cut or a moved folder leaves (an empty or damaged lock file, one naming a
// process on another host or one long gone) is taken over once the lock shows that no copy holds
// it. Nothing at the lock's path is ever opened in a way that can block, and only a regular file is
// used: anything else there is reported. The folder's own lock keeps a second copy out even where
// the lock file cannot be made or written (a full disk, a read-only folder).
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace ravel {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,          // this copy holds the folder (a lock left by a crashed copy was taken over)
        AlreadyRunning, // another living copy holds it
        NoLock,         // no lock could be had; the game runs unguarded, and problem() says why
    };

    // folder: the player's data folder; it must exist.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    Outcome acquire();
    // Something the player should hear about the lock (a folder or FIFO at its path, a lock that
    // could not be had); empty when all is well.
    QString problem() const { return problem_; }
    // From a second copy: asks the running one to show its window, and to open `code` (a puzzle's
    // share code from the command line or a link) when one is given. False when it did not answer.
    bool askRunningCopyToShow(int timeoutMs = 2000, const QString& code = {});
    // The longest code text handed over; anything longer is not passed on.
    static constexpr int kMaxCodeBytes = 512;

    QString lockPath() const { return lockPath_; }
    QString serverName() const { return serverName_; }

signals:
    // A second copy was started on the same folder.
    void showRequested();
    // A second copy handed over a code to open (data only: the receiver checks it in full).
    void codeRequested(const QString& code);

private:
    void listen();

    QString folder_;
    QString lockPath_;
    QString serverName_;
    QString problem_;
    int folderFd_ = -1;
    int fileFd_ = -1;
    bool folderLocked_ = false;
    bool fileLocked_ = false;
    QLocalServer server_;
};

} // namespace ravel
