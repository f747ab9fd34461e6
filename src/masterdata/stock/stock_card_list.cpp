#include "masterdata/stock/stock_card_list.h"

#include "core/numbers.h"
#include "data/items/unit_conversion.h"
#include "entries/orders.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/items/item_editor.h"
#include "masterdata/stock/delivery_list.h"
#include "masterdata/stock/item_history.h"
#include "ui/edits/input_box.h"
#include "ui/lists/list_window.h"
#include "ui/window.h"

#include <QApplication>

namespace {

enum CardColumn { CodeColumn, NameColumn, CatNumberColumn = 6, PicNumberColumn };

constexpr TStockTypes SuppliedStockTypes{TStockType::SUR, TStockType::HAN, TStockType::NAR, TStockType::UOB,
                                         TStockType::SOC};
constexpr int SearchDelayMs = 500;

ColumnsOf<StockCard> CardColumns()
{
    return {
        Col::Code("Indeks", &StockCard::Code),
        Col::Text("Nazwa", &StockCard::Name),
        Col::Text("j.m.", &StockCard::UnitCode).Tight(),
        Col::Quantity("Ilość", &StockCard::Count),
        Col::Quantity("Dostępne", [](const StockCard& card) { return card.Count - card.Reserved; }),
        Col::Price("Wartość", &StockCard::Value),
        Col::Text("Numer katalogowy", &StockCard::CatNumber).Tight(),
        Col::Text("Rysunek", &StockCard::PicNumber).Tight(),
        Col::Text("Opis", &StockCard::Info),
    };
}

QString OtherUnitsHint(const StockCard& card)
{
    constexpr int countWidth = 20;
    QString lines;
    for (const CountingUnit& unit : LoadCountingUnits(card.Id)) {
        const QString count = FormatDecimal3(FromBaseQuantity(card.Count, unit.Factors));
        if (unit.Code != card.UnitCode && unit.Factors.Nominator > 0 && unit.Factors.Denominator > 0)
            lines += '\n' + count.rightJustified(countWidth, QChar::Nbsp) + ' ' + unit.Code;
    }
    return lines.isEmpty() ? lines : card.Code + lines;
}

DetailSet CardDetailSet()
{
    return {.Names = {"Vat", "PKWiU", "Cena D.", "Cena H.", "Cena M.", "Kod Kresk.", "Cena Mag.", "Stan Min.",
                      "Stan Max.", "Międzynar.", "Karty Mag."},
            .Shown = {7, 8, 9, 10}};
}

std::optional<RowDetails> ReadCardDetails(const StockCard& card)
{
    const std::optional<StockCardDetails> found = GetStockCardDetails({card.StockId, card.Id});
    if (!found)
        return {};
    return RowDetails{card.Code,
                      {found->VatCode, found->Pkwiu, FormatDecimal2(found->RetailPrice),
                       FormatDecimal2(found->WholesalePrice), FormatDecimal2(found->MinimumPrice), found->BarCode,
                       FormatDecimal4(found->RecordPrice), QString::number(found->MinState),
                       QString::number(found->MaxState), found->AlterName, found->StockCodes}};
}

class TACatalogues : public ListWindow<StockCard> {
public:
    static constexpr TRights RequiredRights{
        TRight::CustomerOrdersEdit, TRight::StockCardsView,    TRight::StockCardsEdit, TRight::WarehouseAnalyses,
        TRight::ProductionAnalyses, TRight::Costing,           TRight::SalesAnalyses,  TRight::Tools,
        TRight::Stocktaking,        TRight::PriceCosting,      TRight::DocumentsEdit,  TRight::Invoicing,
        TRight::MinimumCalculation, TRight::SupplierOrdersEdit};

    explicit TACatalogues(TId stockId = 0, bool marksAccepted = false)
        : ListWindow({
              .Name = "TACatalogues",
              .Caption = "Karty magazynowe ...",
              .MinimumSize = {640, 420},
              .Columns = CardColumns(),
              .List = {.Hint = OtherUnitsHint},
              .MarkedColumns = marksAccepted ? 1 : 0,
              .Load = [this] { return LoadStockCards(EStock->Value()); },
              .Actions = {.Edit = [this](TId itemId) { return EditCard(itemId); },
                          .Delete =
                              [this](TId itemId) {
                                  return DeleteEdge({EStock->Value(), itemId});
                              },
                          .DeleteRights = IndexEditRights,
                          .AddCaption = "Dodaj",
                          .CanAdd = [this] { return HasStock(); },
                          .RefreshCaption = "Odswież"},
          })
    {
        SetFirstSize({1100, 640});
        AddHeader(Captioned("&Magazyn", Remember(EStock)).Valid([this] { return HasStock(); }));
        AddSearch({.Fields = {{"Nazwie", NameColumn},
                              {"Indeksie", CodeColumn, SearchMatch::ItemCode},
                              {"Numerze katalogowym", CatNumberColumn},
                              {"Rysunku", PicNumberColumn}},
                   .DelayMs = SearchDelayMs,
                   .MissColor = ErrorColor});
        AddDetails(CardDetailSet(), ReadCardDetails);
        AddCardCommands();
        KeepListKey();

        if (stockId != 0)
            EStock->SelectById(stockId);
        FollowStock();
        EStock->OnChange += [this] {
            FollowStock();
            Reload();
        };
        // Without a warehouse the list stays empty, so the warehouse is what the user gives first.
        OnFirstShow += [this] {
            if (!HasStock())
                FocusControl(EStock);
        };
    }

private:
    bool HasStock() const { return m_stockType.has_value(); }
    std::optional<TId> EditCard(TId itemId) { return EditIndex({.ItemId = itemId, .StockId = EStock->Value()}); }

    void FollowStock()
    {
        const std::optional<Stock> stock = GetStock(EStock->Value());
        m_stockType = stock ? std::optional(stock->StockType) : std::nullopt;
        SetListCaption(stock ? QString(stock->Name).replace("&", "&&") : "&Lista");
    }

    // The warehouse's name in place of "&Lista" has no Alt key, so Alt+L keeps leading to the list.
    void KeepListKey()
    {
        AddCommand({.Name = "MnuList", .Key = Qt::ALT | Qt::Key_L, .Run = [this] { VList->setFocus(); }});
    }

    void AddCardCommands()
    {
        const Predicate hasStock = [this] { return HasStock(); };
        const Predicate isList = [this] { return !IsPicker(); };
        AddButton({.Name = "BtnFind",
                   .Caption = "Znajdź",
                   .Key = Qt::CTRL | Qt::Key_F3,
                   .Icon = Icon::Search,
                   .Enabled = hasStock,
                   .Run = [this] { FindInCatalogue(); }});
        AddMenuItem({.Name = "MnuBarCode",
                     .Caption = "Kod kreskowy",
                     .Key = Qt::Key_F3,
                     .Icon = Icon::BarCode,
                     .Enabled = hasStock,
                     .Run = [this] { FindByBarCode(); }});
        AddButton({.Name = "BtnHistory",
                   .Caption = "Historia",
                   .Key = Qt::Key_F4,
                   .Icon = Icon::History,
                   .Enabled = WithRow(),
                   .Visible = isList,
                   .Run = [this] { ExecuteIndexHistory(EStock->Value(), VList->FocusedId()); }});
        AddButton({.Name = "BtnContent",
                   .Caption = "Stany",
                   .Key = Qt::CTRL | Qt::Key_F4,
                   .Icon = Icon::Batch,
                   .Enabled = WithRow(),
                   .Visible = isList,
                   .Run = [this] { ExecuteIndexContent(EStock->Value(), VList->FocusedId()); }});
        AddButton({.Name = "BtnSuppliers",
                   .Caption = "Dostawcy",
                   .Key = Qt::CTRL | Qt::Key_F5,
                   .Icon = Icon::Contractor,
                   .Enabled = WithRow([this] {
                       return ExecuteIndexSuppliers && !IsPicker() && HasStock() &&
                              SuppliedStockTypes.Has(*m_stockType);
                   }),
                   .Run = [this] { ExecuteIndexSuppliers(VList->FocusedId()); }});
        AddButton({.Name = "BtnReserve",
                   .Caption = "Rezerwuj",
                   .Key = Qt::Key_F6,
                   .Icon = Icon::Reservation,
                   .Enabled = WithRow([] { return bool(ExecuteReservationWait); }),
                   .Visible = isList,
                   .Run = [this] {
                       ExecuteReservationWait(VList->FocusedId(), EStock->Value(), TReservationMode::Stock);
                       Reload();
                   }});
        AddButton({.Name = "BtnExport",
                   .Caption = "Eksport",
                   .Key = Qt::Key_F8,
                   .Icon = Icon::Export,
                   .Enabled = [this] { return !VList->IsEmpty(); },
                   .Run = [this] { VList->Export(); }});
    }

    // An item that has no card here yet is offered one.
    void FindInCatalogue()
    {
        const auto item = PickIndex({.Current = VList->FocusedId(), .Kinds = DefStockTable[*m_stockType].IndexKinds});
        if (item)
            ShowSaved(EdgeExists({EStock->Value(), item->Id}) ? item->Id : EditCard(item->Id));
    }

    void FindByBarCode()
    {
        const std::optional<QString> code = AskText("Odczyt kodów kreskowych", "Podaj kod");
        if (!code)
            return;
        if (const TId itemId = FindStockCardByBarCode(EStock->Value(), *code))
            ShowSaved(itemId);
        else
            QApplication::beep();
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup());
    std::optional<TStockType> m_stockType;
};

} // namespace

void ShowStockCards()
{
    ShowSingle<TACatalogues>();
}

std::optional<StockCard> PickStockCard(const PickStockCardOptions& options)
{
    const auto accepts = [&options](const StockCard& card) {
        return (!options.Kinds || options.Kinds->Has(card.Kind)) && (!options.Accept || options.Accept(card));
    };
    return PickFrom<TACatalogues, StockCard>(options.Current, accepts, options.StockId, true);
}
