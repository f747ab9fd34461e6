// Puts stock into a test's database through the real ledger, and checks that the ledger is sound.
// The makers return the document's id, and raise when it is refused.
//
//   Receive(han, item, 10'000, 123'400);            // 10 at 12.34
//   const TId wz = Issue(han, item, 2'500);
//   Correct(wz, {Against(wz, 0, -1'000)});
//   ExpectLedgerInvariants();
#pragma once

#include "data/documents/ledger/ledger_invariants.h"
#include "data/documents/register.h"

#include <QStringList>

TFlowItem LineOf(TId itemId, TQuantity count, TMoney price = 0);
// A return (positive) or a reduction (negative) of one of the document's present lines, counted from 0.
TFlowItem Against(TId documentId, int line, TQuantity count);

// A PZ from the contractor "DOST", and a WZ to the contractor "ODB"; each is added when first needed.
TId Receive(TId stockId, TId itemId, TQuantity count, TMoney price);
TId Receive(TId stockId, const TFlowList& lines);
TId Issue(TId stockId, TId itemId, TQuantity count);
TId Issue(TId stockId, const TFlowList& lines);
TId TestSupplier();
TId TestReceiver();

// Any kind, through its own register function.
Result<RegisteredDocument> TryPost(const TDocument& document);
Result<RegisteredDocument> TryCorrect(TId documentId, const TFlowList& lines);
RegisterFunction CorrectionFunctionOf(TId documentId);
TId Post(const TDocument& document);
TId Correct(TId documentId, const TFlowList& lines);

TQuantity StockCountOf(TId stockId, TId itemId);
TMoney StockValueOf(TId stockId, TId itemId);
void SetValuation(TIndexKind kind, TValuation method);

// Fails the test with each broken rule of data/documents/ledger/ledger_invariants.h.
void ExpectLedgerInvariants();
