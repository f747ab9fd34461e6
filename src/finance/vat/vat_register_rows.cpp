#include "finance/vat/vat_register_rows.h"

#include <QHash>
#include <algorithm>

void DeductPrepaid(TRVatList& rows, const std::vector<PrepaidVatTotal>& prepaid)
{
    QMultiHash<TId, const PrepaidVatTotal*> byInvoice;
    for (const PrepaidVatTotal& total : prepaid)
        byInvoice.insert(total.InvoiceId, &total);
    TRVatList result;
    result.reserve(rows.size());
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::find_if(first, rows.end(), [&](const TRVatRec& row) { return row.Id != first->Id; });
        const std::size_t start = result.size();
        result.insert(result.end(), first, last);
        // Once per invoice, though it may have several rows.
        for (const PrepaidVatTotal* total : byInvoice.values(first->Id)) {
            auto own = std::find_if(result.begin() + start, result.end(),
                                    [&](const TRVatRec& row) { return row.VatId == total->VatId; });
            if (own == result.end()) {
                TRVatRec added = result[start];
                added.VatId = total->VatId;
                added.Percent = total->Percent;
                added.VatCode = total->VatCode;
                added.Net = added.Vat = added.Gross = 0;
                result.push_back(added);
                own = result.end() - 1;
            }
            own->Net -= total->Net;
            own->Gross -= total->Gross;
            own->Vat = own->Gross - own->Net;
        }
        byInvoice.remove(first->Id);
        first = last;
    }
    rows = std::move(result);
}

VatRegisterSums SumRows(const TRVatList& rows)
{
    VatRegisterSums sums;
    for (const TRVatRec& row : rows) {
        sums.Net += row.Net;
        sums.Vat += row.Vat;
        sums.Deductible += row.Deductible;
        sums.Gross += row.Gross;
    }
    return sums;
}

std::vector<std::pair<TRVatRec, VatRegisterSums>> SumsByRate(const TRVatList& rows)
{
    std::vector<std::pair<TRVatRec, VatRegisterSums>> rates;
    for (const TRVatRec& row : rows) {
        auto rate = std::ranges::find_if(rates, [&](const auto& known) { return known.first.VatId == row.VatId; });
        if (rate == rates.end()) {
            rates.push_back({row, {}});
            rate = rates.end() - 1;
        }
        rate->second.Net += row.Net;
        rate->second.Vat += row.Vat;
        rate->second.Deductible += row.Deductible;
        rate->second.Gross += row.Gross;
    }
    std::ranges::sort(rates, [](const auto& a, const auto& b) {
        return std::tuple(-a.first.Percent, a.first.VatCode) < std::tuple(-b.first.Percent, b.first.VatCode);
    });
    return rates;
}

int BoxToTick(const std::vector<int>& stamps, const std::vector<int>& preference)
{
    int chosen = preference.front();
    for (const int box : preference)
        if (stamps[box] < stamps[chosen])
            chosen = box;
    return chosen;
}
