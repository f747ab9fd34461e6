// The window that writes a desktop shortcut, from which the present user gets a terminal without logging in.
#pragma once

void ShowLoginShortcutWindow();
