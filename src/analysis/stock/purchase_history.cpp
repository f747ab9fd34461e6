#include "analysis/stock/purchase_history.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/stock/purchase_history_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/item_selector.h"
#include "warehouse/trade/receipt_window.h"

namespace {

// What is bought: raw materials, goods and tools.
const TIndexKinds PurchasedKinds{TIndexKind::RawMaterial, TIndexKind::Goods, TIndexKind::Tool};

// The supplier's columns are shown while the list is not of one supplier, and the item's while it is not of one item.
ColumnsOf<PurchasedLine> PurchaseColumns(const std::function<bool()>& ofAnySupplier,
                                         const std::function<bool()>& ofAnyItem)
{
    return {
        Col::Code("Dokument", &PurchasedLine::DocumentText),
        Col::Date("Data Rej.", &PurchasedLine::RegDate).Left(),
        Col::Code("Dostawca", [](const PurchasedLine& line) { return ShownAgentCode(line.SupplierCode); })
            .ShownWhen(ofAnySupplier),
        Col::Text("Nazwa dostawcy", &PurchasedLine::SupplierName).ShownWhen(ofAnySupplier),
        Col::Code("Indeks", [](const PurchasedLine& line) { return line.Item.Code; }).ShownWhen(ofAnyItem),
        Col::Text("Nazwa indeksu", [](const PurchasedLine& line) { return line.Item.Name; }).ShownWhen(ofAnyItem),
        Col::Text("j.m.", [](const PurchasedLine& line) { return line.Item.UnitCode; }).Tight(),
        Col::Quantity("Ilość", &PurchasedLine::Count),
        Col::Price("Cena", &PurchasedLine::Price),
        Col::Price("Wartość", &PurchasedLine::Value),
    };
}

// Opened by anyone who may open the menu: it has no right of its own.
class TAAnalizePrice : public AnalysisWindow<PurchasedLine> {
public:
    explicit TAAnalizePrice(TId supplierId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizePrice",
              .Caption = "Historia zakupów ...",
              .MinimumSize = {530, 300},
              .FirstSize = {900, 500},
              .Columns =
                  PurchaseColumns([this] { return EAgent->Value() == 0; }, [this] { return EItem->Value() == 0; }),
              .Load = [this] { return Load(); },
              .View =
                  [](const PurchasedLine& line) {
                      return EditDocPZ({.DocType = TDocType::PZ, .StockId = line.StockId, .Id = line.DocumentId})
                          .has_value();
                  },
              .ViewHint = "Pokaż dokument",
          })
    {
        const auto warned = [this] { return EItem->Value() == 0 && EAgent->Value() == 0; };
        AddFilter(EPeriod, EPeriod);
        AddFilter(Captioned("&Indeks", EItem).Warn(warned).Width(24), EItem);
        AddFilter(Captioned("Do&stawca", EAgent).Warn(warned).Width(18), EAgent);
        if (supplierId != 0)
            LockFilter(EAgent, supplierId);
    }

private:
    std::vector<PurchasedLine> Load() const
    {
        const PurchaseHistoryFilter filter{
            .ItemId = EItem->Value(), .SupplierId = EAgent->Value(), .From = EPeriod->From(), .To = EPeriod->To()};
        if (filter.From != 0 && filter.To != 0 && filter.To < filter.From)
            return {};
        return LoadPurchaseHistory(filter);
    }

    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfYear(GetSystemYear()));
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = PurchasedKinds});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.Role = AgentRole::Supplier, .ActiveOnly = false}));
};

} // namespace

void ShowAnalizePrice()
{
    ShowSingle<TAAnalizePrice>();
}

void ExecuteAnalizePriceFor(TId agentId)
{
    RunModal<TAAnalizePrice>(agentId);
}
