// Keeps stored passwords from a casual glance: code-page bytes XORed with a key, in hexadecimal. It is no encryption;
// what guards them is that only their owner can read the files.
#pragma once

#include <QString>

// Raises an Error for a character outside the code page.
QString Scramble(const QString& text, const QString& key);
// A pair that is not hexadecimal counts as 32.
QString Unscramble(const QString& digits, const QString& key);

// The keys are settings of the workstation.
QString PasswordScramblingKey();
QString ProfileScramblingKey(int slot);
QString ShortcutScramblingKey();
