#include "ui/browse_dialog.h"

#include "ui/file_dialog.h"

#include <QFileDialog>

std::optional<QString> BrowseForFolder(const QString& title, const QString& directory)
{
    const bool exists = !directory.isEmpty() && QDir(directory).exists();
    QFileDialog dialog(nullptr, title, exists ? directory : QDir::homePath());
    dialog.setObjectName("TBrowseDialog");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    FitFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString folder = dialog.selectedFiles().first();
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}
