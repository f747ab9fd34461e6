// The fixture for tests of document windows.
#pragma once

#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/documents.h"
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
