// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a Qt Widgets program that shows one empty window and waits. With --label the window
// holds one line of text, which shows what drawing any text costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Window"));
    window.resize(509, 513);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--label"))
        (new QLabel(QStringLiteral("Tavrinel Messages Are Helpful"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
