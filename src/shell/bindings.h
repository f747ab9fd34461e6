// Binds the entries through which other folders open the shell's windows.
#pragma once

void BindShellEntries();
