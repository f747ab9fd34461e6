// The fixture for tests of document windows, and the steps that all of them share.
#pragma once

#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "warehouse/document_kinds.h"

// Binds the warehouse windows. Printouts are only noted, and the ledger must be sound at the end.
class DocumentTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The numbers of the documents printed so far.
    QStringList Printed;
};

using WindowScript = std::function<void(QWidget& window)>;

// These run the script in the window of that name, and give the id that the window returns, or 0.
TId InDocument(const QString& window, const DocumentRequest& request, const WindowScript& script);
TId InNewCorrection(const QString& window, TId correctedId, const WindowScript& script);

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
