// Service scripts: files of SQL statements with which the administrator repairs the database by hand.
#pragma once

#include "core/result.h"
#include "data/schema/schema.h"

#include <QStringList>

struct ScriptStatement {
    QString Text;
    int FirstLine = 0; // counted from 1 at the file's first line that is not blank
    int LastLine = 0;
};

struct ServiceScript {
    QStringList Purpose; // the "#!" lines at the top
    std::vector<ScriptStatement> Statements;
};

// A statement ends with the line that ends with a semicolon, or with the file.
ServiceScript ParseServiceScript(const QByteArray& bytes);

// Runs every statement, also those after a failed one. A refusal lists the failures, a line for each.
Result<> RunServiceScript(const ServiceScript& script, const SchemaProgress& progress = IgnoreProgress);
