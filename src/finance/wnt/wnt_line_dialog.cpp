#include "finance/wnt/wnt_line_dialog.h"

#include "core/numbers.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/items/calculators.h"
#include "masterdata/stock/item_selector.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

constexpr TQuantity HighestCount = 99'999'999'999; // 99 999 999,999
constexpr TMoney HighestPrice = 9'999'999'999'900; // 999 999 999,99

// The room of a unit's or a currency's code beside a figure, so that the fixed dialog keeps its size whatever the item.
constexpr int UnitChars = 4;

constexpr TIndexKinds BoughtKinds = TIndexKinds::Range(TIndexKind::RawMaterial, TIndexKind::ExternalService);

CodeName CodeNameOr(std::optional<CodeName> found)
{
    return found.value_or(CodeName{});
}

class TAInvoiceUeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{};

    TAInvoiceUeEdit(const UeInvoiceItem& line, bool isNew, TRate rate, TId valutId, SharedOfferedItems items)
        : EditDialog("TAInvoiceUeEdit", "Składnik faktury ...", {}, {.AsksToSave = false}), Line(line), m_rate(rate),
          m_valut(CodeNameOr(GetValutCodeName(valutId))), m_base(CodeNameOr(GetBaseValutCodeName())),
          EItem(new ItemEdit("EItem", {.Kinds = BoughtKinds,
                                       .Load = [items] { return items->Items(); },
                                       .Forget = [items] { items->Forget(); }}))
    {
        LayOut();
        FixSize();
        if (isNew)
            EItem->RememberSource(*this);
        else
            ShowLine();
        Watch(EItem)->OnChange += [this] { FollowItem(); };
        Watch(EVat)->OnChange += [this] { FollowVat(); };
        Watch(ECount)->OnChange += [this] { ShowGross(); };
        Watch(EPrice)->OnChange += [this] { ShowGross(); };
        ShowGross();
        OnFirstShow += [this, isNew] { FocusControl(isNew ? static_cast<QWidget*>(EItem) : ECount); };
    }

    UeInvoiceItem Line;

private:
    void LayOut()
    {
        SetForm(Column{
            Captioned("&Składnik", Row{FormItem(EItem), FormItem(EItem->NewNameLabel()).Grow()})
                .Name("GItem")
                .Valid([this] { return EItem->Value() != 0; }),
            Row{Captioned("Ilość", Row{ECount, FormItem(CUnit).Width(UnitChars)}).Name("GCount").Valid([this] {
                    return ECount->Value() > 0;
                }),
                Captioned("&VAT", EVat).Name("GVat").Width(9).Valid([this] { return EVat->Value() != 0; }),
                Captioned("&Cena", Row{EPrice, FormItem(CPrice).Width(2 * UnitChars + 1)}).Name("GPrice").Valid([this] {
                    return EPrice->Value() > 0;
                }),
                Captioned("&Brutto", Row{EBrutto, CValut}).Name("GBrutto"), Stretch{}},
        });
        CValut->SetValue(m_base.Code);
        SetHint(CValut, m_base.Name);
        ShowUnit();
    }

    void ShowLine()
    {
        EItem->SetValue(Line.ToBe.VocabularyId);
        ECount->SetValue(Line.ToBe.Count);
        EVat->SetValue(Line.ToBe.VatId);
        EPrice->SetValue(Line.ToBe.Price);
        m_percent = Line.Percent;
        m_vatCode = Line.VatCode;
        ShowUnit();
    }

    void FollowItem()
    {
        ShowUnit();
        if (EItem->Value() == 0) {
            EVat->SetValue(0);
            return;
        }
        const Vat vat = GetIndexVat(EItem->Value());
        EVat->SetValue(vat.Id != 0 ? vat.Id : GetDefaultVatId());
    }

    void ShowUnit()
    {
        const ItemUnit unit = EItem->Chosen().Unit;
        CUnit->SetValue(unit.Code);
        SetHint(CUnit, unit.Name);
        CPrice->SetValue(m_valut.Code + '/' + unit.Code);
        SetHint(CPrice, m_valut.Name + '/' + unit.Name);
    }

    void FollowVat()
    {
        const std::optional<Vat> vat = EVat->Value() != 0 ? GetVat(EVat->Value()) : std::nullopt;
        m_percent = vat ? vat->Percent : 0;
        m_vatCode = vat ? vat->Code : QString();
        ShowGross();
    }

    // Without an item there is no unit to count in, and the button only selects the quantity.
    void Recount()
    {
        if (EItem->Value() == 0)
            ECount->FocusAndSelect();
        else
            ExecuteRecount(*ECount, EItem->Value());
    }

    // For information only: the net and its tax in the invoice's currency, in hundredths, converted together at the
    // end. The invoice's lines convert the net first and tax it in the base currency, so the two may differ by a grosz.
    void ShowGross()
    {
        const qint64 price = RoundDiv(EPrice->Value(), Hundredth) * Hundredth;
        const qint64 net = RoundDiv(Wide(ECount->Value()) * price, QuantityScale * Hundredth);
        const qint64 vat = RoundDiv(Wide(net) * m_percent, HundredPercent);
        EBrutto->SetValue(RoundDiv(Wide(net + vat) * Hundredth * m_rate, RateScale));
    }

    Result<> Save() override
    {
        const Item& item = EItem->Chosen();
        Line.ToBe = {
            .VocabularyId = item.Id, .Count = ECount->Value(), .Price = EPrice->Value(), .VatId = EVat->Value()};
        Line.Percent = m_percent;
        Line.VatCode = m_vatCode;
        Line.Item = item.Label();
        return {};
    }

    const TRate m_rate;
    const CodeName m_valut;
    const CodeName m_base;
    TPercent m_percent = 0;
    QString m_vatCode;
    ItemEdit* EItem;
    QuantityEdit* ECount = new QuantityEdit(
        "ECount", {.Value = QuantityScale, .Max = HighestCount, .Button = {[this] { Recount(); }, Icon::Calculator}});
    TAutoAdjust* EVat = new TAutoAdjust("EVat", VatLookup());
    MoneyEdit* EPrice = new MoneyEdit("EPrice", {.Max = HighestPrice});
    MoneyEdit* EBrutto = new MoneyEdit("EBrutto", {.Info = true});
    TLabel* CUnit = new TLabel("CUnit");
    TLabel* CPrice = new TLabel("CPrice");
    TLabel* CValut = new TLabel("CValut");
};

} // namespace

SharedOfferedItems NewUeInvoiceItems()
{
    return std::make_shared<OfferedItems>(BoughtKinds, true);
}

bool ExecuteInvoiceUeEdit(UeInvoiceItems& lines, int index, TRate rate, TId valutId, SharedOfferedItems items)
{
    const bool isNew = index < 0 || index >= int(lines.size());
    const UeInvoiceItem start = isNew ? UeInvoiceItem{} : lines[index];
    const auto dialog = RunModal<TAInvoiceUeEdit>(start, isNew, rate, valutId, items ? items : NewUeInvoiceItems());
    if (!dialog)
        return false;
    if (isNew)
        lines.push_back(dialog->Line);
    else
        lines[index] = dialog->Line;
    return true;
}
