#include "data/schema/structure_lock.h"

#include "core/sql/sql.h"

namespace {

// Named locks belong to the whole server, and their names are short.
constexpr char LockName[] = "concat('varnel structure ',md5(database()))";
constexpr int WaitSeconds = 60;

TMySqlEngine& EngineHoldingLock()
{
    if (!SelectValue<bool>("select get_lock(%s,%d)", Sql(LockName), WaitSeconds))
        throw Error("Inne stanowisko modyfikuje właśnie strukturę bazy danych. Spróbuj ponownie za chwilę.");
    return Engine();
}

} // namespace

StructureLock::StructureLock() : m_pinned(EngineHoldingLock()) {}

StructureLock::~StructureLock()
{
    Engine().CleanUp(Sql("do release_lock(%s)", Sql(LockName)));
}
