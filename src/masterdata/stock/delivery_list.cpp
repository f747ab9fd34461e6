#include "masterdata/stock/delivery_list.h"

#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "masterdata/stock/item_selector.h"
#include "masterdata/stock/portion_columns.h"
#include "masterdata/stock/sum_edit.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

using Portion = TDetailContentItem;

enum PortionColumn { StockColumn, CountColumn };

TMoney ValueOf(const Portion& portion)
{
    return StockValue(portion.Count, portion.Price);
}

StockItemOptions SelectorOptions(bool isPicker)
{
    return {.StockTypes = StockKeepingTypes,
            .KindsWithoutStock = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::ExternalService),
            .Item = {.CatalogueOnly = true},
            .ReadOnly = isPicker};
}

class TAIndexContent : public Window {
public:
    static constexpr TRights RequiredRights{TRight::StockCardsView, TRight::StockCardsEdit};

    explicit TAIndexContent(PickPortionOptions options = {}, bool isPicker = false)
        : Window("TAIndexContent", "Stany indeksów (wg magazynów, cen, partii, lokalizacji) ...", {600, 340}),
          m_options(std::move(options)), m_isPicker(isPicker)
    {
        SetFirstSize({1100, 460});
        SetLayout(Column{
            m_selector,
            Captioned("&Lista", Remember(VList)),
            Row{Captioned("Razem ilość", ESumCount), Captioned("Razem wartość", ESumValue), Stretch{}},
            isPicker ? Buttons{Stretch{}, AddAcceptCommand([this] { return CanAccept(); })} : FormItem(),
        });
        SetPopupMenu(VList, {AddCommand(RefreshCommand([this] { Reload(); }))});
        ESumValue->SetHint(GetBaseValutCodeName().value_or(CodeName()).Code);
        VList->OnActivate += [this] { TurnToFocusedStock(); };

        m_selector->Restore(*this, m_options.StockId, m_options.ItemId);
        Reload();
        VList->FocusWhere([this](const Portion& portion) { return portion.DetailId == m_options.Current; });
        m_selector->OnChange += [this] { Reload(); };
        if (m_selector->ChosenItem().Id != 0)
            FocusControl(VList);
    }

    const Portion& Picked() const { return *VList->Focused(); }

private:
    bool Accepts(const Portion& portion) const { return !m_options.Accept || m_options.Accept(portion); }
    bool CanAccept() const { return VList->HasFocusedRow() && Accepts(Picked()); }

    ColumnsOf<Portion> Columns() const
    {
        return PortionColumns(
            {
                // The lots of every warehouse are listed while none is chosen.
                Col::Code("Magazyn", &Portion::StockCode).ShownWhen([this] { return m_selector->StockId() == 0; }),
                Col::Quantity("Ilość", &Portion::Count),
                Col::Price("Cena", &Portion::Price),
                Col::Price("Wartość", ValueOf),
            },
            {
                Col::Integer("Id", &Portion::DetailId)
                    .Format([](TId id) { return NumberToLetters(id).toUpper(); })
                    .StyleBy([this](const Portion& portion) {
                        return m_isPicker ? AcceptanceStyle(Accepts(portion)) : CellStyle();
                    }),
                Col::Date("Data dok.", &Portion::DocumentDate),
            });
    }

    void Reload()
    {
        const Item& item = m_selector->ChosenItem();
        VList->SetColumnTitle(CountColumn, item.Id != 0 ? "Ilość {" + item.Unit.Code + '}' : "Ilość");
        const int position = VList->FocusedIndex();
        VList->SetRows(item.Id != 0 ? LoadDetailContentList(m_selector->StockId(), item.Id) : TDetailContentList());
        if (position >= VList->Count())
            VList->FocusWhere([](const Portion&) { return true; });
        if (m_selector->StockId() == 0)
            m_selector->EStock->SetHint("Puste pole - stany ze wszystkich magazynów");

        TQuantity count = 0;
        TMoney value = 0;
        for (const Portion& portion : VList->Rows()) {
            count += portion.Count;
            value += ValueOf(portion);
        }
        ESumCount->SetHint(item.Unit.Code);
        ESumCount->SetValue(VList->IsEmpty() ? QString() : FormatDecimal3(count));
        ESumValue->SetValue(VList->IsEmpty() ? QString() : FormatDecimal4(value));
    }

    void TurnToFocusedStock()
    {
        if (m_isPicker)
            return;
        m_selector->EStock->SelectById(Picked().StockId);
        FocusControl(m_selector->EStock);
    }

    PickPortionOptions m_options;
    bool m_isPicker;
    StockItemSelector* m_selector = new StockItemSelector(SelectorOptions(m_isPicker));
    ListView<Portion>* VList = new ListView<Portion>("VList", Columns(), {.ByIndex = true, .SortColumn = Unsorted});
    TextEdit* ESumCount = NewSumEdit("ESumCount");
    TextEdit* ESumValue = NewSumEdit("ESumValue");
};

} // namespace

void ShowIndexContent()
{
    ShowSingle<TAIndexContent>();
}

void ExecuteIndexContent(TId stockId, TId itemId)
{
    RunModal<TAIndexContent>(PickPortionOptions{.StockId = stockId, .ItemId = itemId});
}

std::optional<TDetailContentItem> PickIndexContent(const PickPortionOptions& options)
{
    const auto window = RunModal<TAIndexContent>(options, true);
    return window ? std::optional(window->Picked()) : std::nullopt;
}
