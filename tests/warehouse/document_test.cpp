#include "document_test.h"

#include "data/documents/document_header.h"
#include "ui/edit_dialog.h"
#include "warehouse/bindings.h"

namespace {

// The window closes in its own way, which is what decides its result.
void ExpectDocument(const QString& name, const WindowScript& script)
{
    ExpectDialog(name, [script](QWidget& window) {
        script(window);
        dynamic_cast<EditDialog&>(window).ResetModified();
        window.close();
    });
}

} // namespace

void DocumentTest::SetUp()
{
    WindowTest::SetUp();
    BindWarehouseEntries();
    for (auto& [docType, kind] : DocumentKinds)
        kind.Print = kind.PrintCorrection = [this](TId id) { Printed << GetDocumentNumber(id); };
}

void DocumentTest::TearDown()
{
    ExpectLedgerInvariants();
    DocumentKinds.clear();
    WindowTest::TearDown();
}

TId InDocument(const QString& window, const DocumentRequest& request, const WindowScript& script)
{
    ExpectDocument(window, script);
    return DocumentKinds[request.DocType].Open(request).value_or(0);
}

TId InNewCorrection(const QString& window, TId correctedId, const WindowScript& script)
{
    ExpectDocument(window, script);
    return DocumentKinds[GetDocumentType(correctedId).value()].Correct(correctedId, true).value_or(0);
}
