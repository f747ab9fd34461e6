// Why a file that the user named cannot be written, said in Polish: the exports, the printouts to a file, the backups
// and the other files that the program writes where the user points all say it alike.
#pragma once

#include <QFileDevice>
#include <QString>

// What stands in the way of writing a file at `path`: no name, a folder given as the file, a folder that does not
// exist, a file where a folder should be, a disk or a folder that takes no writing, a file that may not be replaced.
// Empty when the path itself is fine.
QString FileTargetProblem(const QString& path);

// "Nie można zapisać pliku „…”: folder „…” nie istnieje": the problem of the path, or else what the device met.
QString FileWriteRefusal(const QString& path, QFileDevice::FileError error = QFileDevice::UnspecifiedError);
