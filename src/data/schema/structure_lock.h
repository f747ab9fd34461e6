// Keeps two workstations from upgrading or restoring one database at the same time.
#pragma once

#include "core/sql/engine.h"

// Waits for whoever holds it, and raises when that takes too long. The server frees it if the connection breaks, so
// the connection is not replaced meanwhile.
class StructureLock {
public:
    StructureLock();
    ~StructureLock();

private:
    PinnedSession m_pinned;
};
