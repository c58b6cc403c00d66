#include "WindowSystem.h"

#include <QString>

namespace WindowSystem {

// Painting reaches the screen synchronously on the other supported window systems.
void flush() { }

bool choosePlatform(QString&)
{
    return true;
}

} // namespace WindowSystem
