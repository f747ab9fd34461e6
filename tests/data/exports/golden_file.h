// The export files that a writer must give, kept byte for byte beside the tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>

inline QByteArray GoldenFile(const char* name)
{
    QFile file(QString(VARNEL_GOLDEN_FOLDER) + '/' + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "no golden file " << name;
    return file.readAll();
}

// Equal bytes; otherwise the first line that differs, so that a failure can be read.
inline testing::AssertionResult MatchesGolden(const QByteArray& written, const char* name)
{
    const QByteArray expected = GoldenFile(name);
    if (written == expected)
        return testing::AssertionSuccess();
    const QList<QByteArray> got = written.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype line = 0; line < std::max(got.size(), want.size()); ++line) {
        const QByteArray a = got.value(line), b = want.value(line);
        if (a != b) {
            return testing::AssertionFailure() << name << " line " << line + 1 << ":\n  written  " << a.toStdString()
                                               << "\n  expected " << b.toStdString();
        }
    }
    return testing::AssertionFailure() << name << ": the bytes differ";
}
