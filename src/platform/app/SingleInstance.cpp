#include "platform/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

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

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), lockPath_(QDir(folder).filePath("ravelnook.lock")), serverName_(serverNameFor(folder)),
      lock_(lockPath_)
{
    // Only a lock whose owner is no longer running is stale, however long the game has been open.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains("show"))
                    emit showRequested();
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    server_.close();
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (lock_.tryLock(0)) {
        listen();
        return Outcome::First;
    }
    return lock_.error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::NoLock;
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

bool SingleInstance::askRunningCopyToShow(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShow);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace ravel
