#include "data/sales/correction_need.h"

#include "core/sql/sql.h"

#include <algorithm>
#include <map>
#include <set>

void UpdateInvoiceCorNeed(const TDatabaseIdArray& invoiceIds)
{
    if (invoiceIds.empty())
        return;

    std::map<std::pair<TId, TId>, TQuantity> surplus;
    const auto add = [&](const Sql& select) {
        for (const auto& [invoiceId, itemId, count] : SelectAll<TId, TId, TQuantity>(select))
            surplus[{invoiceId, itemId}] += count;
    };
    // `CorectedId` has no key, but a correction is always younger than its invoice.
    add(Sql("select if(CorectedId=0,invoice.Id,CorectedId),VocabularyId,Count from invoice "
            "straight_join invoicecontent on InvoiceId=invoice.Id "
            "where invoice.Id>=%d and (invoice.Id in (%s) or CorectedId in (%1:s))",
            std::ranges::min(invoiceIds), invoiceIds));
    for (const Sql& document : {Sql("flow.DocumentId"), Sql("flow.DoqumentId")})
        add(Sql("select InvoiceId,VocabularyId,-DisposedCount from documentinvoice "
                "straight_join flow on %s=documentinvoice.DocumentId where InvoiceId in (%s)",
                document, invoiceIds));

    std::set<TId> differing;
    for (const auto& [line, count] : surplus) {
        if (count != 0)
            differing.insert(line.first);
    }
    Execute("update invoice set CorNeed=Id in (%s) where Id in (%s)", differing, invoiceIds);
}
