#include "core/sql/sql.h"

qint64 Execute(const Sql& statement)
{
    return Engine().Execute(statement);
}

TId Insert(const Sql& statement)
{
    Execute(statement);
    return Engine().LastInsertId();
}

bool Exists(const Sql& select)
{
    return SelectValue<bool>("select exists(%s)", select);
}
