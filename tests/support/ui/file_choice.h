// Answers the dialogs that ask for a file or a folder.
#pragma once

#include "support/ui/harness.h"

#include <QDialog>

inline void ExpectFileChoice(const QString& path, const QString& dialogName = "QFileDialog")
{
    ExpectDialog(dialogName, [path](QWidget& dialog) {
        Type(dialog, "fileNameEdit", path);
        static_cast<QDialog&>(dialog).accept();
    });
}
