#include "production/orders/order_replacements.h"

#include "core/sql/one_moment.h"
#include "data/documents/stock.h"
#include "data/production/order_card.h"
#include "data/production/production_orders.h"
#include "masterdata/stock/item_selector.h"
#include "production/technology/replacement_list.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <tuple>

namespace {

constexpr int WarehousesDelayMs = 1000;

enum class ReplacementUse { Apply, Pick };

class TACommisionReplacements : public Window {
public:
    TACommisionReplacements(TId requestId, ReplacementUse use, TId focusItemId)
        : Window("TACommisionReplacements", "Obsługa zamienników KZ ...", {450, 450}), m_requestId(requestId),
          m_use(use)
    {
        SetFirstSize({680, 480});
        SetLayout(Column{
            Row{Captioned("Składnik", EItem), Captioned("Zlecenie", Row{ECommision, FormItem(CProduct).Grow()}).Grow()},
            Captioned("&Lista zamienników", VList).Grow(2),
            Captioned("Wg magazynów", VStocks).Grow(),
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
        SetPopupMenu(VList, {BtnOk, nullptr, MnuRefresh});
        // A long product name is cut rather than widening the window.
        CProduct->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        VList->OnActivate += [this] { BtnOk->Execute(); };
        VList->OnFocus += [this] {
            VStocks->SetRows({});
            m_warehouses->Start(WarehousesDelayMs);
        };
        OnFirstShow += [this, focusItemId] {
            Reload(focusItemId);
            VList->setFocus();
        };
    }

    TId ChosenItemId() const { return VList->FocusedId(); }

private:
    // The line, its order and the line's replacements of one moment: an order deleted or a card rebuilt meanwhile
    // shows whole or not at all. A focus of 0 is the line's own item.
    void Reload(std::optional<TId> focus = {})
    {
        auto [line, order, replacements] = ReadAtOneMoment([this] {
            CommisionRequestInfo line = GetCommisionRequestInfo(m_requestId).value_or(CommisionRequestInfo());
            std::optional<CommisionInfo> order = GetCommisionInfo(line.CommisionId);
            return std::tuple(std::move(line), std::move(order), LoadCommisionReplacements(m_requestId));
        });
        EItem->SetValue(line.Item.Id);
        ECommision->SetValue(order ? order->Number.Text() : QString());
        CProduct->SetValue(order ? order->Product.Code + " (" + order->Product.Name + ")" : QString());
        VList->SetReplacements(std::move(replacements), focus == 0 ? std::optional(line.Item.Id) : focus);
    }

    void Accept()
    {
        if (m_use == ReplacementUse::Pick || CheckResult(ApplyCommisionReplacement(m_requestId, ChosenItemId())))
            accept();
    }

    TId m_requestId;
    ReplacementUse m_use;

    ItemEdit* EItem = new ItemEdit("EItem", {.CatalogueOnly = true, .ReadOnly = true});
    TextEdit* ECommision = new TextEdit("ECommision", {.Chars = 16, .FixedPitch = true, .ReadOnly = true});
    TLabel* CProduct = new TLabel("CProduct");
    ReplacementList* VList = Remember(new ReplacementList(true));
    ListView<TStockAvailableRecord>* VStocks =
        new ListView<TStockAvailableRecord>("VStocks",
                                            {Col::Text("Magazyn", &TStockAvailableRecord::StockCode),
                                             Col::Quantity("Ilość", &TStockAvailableRecord::Available)},
                                            {.SortColumn = 1, .Descending = true});
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = m_use == ReplacementUse::Apply ? "Zastąp" : "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = [this] { return VList->HasFocusedRow(); },
                                 .Run = [this] { Accept(); }});
    Command* MnuRefresh = AddCommand(RefreshCommand([this] { Reload(); }));
    Timer* m_warehouses = AddTimer([this] { VStocks->SetRows(LoadStockAvailable(ChosenItemId())); });
};

} // namespace

bool ExecuteCommisionReplacements(TId requestId)
{
    return RunModal<TACommisionReplacements>(requestId, ReplacementUse::Apply, 0) != nullptr;
}

std::optional<TId> PickFromCommisionReplacements(TId requestId, TId currentItemId)
{
    const auto window = RunModal<TACommisionReplacements>(requestId, ReplacementUse::Pick, currentItemId);
    return window ? std::optional(window->ChosenItemId()) : std::nullopt;
}
