#include "WindowSystem.h"

namespace WindowSystem {

// Painting reaches the screen synchronously on the other supported window systems.
void Flush() { }

} // namespace WindowSystem
