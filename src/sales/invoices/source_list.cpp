#include "sales/invoices/source_list.h"

#include "core/dates.h"
#include "warehouse/document_kinds.h"

#include <algorithm>

namespace {

bool IsDocument(const SourceDocument& row)
{
    return row.Id > 0;
}

QString RowText(const SourceDocument& row)
{
    return IsDocument(row) ? row.Number + ' ' + FormatDate(row.RegDate) + ' ' + FormatDate(row.DocDate)
                           : row.Number + " Utwórz nowy dokument";
}

bool CanTick(const SourceDocument& row)
{
    return IsDocument(row) || DocumentKinds[row.Type].Open;
}

} // namespace

SourceDocumentList::SourceDocumentList()
    : ListView("EBase", {Col::Text({}, RowText)},
               {.Ticks = TickMode::Plain, .HasTick = CanTick, .SortColumn = Unsorted, .Header = false})
{
    OnTick += [this](int row) { FollowTick(row); };
    OnActivate += [this] {
        if (FocusedId() > 0)
            EditDocumentById(FocusedId());
    };
}

void SourceDocumentList::Offer(TId receiverId)
{
    m_receiverId = receiverId;
    if (receiverId == 0)
        return ShowDocuments({});
    std::vector<SourceDocument> rows = LoadUninvoicedDocumentList(receiverId);
    rows.push_back({.Id = -1, .Type = TDocType::WZ, .Number = "WZ"});
    rows.push_back({.Id = -2, .Type = TDocType::SU, .Number = "SU"});
    ShowDocuments(std::move(rows));
}

void SourceDocumentList::ShowInvoiced(TId invoiceId)
{
    m_isFrozen = true;
    ShowDocuments(LoadDocumentListByIds(LoadInvoiceDocumentIds(invoiceId)));
}

void SourceDocumentList::ShowDocuments(std::vector<SourceDocument> documents)
{
    SetRows(std::move(documents));
    for (int row = 0; row < Count(); ++row)
        SetTicked(row, IsDocument(At(row)));
}

void SourceDocumentList::FollowTick(int row)
{
    if (m_isFrozen) {
        SetTicked(row, true);
        EditDocumentById(IdAt(row));
    } else if (IsDocument(At(row))) {
        OnChange();
    } else {
        SetTicked(row, false);
        AddDocument(At(row).Type);
    }
}

void SourceDocumentList::AddDocument(TDocType type)
{
    const auto id = DocumentKinds[type].Open({.DocType = type, .AgentId = m_receiverId});
    if (!id)
        return;
    std::vector<SourceDocument> rows = Rows();
    const std::vector<SourceDocument> added = LoadDocumentListByIds({*id});
    rows.insert(std::ranges::find_if_not(rows, IsDocument), added.begin(), added.end());
    SetRows(std::move(rows), *id);
    SetTicked(IndexOfId(*id), true);
    OnChange();
}
