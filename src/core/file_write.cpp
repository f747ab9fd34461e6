#include "core/file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString Quoted(const QString& path)
{
    return QString("„%1”").arg(QDir::toNativeSeparators(path));
}

// The nearest folder above `path` that exists, or the file that stands in the place of one.
QFileInfo NearestExisting(const QString& path)
{
    QFileInfo above(QFileInfo(path).absolutePath());
    while (!above.exists() && !above.isRoot() && above.absolutePath() != above.absoluteFilePath())
        above = QFileInfo(above.absolutePath());
    return above;
}

QString DeviceProblem(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError:
        return "brak miejsca na dysku";
    case QFileDevice::PermissionsError:
        return "brak uprawnień do pliku";
    case QFileDevice::RenameError:
        return "nie można zastąpić pliku";
    case QFileDevice::WriteError:
        return "błąd zapisu na dysku";
    default:
        return "błąd systemu plików";
    }
}

} // namespace

QString FileTargetProblem(const QString& path)
{
    if (path.isEmpty())
        return "nie podano nazwy pliku";
    const QFileInfo target(path);
    if (target.isDir())
        return Quoted(path) + " jest folderem, a nie plikiem";
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        const QFileInfo existing = NearestExisting(path);
        if (existing.exists() && !existing.isDir())
            return Quoted(existing.absoluteFilePath()) + " jest plikiem, a nie folderem";
        return "folder " + Quoted(folder.absoluteFilePath()) + " nie istnieje";
    }
    if (!folder.isDir())
        return Quoted(folder.absoluteFilePath()) + " jest plikiem, a nie folderem";
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return "dysk z folderem " + Quoted(folder.absoluteFilePath()) + " jest tylko do odczytu";
    if (!folder.isWritable())
        return "brak prawa zapisu w folderze " + Quoted(folder.absoluteFilePath());
    if (target.exists() && !target.isWritable())
        return "plik jest tylko do odczytu";
    return {};
}

QString FileWriteRefusal(const QString& path, QFileDevice::FileError error)
{
    const QString problem = FileTargetProblem(path);
    if (path.isEmpty())
        return "Nie można zapisać pliku: " + problem;
    return QString("Nie można zapisać pliku %1: %2")
        .arg(Quoted(path), problem.isEmpty() ? DeviceProblem(error) : problem);
}
