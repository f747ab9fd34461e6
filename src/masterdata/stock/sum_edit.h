// The field under a list in which a total is shown.
#pragma once

#include "ui/edits/text_edit.h"

inline TextEdit* NewSumEdit(const QString& name)
{
    return new TextEdit(name, {.Chars = 15, .AlignRight = true, .Info = true});
}
