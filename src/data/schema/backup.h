// Saves the whole database to a backup and brings it back. Failures are raised, with a text fit to be shown.
#pragma once

#include "core/result.h"
#include "data/schema/schema.h"

class QIODevice;

// The backup was written by a later program.
class ENewerBackup : public Error {
public:
    explicit ENewerBackup(qint64 version);
};

// The firm as it was when the backup began; other workstations go on working meanwhile.
void WriteBackup(QIODevice& device, const SchemaProgress& progress = IgnoreProgress);
// A file of that name is replaced only by a complete backup. Only its owner may read the new one.
void WriteBackup(const QString& fileName, const SchemaProgress& progress = IgnoreProgress);

// A backup that has been read to its end and found whole.
struct SoundBackup {
    QIODevice& Device;
};

// Does not touch the database. Raises EBadBackup or ENewerBackup.
SoundBackup CheckBackup(QIODevice& device, const SchemaProgress& progress = IgnoreProgress);

// Replaces every table, or after a failure none.
void RestoreBackup(const SoundBackup& backup, const SchemaProgress& progress = IgnoreProgress);
