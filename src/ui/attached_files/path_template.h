// The templates that say where a record's files are: a path, possibly with wildcards, or a command line, with macros
// such as "%ind.sy%" in it. Both "/" and "\" separate folders.
#pragma once

#include "core/definitions/path_tokens.h"

#include <QStringList>

// The macro as it is written in a template.
QString MacroOf(const QString& token);

// The value as a part of a file name: it adds no folder, wildcard or blank, and cannot climb a folder.
QString EncodeMacroValue(const QString& value);

// Up to and including the last separator, and what follows it.
QString FolderPart(const QString& path);
QString FilePart(const QString& path);

// A template and the record that it is filled from.
struct PathTemplate {
    TShortcutGroup Kind{};
    QString Text;
    QStringList Values; // By TShortcutInfo::Field; a missing one is empty.

    QString Path() const;
    // The program and its arguments. Empty where the record would choose among the programs installed.
    QStringList CommandLine() const;
};

// "*" and "?" are the wildcards, and case does not count.
bool MatchesFileMask(const QString& name, const QString& mask);
