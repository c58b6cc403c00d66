#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon, where the desktop has a tray: it mirrors the running state like the badge.
class Tray final : public QObject {
    Q_OBJECT
public:
    Tray(QString autostartEntryPath, QString executable, QObject* parent = nullptr);
    ~Tray() override;

    void SetRunning(bool running);
    void Show();

    QSystemTrayIcon* icon;
    QMenu* menu;
    QAction* toggleAction;
    QAction* showAction;
    QAction* loginAction;
    QAction* quitAction;

signals:
    void toggleRequested();
    void showRequested();
    void quitRequested();
    // A change of the start-at-login entry failed.
    void problem(const QString& text);

private:
    void SetStartAtLogin(bool on);

    QString m_entryPath;
    QString m_executable;
};
