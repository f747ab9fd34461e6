#include "sales/prepaid/free_line_editors.h"

#include "masterdata/stock/item_selector.h"
#include "sales/editors/line_fields.h"
#include "sales/rules/free_lines.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/rules.h"

namespace {

constexpr TQuantity HighestCount = 99'999'999'999;
constexpr int TextMode = 2; // after the two sources of items

ButtonMode TextModeEntry()
{
    return {.Caption = "&Tekst", .Glyph = Icon::Note};
}

std::vector<ButtonMode> AllModes()
{
    std::vector<ButtonMode> modes = ItemSourceModes();
    modes.push_back(TextModeEntry());
    return modes;
}

class TAInvoiceFreeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::Invoicing;

    TAInvoiceFreeEdit(const TInvoiceData& line, bool isNew, const InvoiceValut& valut)
        : EditDialog("TAInvoiceFreeEdit", "Składnik faktury ...", {560, 0}), Line(line), m_valut(valut),
          EVat(new TAutoAdjust("EVat", SaleVatLookup(line.ToBe.Terms.VatId)))
    {
        LayOut();
        isNew ? EItem->RememberSource(*this) : ShowLine();
        EXItem->Button()->SetValue(EItem->Button()->Value());
        EItem->Button()->OnChange += [this] { FollowMode(EItem->Button()->Value()); };
        EXItem->Button()->OnChange += [this] { FollowMode(EXItem->Button()->Value()); };
        Watch(EItem)->OnChange += [this] { ShowUnit(); };
        Watch(EVat)->OnChange += [this] { TakeVat(); };
        Watch(ECount)->OnChange += [this] { Recompute(); };
        Watch(EPrice)->OnChange += [this] { Recompute(); };
        Watch(EBrutto)->OnChange += [this] { Recompute(); };
        Watch(EXItem);
        Watch(EAltName);
        ShowMode();
        OnFirstShow += [=, this] { FocusControl(isNew ? NameEdit() : IsText() ? EBrutto : (QWidget*)ECount); };
    }

    TInvoiceData Line;

private:
    bool IsText() const { return EItem->Button()->Value() == TextMode; }
    QWidget* NameEdit() const { return IsText() ? static_cast<QWidget*>(EXItem) : EItem; }

    void LayOut()
    {
        const auto isItem = [this] { return !IsText(); };
        const auto isText = [this] { return IsText(); };
        const FormItem price = Captioned("&Cena", Row{EPrice, CPrice}).Name("GPrice").Valid([this] {
            return IsText() || EPrice->Value() > 0;
        });
        GPrice = static_cast<TGroupCaption*>(price.Widget());
        SetForm(Column{
            Captioned("&Składnik",
                      Row{FormItem(EItem).Visible(isItem), FormItem(EItem->NewNameLabel()).Visible(isItem).Grow(),
                          FormItem(EXItem).Visible(isText)})
                .Name("GItem")
                .Valid([this] { return IsText() ? !EXItem->Value().isEmpty() : EItem->Value() != 0; }),
            Row{Captioned("Ilość", Row{ECount, CUnit}).Name("GCount").Visible(isItem).Valid([this] {
                    return IsText() || ECount->Value() > 0;
                }),
                Captioned("&VAT", EVat).Name("GVAT").Width(9).Valid([this] { return EVat->Value() != 0; }), price,
                Captioned("&Brutto", Row{EBrutto, CValut}).Name("GBrutto").Valid([this] {
                    return !IsText() || EBrutto->Value() > 0;
                })},
            EAltName->Field(),
        });
        CValut->SetValue(m_valut.Code);
        SetHint(CValut, m_valut.Name);
        EnableWhen(EPrice->Button(), [this] { return !IsText() && EItem->Value() != 0; });
    }

    // What an existing line is for never changes.
    void ShowLine()
    {
        const InvoiceSide& side = Line.ToBe;
        EItem->Button()->SetValue(Line.IsTextLine() ? TextMode : 0);
        if (Line.IsTextLine())
            EXItem->SetValue(Line.Item.Name);
        else
            EItem->SetValue(Line.Item.Id);
        for (TPanelEdit* edit : std::initializer_list<TPanelEdit*>{EItem, EXItem}) {
            edit->SetReadOnly(true);
            edit->Button()->SetModesOffered(false);
        }
        ECount->SetValue(side.Count);
        EVat->SetValue(side.Terms.VatId);
        EPrice->SetValue(side.Terms.Price);
        EBrutto->SetValue(side.Gross);
        if (!Line.IsTextLine() || side.Terms.AltName != Line.Item.Name)
            EAltName->SetValue(side.Terms.AltName);
    }

    void FollowMode(int mode)
    {
        EItem->Button()->SetValue(mode);
        EXItem->Button()->SetValue(mode);
        ShowMode();
        Recompute();
        NameEdit()->show();
        FocusControl(NameEdit());
    }

    void ShowMode()
    {
        EPrice->SetReadOnly(IsText());
        EBrutto->SetReadOnly(!IsText());
        GPrice->SetCaption(IsText() ? "&Netto" : "&Cena");
        ShowUnit();
    }

    void ShowUnit()
    {
        const ItemUnit unit = IsText() ? ItemUnit() : EItem->Chosen().Unit;
        CUnit->SetValue(unit.Code);
        SetHint(CUnit, unit.Name);
        CPrice->SetValue(unit.Code.isEmpty() ? QString() : m_valut.Code + '/' + unit.Code);
        SetHint(CPrice, m_valut.Name + '/' + unit.Name);
    }

    void TakeVat()
    {
        Line.ToBe.Terms = WithVat(Line.ToBe.Terms, EVat->Value());
        Recompute();
    }

    void Recompute()
    {
        const TPercent percent = Line.ToBe.Terms.VatPercent;
        if (IsText())
            EPrice->SetValue(NetOfTextLine(EBrutto->Value(), percent));
        else
            EBrutto->SetValue(GrossOfItemLine(ECount->Value(), EPrice->Value(), percent));
    }

    void Reprice()
    {
        if (!IsText() && EItem->Value() != 0)
            RepriceEdit(*EPrice, EItem->Value(), m_valut);
    }

    Result<> Save() override
    {
        InvoiceSide& side = Line.ToBe;
        side.Count = IsText() ? QuantityScale : ECount->Value();
        side.Terms.Price = EPrice->Value();
        side.Terms.AltName = EAltName->Value();
        side.Gross = EBrutto->Value();
        if (!IsText()) {
            Line.Item = EItem->Chosen().Label();
            return {};
        }
        // The text is stored with the row, since a correction has no texts of its own.
        Line.Item.Name = EXItem->Value();
        if (side.Terms.AltName.isEmpty())
            side.Terms.AltName = Line.Item.Name;
        return {};
    }

    const InvoiceValut m_valut;
    ItemEdit* EItem = new ItemEdit(
        "EItem", {.Kinds = SoldIndexKinds, .OtherSources = {{TextModeEntry(), [](TId) { return std::nullopt; }}}});
    TextEdit* EXItem = new TextEdit("EXItem", {.Button = {.Click = [] {}, .Modes = AllModes()}});
    QuantityEdit* ECount = new QuantityEdit("ECount", {.Value = QuantityScale, .Max = HighestCount});
    TAutoAdjust* EVat;
    MoneyEdit* EPrice =
        new MoneyEdit("EPrice", {.Max = HighestInvoicePrice, .Button = {[this] { Reprice(); }, Icon::Calculator}});
    MoneyEdit* EBrutto = new MoneyEdit("EBrutto", {.Max = HighestInvoicePrice});
    AltNameEdit* EAltName = new AltNameEdit([this] { return IsText() ? 0 : EItem->Value(); });
    TLabel* CUnit = new TLabel("CUnit");
    TLabel* CPrice = new TLabel("CPrice");
    TLabel* CValut = new TLabel("CValut");
    TGroupCaption* GPrice = nullptr;
};

class TAInvoiceGroupFreeEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::Invoicing;

    TAInvoiceGroupFreeEdit(const TInvoiceData& first, const InvoiceValut& valut)
        : EditDialog("TAInvoiceGroupFreeEdit", "Zmiana grupowa ...", {}, {.AsksToSave = false})
    {
        EPrice->SetValue(first.IsTextLine() ? first.ToBe.Gross : first.ToBe.Terms.Price);
        EVat->SetValue(first.ToBe.Terms.VatId);
        auto* currency = new TLabel("CPrice", valut.Code);
        SetHint(currency, valut.Name);
        SetForm(Grid{
            {Captioned("&Cena/Brutto", Row{FormItem(EPrice).Enabled([this] { return ECPrice->Value(); }), currency})
                 .Name("GPrice")
                 .Hint("Dla pozycji ze słownika - Cena\rDla pozycji \"z ręki\" - Butto")
                 .Valid([this] { return !ECPrice->Value() || EPrice->Value() > 0; }),
             Captioned({}, ECPrice)},
            {Captioned("&VAT", FormItem(EVat).Enabled([this] { return ECVat->Value(); })).Name("GVAT").Valid([this] {
                 return !ECVat->Value() || EVat->Value() != 0;
             }),
             Captioned({}, ECVat)},
        });
        FocusWhenTicked(ECPrice, EPrice, ECVat);
        FocusWhenTicked(ECVat, EVat, ECPrice);
        for (TCheckBox* box : {ECPrice, ECVat})
            box->OnChange += [this] { m_isBoxTouched = true; };
        MarkModified();
    }

    void ApplyTo(TInvoiceData& line) const
    {
        if (ECVat->Value()) {
            InvoiceTerms& terms = line.ToBe.Terms;
            std::tie(terms.VatId, terms.VatPercent, terms.VatCode) =
                std::tie(m_vat.VatId, m_vat.VatPercent, m_vat.VatCode);
        }
        RecomputeFreeLine(line, ECPrice->Value() ? std::optional(EPrice->Value()) : std::nullopt);
    }

private:
    // Unticked, the box hands the focus on to the other box.
    static void FocusWhenTicked(TCheckBox* box, QWidget* edit, TCheckBox* other)
    {
        box->OnChange += [box, edit, other] {
            edit->setEnabled(box->Value());
            FocusControl(box->Value() ? edit : static_cast<QWidget*>(other));
        };
    }

    // As it opens it may be saved, which works the lines out again from their own terms.
    bool CanSave() const override
    {
        return (!m_isBoxTouched || ECPrice->Value() || ECVat->Value()) && EditDialog::CanSave();
    }

    Result<> Save() override
    {
        m_vat = WithVat({}, EVat->Value());
        return {};
    }

    InvoiceTerms m_vat;
    bool m_isBoxTouched = false;
    MoneyEdit* EPrice = new MoneyEdit("EPrice", {.Max = HighestInvoicePrice});
    TAutoAdjust* EVat = new TAutoAdjust("EVat", SaleVatLookup());
    TCheckBox* ECPrice = new TCheckBox("ECPrice", "Zmień");
    TCheckBox* ECVat = new TCheckBox("ECVat", "Zmień");
};

} // namespace

bool ExecuteInvoiceFreeEdit(TInvoiceList& lines, int index, const InvoiceValut& valut)
{
    const bool isNew = index == NewInvoiceLine;
    const TInvoiceData line = isNew ? TInvoiceData{.Item = {.Id = NextTextLineId(lines)}} : lines.at(index);
    const auto editor = RunModal<TAInvoiceFreeEdit>(line, isNew, valut);
    if (editor)
        (isNew ? lines.emplace_back() : lines[index]) = editor->Line;
    return editor != nullptr;
}

bool ExecuteInvoiceGroupFreeEdit(TInvoiceList& lines, const std::vector<int>& indexes, const InvoiceValut& valut)
{
    const auto editor = RunModal<TAInvoiceGroupFreeEdit>(lines.at(indexes.front()), valut);
    if (!editor)
        return false;
    for (const int index : indexes)
        editor->ApplyTo(lines.at(index));
    return true;
}
