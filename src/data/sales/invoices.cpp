#include "data/sales/invoices.h"

#include "core/sql/one_moment.h"
#include "core/sql/sql.h"

#include <QHash>

namespace {

// The invoice and its corrections up to one of them.
Sql InvoicesUpTo(TId invoiceId, TId upToId)
{
    const auto corrections =
        SelectAll<TId>("select Id from invoice where CorectedId=%d and CorectedId<>0 and Id<=%d", invoiceId, upToId);
    return Sql("%d,%s", invoiceId, corrections);
}

void NameLines(TInvoiceList& lines, const TInvoiceStrings& texts)
{
    TDatabaseIdArray itemIds;
    for (const TInvoiceData& line : lines)
        itemIds.push_back(line.Item.Id);
    QHash<TId, ItemLabel> items;
    for (const ItemLabel& item : SelectAll<ItemLabel>("select %s from vocabulary4 I %s where I.Id in (%s)",
                                                      ItemLabelColumns(), JoinItem("I.Id"), itemIds))
        items.insert(item.Id, item);

    for (TInvoiceData& line : lines) {
        line.Item = items.value(line.Item.Id, line.Item);
        if (!line.IsTextLine())
            continue;
        const auto text = texts.find(static_cast<int>(line.Item.Id));
        line.Item.Name = text != texts.end() ? text->second : line.ToBe.Terms.AltName;
    }
}

} // namespace

QString InvoiceHeader::NumberText() const
{
    return FormatInvoiceNumber({Type, IsCorrection(), Number, Code, RegDate});
}

std::optional<InvoiceHeader> GetInvoiceSummary(TId id)
{
    return SelectOne<InvoiceHeader>(
        "select Id,InvoiceType,CorectedId,Number,InvoiceCodeId,Code,RegDate,DocDate,VatDate,PayDate,PayStyle,"
        "AgentId,PayAgentId,AccountId,EmployerId,Info,PrevInvoiceId,CorNeed from invoice where Id=%d",
        id);
}

QString GetInvoiceNumber(TId id)
{
    const auto header = GetInvoiceSummary(id);
    return header ? header->NumberText() : QString();
}

std::optional<InvoiceValut> GetInvoiceValut(TId id)
{
    return SelectOne<InvoiceValut>("select I.Reprice,I.Valut,V.Id,V.Name from invoicevalut I"
                                   " left join valut V on V.Code=I.Valut where I.InvoiceId=%d",
                                   id);
}

std::optional<Invoice> LoadInvoice(TId id)
{
    const OneMoment moment(OneMoment::Reads::Alone);
    const auto header = GetInvoiceSummary(id);
    if (!header)
        return std::nullopt;
    const TId invoiceId = header->IsCorrection() ? header->CorectedId : id;
    return Invoice{*header, LoadInvoiceContent(invoiceId, id), LoadInvoiceStrings(invoiceId, id),
                   GetInvoiceValut(invoiceId)};
}

TInvoiceList LoadInvoiceContent(TId invoiceId, TId upToId)
{
    TInvoiceList lines = FoldInvoiceRows(invoiceId, upToId);
    NameLines(lines, LoadInvoiceStrings(invoiceId, upToId));
    return lines;
}

TInvoiceList FoldInvoiceRows(TId invoiceId, TId upToId)
{
    // The last step is there even when it stored no rows: it then leaves both sides equal.
    std::map<TId, std::vector<InvoiceRow>> steps{{upToId, {}}};
    for (const auto& [id, row] : SelectAll<TId, InvoiceRow>(
             "select InvoiceId,VocabularyId,Price,Discount,VatId,Percent,Code,AltName,Count,Value,Brutto"
             " from invoicecontent left join vat on vat.Id=VatId where InvoiceId in (%s) order by invoicecontent.Id",
             InvoicesUpTo(invoiceId, upToId)))
        steps[id].push_back(row);

    TInvoiceList lines;
    for (const auto& [id, rows] : steps)
        lines = ApplyInvoiceRows(lines, rows);
    return lines;
}

TInvoiceStrings LoadInvoiceStrings(TId invoiceId, TId upToId)
{
    TInvoiceStrings texts;
    // Older data hold the negative kinds of text lines as unsigned bytes.
    for (const auto& [kind, text] :
         SelectAll<int, QString>("select if(TextType>127,TextType-256,TextType),Info from invoicetext"
                                 " where InvoiceId in (%s) order by InvoiceId",
                                 InvoicesUpTo(invoiceId, upToId)))
        texts[kind] = text;
    return texts;
}
