#include "data/schema/structure_lock.h"

#include "core/sql/sql.h"

namespace {

// Named locks belong to the whole server, and their names are short.
constexpr char LockName[] = "concat('varnel structure ',md5(database()))";
constexpr int WaitSeconds = 60;

bool GetLock(int waitSeconds)
{
    return SelectValue<bool>("select get_lock(%s,%d)", Sql(LockName), waitSeconds);
}

TMySqlEngine& EngineHoldingLock()
{
    if (!GetLock(WaitSeconds))
        throw Error("Inne stanowisko modyfikuje właśnie strukturę bazy danych. Spróbuj ponownie za chwilę.");
    return Engine();
}

} // namespace

StructureLock::StructureLock() : m_pinned(EngineHoldingLock()) {}

StructureLock::StructureLock(IfFree) : m_pinned(Engine()), m_held(GetLock(0)) {}

StructureLock::~StructureLock()
{
    if (m_held)
        Engine().CleanUp(Sql("do release_lock(%s)", Sql(LockName)));
}
