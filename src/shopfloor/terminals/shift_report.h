// The shift report: what a worker booked on the shift terminal in one shift of a day, with the minutes of each
// interval; an interval chosen in it opens the terminal there.
#pragma once

void ExecuteWorkerTerminalReport();
