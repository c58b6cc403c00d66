#include "core/Clock.h"
#include "core/MessengerCore.h"
#include "core/RandomSource.h"
#include "settings/SettingsForm.h"
#include "settings/SettingsPath.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrinel Messenger"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    SystemClock clock;
    RandomSource random(RandomSource::ClockSeed());
    MessengerCore core(clock, random);
    SettingsForm form(core, DefaultSettingsPath());
    form.StartUp();
    form.PlaceInitially();
    form.show();
    return app.exec();
}
