#pragma once

class QString;

// The few effects Qt's window flags do not give; one implementation per platform, chosen by the build.
namespace WindowSystem {

// Sends buffered drawing to the display now, without handling any event: needed where the
// program paints and then blocks on purpose.
void flush();

// Chooses the window system before the application starts. Returns false, with the reason,
// when none that can keep the bar on top and away from the focus is available.
bool choosePlatform(QString& reason);

} // namespace WindowSystem
