#pragma once

class QWidget;

// Puts a window above all others (or lets it go back among them) without moving or sizing it.
void SetTopMost(QWidget* window, bool onTop);
