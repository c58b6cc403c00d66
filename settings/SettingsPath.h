#pragma once

#include <QString>

// Where the settings file lives on this system. Chosen once, at start; everything else takes
// the path as a parameter.
QString DefaultSettingsPath();
