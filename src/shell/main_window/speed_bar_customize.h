// The window from which buttons are dragged onto the speed bar. While it is open the bar can be rearranged.
#pragma once

class SpeedBar;

void CustomizeSpeedBar(SpeedBar& bar);
