#pragma once

// The window layouts name the classic Windows faces; map them to installed look-alikes.
void installFontSubstitutes();
