#include "finance/wnt/wnt_invoice_list.h"

#include "core/definitions/rights.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "finance/wnt/wnt_invoice_window.h"
#include "finance/wnt/wnt_printout.h"
#include "finance/wnt/wnt_queries.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

namespace {

constexpr int SearchDelayMs = 300;

class TAInvoiceUeDocs : public ListWindow<ListedUeInvoice> {
public:
    static constexpr TRights RequiredRights{TRight::PurchaseInvoices, TRight::SettlementsRegistration};

    TAInvoiceUeDocs()
        : ListWindow({
              .Name = "TAInvoiceUeDocs",
              .Caption = "Faktury wewnętrzne do WNT ...",
              .MinimumSize = {520, 340},
              .Columns = Columns(),
              .List = {.SortColumn = Unsorted},
              .MarkedColumns = 0,
              .Load = [this] { return LoadUeInvoicesOfYear(int(EYearFilter->Value())); },
              .Actions = {.Add = [this] { return New(); }},
          })
    {
        // Each search sorts the list by the other of its two columns.
        Remember(AddSearch({.Fields = {{.Caption = "Dokumencie Dost.", .Column = 2, .SortColumn = 1},
                                       {.Caption = "Sprzedawcy", .Column = 1, .SortColumn = 2}},
                            .MovesFocus = true,
                            .FromLast = true,
                            .DelayMs = SearchDelayMs}));
        AddHeader(Captioned("&Rok", ReloadOn(EYearFilter)));
        AddDetails({{"Uwagi"}}, [](const ListedUeInvoice& row) -> std::optional<RowDetails> {
            return RowDetails{row.NumberText(), {GetUeInvoiceInfo(row.Id).replace('\r', ' ').remove('\n')}};
        });
        AddViewButton(WithRow(), [this] { ShowSaved(EditInvoiceUe(Focused().Id)); });
        AddButton({.Name = "BtnPrint",
                   .Caption = "Drukuj",
                   .Key = Qt::Key_F9,
                   .Icon = Icon::Print,
                   .Hint = "Drukuj dokument",
                   .Enabled = WithRow(),
                   .Run = [this] { PrintDocInvoiceUe(Focused().Id); }});
        PlaceSearchFirst();
        SetFirstSize({800, 600});
    }

private:
    static ColumnsOf<ListedUeInvoice> Columns()
    {
        using Row = ListedUeInvoice;
        // The number, the delivery document and the dates in fixed pitch, the rest in the list's font.
        return {
            Col::Code("Dokument", &Row::NumberText).SortBy(&Row::RegDate, &Row::Number),
            Col::Code("Sprzedawca", [](const Row& row) { return ShownAgentCode(row.AgentCode); }).ListFont(),
            Col::Code("Dokument Dost.", &Row::Code),
            Col::Date("Data Dok.", &Row::GetDate),
            Col::Date("Termin Płat.", &Row::PayDate),
            Col::Money("Wartość", &Row::Gross).ListFont(),
            Col::Code("Waluta", &Row::ValutCode).ListFont(),
        };
    }

    std::optional<TId> New()
    {
        EYearFilter->SetValue(GetSystemYear());
        return EditInvoiceUe(0);
    }

    TIntegerEdit* EYearFilter = new TIntegerEdit("EYearFilter", {.Value = GetSystemYear(), .Max = 9999});
};

} // namespace

void ShowInvoiceUeDocs()
{
    ShowSingle<TAInvoiceUeDocs>();
}
