#include "core/sql/sql.h"
#include "data/items/catalogue.h"

#include <QStringList>

namespace {

struct IndexUsage {
    QStringList Tables;
    QString ItemRefusal;
    QString BranchRefusal;
    QString Column = "VocabularyId";
};

// Where an item may be referred to. The first reference found words the refusal.
// clang-format off
const std::vector<IndexUsage> IndexUsageTable{
    {{"remanent"}, "Lokalizacja jest na spisie inwentaryzacyjnym",
     "Co najmniej jedna z podrzędnych lokalizacji jest użyta na spisie inwentaryzacji", "LocalizationId"},
    {{"remanent"}, "Indeks użyty na spisie inwentaryzacji",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na spisie inwentaryzacji"},
    {{"edge"}, "Indeks znajduje się w kartotece magazynowej",
     "Co najmniej jeden z podrzędnych indeksów znajduje się w kartotece magazynowej"},
    {{"flow"}, "Indeks znajduje się na dokumentach magazynowych",
     "Co najmniej jeden z podrzędnych indeksów znajduje się na dokumentach magazynowych"},
    {{"commision"}, "Indeks użyty na zlecenieu",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na zleceniu"},
    {{"commisionrequest"}, "Indeks użyty na KZ",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na KZ"},
    {{"discount"}, "Indeks użyty na liście Rabaty Kody",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na liście Rabaty Kody"},
    {{"exorderrequest", "imorderrequest"}, "Indeks użyty jako składnik zamówienia do dostawcy",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako składnik zamówienia do dostawcy"},
    {{"exprice"}, "Indeks użyty na liście Ceny Kody",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na liście Ceny Kody"},
    {{"invoicecontent"}, "Indeks użyty na fakturze",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na fakturze"},
    {{"orderrequest", "emorderrequest"}, "Indeks użyty jako składnik zamówienia odbiorcy",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako składnik zamówienia odbiorcy"},
    {{"othervat"}, "Indeks użyty na liście Vat dostawców",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na liście Vat dostawców"},
    {{"agprice"}, "Indeks użyty na cenniku kontrahenta",
     "Co najmniej jeden z podrzędnych indeksów jest użyty na cenniku kontrahenta"},
    {{"sign"}, "Symbol użyty jako symbol kontrahenta",
     "Co najmniej jeden z podrzędnych symboli jest użyty jako symbol kontrahenta"},
    {{"ueinvoicecontent"}, "Indeks użyty jako składnik faktury do WNT",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako skladnik faktury do WNT"},
    {{"compaund"}, "Indeks jest użyty w nazwie sprzężenia",
     "Co najmniej jeden z podrzędnych indeksów jest użyty w nazwie sprzężenia"},
    {{"compaundcontent"}, "Indeks użyty jako składnik sprzężenia",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako składnik sprzężenia"},
    {{"limitcontent"}, "Indeks użyty jako składnik kart technologicznych",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako składnik kart technologicznych"},
    {{"reservationwait"}, "Indeks jest zarezerwowany",
     "Co najmniej jeden z podrzędnych indeksów jest zarezerwowany"},
    {{"detail"}, "Indeks jest użyty jako lokalizacja",
     "Co najmniej jeden z podrzędnych indeksów jest użyty jako lokalizacja"},
    {{"limits"}, "Indeks posiada kartę technologiczną",
     "Co najmniej jeden z podrzędnych indeksów posiada kartę technologiczną"},
    {{"limitreplacement"}, "Indeks występuje jako zamiennik na KT",
     "Co najmniej jeden z podrzędnych indeksów występuje jako zamiennik na KT"},
    {{"commisionreplacement"}, "Indeks występuje jako zamiennik na KZ",
     "Co najmniej jeden z podrzędnych indeksów występuje jako zamiennik na KZ"},
};
// clang-format on

// Their rows only describe an item, and go with it.
const QStringList OwnedTables{"recount", "catalogue", "barcode", "part", "employeroperation", "engineoperation"};

Sql DeletionLocks(int topLevel)
{
    QStringList locks;
    for (int level = topLevel; level <= ItemLevel; ++level)
        locks << QString("vocabulary%1 write").arg(level);
    for (const IndexUsage& usage : IndexUsageTable) {
        for (const QString& table : usage.Tables)
            locks << table + " write";
    }
    for (const QString& table : OwnedTables)
        locks << table + " write";
    locks.removeDuplicates();
    return Sql::Trusted(locks.join(','));
}

const IndexUsage* FindUsage(const TDatabaseIdArray& items)
{
    for (const IndexUsage& usage : IndexUsageTable) {
        for (const QString& table : usage.Tables) {
            if (Exists("select 1 from %s where %s in (%s)", Sql::Trusted(table), Sql::Trusted(usage.Column), items))
                return &usage;
        }
    }
    return nullptr;
}

} // namespace

Result<> DeleteCatalogueNode(CatalogueKey key)
{
    return LockedWrite(DeletionLocks(key.Level), [&]() -> Result<> {
        std::array<TDatabaseIdArray, ItemLevel + 1> ids;
        ids.at(key.Level) = {key.Id};
        for (int level = key.Level + 1; level <= ItemLevel; ++level)
            ids[level] = SelectAll<TId>("select Id from vocabulary%d where Parent in (%s)", level, ids[level - 1]);
        if (const IndexUsage* usage = FindUsage(ids[ItemLevel]))
            return Refuse(key.Level == ItemLevel ? usage->ItemRefusal : usage->BranchRefusal);

        for (const QString& table : OwnedTables)
            Execute("delete from %s where VocabularyId in (%s)", Sql::Trusted(table), ids[ItemLevel]);
        for (int level = ItemLevel; level >= key.Level; --level)
            Execute("delete from vocabulary%d where Id in (%s)", level, ids[level]);
        return {};
    });
}
