// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

// Answers every modal window that opens while it lives: records message boxes' texts and closes
// them, or hands other dialogs to a handler. A test never hangs on a box.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QDialog*)> dialogHandler = {})
        : m_handler(std::move(dialogHandler))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start();
    }

    QStringList texts;
    QStringList titles;
    QList<int> buttonCounts;
    QList<QMessageBox::Icon> icons;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_handled)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            titles << box->windowTitle();
            buttonCounts << static_cast<int>(box->buttons().size());
            icons << box->icon();
            box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            m_handled = dialog;
            if (m_handler)
                m_handler(dialog);
            else
                dialog->reject();
        }
    }

    std::function<void(QDialog*)> m_handler;
    QPointer<QWidget> m_handled;
    QTimer m_timer;
};
