#include "ui/file_dialog.h"

#include "ui/settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// The program's own folder is no place for a user's files, and may not be writable.
QString FirstFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString AskFileName(const FileKind& kind, const QString& title, const QString& proposedName)
{
    const Settings folders("Folders");
    QFileDialog dialog(nullptr, title, folders.Text(kind.Suffix, FirstFolder()),
                       QString("%1 (*.%2);;Wszystkie pliki (*)").arg(kind.Name, kind.Suffix));
    dialog.setDefaultSuffix(kind.Suffix);
    FitFileColumns(dialog);
    if (proposedName.isEmpty()) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !kind.AskBeforeReplacing);
        dialog.selectFile(proposedName);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString fileName = dialog.selectedFiles().value(0);
    folders.Set(kind.Suffix, QFileInfo(fileName).absolutePath());
    return fileName;
}

void FitFileColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        for (int column = 1; column < view->header()->count(); ++column)
            view->resizeColumnToContents(column);
        view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    });
}

Error ReadFailure(const QFile& file)
{
    return Error(QString("Nie można odczytać pliku \"%1\": %2").arg(file.fileName(), file.errorString()));
}

QByteArray ReadWholeFile(const QString& fileName)
{
    QFile file(fileName);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw ReadFailure(file);
    return bytes;
}
