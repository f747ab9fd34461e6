#include "core/sql/client_library.h"

#include "core/result.h"

#include <QLibrary>

namespace {

void Load(QLibrary& library)
{
    if (const QString chosen = qEnvironmentVariable("VARNEL_CLIENT_LIBRARY"); !chosen.isEmpty()) {
        library.setFileName(chosen);
        library.load();
        return;
    }
    for (const auto& [name, version] : {std::pair{"mariadb", 3}, {"libmariadb", -1}, {"libmysql", -1}}) {
        library.setFileNameAndVersion(name, version);
        if (library.load())
            return;
    }
}

} // namespace

ClientLibrary::ClientLibrary()
{
    QLibrary library;
    Load(library);
    const auto bind = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(library.resolve(name));
        if (!function)
            throw Error("Brak biblioteki \"LibMySQL.dll\".");
    };
    bind(Init, "mysql_init");
    bind(Options, "mysql_options");
    bind(RealConnect, "mysql_real_connect");
    bind(SelectDb, "mysql_select_db");
    bind(RealQuery, "mysql_real_query");
    bind(FieldCount, "mysql_field_count");
    bind(UseResult, "mysql_use_result");
    bind(NumFields, "mysql_num_fields");
    bind(FetchRow, "mysql_fetch_row");
    bind(FetchLengths, "mysql_fetch_lengths");
    bind(FreeResult, "mysql_free_result");
    bind(InsertId, "mysql_insert_id");
    bind(AffectedRows, "mysql_affected_rows");
    bind(NextResult, "mysql_next_result");
    bind(Errno, "mysql_errno");
    bind(ErrorMessage, "mysql_error");
    bind(Close, "mysql_close");
    bind(FetchFields, "mysql_fetch_fields");
    bind(StmtInit, "mysql_stmt_init");
    bind(StmtPrepare, "mysql_stmt_prepare");
    bind(StmtExecute, "mysql_stmt_execute");
    bind(StmtResultMetadata, "mysql_stmt_result_metadata");
    bind(StmtBindResult, "mysql_stmt_bind_result");
    bind(StmtFetch, "mysql_stmt_fetch");
    bind(StmtFetchColumn, "mysql_stmt_fetch_column");
    bind(StmtErrno, "mysql_stmt_errno");
    bind(StmtError, "mysql_stmt_error");
    bind(StmtClose, "mysql_stmt_close");
}
