#include "rules/OptionsFile.h"
#include "rules/Pause.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("problems");
        QTest::newRow("no file") << QByteArray() << false << 0;
        QTest::newRow("on") << QByteArray("[pause]\nfullscreen=true\n") << true << 0;
        QTest::newRow("off") << QByteArray("[pause]\nfullscreen=false\n") << false << 0;
        QTest::newRow("bad value: the default, said") << QByteArray("[pause]\nfullscreen=maybe\n") << false << 1;
        QTest::newRow("other keys only") << QByteArray("[later]\nthing=1\n") << false << 0;
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[[[=\n", 8) << false << 0;
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fullScreen);
        QFETCH(int, problems);
        QTemporaryDir dir;
        const QString path = dir.filePath("tavrinel-messenger.conf");
        if (!content.isEmpty())
            writeFile(path, content);
        QStringList said;
        const Options options = OptionsFile::read(path, &said);
        QCOMPARE(options.pauseOverFullScreen, fullScreen);
        QCOMPARE(said.size(), problems);
        QCOMPARE(readFile(path), content); // reading never rewrites
    }

    void writeKeepsWhatItDoesNotKnow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/tavrinel-messenger.conf");
        QVERIFY(OptionsFile::write(path, Options{true}).isEmpty());
        QVERIFY(OptionsFile::read(path).pauseOverFullScreen);
        writeFile(path, readFile(path) + "[future]\nkey=kept\n");
        QVERIFY(OptionsFile::write(path, Options{false}).isEmpty());
        QVERIFY(!OptionsFile::read(path).pauseOverFullScreen);
        QVERIFY(readFile(path).contains("key=kept"));
    }

    void writeRefusesAFolderInTheWay()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("blocker"), "x");
        QVERIFY(!OptionsFile::write(dir.filePath("blocker/tavrinel-messenger.conf"), Options{true}).isEmpty());
    }

    void tomorrowIsTheNextMidnight_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("tomorrow");
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 22), QTime(14, 30))
                                   << QDateTime(QDate(2026, 12, 23), QTime(0, 0));
        QTest::newRow("just before midnight")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << QDateTime(QDate(2027, 1, 1), QTime(0, 0));
        QTest::newRow("at midnight") << QDateTime(QDate(2026, 12, 22), QTime(0, 0))
                                     << QDateTime(QDate(2026, 12, 23), QTime(0, 0));
    }
    void tomorrowIsTheNextMidnight()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, tomorrow);
        QCOMPARE(RequestedPause::tomorrow(now), tomorrow);
    }

    void aPauseEndsAtItsTime()
    {
        RequestedPause pause;
        const QDateTime now(QDate(2026, 12, 22), QTime(14, 0));
        QVERIFY(!pause.isPaused(now));
        pause.pauseUntil(now.addSecs(15 * 60));
        QVERIFY(pause.isPaused(now));
        QVERIFY(pause.isPaused(now.addSecs(15 * 60 - 1)));
        QVERIFY(!pause.isPaused(now.addSecs(15 * 60)));
        pause.pauseUntil(now.addSecs(60));
        pause.resume();
        QVERIFY(!pause.isPaused(now));
        QCOMPARE(pauseReasonName(PauseReason::Locked), QStringLiteral("locked"));
        QCOMPARE(pauseReasonName(PauseReason::None), QString());
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
