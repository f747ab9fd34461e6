// The backup file. All numbers are little-endian:
//
//   8 bytes   the writer's structure version, which alone tells what tables and columns follow
//   a table   its rows, then the byte 0
//   a row     the byte 1, then its values
//   a value   an integer in 8 bytes, or a text as a length in 4 bytes and that many bytes of code page 1250
#pragma once

#include "core/result.h"

#include <QByteArray>

class QIODevice;

// The file is cut short, damaged, or no backup at all.
class EBadBackup : public Error {
public:
    EBadBackup() : Error("Nieodpowiedni plik") {}
};

// Raises an Error when the device does not take the bytes.
class BackupWriter {
public:
    explicit BackupWriter(QIODevice& device) : m_device(device) {}

    void BeginRow();
    void EndTable();
    void WriteInteger(qint64 value);
    void WriteText(QByteArrayView text);

private:
    template <class Number>
    void WriteNumber(Number value);
    void Write(QByteArrayView bytes);

    QIODevice& m_device;
};

// Reads a device of known size from its start. Raises EBadBackup for anything that the format does not allow.
class BackupReader {
public:
    explicit BackupReader(QIODevice& device);

    // False at the end of a table.
    bool NextRow();
    qint64 ReadInteger();
    QByteArray ReadText();
    void ExpectEnd() const;

    qint64 Position() const { return m_position; }
    qint64 Size() const { return m_size; }

private:
    template <class Number>
    Number ReadNumber();
    void Read(void* target, qint64 count);

    QIODevice& m_device;
    qint64 m_size;
    qint64 m_position = 0;
};
