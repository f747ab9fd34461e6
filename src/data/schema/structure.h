// The structure of the database: the one source for creating it, for writing a backup and for reading one.
#pragma once

#include <QtGlobal>
#include <vector>

constexpr qint64 PackVersion(int majorNumber, int minorNumber, int release)
{
    return majorNumber * 65536 + minorNumber * 256 + release;
}

inline constexpr qint64 ProgramVersion = PackVersion(3, 4, 6);

// How a value travels in a backup, which is not always its SQL type.
enum class StorageKind { Integer, Text };

// Version, in a table or a column, is the newest structure version that lacks it; a table of the very first
// structure carries ProgramVersion, and a column that came with its table carries 0.
struct SchemaColumn {
    constexpr SchemaColumn(const char* name, StorageKind kind, const char* definition, qint64 version = 0,
                           const char* restoreDefault = "")
        : Name(name), Kind(kind), Definition(definition), Version(version), RestoreDefault(restoreDefault)
    {
    }
    // A text column names the field as the user knows it, for the refusal of a text that is too long.
    constexpr SchemaColumn(const char* name, StorageKind kind, const char* definition, const char* caption,
                           qint64 version = 0, const char* restoreDefault = "")
        : SchemaColumn(name, kind, definition, version, restoreDefault)
    {
        Caption = caption;
    }

    const char* Name;
    StorageKind Kind;
    const char* Definition;
    qint64 Version = 0;
    const char* RestoreDefault = ""; // SQL expression that fills the column from a backup that lacks it
    const char* Caption = "";
};

struct SchemaTable {
    const char* Name;
    qint64 Version;
    std::vector<SchemaColumn> Columns;
    const char* Keys = "";
};

// Whether a database or a backup of the given version has the table or the column.
constexpr bool ExistsInVersion(const auto& item, qint64 version)
{
    return item.Version < version || item.Version >= ProgramVersion;
}

const std::vector<SchemaTable>& SchemaTables();
