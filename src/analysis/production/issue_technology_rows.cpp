#include "analysis/production/issue_technology_rows.h"

#include "core/numbers.h"

#include <algorithm>

namespace {

// A PPN line issues what it did not plan back, an RWD line what it realised, and the others what they disposed of.
TQuantity IssuedCount(const IssuedLine& line)
{
    if (line.DocType == TDocType::PPN)
        return line.Actual - line.Disposed;
    if (line.DocType == TDocType::RWD)
        return line.Actual;
    return line.Disposed;
}

// In the card line's unit; a ratio without a denominator counts as none.
TQuantity NormCount(const IssuedLine& line, TQuantity count)
{
    if (line.Nominator == 0 || line.Denominator == 0)
        return count;
    return MulDiv(count, line.Nominator, line.Denominator);
}

} // namespace

bool TCommisionFlowRow::Differs() const
{
    const QString normCode = Norm ? Norm->Code : QString();
    const QString issuedCode = Issued ? Issued->Code : QString();
    if (normCode != issuedCode || Norm.has_value() != Issued.has_value())
        return true;
    return Norm && NormCount != IssuedCount;
}

std::vector<TCommisionFlowRow> CommisionFlowRows(std::vector<TAddRecord> card, const std::vector<IssuedLine>& issued,
                                                 bool differencesOnly)
{
    for (TAddRecord& record : card) {
        if (record.Item.Kind == TIndexKind::Operation)
            record.Issued = 0;
    }
    std::vector<TCommisionFlowRow> rows;
    for (const IssuedLine& line : issued) {
        const TQuantity count = IssuedCount(line);
        if (!line.Required) {
            if (count > 0)
                rows.push_back({.Issued = line.Item, .IssuedCount = count});
            continue;
        }
        TCommisionFlowRow row{.Norm = line.Required};
        if (line.DocType == TDocType::PPN) {
            if (count <= 0)
                continue;
            const auto operation = std::ranges::find_if(card, [&](const TAddRecord& record) {
                return record.Item.Id == line.Item.Id && record.Item.Kind == TIndexKind::Operation;
            });
            if (operation != card.end())
                operation->Issued += count;
            row.NormCount = count;
        } else {
            row.NormCount = NormCount(line, count);
        }
        if (count > 0) {
            row.Issued = line.Item;
            row.IssuedCount = count;
        }
        rows.push_back(row);
    }
    for (const TAddRecord& record : card) {
        if (record.Issued < record.Needed)
            rows.push_back({.Norm = record.Item, .NormCount = record.Needed - record.Issued});
    }
    if (differencesOnly)
        std::erase_if(rows, [](const TCommisionFlowRow& row) { return !row.Differs(); });
    return rows;
}
