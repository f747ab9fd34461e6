// The windows that sum chosen RW or WZ documents by item and price. They write nothing.
#pragma once

void ShowGroupDocRW();
void ShowGroupDocWZ();
