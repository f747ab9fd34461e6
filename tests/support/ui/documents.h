// The steps that all windows of warehouse documents share.
#pragma once

#include "core/definitions/kinds.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

// What is typed into the edits of a line dialog, in this order; a look-up takes the start of its text.
using Typing = std::vector<std::pair<QString, QString>>;

// Announces a line dialog that is filled in and saved.
void ExpectLine(const QString& dialog, const Typing& typing, const QString& shot = {});
// "Dodaj": saves one line and cancels the next.
void AddLine(QWidget& window, const QString& dialog, const Typing& typing, const QString& shot = {});
// "Wstaw" on the available line that has this text.
void TakeLine(QWidget& window, const QString& row, const QString& dialog, const Typing& typing,
              const QString& shot = {});

// Announces the question about registering, and the one about the first number where the series will ask it.
void ExpectRegistration(TDocType series);
