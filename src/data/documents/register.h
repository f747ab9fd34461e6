// Registers warehouse documents. Each function is one transaction: it either writes the whole document, with its
// number, stock, orders and reservations, or returns the text to show and changes nothing. See docs/stock-ledger.md.
#pragma once

#include "core/result.h"
#include "core/sql/statement.h"
#include "data/documents/document.h"

using RegisterFunction = Result<RegisteredDocument> (*)(const TDocument&);

// Each names the fields of `TDocument` it needs, optional ones in brackets, and refuses a `DocType` that is not its
// own.

// PZ, ZU: `AgentId` (`OrderId`, `Extention`, `Valut`, `Reprice`).
Result<RegisteredDocument> RegisterPZ(const TDocument& document);
// WZZ: `AgentId` (`OrderId`); lines against rows of the supplier's PZ.
Result<RegisteredDocument> RegisterWZZ(const TDocument& document);
// WZ, SU: `AgentId` (`OrderId`).
Result<RegisteredDocument> RegisterWZ(const TDocument& document);
// PZZ: `AgentId` (`OrderId`); lines against rows of the receiver's WZ.
Result<RegisteredDocument> RegisterPZZ(const TDocument& document);
// PK.
Result<RegisteredDocument> RegisterPK(const TDocument& document);
// RW, RWD, RU, RZ: `CommisionId`.
Result<RegisteredDocument> RegisterRW(const TDocument& document);
// ZW, ZWR, PO, PWR, PB: `CommisionId` (PO: `WasteId`); lines against rows of the order's RW.
Result<RegisteredDocument> RegisterZW(const TDocument& document);
// PP, PW, ZPP, ZPW: `CommisionId` (`EmployerId`, `DefectId`, `UseCostPrice`, `AllowOver`, `ForceClose`).
Result<RegisteredDocument> RegisterPPW(const TDocument& document);
// RWN: `EmployerId`.
Result<RegisteredDocument> RegisterRWN(const TDocument& document);
// ZWN: `EmployerId`; lines against rows of the employee's RWN.
Result<RegisteredDocument> RegisterZWN(const TDocument& document);
// MW (`AgentId`), PZL (`EmployerId`).
Result<RegisteredDocument> RegisterMW(const TDocument& document);
// MP: `ReferenceId`; lines against rows of that MW.
Result<RegisteredDocument> RegisterMP(const TDocument& document);
// MM-, together with its MM+: `TargetStockId`; `LocationItemId` of a line is its place in the target.
Result<RegisteredDocument> RegisterMM(const TDocument& document);

// Corrections of the document `ReferenceId`. A line with an `Id` reduces that row, a line without one is added.

// Of a PZ, ZU or PK. A reduction and an added line of the same item correct the price, even when the goods are gone.
Result<RegisteredDocument> RegisterPZQ(const TDocument& correction);
// Of a WZZ; reductions only.
Result<RegisteredDocument> RegisterWZZQ(const TDocument& correction);
// Of a WZ or SU.
Result<RegisteredDocument> RegisterWZQ(const TDocument& correction);
// Of a PZZ; reductions only.
Result<RegisteredDocument> RegisterPZZQ(const TDocument& correction);
// Of an RW, RWD, RU or RZ.
Result<RegisteredDocument> RegisterRWQ(const TDocument& correction);
// Of a ZW, ZWR, PO, PWR or PB; reductions only.
Result<RegisteredDocument> RegisterZWQ(const TDocument& correction);
// Of a PP, PW, ZPP or ZPW.
Result<RegisteredDocument> RegisterPPWQ(const TDocument& correction);
// Of an MW, PZL or RWN.
Result<RegisteredDocument> RegisterMWQ(const TDocument& correction);
// Of an MP or ZWN; reductions only.
Result<RegisteredDocument> RegisterMPQ(const TDocument& correction);

// Several documents make one transaction when they are registered inside a `LockedWrite` that locks these tables.
// There `RegisterRWBody` and `RegisterPPWBody` say that the caller's transaction is joined.
Sql LedgerTables();
inline constexpr RegisterFunction RegisterRWBody = RegisterRW;
inline constexpr RegisterFunction RegisterPPWBody = RegisterPPW;
