// The fonts of the windows.
#pragma once

#include <QFont>

// "MS Sans Serif" at 11 pixels where it is installed, else a sans-serif with
// its widths (Arial's), else any sans-serif, at the same size.
QFont WindowFont();

// The About window's title: "MS Serif" at 19 pixels, else a serif like it.
QFont TitleFont();
