// The dialog that replaces, removes or adds a material on many technology cards at once.
#pragma once

// True when cards were changed.
bool ExecuteLimitOperation();
