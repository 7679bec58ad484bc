#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vorn {

namespace {
constexpr char kActivate[] = "activate\n";
constexpr int kTries = 50;  // of 100 ms: how long a later start waits for a first one to listen
}  // namespace

SingleInstance::SingleInstance(QString name, QString folder)
    : socketPath_(QDir(folder).filePath(name)), lock_(socketPath_ + ".lock") {
    // A lock whose holder is gone (killed) is taken over at once; a live holder never
    // loses it, however long it runs.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    server_.reset();
    if (lock_.isLocked()) lock_.unlock();
}

QString SingleInstance::NameFor(const QString& canonicalExecutable, const QString& user) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(canonicalExecutable.toUtf8());
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(user.toUtf8());
    return "VORNUpdater-" + QString::fromLatin1(hash.result().toHex().left(32));
}

QString SingleInstance::NameForThisProcess() {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
#ifdef Q_OS_UNIX
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return NameFor(exe, user);
}

QString SingleInstance::Folder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstance::Claim() {
    if (!lock_.tryLock(0)) {
        AskRunningInstance();
        return false;
    }
    // Ours now: a socket file still there is a killed instance's.
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::Answer);
    // A socket that cannot be made only costs the bring-to-front; the program runs.
    server_->listen(socketPath_);
    return true;
}

// The first instance may hold the lock a moment before it listens: try for a while.
bool SingleInstance::AskRunningInstance() {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(1000)) {
            socket.write(kActivate);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::Answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->readAll().contains('\n')) return;
            if (activate_) activate_();
        });
    }
}

}  // namespace vorn
