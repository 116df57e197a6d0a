#include "platform/app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ravel {

namespace {

constexpr char kShow[] = "show\n";

// Socket paths are short on Unix, so the folder is named by a hash, per user.
QString serverNameFor(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(), QCryptographicHash::Sha256);
    return QString("ravelnook-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe (FIFO)";
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

enum class Lock { Ours, HeldElsewhere, Unsupported };

// Only "held elsewhere" means a living copy; a file system without locks is no such proof.
Lock lockFd(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Unsupported;
    }
    return Lock::Ours;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lockPath_(QDir(folder).filePath("ravelnook.lock")),
      serverName_(serverNameFor(folder))
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            // "show\n", then maybe "code <text>\n": the code is read once the other copy hangs up,
            // and only up to a small cap, so no sender can make this copy hold much.
            auto received = std::make_shared<QByteArray>();
            connect(s, &QLocalSocket::readyRead, this, [this, s, received] {
                const bool shown = received->contains("show");
                const qsizetype room = std::max<qsizetype>(0, kMaxCodeBytes + 16 - received->size());
                received->append(s->read(room));
                s->readAll(); // past the cap: dropped
                if (!shown && received->contains("show"))
                    emit showRequested();
            });
            connect(s, &QLocalSocket::disconnected, this, [this, received] {
                const qsizetype at = received->indexOf("\ncode ");
                if (at < 0)
                    return;
                const qsizetype end = received->indexOf('\n', at + 6);
                if (end < 0)
                    return; // cut at the cap, or never finished
                emit codeRequested(QString::fromUtf8(received->mid(at + 6, end - at - 6)));
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    server_.close();
    // The file goes while the folder's lock still keeps any other copy from opening it meanwhile.
    if (fileFd_ >= 0 && folderLocked_ && fileLocked_)
        ::unlink(QFile::encodeName(lockPath_).constData());
    if (fileFd_ >= 0)
        ::close(fileFd_);
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

SingleInstance::Outcome SingleInstance::acquire()
{
    const QByteArray path = QFile::encodeName(lockPath_);
    // The folder itself: it can be locked when nothing in it can be written.
    folderFd_ = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ >= 0) {
        const Lock l = lockFd(folderFd_);
        if (l == Lock::HeldElsewhere)
            return Outcome::AlreadyRunning;
        folderLocked_ = l == Lock::Ours;
    }

    auto guarded = [this](const QString& why) {
        if (folderLocked_) {
            listen();
            return Outcome::First;
        }
        problem_ = why + "\n\nA second copy of the game started on this folder would not be kept out.";
        return Outcome::NoLock;
    };

    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        problem_ = QString("%1 is %2, not the game's lock file. Please move it away.").arg(lockPath_, kindOf(st.st_mode));
        return guarded(problem_);
    }
    // Never blocks: O_NONBLOCK for whatever may appear there meanwhile, and no link is followed.
    fileFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fileFd_ < 0)
        return guarded(QString("The lock file %1 could not be made: %2.").arg(lockPath_, QString::fromLocal8Bit(std::strerror(errno))));
    if (::fstat(fileFd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fileFd_);
        fileFd_ = -1;
        problem_ = QString("%1 is %2, not the game's lock file. Please move it away.").arg(lockPath_, kindOf(st.st_mode));
        return guarded(problem_);
    }
    // A copy of an older game locks the file alone.
    const Lock l = lockFd(fileFd_);
    if (l == Lock::HeldElsewhere)
        return Outcome::AlreadyRunning;
    fileLocked_ = l == Lock::Ours;
    if (l != Lock::Ours && !folderLocked_) {
        problem_ = QString("The lock file %1 could not be locked: %2.").arg(lockPath_, QString::fromLocal8Bit(std::strerror(errno)));
        return guarded(problem_);
    }
    // Whatever the file held (nothing after a power cut, another host's copy) is ours now. Its
    // words are for people: pid, program and host. A full disk leaves it empty, still locked.
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                             QCoreApplication::applicationName().toUtf8() + "\n" +
                             QSysInfo::machineHostName().toUtf8() + "\n";
    if (::ftruncate(fileFd_, 0) == 0) {
        [[maybe_unused]] const ssize_t n = ::pwrite(fileFd_, owner.constData(), static_cast<size_t>(owner.size()), 0);
    }
    listen();
    return Outcome::First;
}

void SingleInstance::listen()
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(serverName_))
        return;
    // A socket left by a copy that crashed: we hold the lock, so it is nobody's.
    QLocalServer::removeServer(serverName_);
    server_.listen(serverName_);
}

bool SingleInstance::askRunningCopyToShow(int timeoutMs, const QString& code)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message(kShow);
    const QByteArray text = code.toUtf8();
    if (!text.isEmpty() && text.size() <= kMaxCodeBytes && !text.contains('\n'))
        message += "code " + text + "\n";
    socket.write(message);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace ravel
