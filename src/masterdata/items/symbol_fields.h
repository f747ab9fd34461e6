// The row of code fields at the head of the editors of groups and items.
#pragma once

#include "ui/edits/text_edit.h"
#include "ui/layout.h"

inline const QString IndexEditCaption = "Edycja danych indeksu ...";
inline constexpr int IndexNameLength = 64;
inline constexpr int GroupCodeLength = 2;

class EditDialog;

// The heading of the dialog, in letters of equal width.
void SetCodeHeading(EditDialog& dialog, bool isNew, std::function<QString()> code);

// ECode1 to ECode3.
TextEdit* NewGroupCodeEdit(int level, bool readOnly);

// "&Symbol": the codes of the groups in the prefix, read-only, then the editor's own fields, and a warning while any
// of them has a character that does not suit a file name.
FormItem SymbolFields(const QString& prefix, const std::vector<TextEdit*>& ownFields);
