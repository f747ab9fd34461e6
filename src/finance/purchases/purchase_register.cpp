#include "finance/purchases/purchase_register.h"

#include "core/definitions/rights.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/finance/purchase_invoices.h"
#include "finance/purchases/purchase_invoice_window.h"
#include "finance/purchases/purchase_register_queries.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr int SearchDelayMs = 1500;

class TAInvoiceExDocs : public ListWindow<ListedInvoiceEx> {
public:
    static constexpr TRights RequiredRights = TRight::PurchaseInvoices;

    TAInvoiceExDocs()
        : ListWindow({
              .Name = "TAInvoiceExDocs",
              .Caption = "Rejestr faktur zakupu ...",
              .MinimumSize = {520, 340},
              .Columns = Columns(),
              .Load = [this] { return Load(); },
              .Actions = {.Add = [this] { return New(); },
                          .Delete = DeleteInvoiceEx,
                          .DeleteRights = RequiredRights,
                          .AddCaption = "Nowy"},
          })
    {
        EYearFilter->SetValue(GetSystemYear());
        AddHeader(Row{Captioned("&Rok", ReloadOn(EYearFilter)), ReloadOn(Remember(BtnFilterA)),
                      ReloadOn(Remember(BtnFilterC))});
        AddSearch({.Fields = {{"Numer/Symbol", 3},
                              {"Dostawcy", 0, SearchMatch::Text,
                               [this](int row) {
                                   const ListedInvoiceEx& invoice = VList->At(row);
                                   return ShownAgentCode(invoice.AgentCode) + "#1" + invoice.Nip;
                               }}},
                   .MovesFocus = true,
                   .DelayMs = SearchDelayMs});
        AddViewButton(WithRow(), [this] { View(); });
        PlaceBefore(findChild<Command*>("BtnView"), findChild<Command*>("BtnDelete"));
        // One of the two stays ticked.
        BtnFilterA->OnChange += [this] { KeepOneTicked(BtnFilterA, BtnFilterC); };
        BtnFilterC->OnChange += [this] { KeepOneTicked(BtnFilterC, BtnFilterA); };
        PlaceSearchFirst();
        SetFirstSize({1200, 560});
    }

private:
    static ColumnsOf<ListedInvoiceEx> Columns()
    {
        using Row = ListedInvoiceEx;
        return {
            Col::Code("Dostawca", [](const Row& row) { return ShownAgentCode(row.AgentCode); }),
            Col::Code("NIP", &Row::Nip),
            Col::Code("Rodzaj", [](const Row& row) { return QString(row.Cor ? "KOR" : "FV"); })
                .Hint("F - Faktura\nK - Korekta")
                .SortBy(&Row::Cor),
            Col::Code("Numer/Symbol", &Row::Code),
            Col::Date("Data dok.", &Row::RegDate),
            Col::Date("Termin płatności", &Row::PayDate),
            Col::Code("Waluta", &Row::ValutCode),
            Col::Money("Wartość", &Row::Brutto),
            Col::Money("Do rozliczenia", &Row::ToSettle),
            Col::Text("Opis", &Row::Info),
            Col::Date("Data wpływu", &Row::IncDate),
        };
    }

    std::vector<ListedInvoiceEx> Load() const
    {
        std::vector<ListedInvoiceEx> rows = LoadInvoicesExOfYear(int(EYearFilter->Value()));
        const bool unsettled = BtnFilterA->Value();
        const bool settled = BtnFilterC->Value();
        std::erase_if(rows, [&](const ListedInvoiceEx& row) { return row.ToSettle > 0 ? !unsettled : !settled; });
        return rows;
    }

    static void KeepOneTicked(TCheckBox* changed, TCheckBox* other)
    {
        if (!changed->Value() && !other->Value())
            other->SetValue(true);
    }

    std::optional<TId> New()
    {
        EYearFilter->SetValue(GetSystemYear());
        return OpenInvoiceEx(0);
    }

    void View()
    {
        const TId id = Focused().Id;
        if (OpenInvoiceEx(id))
            Reload(id);
    }

    TIntegerEdit* EYearFilter = new TIntegerEdit("EYearFilter", {.Max = 9999});
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "&Nie rozliczone", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "R&ozliczone", true);
};

} // namespace

void ShowInvoiceExDocs()
{
    ShowSingle<TAInvoiceExDocs>();
}
