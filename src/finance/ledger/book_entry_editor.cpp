#include "finance/ledger/book_entry_editor.h"

#include "core/dates.h"
#include "core/definitions/names.h"
#include "data/dictionaries/contractors.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "entries/finance.h"
#include "finance/ledger/book_event_list.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/invoices/invoice_windows.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/cell_delegate.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

namespace {

// The amounts that the ledger takes by hand; one loaded from a larger invoice is kept as it stands.
constexpr TMoney MaxTypedAmount = 999'999'9900;

MoneyEdit* AmountEdit(const QString& name, const QString& hint, bool info = false)
{
    return new MoneyEdit(name, {.Max = MaxTypedAmount, .Signed = true, .Info = info, .Hint = hint});
}

BookEntry NewEntry(TBookEventKind kind, BookMonth month)
{
    return {.Month = month.Month, .Year = month.Year, .DocDate = month.FirstDay(), .Kind = kind};
}

class TABookContentEdit : public RecordEditor<BookEntry> {
public:
    static constexpr TRights RequiredRights = TRight::LedgerEdit;

    TABookContentEdit(TId id, TBookEventKind kind, BookMonth month)
        : RecordEditor("TABookContentEdit", "Edycja zapisu księgi ...", {},
                       LoadBookEntry(id).value_or(NewEntry(kind, month)), {InsertBookEntry, UpdateBookEntry})
    {
        BookAmounts& a = Record.Amounts;
        const auto kindIs = [this](TBookEventKind kind) { return Record.Kind == kind; };
        SetForm(Column{
            Row{Captioned("&Rok", Watch(EYear)).Width(6), Captioned("&Miesiąc", Watch(EMonth)),
                Captioned("&Data zdarzenia", Bind(EDocDate, Record.DocDate)).Valid([this] {
                    return IsRecordDay(Record.DocDate);
                }),
                Captioned("&Numer dowodu księgowego", Bind(ECode, Record.Code)).MinWidth(24)},
            Row{Captioned("&Kontrahent", Bind(EAgent, Record.AgentId)).Width(14).Warn([this] {
                    return Record.AgentId == 0 && Record.Kind != TBookEventKind::Expense;
                }),
                Column{Stretch{}, CAgent}.Grow()},
            Row{Captioned("&Zdarzenie", Bind(EEvent, Record.BookEventId)).Width(14).Valid([this] {
                    return Record.BookEventId > 0;
                }),
                Column{Stretch{}, CEvent}.Grow()},
            Row{Captioned("7. Wartość ...", Bind(EP7, a.P7)).Valid([this] { return RevenueValid(); }),
                Captioned("8. Pozostale ...", Bind(EP8, a.P8)).Valid([this] { return RevenueValid(); }),
                Captioned("9. Razem przychód", EP9), Stretch{}}
                .Visible([kindIs] { return kindIs(TBookEventKind::Revenue); }),
            Row{Captioned("10. Zakup ...", Bind(EP10, a.P10)).Valid([this] { return PurchaseValid(); }),
                Captioned("11. Koszty ...", Bind(EP11, a.P11)).Valid([this] { return PurchaseValid(); }), Stretch{}}
                .Visible([this] { return ShowsPurchase(); }),
            Row{Captioned("12. Wynagrodzenie ...", Bind(EP12, a.P12))
                    .Valid([this] { return ExpenseValid(); })
                    .Visible([this] { return Record.Kind == TBookEventKind::Expense && !FromInvoice(); }),
                Captioned("13. Pozostale ...", Bind(EP13, a.P13)).Valid([this] {
                    return PurchaseValid() && ExpenseValid();
                }),
                Captioned("14. Razem wydatki", EP14), Stretch{}}
                .Visible([this] { return ShowsExpenses(); }),
            Row{Captioned("15. Inne", Bind(EP15, a.P15)), Captioned("&Uwagi", Bind(EInfo, Record.Info)).MinWidth(32)},
        });
        BtnOk->SetCaption("Zapisz");
        EYear->SetValue(Record.Year);
        EMonth->SetValue(Record.Month - 1);
        EYear->OnChange += [this] { Record.Year = int(EYear->Value()); };
        EMonth->OnChange += [this] { Record.Month = EMonth->Value() + 1; };
        EAgent->OnChange += [this] { ShowAgent(); };
        EEvent->OnChange += [this] { CEvent->SetValue(EEvent->Item().Long); };
        // An invoice's entry keeps its total: what one column gains the other loses.
        EP7->OnTyped += [this] {
            if (FromInvoice())
                EP8->SetValue(m_invoiceTotal - EP7->Value());
        };
        EP8->OnTyped += [this] {
            if (FromInvoice())
                EP7->SetValue(m_invoiceTotal - EP8->Value());
        };
        AddRule(EP9, [this] { EP9->SetValue(FromInvoice() ? m_invoiceTotal : Record.Amounts.P9()); });
        AddRule(EP14, [this] { EP14->SetValue(Record.Amounts.P14()); });
        m_invoiceTotal = Record.Amounts.P9();
        if (FromInvoice())
            LockInvoiceFields();
        else
            ECode->Button()->setVisible(false);
        ShowAgent();
        CEvent->SetValue(EEvent->Item().Long);
        ResetModified();
    }

private:
    bool FromInvoice() const { return Record.InvoiceId > 0; }
    bool ShowsPurchase() const
    {
        return Record.Kind == TBookEventKind::Purchase || (Record.Kind == TBookEventKind::Expense && FromInvoice());
    }
    bool ShowsExpenses() const
    {
        return Record.Kind == TBookEventKind::Expense || (Record.Kind == TBookEventKind::Purchase && FromInvoice());
    }
    bool RevenueValid() const
    {
        return Record.Kind != TBookEventKind::Revenue || Record.Amounts.OfKind(Record.Kind) > 0;
    }
    bool PurchaseValid() const
    {
        return Record.Kind != TBookEventKind::Purchase || Record.Amounts.OfKind(Record.Kind) > 0;
    }
    bool ExpenseValid() const
    {
        return Record.Kind != TBookEventKind::Expense || Record.Amounts.OfKind(Record.Kind) > 0;
    }

    void LockInvoiceFields()
    {
        for (TPanelEdit* edit : std::initializer_list<TPanelEdit*>{EDocDate, EAgent, ECode})
            edit->SetReadOnly(true);
        if (Record.Kind != TBookEventKind::Revenue) {
            for (MoneyEdit* amount : {EP10, EP11, EP13, EP15})
                amount->SetReadOnly(true);
        }
    }

    void ShowAgent()
    {
        const auto header = Record.AgentId > 0 ? GetAgentInvoiceHeader(Record.AgentId) : std::nullopt;
        CAgent->SetValue(header ? header->Name + "\n" + OnOneLine(header->Adress) : QString());
    }

    void OpenInvoice()
    {
        if (Record.Kind == TBookEventKind::Revenue)
            EditInvoiceById(Record.InvoiceId);
        else if (EditInvoiceEx)
            EditInvoiceEx(Record.InvoiceId);
    }

    TMoney m_invoiceTotal = 0;

    TIntegerEdit* EYear = new TIntegerEdit("EYear", {.Min = 0, .Max = 9999});
    TComboBox* EMonth = new TComboBox("EMonth", {MonthNames.begin(), MonthNames.end()});
    DateEdit* EDocDate = new DateEdit("EDocDate");
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 32, .Button = {[this] { OpenInvoice(); }, Icon::Show}});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", AgentLookup({.ActiveOnly = true}));
    TLabel* CAgent = new TLabel("CAgent");
    TAutoAdjust* EEvent =
        new TAutoAdjust("EEvent", {.Load = [this] { return LoadBookEventLookup({Record.Kind}); },
                                   .Pick = [this](TId current) { return PickBookEvent(current, {Record.Kind}); }});
    TLabel* CEvent = new TLabel("CEvent");
    MoneyEdit* EP7 = AmountEdit("EP7", "7. Wartość sprzedanych towarów i usług");
    MoneyEdit* EP8 = AmountEdit("EP8", "8. Pozostale przychody");
    MoneyEdit* EP9 = AmountEdit("EP9", {}, true);
    MoneyEdit* EP10 = AmountEdit("EP10", "10. Zakup towarów i materiałów wg cen zakupu");
    MoneyEdit* EP11 = AmountEdit("EP11", "11. Koszty uboczne zakupu");
    MoneyEdit* EP12 = AmountEdit("EP12", "12. Wynagrodzenie w gotówce i w naturze");
    MoneyEdit* EP13 = AmountEdit("EP13", "13. Pozostałe wydatki");
    MoneyEdit* EP14 = AmountEdit("EP14", {}, true);
    MoneyEdit* EP15 = AmountEdit("EP15", "15. Inne");
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 32});
};

} // namespace

std::optional<SavedBookEntry> EditBookEntry(TId id, TBookEventKind kind, BookMonth month)
{
    const auto editor = RunModal<TABookContentEdit>(id, kind, month);
    if (!editor)
        return std::nullopt;
    return SavedBookEntry{editor->Record.Id, editor->Record.InMonth()};
}
