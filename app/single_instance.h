#pragma once
// One running instance per executable path and user. The first start holds a lock file and
// listens on a local socket, both in the user's runtime folder and named after a hash of
// the canonical executable path and the user; a later start from the same path finds the
// lock held, asks the first (over the socket) to bring its window to the front, and is to
// end. A lock or socket left behind by a killed instance is taken over.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace vorn {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // `name` says which program this is (see NameFor); `folder` is where the lock file and
    // the socket live: a folder of the user's own (Folder()).
    SingleInstance(QString name, QString folder);
    ~SingleInstance() override;

    // True when this process is the running instance: later starts will reach it. False
    // when another instance runs; it has been asked to come to the front (as far as it
    // could be reached), and this process is to end without any start-up work.
    bool Claim();

    // Called in the running instance when a later start asks it to come to the front.
    void OnActivate(std::function<void()> handler) { activate_ = std::move(handler); }

    // "VORNUpdater-" and 32 hex digits of a hash of the path and the user.
    static QString NameFor(const QString& canonicalExecutable, const QString& user);
    // The name for this process: its canonical executable path and its user.
    static QString NameForThisProcess();
    // The user's runtime folder ($XDG_RUNTIME_DIR, else the one Qt makes for the user).
    static QString Folder();

  private:
    bool AskRunningInstance();
    void Answer();

    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> activate_;
};

}  // namespace vorn
