// The backup file. All numbers are little-endian:
//
//   8 bytes   the header: in the lower 4 the writer's structure version, which alone tells what tables and columns
//             follow; in the upper 4 the number 1 when the file ends with a checksum, 0 in a file of an older program
//   a table   its rows, then the byte 0
//   a row     the byte 1, then its values
//   a value   an integer in 8 bytes, or a text as a length in 4 bytes and that many bytes of code page 1250
//   32 bytes  the SHA-256 of everything before it
//
// The header, not the end of the file, tells whether the checksum is there, so that a file cut short just before it
// does not pass for an older one.
#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QCryptographicHash>

class QIODevice;

// The file is cut short, damaged, or no backup at all.
class EBadBackup : public Error {
public:
    EBadBackup() : Error("Nieodpowiedni plik") {}

protected:
    using Error::Error;
};

// Its values differ from those that were saved.
class EDamagedBackup : public EBadBackup {
public:
    EDamagedBackup();
};

// Raises an Error when the device does not take the bytes.
class BackupWriter {
public:
    explicit BackupWriter(QIODevice& device) : m_device(device) {}

    // Opens a file that ends with a checksum.
    void WriteHeader(qint64 version);
    void BeginRow();
    void EndTable();
    void WriteInteger(qint64 value);
    void WriteText(QByteArrayView text);
    // Follows the last table of a file that WriteHeader opened.
    void WriteChecksum();

private:
    template <class Number>
    void WriteNumber(Number value);
    void Write(QByteArrayView bytes);

    QIODevice& m_device;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// Reads a device of known size from its start. Raises EBadBackup for anything that the format does not allow.
class BackupReader {
public:
    explicit BackupReader(QIODevice& device);

    // Returns the structure version.
    qint64 ReadHeader();
    // False at the end of a table.
    bool NextRow();
    qint64 ReadInteger();
    QByteArray ReadText();
    // Verifies the checksum where the header promised one, and raises EDamagedBackup when it differs.
    void ExpectEnd();

    qint64 Position() const { return m_position; }
    qint64 Size() const { return m_size; }

private:
    template <class Number>
    Number ReadNumber();
    void Read(void* target, qint64 count);

    QIODevice& m_device;
    qint64 m_size;
    qint64 m_position = 0;
    bool m_checksummed = false;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};
