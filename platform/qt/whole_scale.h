#pragma once

#include <string>

// The game draws in whole pixels, so every game pixel is a block of the
// window's buffer: whatever sets the scale factor (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, the screen's DPI), the toolkit is asked for the
// nearest whole one, before it starts.  On Wayland the buffer takes the
// whole scale the compositor announces, never a fraction of the output's.
void AskForWholeScale();

// A scale factor setting with each factor rounded to the nearest whole one,
// 1 at least ("1.5" gives "2", "DP-1=1.25;HDMI-1=2" gives "DP-1=1;HDMI-1=2");
// text that is no factor stays as it is.
std::string WholeScaleFactors(const std::string& setting);
