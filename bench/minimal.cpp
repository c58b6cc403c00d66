// The floor: a Qt Widgets program that shows one empty window and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Window"));
    window.resize(509, 513);
    window.show();
    return app.exec();
}
