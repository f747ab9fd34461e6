#include "core/numbers.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "entries/orders.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/item_selector.h"
#include "orders/generator/generator_dialogs.h"
#include "orders/lines/supplier_terms_block.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

using enum TIndexKind;

constexpr TIndexKinds PurchasedKinds{RawMaterial, Goods, Tool};

class TAExOrderMediatorEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersEdit, TRight::OrderGeneration};

    explicit TAExOrderMediatorEdit(const PurchaseLine& line)
        : EditDialog("TAExOrderMediatorEdit", "Edycja skladnika ..."), m_line(line),
          m_base(GetBaseValut().value_or(Valut{})),
          m_terms(this, {.CountIn = TermsCount::Base, .PriceRequired = true, .Assortment = [this] { ChooseTerms(); }})
    {
        SetForm(Column{
            Row{Captioned("&Dostawca", ESupplier).Grow(), FormItem(m_terms.BtnKwant)},
            Row{Captioned("&Składnik", EItem).Valid([this] { return EItem->Value() != 0; }).Grow(),
                FormItem(BtnChoose)},
            Row{m_terms.QuantityField(), m_terms.RequirementsRow(), Stretch{}},
            Row{m_terms.PriceField(), FormItem(CValue).Grow(), m_terms.DaysField()},
            m_terms.SignField(),
        });
        EItem->RememberSource(*this);
        m_terms.OnChange += [this] {
            MarkModified();
            ShowValue();
        };
        Watch(ESupplier);
        Watch(EItem);
        ESupplier->OnChange += [this] { SupplierChanged(); };
        EItem->OnChange += [this] { ItemChanged(); };
        Load();
    }

    const PurchaseLine& Line() const { return m_line; }

protected:
    Result<> Save() override
    {
        const SupplierTerms& terms = m_terms.Terms();
        m_line.VocabularyId = EItem->Value();
        m_line.AgentId = ESupplier->Value();
        m_line.Code = EItem->Chosen().Code;
        m_line.Name = EItem->Chosen().Name;
        m_line.AgentCode = m_line.AgentId > 0 ? GetAgentCodeName(m_line.AgentId).value_or(CodeName{}).Code : QString();
        m_line.BaseUnitId = terms.BaseUnit.Id;
        m_line.BaseUnitCode = terms.BaseUnit.Code;
        m_line.UnitId = terms.UnitId;
        m_line.UnitCode = terms.UnitCode;
        m_line.Nominator = terms.Factors.Nominator;
        m_line.Denominator = terms.Factors.Denominator;
        m_line.MinValue = terms.Quantity.MinValue;
        m_line.DivValue = terms.Quantity.DivValue;
        m_line.Count = m_terms.Count();
        m_line.Price = m_terms.Price();
        m_line.UseKwant = terms.Binding && !m_terms.IgnoresTerms();
        return {};
    }

private:
    // The line's own quantity, price and setting come back over the terms that showing it reads.
    void Load()
    {
        m_loading = true;
        if (m_line.AgentId > 0)
            ESupplier->SetValue(m_line.AgentId);
        if (m_line.VocabularyId > 0) {
            EItem->SetValue(m_line.VocabularyId);
            EItem->SetReadOnly(true);
            m_fixedItem = true;
        }
        FollowCurrency();
        m_terms.ShowTerms(ESupplier->Value(), EItem->Value());
        if (m_line.VocabularyId > 0) {
            m_terms.ShowLine(m_line.UnitId, m_line.Count, m_line.Price);
            m_terms.SetIgnoresTerms(!m_line.UseKwant);
        }
        ShowValue();
        m_loading = false;
        if (m_line.AgentId <= 0)
            FocusControl(ESupplier);
        else
            FocusControl(m_line.VocabularyId > 0 ? static_cast<QWidget*>(m_terms.ECount) : EItem);
        ResetModified();
    }

    // A supplier without a currency of his own buys in the base one.
    void FollowCurrency()
    {
        const std::optional<Valut> valut =
            ESupplier->Value() > 0 ? GetAgentValut(ESupplier->Value()) : std::optional<Valut>{};
        const Valut& chosen = valut ? *valut : m_base;
        m_line.ValutId = chosen.Id;
        m_line.ValutCode = chosen.Code;
    }

    void SupplierChanged()
    {
        if (m_loading)
            return;
        FollowCurrency();
        ItemChanged();
    }

    void ItemChanged()
    {
        if (m_loading)
            return;
        m_terms.ShowTerms(ESupplier->Value(), EItem->Value());
        ShowValue();
    }

    void ShowValue()
    {
        const SupplierTerms& terms = m_terms.Terms();
        if (EItem->Value() == 0) {
            CValue->setText(m_base.Code);
            return;
        }
        const PurchaseLine line{.Count = m_terms.Count(),
                                .Price = m_terms.Price(),
                                .Nominator = terms.Factors.Nominator,
                                .Denominator = terms.Factors.Denominator,
                                .MinValue = terms.Quantity.MinValue,
                                .DivValue = terms.Quantity.DivValue,
                                .UseKwant = terms.Binding && !m_terms.IgnoresTerms()};
        CValue->setText(m_line.ValutCode + '/' + terms.UnitCode + "; Wart: " + FormatDecimal4(OrderedValue(line)) +
                        ' ' + m_line.ValutCode);
    }

    void ChooseSupplier()
    {
        if (const std::optional<TId> chosen = PickIndexSupplier(EItem->Value(), ESupplier->Value()))
            ESupplier->SetValue(*chosen);
        m_terms.ShowSign();
    }

    // The supplier's assortment: a fixed item stays as it is edited, with its price and setting; a new line takes the
    // entry chosen, or after a cancel its item again, with the terms read afresh.
    void ChooseTerms()
    {
        const TId shown = EItem->Value();
        const std::optional<TId> chosen = PickExKwant(ESupplier->Value(), shown, true);
        if (!m_fixedItem) {
            if (chosen && *chosen != shown)
                EItem->SetValue(*chosen);
            else
                ItemChanged();
        }
        FocusControl(m_fixedItem ? static_cast<QWidget*>(m_terms.ECount) : EItem);
        m_terms.ShowSign();
    }

    PurchaseLine m_line;
    Valut m_base;
    bool m_loading = false;
    bool m_fixedItem = false;
    TAutoAdjust* ESupplier = new TAutoAdjust("ESupplier", AgentLookup({.Role = AgentRole::Supplier}));
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = PurchasedKinds, .WithUnitOnly = false});
    Command* BtnChoose = AddCommand({.Name = "BtnChoose",
                                     .Caption = "&Wybierz",
                                     .Icon = Icon::Search,
                                     .Hint = "Wybierz z listy przypisanych dostawców",
                                     .Enabled = [this] { return EItem->Value() != 0 && bool(PickIndexSupplier); },
                                     .Run = [this] { ChooseSupplier(); }});
    TLabel* CValue = new TLabel("CValue");
    SupplierTermsBlock m_terms;
};

} // namespace

bool ExecuteExOrderMediatorEdit(PurchaseLine& line)
{
    const auto dialog = BuildWindow<TAExOrderMediatorEdit>(line);
    if (!dialog || !dialog->ShowModal())
        return false;
    line = dialog->Line();
    return true;
}
