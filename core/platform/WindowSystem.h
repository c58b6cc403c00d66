#pragma once

// The few effects Qt's window flags do not give; one implementation per platform, chosen by the build.
namespace WindowSystem {

// Sends buffered drawing to the display now, without handling any event: needed where the
// program paints and then blocks on purpose.
void Flush();

} // namespace WindowSystem
