// What sets one kind of document apart from another when it is registered.
#pragma once

#include "core/definitions/kinds.h"

// What a positive line of the kind does.
enum class LineRule {
    Receive,  // Brings goods in at the typed price.
    Issue,    // Takes goods out at the prices of their lots.
    Return,   // Undoes part of a row of the `Source` kind, at that row's price.
    Service,  // Moves no stock.
    Transfer, // Issues, and receives the same goods in the target warehouse.
    Count,    // As `Receive`; a negative line is a shortage, and is issued.
};

// What a document of the kind may be linked to.
enum class DocumentLink { Agent, Order, Commision, Employer, Defect, Waste, TargetStock, Reference, SupplierPaper };

// The counters that the kind's lines move.
enum class OrderEffect {
    None,
    Purchase,   // The supplier order's lines.
    Sale,       // The customer order's lines.
    CardIssue,  // `Done` of the production order's card rises,
    CardReturn, // or falls,
    CardWaste,  // or its `DoneWaste` rises.
    Output,     // `Done` of the production order itself.
};

struct KindRule {
    TDocTypes Kinds;
    LineRule Lines;
    EnumSet<DocumentLink> Required;
    EnumSet<DocumentLink> Optional;
    OrderEffect Effect = OrderEffect::None;
    TDocType Source = TDocType::BZ;

    bool Links(DocumentLink link) const { return Required.Has(link) || Optional.Has(link); }
};

// Null for the kinds that the ledger does not register by themselves: BZ, BO, MM+ and labour.
const KindRule* FindKindRule(TDocType docType);

// Kinds whose price is corrected by a reduction and an added line, which may take from each other.
inline constexpr TDocTypes PriceCorrectedKinds{TDocType::PZ, TDocType::ZU, TDocType::PK};
