#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

// One messenger per user: two would double the flashes and race on the settings file. The first
// instance holds a lock and listens; a later one asks it to show itself and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket live (the user's runtime folder).
    explicit SingleInstance(const QString& folder);

    // True for the first instance. Otherwise the running one has been asked to show its window.
    bool isFirst();

signals:
    void showRequested();

private:
    bool askRunningToShow();

    QString m_lockPath;
    QString m_socketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
