#include "masterdata/items/mask_dialog.h"

#include "masterdata/stock/item_selector.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

class TAIndexWildCard : public Window {
public:
    static constexpr TRights RequiredRights{TRight::Costing, TRight::Stocktaking, TRight::PriceCosting,
                                            TRight::MinimumCalculation};

    explicit TAIndexWildCard(const IndexMaskRequest& request)
        : Window("TAIndexWildCard", "Dodaj wg ..."), m_stockId(request.StockId)
    {
        OfferKinds(request);
        Remember(EItem->Button());
        Command* ok =
            AddCommand({.Name = "BtnOk", .Caption = "Ok", .Key = Qt::Key_Return, .Icon = Icon::Accept, .Run = [this] {
                            Accept();
                        }});
        SetLayout(Column{
            Row{Captioned("&Indeks", EItem), Captioned("&Rodzaj", EType).MinWidth(20)},
            FormItem(ENotUsed).Visible([asks = request.AskNotUsedOnly] { return asks; }),
            Buttons{Stretch{}, ok, AddCancelCommand()},
        });
    }

    IndexMask Chosen() const { return {EItem->Value(), m_kindSets.at(EType->Value()), ENotUsed->Value()}; }

private:
    void OfferKinds(const IndexMaskRequest& request)
    {
        const std::optional<TStockType> stockType = GetStockType(request.StockId);
        const TIndexKinds kinds = stockType ? DefStockTable[*stockType].IndexKinds : request.Kinds;
        if (request.Kinds != TIndexKinds(TIndexKind::Operation))
            Offer("Wszystkie", kinds);
        for (const TIndexKind kind : kinds)
            Offer(DefIndexTable[kind].Name, kind);
    }

    void Offer(const QString& name, TIndexKinds kinds)
    {
        m_kindSets.push_back(kinds);
        EType->addItem(name);
    }

    void TakeFromItem()
    {
        const auto source = static_cast<ItemSource>(EItem->Button()->Value());
        const std::optional<TId> id = SearchItem(
            source, {.StockId = m_stockId, .Kinds = Chosen().Kinds, .WithUnitOnly = source == ItemSource::Catalogue});
        if (const std::optional<Item> item = id ? GetItem(*id) : std::nullopt)
            EItem->SetItemCode(item->Code);
        EItem->setFocus();
    }

    void Accept()
    {
        if (ENotUsed->Value() || Confirm("Aktualnie przypisane indeksy również zostaną wybrane.\r\rJesteś pewien?"))
            accept();
    }

    TId m_stockId;
    std::vector<TIndexKinds> m_kindSets; // one for each entry of EType
    IndexMaskEdit* EItem =
        new IndexMaskEdit("EItem", {.Button = {.Click = [this] { TakeFromItem(); }, .Modes = ItemSourceModes()}});
    TComboBox* EType = new TComboBox("EType");
    TCheckBox* ENotUsed = new TCheckBox("ENotUsed", "Tylko nie przypisane", true);
};

} // namespace

std::optional<IndexMask> PickIndexMask(const IndexMaskRequest& request)
{
    const auto dialog = RunModal<TAIndexWildCard>(request);
    return dialog ? std::optional(dialog->Chosen()) : std::nullopt;
}
