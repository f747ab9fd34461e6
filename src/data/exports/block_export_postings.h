// The postings of the nested-block accounting export: the schemes matched against a document's lines, the entries
// merged by their accounts, ordered by the schemes' rank and written as posting blocks. Pure.
#pragma once

#include "core/definitions/accounting.h"
#include "core/types.h"
#include "data/finance/account_schemes.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// One posting: an amount on a debit and a credit account, either of which may be empty.
struct TBookVocRecord {
    TValueKind What = TValueKind::Value;
    bool Parallel = false; // a production order's side, or a warehouse document posted within its invoice
    int Rank = 0;          // the scheme's place in rank order
    TMoney Amount = 0;
    QString Debit;
    QString Credit;
    QString Info;
};

// What the export reads once: the accounts of warehouses and production-order codes, the schemes by rank, the full
// code of every final account and the VAT rates.
struct BlockExportSetup {
    QString BaseValutCode;
    QHash<TId, TId> StockAccounts;
    QHash<TId, TId> CommCodeAccounts;
    AccountSchemeList Schemes; // in rank order
    QHash<TId, QString> AccountTexts;

    struct VatRate {
        TId Id = 0;
        TPercent Percent = 0;
        bool NoVat = false; // its code names it "NPV"
    };
    std::vector<VatRate> VatRates; // enabled first, then by percent downwards

    // An id not found, and every id up to 0, has no account.
    QString AccountText(TId id) const { return id > 0 ? AccountTexts.value(id) : QString(); }
    // Up to 0 the default rate, the first enabled one; an id not found the first of the list.
    VatRate RateOf(TId vatId) const;
};

// The accounts that a scheme's side kinds stand for on one line.
struct TLineAccounts {
    TId Warehouse = 0;       // warehouse documents
    TId Purchase = 0;        // purchase lines
    TId ProductionOrder = 0; // the account of the line's production-order code
};

// The schemes of each kind, with their rank.
class SchemeIndex {
public:
    explicit SchemeIndex(const AccountSchemeList& schemes);
    struct Ranked {
        int Rank;
        const AccountScheme* Scheme;
    };
    const std::vector<Ranked>& Of(TSchemeKind kind) const;

private:
    QHash<int, std::vector<Ranked>> m_byKind;
};

// The entries of one document, merged by What and both account texts.
class DocumentPostings {
public:
    // Adds the scheme's amount (negated for the reverse sign) on its resolved sides; a production-order side makes
    // the entry parallel. Sides without an account text add nothing.
    void AddScheme(const BlockExportSetup& setup, const SchemeIndex::Ranked& scheme, TMoney amount,
                   const TLineAccounts& accounts, const QString& info);
    void Add(const TBookVocRecord& entry);
    // By rank, equal ranks as added; a first entry without a debit account changes places with a second that has one.
    std::vector<TBookVocRecord> Ordered() const;
    const std::vector<TBookVocRecord>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::vector<TBookVocRecord> m_entries;
};

// Entries of warehouse documents that go out within their invoice's block, by the invoice they wait for. They merge
// only when their descriptions agree too.
class PendingPostings {
public:
    void Add(TId invoiceId, const TBookVocRecord& entry);
    std::vector<TBookVocRecord> Of(TId invoiceId) const;

private:
    QHash<TId, DocumentPostings> m_byInvoice;
};

// The texts that every posting block of a document repeats.
struct TPostingFrame {
    QString Number;
    QString ValutCode;
    QString RateText;
    TRate Rate = RateScale;
    bool WithInfo = true; // warehouse documents leave the description, currency and rate empty
};

// One block per side of each entry whose amount is not zero, debit first, numbered from 1. Empty when none.
QString WritePostingBlocks(const std::vector<TBookVocRecord>& entries, const TPostingFrame& frame);

// Ids in the order first met, without repeats.
class ExportIdList {
public:
    void Add(TId id);
    bool IsEmpty() const { return m_ids.empty(); }
    bool Contains(TId id) const { return m_seen.contains(id); }
    const std::vector<TId>& Ids() const { return m_ids; }

private:
    std::vector<TId> m_ids;
    QSet<TId> m_seen;
};

// What the master-data blocks describe and what is marked exported.
struct BlockExportCollected {
    ExportIdList Contractors;
    ExportIdList Stocks;
    ExportIdList VatRates;
    ExportIdList Documents;
    ExportIdList PurchaseInvoices;
    ExportIdList SaleInvoices;
};
