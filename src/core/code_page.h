// Code page 1250, in which the database, password hashes and backups hold their texts.
#pragma once

#include <QByteArray>
#include <QString>

bool FitsCp1250(QStringView text);
// Raises an Error that names the first character outside the code page.
QByteArray ToCp1250(QStringView text);
// For files that other programs read: each character outside the code page becomes "?".
QByteArray ToCp1250Lossy(QStringView text);
// Any bytes come back unchanged from ToCp1250, the five unassigned ones too.
QString FromCp1250(QByteArrayView bytes);
