#include "sales/prepaid/prepaid_windows.h"

#include "data/dictionaries/firm_accounts.h"
#include "data/items/items.h"
#include "data/orders/order_lines.h"
#include "entries/orders.h"
#include "sales/editors/line_fields.h"
#include "sales/frames/advances_edit.h"
#include "sales/frames/correction_frame.h"
#include "sales/frames/invoice_frame.h"
#include "sales/frames/line_commands.h"
#include "sales/prepaid/free_line_editors.h"
#include "sales/printouts/invoice_printouts.h"
#include "sales/rules/free_lines.h"
#include "sales/rules/printed_figures.h"
#include "ui/open_window.h"

namespace {

TInvoiceList OpenLinesOfOrder(TId orderId, TRate rate)
{
    TInvoiceList lines;
    for (const OrderLine& ordered : LoadOrderLines(orderId)) {
        const auto item = ordered.Count > ordered.Done ? GetItem(ordered.ItemId) : std::nullopt;
        if (!item)
            continue;
        const InvoiceTerms terms = WithVat({.Price = ordered.Terms.Price, .Discount = ordered.Terms.Discount},
                                           ordered.Terms.VatId ? ordered.Terms.VatId : GetDefaultVatId());
        lines.push_back({.Item = item->Label(),
                         .ToBe = SideFromOrder(terms, ordered.Count - ordered.Done, ordered.Terms.UseValut, rate)});
    }
    return lines;
}

class TAInvoicePrepaid : public InvoiceFrame {
public:
    TAInvoicePrepaid(TId id, TInvoiceType type)
        : InvoiceFrame({.Name = "TAInvoicePrepaid",
                        .Type = type,
                        .MinimumSize = {800, 400},
                        .FirstSize = {800, 600},
                        .PaymentForms = 5,
                        .KeepsChosenCashBox = true,
                        .LinesFromDocuments = false,
                        .ShowsDiscount = false,
                        .Advances = AdvancesOptions{.BrowsesSettled = true, .WarningColor = Qt::darkGray}})
    {
        LayOut();
        Bind(ECode, Record.Code);
        id != 0 ? Open(id) : Propose();
    }

private:
    bool IsPrepaid() const { return Record.Type == TInvoiceType::FZ; }

    void Follow(InvoiceField field) override
    {
        switch (field) {
        case InvoiceField::Buyer:
        case InvoiceField::PaymentForm:
        case InvoiceField::CashBox:
        case InvoiceField::Valut:
            return OfferProformas();
        case InvoiceField::Rate:
            return ShowLines();
        case InvoiceField::Advances:
            return ESumAll->SetValue(EAdvances->Sums().ProformaGross);
        default:
            return;
        }
    }

    void LayOut()
    {
        FormItems buttons =
            AddLineCommands(EList, {.Offered = [this] { return IsNew(); },
                                    .Add = [this] { return EditLines({NewInvoiceLine}); },
                                    .Delete = [this](int line) { m_lines.erase(m_lines.begin() + line); },
                                    .Edit = [this](const auto& lines) { return EditLines(lines); },
                                    .Changed = [this] { NoteChangedLines(); }});
        buttons.insert(buttons.end(), {BtnAddOrder, Stretch{}, BtnOk, BtnPrint});
        SetLayout(Column{
            Row{NumberField(), Captioned("&Symbol", ECode), RegDateField(), DocDateField(), VatDateField()},
            Row{BuyerField(), PaymentFormField(), CashBoxField(), TermField(), AccountField()},
            Row{ValutField(), RateField(), Stretch{}},
            EList->Field([this] { return !m_lines.empty(); }),
            Row{InfoField(), Captioned("Netto", ENetto), Captioned("Vat", EVat), ESum->Field("Do zapłaty", BaseValut)},
            Row{AdvancesField("Rozliczanie &faktur pro form"),
                ESumAll->Field("Razem zapłacono", BaseValut).Valid([this] {
                    return !IsNew() || ESumAll->Value() <= ESum->Value();
                })}
                .Name("LPrepaid")
                .Visible([this] { return IsPrepaid(); }),
            Buttons(buttons),
        });
    }

    void Propose()
    {
        Remember(ECode);
        Remember(EFirmAccount);
        if (const LookupList accounts = LoadFirmAccountLookup(); EFirmAccount->Value() == 0 && !accounts.empty())
            EFirmAccount->SelectById(accounts.front().Id);
        OnFirstShow += [this] { EBuyer->FocusAndSelect(); };
    }

    void OfferProformas()
    {
        if (IsNew() && IsPrepaid())
            EAdvances->Offer(Record.BuyerId, Currency().Code);
    }

    // A registered invoice was stored in the base currency already.
    TInvoiceList LinesInBase() const
    {
        TInvoiceList lines = m_lines;
        for (TInvoiceData& line : lines)
            line.ToBe = SideInBase(line.ToBe, IsNew() ? Currency().Rate : RateScale);
        return lines;
    }

    void ShowLines()
    {
        LineAmounts totals;
        std::vector<InvoiceLineRow> rows;
        for (const TInvoiceData& line : LinesInBase()) {
            const LineAmounts amounts = ShownAmountsOf(line);
            totals += amounts;
            rows.push_back(RowOfSide(int(rows.size()), line, line.ToBe, amounts));
        }
        EList->SetRows(std::move(rows));
        ENetto->SetValue(totals.Net);
        EVat->SetValue(totals.Vat);
        ESum->SetValue(totals.Gross);
    }

    void NoteChangedLines()
    {
        ShowLines();
        MarkModified();
    }

    bool EditLines(const std::vector<int>& indexes)
    {
        if (indexes.size() == 1)
            return ExecuteInvoiceFreeEdit(m_lines, indexes.front(), Currency());
        TInvoiceList inBase = LinesInBase();
        if (!ExecuteInvoiceGroupFreeEdit(inBase, indexes, BaseValut))
            return false;
        for (const int index : indexes)
            m_lines[index].ToBe = SideInCurrency(inBase[index].ToBe, Currency().Rate);
        return true;
    }

    void AddOrder()
    {
        const auto isBuyers = [this](const OrderChoice& order) {
            return order.IsOpen && order.AgentId == Record.BuyerId;
        };
        if (const auto orderId = PickOrder({.Accepts = isBuyers})) {
            std::ranges::move(OpenLinesOfOrder(*orderId, Currency().Rate), std::back_inserter(m_lines));
            NoteChangedLines();
        }
    }

    Result<InvoiceHeader> Register() override
    {
        if (!ConfirmRegistration())
            return Refuse({});
        NewInvoice invoice{.Lines = LinesInBase(), .AttachedIds = EAdvances->Ids()};
        invoice.Texts = NumberTextLines(invoice.Lines);
        return RegisterWithPayment(std::move(invoice), EAdvances->Sums());
    }

    void ShowRegistered(const Invoice& invoice) override
    {
        m_lines = invoice.Lines;
        InvoiceFrame::ShowRegistered(invoice);
        for (TPanelEdit* edit : std::initializer_list<TPanelEdit*>{ECode, EFirmAccount, EPayDate, EPayDays})
            edit->SetReadOnly(true);
        EPaymentForm->setEnabled(false);
        ESumAll->SetValue(EAdvances->Sums().ProformaGross);
        ShowLines();
    }

    void Print() override { PrintDocInvoicePrepaid(Record.Id); }

    TInvoiceList m_lines; // of a new invoice in its own currency
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 12, .Chars = 13});
    AmountEdit* ENetto = new AmountEdit("ENetto");
    AmountEdit* EVat = new AmountEdit("EVat");
    AmountEdit* ESumAll = new AmountEdit("ESumAll");
    Command* BtnAddOrder = AddCommand({.Name = "BtnAddOrder",
                                       .Caption = "Z zamówienia",
                                       .Icon = Icon::Insert,
                                       .Enabled = [this] { return PickOrder && Record.BuyerId != 0; },
                                       .Visible = [this] { return IsNew(); },
                                       .Run = [this] { AddOrder(); }});
};

class TAInvoicePrepaidQ : public CorrectionFrame {
public:
    TAInvoicePrepaidQ(TId id, bool isNew)
        : CorrectionFrame({.Name = "TAInvoicePrepaidQ",
                           .Id = id,
                           .IsNew = isNew,
                           .NewOrder = TCorrectionOrder::Changes,
                           .ShowsDiscount = false})
    {
        Start(
            AddLineCommands(EList, {.Offered = [this] { return IsNew(); },
                                    .Add = [this] { return ExecuteInvoiceFreeEdit(Lines, NewInvoiceLine, BaseValut); },
                                    .Delete = [this](int line) { TakeOutOrRestore(line); },
                                    .Edit = [this](const auto& lines) { return EditLines(lines); },
                                    .Changed =
                                        [this] {
                                            ShowLines();
                                            MarkModified();
                                        }}),
            BaseValut);
    }

private:
    void TakeOutOrRestore(int index)
    {
        TInvoiceData& line = Lines[index];
        if (line.Was.Terms.VatId == 0)
            Lines.erase(Lines.begin() + index);
        else
            line.ToBe = line.ToBe.Count == 0 ? line.Was : InvoiceSide{.Terms = line.ToBe.Terms};
    }

    bool EditLines(const std::vector<int>& indexes)
    {
        return indexes.size() == 1 ? ExecuteInvoiceFreeEdit(Lines, indexes.front(), BaseValut)
                                   : ExecuteInvoiceGroupFreeEdit(Lines, indexes, BaseValut);
    }

    InvoiceLineRow RowOf(int index, const InvoiceSide& side) const override
    {
        return RowOfSide(index, Lines[index], side, FreeFigures(side, RateScale).Amounts);
    }

    Result<InvoiceHeader> Register() override { return RegisterLines(); }
    // A registered correction is saved with the invoice's texts as they stood up to it.
    TInvoiceStrings Texts() const override { return LoadInvoiceStrings(Corrected.Id, Record.Id); }
    void Print() override { PrintDocInvoicePrepaidQ(Record.Id); }
};

} // namespace

std::optional<TId> EditInvoicePrepaid(TId id, TInvoiceType type)
{
    return RunEditor<TAInvoicePrepaid>(id, type);
}

std::optional<TId> EditInvoicePrepaidQ(TId id, bool isNew)
{
    return RunEditor<TAInvoicePrepaidQ>(id, isNew);
}
