#include "orders/generator/generator_line_editors.h"

#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "entries/orders.h"
#include "masterdata/items/calculators.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/item_selector.h"
#include "orders/lines/supplier_terms_block.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

constexpr TQuantity HighestCount = 999'999'999; // 999 999,999

// What both editors share: the copy of the line, its item, which cannot be changed (the button opens its card), and
// the rule that no less than the line needs may be made or bought.
class GeneratorLineEditor : public EditDialog {
public:
    const TWorkData& Line() const { return m_line; }

protected:
    GeneratorLineEditor(const QString& name, const TWorkData& line, QSize minimumSize = {})
        : EditDialog(name, "Edycja skladnika ...", minimumSize), m_line(line)
    {
        EItem->RememberSource(*this);
        // The way of searching is still offered and kept, though the button always opens the item's card.
        EItem->Button()->SetModesOffered(true);
        EItem->SetValue(m_line.ItemId);
    }

    FormItem ItemField()
    {
        return Captioned("&Składnik", EItem).Valid([this] { return EItem->Value() != 0; });
    }
    bool MeetsNeed(TQuantity count) const { return count >= m_line.Requirement; }

    Result<> Save() override
    {
        m_line.Code = EItem->Chosen().Code;
        m_line.Name = EItem->Chosen().Name;
        TakeLine();
        return {};
    }
    virtual void TakeLine() = 0;

    TWorkData m_line;
    ItemEdit* EItem = new ItemEdit("EItem", {.WithUnitOnly = false, .ReadOnly = true});
};

class TATotalGeneratorComEdit : public GeneratorLineEditor {
public:
    static constexpr TRights RequiredRights{TRight::ProductionOrdersEdit, TRight::OrderGeneration};

    explicit TATotalGeneratorComEdit(const TWorkData& line)
        : GeneratorLineEditor("TATotalGeneratorComEdit", line, {290, 202})
    {
        SetForm(Column{
            ItemField(),
            Row{Captioned("&Ilość", Row{ECount, CUnit}).Valid([this] { return MeetsNeed(ECount->Value()); }),
                Stretch{}},
            Row{Captioned("&Termin realizacji", EEndDate), Stretch{}},
        });
        ECount->SetValue(m_line.Count);
        EEndDate->SetValue(m_line.DueDate);
        CUnit->setText(m_line.BaseUnitCode);
        Watch(ECount);
        Watch(EEndDate);
        FocusControl(ECount);
    }

private:
    void TakeLine() override
    {
        m_line.Count = ECount->Value();
        m_line.DueDate = EEndDate->Value();
    }

    QuantityEdit* ECount = new QuantityEdit(
        "ECount", {.Max = HighestCount,
                   .Button = {.Click = [this] { ExecuteRecount(*ECount, m_line.ItemId); }, .Glyph = Icon::Calculator}});
    TLabel* CUnit = new TLabel("CUnit");
    DateEdit* EEndDate = new DateEdit("EEndDate");
};

class TATotalGeneratorOrdEdit : public GeneratorLineEditor {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};

    explicit TATotalGeneratorOrdEdit(const TWorkData& line)
        : GeneratorLineEditor("TATotalGeneratorOrdEdit", line), m_base(GetBaseValut().value_or(Valut{})),
          m_terms(this, {.CountIn = TermsCount::Base,
                         .PriceWarnsWithSupplierOnly = true,
                         .LeastCount = std::max<TQuantity>(line.Requirement, 1),
                         .OrderedText = "; Zamawiamy: ",
                         .Assortment = [this] { ChooseTerms(); }})
    {
        SetForm(Column{
            Row{Captioned("&Dostawca", ESupplier).Grow(), FormItem(m_terms.BtnKwant)},
            Row{ItemField().Grow(), FormItem(BtnChoose)},
            Row{m_terms.QuantityField(), m_terms.RequirementsRow(), Stretch{}},
            Row{m_terms.PriceField(), FormItem(CValue).Grow(), m_terms.DaysField()},
            m_terms.SignField(),
        });
        m_terms.OnChange += [this] {
            MarkModified();
            ShowValue();
        };
        Watch(ESupplier);
        ESupplier->OnChange += [this] { SupplierChanged(); };
        Load();
    }

private:
    // The supplier's terms are read afresh; the line's own quantity, price and setting come back over them.
    void Load()
    {
        m_loading = true;
        if (m_line.AgentId > 0)
            ESupplier->SetValue(m_line.AgentId);
        m_loading = false;
        FollowCurrency();
        m_terms.ShowTerms(ESupplier->Value(), m_line.ItemId);
        m_terms.ShowLine(m_terms.UnitId(), m_line.Count, m_line.Price);
        m_terms.SetIgnoresTerms(!m_line.UseKwant);
        ShowValue();
        FocusControl(m_line.AgentId <= 0 ? static_cast<QWidget*>(ESupplier) : m_terms.ECount);
        ResetModified();
    }

    // A supplier without a currency of his own sells in the base one.
    void FollowCurrency()
    {
        const std::optional<Valut> valut =
            ESupplier->Value() > 0 ? GetAgentValut(ESupplier->Value()) : std::optional<Valut>{};
        const Valut& chosen = valut && valut->Id > 0 ? *valut : m_base;
        m_line.ValutId = chosen.Id;
        m_line.ValutCode = chosen.Code;
    }

    // Another supplier brings his terms, and the quantity typed stays.
    void SupplierChanged()
    {
        if (m_loading)
            return;
        const TQuantity count = m_terms.Count();
        FollowCurrency();
        m_terms.ShowTerms(ESupplier->Value(), m_line.ItemId);
        m_terms.ShowLine(m_terms.UnitId(), count, m_terms.Price());
        ShowValue();
    }

    void ShowValue()
    {
        const SupplierTerms& terms = m_terms.Terms();
        CValue->setText(m_line.ValutCode + '/' + terms.UnitCode +
                        "; Wartość: " + FormatDecimal4(MulDiv(m_terms.LineCount(), m_terms.Price(), QuantityScale)) +
                        QChar(' ') + m_line.ValutCode);
    }

    void ChooseSupplier()
    {
        if (const std::optional<TId> chosen = PickIndexSupplier(m_line.ItemId, ESupplier->Value()))
            ESupplier->SetValue(*chosen);
        FocusControl(ESupplier);
        m_terms.ShowSign();
    }

    // Whatever is chosen in the supplier's assortment, the line keeps its item, whose terms are read again.
    void ChooseTerms()
    {
        PickExKwant(ESupplier->Value(), m_line.ItemId, true);
        SupplierChanged();
        FocusControl(m_terms.ECount);
    }

    void TakeLine() override
    {
        const SupplierTerms& terms = m_terms.Terms();
        m_line.AgentId = ESupplier->Value();
        m_line.AgentName = m_line.AgentId > 0 ? ESupplier->Item().Long : QString();
        m_line.UnitId = terms.UnitId;
        m_line.UnitCode = terms.UnitCode;
        m_line.Nominator = terms.Factors.Nominator;
        m_line.Denominator = terms.Factors.Denominator;
        m_line.MinValue = terms.Quantity.MinValue;
        m_line.DivValue = terms.Quantity.DivValue;
        m_line.DelayDays = terms.DelayDay;
        m_line.Count = m_terms.Count();
        m_line.Price = m_terms.Price();
        m_line.UseKwant = terms.Binding && !m_terms.IgnoresTerms();
    }

    Valut m_base;
    bool m_loading = false;
    TAutoAdjust* ESupplier = new TAutoAdjust("ESupplier", AgentLookup({.Role = AgentRole::Supplier}));
    Command* BtnChoose = AddCommand({.Name = "BtnChoose",
                                     .Caption = "&Wybierz",
                                     .Icon = Icon::Search,
                                     .Hint = "Wybierz z listy przypisanych dostawców",
                                     .Enabled = [this] { return m_line.ItemId != 0 && bool(PickIndexSupplier); },
                                     .Run = [this] { ChooseSupplier(); }});
    TLabel* CValue = new TLabel("CValue");
    SupplierTermsBlock m_terms;
};

template <class Editor>
bool EditLine(TWorkData& line)
{
    const auto dialog = BuildWindow<Editor>(line);
    if (!dialog || !dialog->ShowModal())
        return false;
    line = dialog->Line();
    return true;
}

} // namespace

bool ExecuteTotalGeneratorComEdit(TWorkData& line)
{
    return EditLine<TATotalGeneratorComEdit>(line);
}

bool ExecuteTotalGeneratorOrdEdit(TWorkData& line)
{
    return EditLine<TATotalGeneratorOrdEdit>(line);
}
