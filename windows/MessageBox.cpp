// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QMessageBox>

void showMessageBox(QWidget* parent, const QString& text)
{
    // Hidden or minimized owners would keep the box out of sight.
    QWidget* owner = parent && parent->isVisible() && !parent->isMinimized() ? parent : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("TavrinelMessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
