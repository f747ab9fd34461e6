#include "sales/editors/terms_editors.h"

#include "core/currency.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/items/items.h"
#include "masterdata/items/item_editor.h"
#include "sales/editors/line_fields.h"
#include "sales/rules/line_figures.h"
#include "ui/edit_dialog.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"

#include <QMultiHash>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

struct SourceRow {
    TId Id = 0; // its index among the sources, from 1
    int Line = 0;
    TQuantity Count = 0;
    InvoiceTerms Terms; // in the currency
    QString DocumentNumber;
};

ColumnsOf<SourceRow> SourceColumns()
{
    return {
        Col::Integer("Lp", [](const SourceRow& row) { return row.Line + 1; }),
        Col::Quantity("Ilość", &SourceRow::Count),
        Col::Money("Cena", [](const SourceRow& row) { return row.Terms.Price; }),
        Col::Percent("Rabat", [](const SourceRow& row) { return row.Terms.Discount; }).Format(FormatDecimal1),
        Col::Text("VAT", [](const SourceRow& row) { return row.Terms.VatCode; }).Right(),
        Col::Text("Z dokumentu", &SourceRow::DocumentNumber),
    };
}

// The rows of one item, or of all for the id 0.
std::vector<SourceRow> SourceRowsOf(const SourceLines& sources, const TermsEditing& editing, TId itemId)
{
    QMultiHash<TId, int> linesOfItem;
    for (int line = 0; line < std::ssize(editing.Lines); ++line) {
        if (editing.Lines[line].ToBe.Count != 0)
            linesOfItem.insert(editing.Lines[line].Item.Id, line);
    }
    std::vector<SourceRow> rows;
    for (TId id = 1; id <= std::ssize(sources); ++id) {
        const SourceLine& source = sources[id - 1];
        if (itemId != 0 && source.Item.Id != itemId)
            continue;
        for (const int line : linesOfItem.values(source.Item.Id)) {
            if (editing.Lines[line].ToBe.Terms != source.Terms)
                continue;
            rows.push_back(
                {id, line, source.Count, TermsInCurrency(source.Terms, editing.Valut.Rate), source.DocumentNumber});
            break;
        }
    }
    return rows;
}

// The tick list of document rows, into which an editor writes its terms.
class TermsDialog : public EditDialog {
public:
    static constexpr TRights RequiredRights{TRight::Invoicing};

protected:
    TermsDialog(const QString& name, SourceLines& sources, const TermsEditing& editing)
        : EditDialog(name, "Składnik faktury ...", {500, 390}), Valut(editing.Valut), m_sources(sources)
    {
    }

    void ShowRows(std::vector<SourceRow> rows, const std::vector<int>& tickedLines)
    {
        const auto isChosen = [&](const SourceRow& row) { return std::ranges::count(tickedLines, row.Line) > 0; };
        VList->SetRows(std::move(rows));
        for (int row = 0; row < VList->Count(); ++row)
            VList->SetTicked(row, isChosen(VList->At(row)));
        VList->FocusWhere(isChosen);
    }

    FormItem ListField()
    {
        return Captioned("Składniki", VList).Valid([this] { return !VList->TickedIndexes().empty(); }).Grow();
    }

    void ChangeTicked(const std::function<void(InvoiceTerms&)>& change)
    {
        for (const TId id : VList->TickedIds())
            change(m_sources[id - 1].Terms);
    }

    PriceEdit* MakePriceEdit(const QString& name, bool fourDecimals, std::function<void()> calculate)
    {
        return new PriceEdit(name, {.Max = HighestInvoicePrice + (fourDecimals ? Hundredth - 1 : 0),
                                    .Decimals = fourDecimals ? 4 : 2,
                                    .Button = {std::move(calculate), Icon::Calculator}});
    }

    const InvoiceValut Valut;
    ListView<SourceRow>* VList = new ListView<SourceRow>("VList", SourceColumns(), {.Ticks = TickMode::Plain});
    PercentEdit* EDiscount = new PercentEdit("EDiscount", {.Max = HundredPercent});

private:
    bool IsProposal() const override { return true; }

    SourceLines& m_sources;
};

class TAInvoiceEdit : public TermsDialog {
public:
    TAInvoiceEdit(SourceLines& sources, int line, const TermsEditing& editing)
        : TermsDialog("TAInvoiceEdit", sources, editing), m_itemId(editing.Lines[line].Item.Id),
          m_fourDecimals(editing.FourDecimals),
          EVat(new TAutoAdjust("EVat", SaleVatLookup(editing.Lines[line].ToBe.Terms.VatId)))
    {
        const ItemUnit unit = GetIndexUnit(m_itemId).value_or(ItemUnit{});
        const auto priceField = [&](const QString& caption, QWidget* edit) {
            const FormItem label = FormItem(Valut.Code + '/' + unit.Code).Hint(Valut.Name + '/' + unit.Name);
            return Captioned(caption, Row{edit, label}).Name('G' + edit->objectName().mid(1));
        };
        SetForm(Column{
            Row{Captioned("&Składnik", EItem), Captioned("PKWiU", EPkwiu),
                Captioned("Ilość", Row{ECount, FormItem(unit.Code).Hint(unit.Name)})},
            Row{priceField("&Cena netto", EPrice), Captioned("&Rabat%", EDiscount),
                Captioned("&VAT", EVat).Valid([this] { return EVat->Value() != 0; }),
                priceField("Cena &brutto", EPriceBrutto), Stretch{}},
            EAltName->Field(),
            ListField(),
        });

        EPrice->OnChange += [this] { ShowGross(); };
        EDiscount->OnChange += [this] { ShowGross(); };
        EVat->OnChange += [this] {
            m_vat = WithVat({}, EVat->Value());
            ShowGross();
        };
        EPriceBrutto->OnTyped += [this] { DeriveNet(); };
        VList->OnActivate += [this] { ShowTerms(VList->Focused()->Terms); };
        AddRule(ECount, [this] { ECount->SetValue(TickedCount()); });
        OnFirstShow += [this] { EPrice->FocusAndSelect(); };

        ShowItem();
        ShowRows(SourceRowsOf(sources, editing, m_itemId), {line});
        ShowTerms(TermsInCurrency(editing.Lines[line].ToBe.Terms, Valut.Rate));
    }

private:
    Result<> Save() override
    {
        InvoiceTerms typed = TypedTerms();
        typed.Price = m_fourDecimals ? PriceInBase(typed.Price, Valut.Rate) : OrderPriceInBase(typed.Price, Valut.Rate);
        ChangeTicked([&](InvoiceTerms& terms) { terms = typed; });
        return {};
    }

    InvoiceTerms TypedTerms() const
    {
        return {EPrice->Value(), EDiscount->Value(), m_vat.VatId, m_vat.VatPercent, m_vat.VatCode, EAltName->Value()};
    }

    void ShowTerms(const InvoiceTerms& terms)
    {
        EPrice->SetValue(terms.Price);
        EDiscount->SetValue(terms.Discount);
        EVat->SetValue(terms.VatId);
        EAltName->SetValue(terms.AltName);
    }

    void ShowGross()
    {
        if (!m_derivingNet)
            EPriceBrutto->SetValue(GrossUnitPrice(TypedTerms()));
    }

    void DeriveNet()
    {
        const QScopedValueRollback guard(m_derivingNet, true);
        if (const auto net = NetPriceOfGross(EPriceBrutto->Value(), EDiscount->Value(), m_vat.VatPercent))
            EPrice->SetValue(*net);
    }

    void Calculate(PriceEdit* edit)
    {
        const TMoney before = edit->Value();
        RepriceEdit(*edit, m_itemId, Valut);
        if (edit == EPriceBrutto && edit->Value() != before)
            DeriveNet();
        EPrice->FocusAndSelect();
    }

    TQuantity TickedCount() const
    {
        TQuantity count = 0;
        for (const int row : VList->TickedIndexes())
            count += VList->At(row).Count;
        return count;
    }

    void ShowItem()
    {
        // Of one moment, as the item card saves both at once.
        const auto [item, pkwiu] =
            ReadAtOneMoment([this] { return std::pair(GetItem(m_itemId).value_or(Item{}), GetIndexPkwiu(m_itemId)); });
        EItem->SetValue(item.Code + "  " + item.Name);
        EItem->setCursorPosition(0);
        EItem->SetHint(item.Name);
        EPkwiu->SetValue(pkwiu);
    }

    void OpenItem()
    {
        EditIndex({.ItemId = m_itemId});
        ShowItem();
    }

    const TId m_itemId;
    const bool m_fourDecimals;
    InvoiceTerms m_vat;
    bool m_derivingNet = false;

    TextEdit* EItem = new TextEdit("EItem", {.ReadOnly = true, .Button = {[this] { OpenItem(); }, Icon::Item}});
    TextEdit* EPkwiu = new TextEdit("EPkwiu", {.Chars = 12, .ReadOnly = true});
    QuantityEdit* ECount = new QuantityEdit("ECount", {.Info = true});
    PriceEdit* EPrice = MakePriceEdit("EPrice", m_fourDecimals, [this] { Calculate(EPrice); });
    PriceEdit* EPriceBrutto = MakePriceEdit("EPriceBrutto", false, [this] { Calculate(EPriceBrutto); });
    TAutoAdjust* EVat;
    AltNameEdit* EAltName = new AltNameEdit([this] { return m_itemId; });
};

class TAInvoiceGroupEdit : public TermsDialog {
public:
    TAInvoiceGroupEdit(SourceLines& sources, const std::vector<int>& lines, const TermsEditing& editing)
        : TermsDialog("TAInvoiceGroupEdit", sources, editing)
    {
        const auto boxField = [this](TCheckBox* box) {
            return Captioned("Zmień", box).Valid([this] {
                return ECPrice->Value() || ECDiscount->Value() || ECVat->Value();
            });
        };
        SetForm(Column{
            Row{boxField(ECPrice),
                Captioned("&Cena", Row{EPrice, FormItem(new TLabel("CPrice", Valut.Code)).Hint(Valut.Name)})
                    .Name("GPrice")
                    .Valid([this] { return !ECPrice->Value() || EPrice->Value() > 0; }),
                Stretch{}, boxField(ECDiscount), Captioned("&Rabat%", EDiscount), Stretch{}, boxField(ECVat),
                Captioned("&VAT", EVat).Valid([this] { return !ECVat->Value() || EVat->Value() != 0; })},
            ListField(),
        });
        Unlock(ECPrice, EPrice, &InvoiceTerms::Price, ECDiscount);
        Unlock(ECDiscount, EDiscount, &InvoiceTerms::Discount, ECVat);
        Unlock(ECVat, EVat, &InvoiceTerms::VatId, ECPrice);
        ShowRows(SourceRowsOf(sources, editing, 0), lines);
    }

private:
    // The edit is open while its box is ticked, and starts from the focused row.
    template <class Edit>
    void Unlock(TCheckBox* box, Edit* edit, qint64 InvoiceTerms::*term, TCheckBox* next)
    {
        edit->SetReadOnly(true);
        if (edit->Button())
            EnableWhen(edit->Button(), [box] { return box->Value(); });
        box->OnChange += [=, this] {
            const SourceRow* row = VList->Focused();
            edit->SetReadOnly(!box->Value());
            edit->SetValue(box->Value() && row ? row->Terms.*term : 0);
            FocusControl(box->Value() ? static_cast<QWidget*>(edit) : next);
        };
    }

    Result<> Save() override
    {
        const InvoiceTerms vat = WithVat({}, EVat->Value());
        ChangeTicked([&](InvoiceTerms& terms) {
            if (ECPrice->Value())
                terms.Price = OrderPriceInBase(EPrice->Value(), Valut.Rate);
            if (ECDiscount->Value())
                terms.Discount = EDiscount->Value();
            if (ECVat->Value())
                terms = {terms.Price, terms.Discount, vat.VatId, vat.VatPercent, vat.VatCode, terms.AltName};
        });
        return {};
    }

    TCheckBox* ECPrice = new TCheckBox("ECPrice", {});
    TCheckBox* ECDiscount = new TCheckBox("ECDiscount", {});
    TCheckBox* ECVat = new TCheckBox("ECVat", {});
    PriceEdit* EPrice = MakePriceEdit("EPrice", false, [this] { RepriceEdit(*EPrice, 0, Valut); });
    TAutoAdjust* EVat = new TAutoAdjust("EVat", SaleVatLookup());
};

} // namespace

bool ExecuteInvoiceEdit(SourceLines& sources, int line, const TermsEditing& editing)
{
    return RunModal<TAInvoiceEdit>(sources, line, editing) != nullptr;
}

bool ExecuteInvoiceGroupEdit(SourceLines& sources, const std::vector<int>& lines, const TermsEditing& editing)
{
    return RunModal<TAInvoiceGroupEdit>(sources, lines, editing) != nullptr;
}

bool EditSaleTerms(SourceLines& sources, const std::vector<int>& lines, const TermsEditing& editing)
{
    return lines.size() == 1 ? ExecuteInvoiceEdit(sources, lines.front(), editing)
                             : ExecuteInvoiceGroupEdit(sources, lines, editing);
}
