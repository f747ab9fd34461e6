// The editor of one template of attached files.
#pragma once

#include "core/definitions/path_tokens.h"

inline const QString TemplateFolderTitle = "Wskaż domyślną ścieżkę plików obcych ...";

// The edited template; the given one when the user backs out.
QString ExecuteShortcutEditor(TShortcutGroup kind, const QString& text);
