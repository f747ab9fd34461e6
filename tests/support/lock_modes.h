// Whether the program's lock lists agree on the mode of each table. A table that one list locks for read and another
// for write makes the two refuse each other in the server's metadata locks, so every list names it in one mode.
#pragma once

#include <QStringList>

#include <vector>

struct LockUse {
    QString Table; // the table itself, whatever alias the list gives it
    QString Mode;  // "read" or "write"
    QString Where; // the file that writes the list, or the list as LockedWrite was given it
};

// The tables that a lock list such as "flow F write, unit read" names. Items that are a placeholder (%s, vocabulary%d)
// are left to the lists as they are run. Gives nothing when the text is not a lock list.
std::vector<LockUse> LockUsesOf(const QString& list, const QString& where);

// The lists written as literals in one C++ source: every string literal, adjacent ones joined, that is a lock list.
std::vector<LockUse> LockUsesInSource(const QString& source, const QString& where);

// The lists written as literals under src/ and tools/. Lists put together at run time are seen where LockedWrite is
// given them (GivenLockLists).
std::vector<LockUse> LockUsesInSources();

// Those of every list given to LockedWrite in this process. An item that cannot be read is reported as a mode of its
// own, so that it cannot slip past the check.
std::vector<LockUse> LockUsesGivenToLockedWrite();

// A line for each table that is named in more than one mode, saying where.
QStringList MixedLockModes(const std::vector<LockUse>& uses);

// Checks, after the last test of the program, the lists that its tests gave LockedWrite against each other and against
// the sources. So a list put together at run time is checked by every test program that runs it.
void CheckLockModesAtTheEnd();
