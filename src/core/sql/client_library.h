// The database client library, bound when the first connection is made so that its absence can be reported.
#pragma once

#include <mysql.h>

class ClientLibrary {
public:
    // Loads the library that VARNEL_CLIENT_LIBRARY names, else the system's. Raises an Error when it is missing
    // or lacks a function.
    ClientLibrary();

    decltype(&mysql_init) Init;
    decltype(&mysql_options) Options;
    decltype(&mysql_real_connect) RealConnect;
    decltype(&mysql_select_db) SelectDb;
    decltype(&mysql_real_query) RealQuery;
    decltype(&mysql_field_count) FieldCount;
    decltype(&mysql_use_result) UseResult;
    decltype(&mysql_num_fields) NumFields;
    decltype(&mysql_fetch_row) FetchRow;
    decltype(&mysql_fetch_lengths) FetchLengths;
    decltype(&mysql_free_result) FreeResult;
    decltype(&mysql_insert_id) InsertId;
    decltype(&mysql_affected_rows) AffectedRows;
    decltype(&mysql_next_result) NextResult;
    decltype(&mysql_errno) Errno;
    decltype(&mysql_error) ErrorMessage;
    decltype(&mysql_close) Close;
    decltype(&mysql_fetch_fields) FetchFields;
    decltype(&mysql_stmt_init) StmtInit;
    decltype(&mysql_stmt_prepare) StmtPrepare;
    decltype(&mysql_stmt_execute) StmtExecute;
    decltype(&mysql_stmt_result_metadata) StmtResultMetadata;
    decltype(&mysql_stmt_bind_result) StmtBindResult;
    decltype(&mysql_stmt_fetch) StmtFetch;
    decltype(&mysql_stmt_fetch_column) StmtFetchColumn;
    decltype(&mysql_stmt_errno) StmtErrno;
    decltype(&mysql_stmt_error) StmtError;
    decltype(&mysql_stmt_close) StmtClose;
};
