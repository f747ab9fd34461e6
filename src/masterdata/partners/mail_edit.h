// The edit of an e-mail address, whose button starts a letter to it.
#pragma once

#include "ui/edits/text_edit.h"

TextEdit* NewMailEdit(const QString& name);
