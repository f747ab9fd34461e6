// The folder chooser.
#pragma once

#include <QString>

#include <optional>

// The chosen folder, ending with a separator. The dialog starts at `directory` when that exists.
std::optional<QString> BrowseForFolder(const QString& title, const QString& directory = {});
