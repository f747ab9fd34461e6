// Keeps two workstations from upgrading or restoring one database at the same time.
#pragma once

#include "core/sql/engine.h"

// Waits for whoever holds it, and raises when that takes too long. The server frees it if the connection breaks, so
// the connection is not replaced meanwhile.
class StructureLock {
public:
    StructureLock();
    // Does not wait: Held() tells whether it got the lock.
    struct IfFree {};
    explicit StructureLock(IfFree);
    ~StructureLock();

    bool Held() const { return m_held; }

private:
    PinnedSession m_pinned;
    bool m_held = true;
};
