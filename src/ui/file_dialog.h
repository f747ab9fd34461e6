// Asking the user for a file, and reading it.
#pragma once

#include "core/result.h"

#include <QFile>

class QFileDialog;

// Each kind remembers the folder last used for it, and starts in the user's documents.
struct FileKind {
    const char* Suffix;
    const char* Name;
    // A file written afresh each time, such as a period's export, is replaced without a question.
    bool AskBeforeReplacing = true;
};

// With a proposed name the file is to be written, without one it must exist. Empty when the user backs out.
QString AskFileName(const FileKind& kind, const QString& title, const QString& proposedName = {});

// Qt's own dialog leaves the size, kind and date of a file cut short while there is room beside them. Once a folder
// is read, these columns fit their contents and the name has the rest.
void FitFileColumns(QFileDialog& dialog);

Error ReadFailure(const QFile& file);
// Raises ReadFailure.
QByteArray ReadWholeFile(const QString& fileName);
