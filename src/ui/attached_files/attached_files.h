// "Pliki obce": files kept outside the database and found by a template for each kind of record.
#pragma once

#include "core/definitions/path_tokens.h"
#include "ui/command.h"

#include <QStringList>

#include <functional>

// The F12 command of a window, named BtnShortcut, for its button row and menu. `values` gives those of the record on
// show in the order of ShortcutInfoTable, or none when there is no record. Like any rule it must not query. The
// button's hint is the path that the record's files are found by, below the window's own `hint` when it has one.
Command* AddAttachedFiles(QWidget* window, TShortcutGroup kind, std::function<QStringList()> values,
                          const QString& hint = {});

// "Index", "Limit" ...: the kind in the settings and in exported files.
QString ShortcutKindName(TShortcutGroup kind);

// The templates belong to the workstation.
QString LoadPathTemplate(TShortcutGroup kind);
void StorePathTemplate(TShortcutGroup kind, const QString& text);

// Opens the firm data at the page of the templates. The shell binds it.
inline std::function<void()> ExecuteFirmData;
