#include "data/exports/block_export_postings.h"

#include "core/numbers.h"
#include "data/exports/block_export_format.h"

#include <algorithm>

BlockExportSetup::VatRate BlockExportSetup::RateOf(TId vatId) const
{
    if (VatRates.empty())
        return {};
    if (vatId <= 0)
        return VatRates.front();
    for (const VatRate& rate : VatRates) {
        if (rate.Id == vatId)
            return rate;
    }
    return VatRates.front();
}

SchemeIndex::SchemeIndex(const AccountSchemeList& schemes)
{
    for (size_t rank = 0; rank < schemes.size(); ++rank)
        m_byKind[int(schemes[rank].Kind)].push_back({int(rank), &schemes[rank]});
}

const std::vector<SchemeIndex::Ranked>& SchemeIndex::Of(TSchemeKind kind) const
{
    static const std::vector<Ranked> none;
    const auto found = m_byKind.constFind(int(kind));
    return found == m_byKind.cend() ? none : *found;
}

namespace {

TId ResolveSide(TId side, const TLineAccounts& accounts, bool& parallel)
{
    switch (side) {
    case WarehouseAccountSide:
        return accounts.Warehouse;
    case PurchaseAccountSide:
        return accounts.Purchase;
    case ProductionOrderAccountSide:
        parallel = true;
        return accounts.ProductionOrder;
    default:
        return side;
    }
}

bool MergesWith(const TBookVocRecord& entry, const TBookVocRecord& other)
{
    return entry.What == other.What && entry.Debit == other.Debit && entry.Credit == other.Credit;
}

} // namespace

void DocumentPostings::AddScheme(const BlockExportSetup& setup, const SchemeIndex::Ranked& scheme, TMoney amount,
                                 const TLineAccounts& accounts, const QString& info)
{
    bool parallel = false;
    TBookVocRecord entry;
    entry.What = scheme.Scheme->What;
    entry.Rank = scheme.Rank;
    entry.Amount = scheme.Scheme->Sign ? -amount : amount;
    entry.Debit = setup.AccountText(ResolveSide(scheme.Scheme->Account1Id, accounts, parallel));
    entry.Credit = setup.AccountText(ResolveSide(scheme.Scheme->Account2Id, accounts, parallel));
    entry.Parallel = parallel;
    entry.Info = info;
    Add(entry);
}

void DocumentPostings::Add(const TBookVocRecord& entry)
{
    if (entry.Debit.isEmpty() && entry.Credit.isEmpty())
        return;
    // A document posts on a few accounts, so its entries are searched rather than hashed.
    const auto found =
        std::ranges::find_if(m_entries, [&](const TBookVocRecord& known) { return MergesWith(known, entry); });
    if (found != m_entries.end()) {
        found->Amount += entry.Amount;
        return;
    }
    m_entries.push_back(entry);
}

std::vector<TBookVocRecord> DocumentPostings::Ordered() const
{
    std::vector<TBookVocRecord> ordered = m_entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TBookVocRecord& a, const TBookVocRecord& b) { return a.Rank < b.Rank; });
    if (ordered.size() >= 2 && ordered[0].Debit.isEmpty() && !ordered[1].Debit.isEmpty())
        std::swap(ordered[0], ordered[1]);
    return ordered;
}

void PendingPostings::Add(TId invoiceId, const TBookVocRecord& entry)
{
    if (entry.Debit.isEmpty() && entry.Credit.isEmpty())
        return;
    // The description joins the key, so that the postings of two documents of one invoice stay apart.
    TBookVocRecord keyed = entry;
    keyed.Parallel = true;
    keyed.Credit = entry.Credit + QChar(0x1f) + entry.Info;
    DocumentPostings& postings = m_byInvoice[invoiceId];
    postings.Add(keyed);
}

std::vector<TBookVocRecord> PendingPostings::Of(TId invoiceId) const
{
    const auto found = m_byInvoice.constFind(invoiceId);
    if (found == m_byInvoice.cend())
        return {};
    std::vector<TBookVocRecord> entries = found->Entries();
    for (TBookVocRecord& entry : entries)
        entry.Credit.truncate(entry.Credit.indexOf(QChar(0x1f)));
    return entries;
}

QString WritePostingBlocks(const std::vector<TBookVocRecord>& entries, const TPostingFrame& frame)
{
    QString text;
    int position = -1;
    int number = 0;
    TBlockValues values;
    values.Texts.insert("docnumber", frame.Number);
    values.Texts.insert("docvalutcode", frame.WithInfo ? frame.ValutCode : QString());
    values.Texts.insert("docrecount", frame.WithInfo ? frame.RateText : QString());
    for (const TBookVocRecord& entry : entries) {
        if (entry.Amount == 0)
            continue;
        const bool bothSides = !entry.Debit.isEmpty() && !entry.Credit.isEmpty();
        if (entry.Parallel || bothSides || position < 0)
            ++position;
        values.Texts.insert("doccontentvalue", ExportAmount(entry.Amount));
        values.Texts.insert("doccontentvalutvalue", ExportAmount(RoundDiv(Wide(entry.Amount) * RateScale, frame.Rate)));
        values.Texts.insert("doccontentinfo", frame.WithInfo ? entry.Info : QString());
        values.Texts.insert("doccontentaccountpairlp", QString::number(std::max(position, 0)));
        values.Texts.insert("doccontentaccountpair", entry.Parallel ? QStringLiteral("33") : QStringLiteral("0"));
        for (const bool debit : {true, false}) {
            const QString& account = debit ? entry.Debit : entry.Credit;
            if (account.isEmpty())
                continue;
            values.Texts.insert("doccontentside", debit ? QStringLiteral("WN") : QStringLiteral("MA"));
            values.Texts.insert("doccontentaccount", account);
            values.Texts.insert("doccontentlp", QString::number(++number));
            AppendExportBlock(text, TExportTemplate::Posting, values);
        }
    }
    return text;
}

void ExportIdList::Add(TId id)
{
    if (id == 0 || m_seen.contains(id))
        return;
    m_seen.insert(id);
    m_ids.push_back(id);
}
