#include "sales/lists/year_list.h"

#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/sales/invoices.h"
#include "sales/frames/print_choices.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/lists/cancel_dialog.h"
#include "sales/lists/list_queries.h"
#include "sales/printouts/invoice_printouts.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"

#include <algorithm>

namespace {

constexpr int NumberDigits = 5;
constexpr int SearchDelayMs = 300;
constexpr QColor CancelledColor{0xFF, 0x00, 0x00};

constexpr char CancelHint[] = "Anuluj/Usuń fakturę\n"
                              " - jeżeli faktura ma ostatni numer* - usunięcie z wycofaniem numeracji\n"
                              " - jeżeli faktura nie ma ostatniego numeru* - anulowanie\n"
                              "* ostatni numer w swojej grupie numerów";

using InvoiceColumn = ColumnOf<ListedInvoice>;

// Where the lists differ, apart from printing.
struct YearListShape {
    TInvoiceType Type{};
    QString Name;
    QString Caption;
    QSize MinimumSize = {690, 340};
    ColumnsOf<ListedInvoice> Columns; // after the kind, the number, the symbol and the date of issue
    QString RemarkTitle = "Uwagi";
    RowFilter<ListedInvoice> Correctable = {}; // where not every invoice may get one
};

InvoiceColumn SaleDateColumn()
{
    return Col::Date("Data Dok.", &ListedInvoice::DocDate);
}

InvoiceColumn ValueColumn()
{
    return Col::Money("Wartość", &ListedInvoice::Gross);
}

InvoiceColumn BuyerColumn()
{
    return Col::Text(
        "Nabywca", [](const ListedInvoice& row) { return ShownAgentCode(row.BuyerCode) + " (" + row.BuyerName + ')'; });
}

InvoiceColumn StarColumn(const QString& title, RowFilter<ListedInvoice> starred)
{
    return Col::Text(title, [starred](const ListedInvoice& row) { return QString(starred(row) ? "*" : ""); })
        .Centered();
}

// A cancelled invoice has no lines. It is red in the four columns that name it, up to its date of issue.
CellStyle CancelledLook(const ListedInvoice& row)
{
    return {.Color = row.HasLines ? QColor() : CancelledColor};
}

ColumnsOf<ListedInvoice> AllColumns(const YearListShape& shape)
{
    ColumnsOf<ListedInvoice> columns{
        Col::Code("Dok.",
                  [](const ListedInvoice& row) { return GetInvoiceSymbol(row.Number.Type, row.Number.IsCorrection); }),
        Col::Code("Numer", [](const ListedInvoice& row) { return ZeroPadInt(row.Number.Number, NumberDigits); })
            .SortBy([](const ListedInvoice& row) { return row.Number.Number; }),
        Col::Code("Symbol", [](const ListedInvoice& row) { return row.Number.Code; }),
        Col::Date("Data Rej.", [](const ListedInvoice& row) { return row.Number.RegDate; }),
    };
    for (InvoiceColumn& column : columns)
        column.StyleBy(CancelledLook);
    columns.insert(columns.end(), shape.Columns.begin(), shape.Columns.end());
    return columns;
}

class YearList : public ListWindow<ListedInvoice> {
public:
    static constexpr TRights RequiredRights = TRight::Invoicing;

protected:
    explicit YearList(const YearListShape& shape)
        : ListWindow({
              .Name = shape.Name,
              .Caption = shape.Caption,
              .MinimumSize = shape.MinimumSize,
              .Columns = AllColumns(shape),
              .List = {.SortColumn = Unsorted},
              .MarkedColumns = 0,
              .Load = [this] { return LoadInvoicesOfYear(m_shape.Type, int(EYearFilter->Value())); },
              .Actions = {.Add = [this] { return Issue(); }},
          }),
          m_shape(shape), m_windows(InvoiceWindowsOf(shape.Type))
    {
        AddHeader(Captioned("&Rok", ReloadOn(EYearFilter)));
        AddSearch({.Fields = SearchFields(), .MovesFocus = true, .FromLast = true, .DelayMs = SearchDelayMs});
        AddDetails({{shape.RemarkTitle}}, ReadDetails);
        AddCommands();
        SetFirstSize({920, 560});
    }

    virtual void Print(const ListedInvoice& row) = 0;

    Command* BtnPrint = nullptr;

private:
    void AddCommands()
    {
        if (m_windows.EditCorrection)
            AddButton({.Name = "BtnCorect",
                       .Caption = "Koryguj",
                       .Key = Qt::CTRL | Qt::Key_Insert,
                       .Icon = Icon::Correct,
                       .Enabled = WithRow([this] { return CanCorrect(*VList->Focused()); }),
                       .Run = [this] { ShowSaved(m_windows.EditCorrection(VList->FocusedId(), true)); }});
        AddButton({.Name = "BtnDelete",
                   .Caption = "Anuluj",
                   .Key = Qt::CTRL | Qt::Key_Delete,
                   .Icon = Icon::Delete,
                   .Hint = CancelHint,
                   .Enabled = WithRow(),
                   .Run = [this] { Cancel(VList->FocusedId()); }});
        AddViewButton({}, [this] { View(Focused()); });
        BtnPrint = AddButton({.Name = "BtnPrint",
                              .Caption = "Drukuj",
                              .Key = Qt::Key_F9,
                              .Icon = Icon::Print,
                              .Hint = "Drukuj dokument",
                              .Enabled = WithRow(),
                              .Run = [this] { Print(Focused()); }});
    }

    std::vector<SearchField> SearchFields() const
    {
        std::vector<SearchField> fields{{.Caption = "Numerze", .Column = 1, .Digits = NumberDigits}, {"Symbolu", 2}};
        for (int column = 0; column < VList->ColumnCount(); ++column) {
            if (VList->ColumnAt(column).Title == BuyerColumn().Title)
                fields.push_back({"Nabywcy", column});
        }
        return fields;
    }

    static std::optional<RowDetails> ReadDetails(const ListedInvoice& row)
    {
        auto header = GetInvoiceSummary(row.Id);
        if (!header)
            return std::nullopt;
        return RowDetails{header->NumberText(), {header->Info.remove('\n').replace('\r', ' ')}};
    }

    bool CanCorrect(const ListedInvoice& row) const
    {
        return !row.Number.IsCorrection && row.HasLines && (!m_shape.Correctable || m_shape.Correctable(row));
    }

    std::optional<TId> Issue()
    {
        EYearFilter->SetValue(GetSystemYear());
        return m_windows.Edit(0);
    }

    void View(const ListedInvoice& row)
    {
        ShowSaved(row.Number.IsCorrection ? m_windows.EditCorrection(row.Id, false) : m_windows.Edit(row.Id));
    }

    void Cancel(TId id)
    {
        ExecuteInvoiceCancel(id);
        ShowSaved(id);
    }

    YearListShape m_shape;
    InvoiceKindWindows m_windows;
    TIntegerEdit* EYearFilter = new TIntegerEdit("EYearFilter", {.Value = GetSystemYear(), .Max = 9999});
};

InvoiceColumn CurrencyColumn()
{
    const QString base = GetBaseValut().value_or(Valut()).Code;
    return Col::Code("Waluta", [base](const ListedInvoice& row) { return row.Valut.isEmpty() ? base : row.Valut; });
}

class TAInvoiceLocalDocs : public YearList {
public:
    explicit TAInvoiceLocalDocs(TInvoiceType type)
        : YearList({
              .Type = type,
              .Name = "TAInvoiceLocalDocs",
              .Caption = type == TInvoiceType::FV ? "Faktury VAT ..." : "Faktury wewnętrzne ...",
              .Columns = {SaleDateColumn(), ValueColumn(), CurrencyColumn(), BuyerColumn(),
                          StarColumn("Do korekty", &ListedInvoice::CorNeed)},
          })
    {
        OfferDiscountChoice(*this, BtnPrint, MnuDuplicate);
    }

private:
    void Print(const ListedInvoice& row) override
    {
        if (row.Number.IsCorrection)
            return PrintDocInvoiceLocalQ(row.Id, PrintsDiscount());
        PrintDocInvoiceLocal(row.Id, {.Duplicate = IsSwitchedOn(MnuDuplicate), .ShowDiscount = PrintsDiscount()});
    }

    Command* MnuDuplicate = AddDuplicateSwitch(*this);
};

class TAInvoiceExportDocs : public YearList {
public:
    explicit TAInvoiceExportDocs(TInvoiceType type)
        : YearList({
              .Type = type,
              .Name = "TAInvoiceExportDocs",
              .Caption = "Faktury eksportowe ...",
              .Columns = {SaleDateColumn(), ValueColumn(), BuyerColumn()},
          })
    {
        OfferExportPrintouts(*this, BtnPrint);
    }

private:
    void Print(const ListedInvoice& row) override
    {
        const TExportPrintout chosen = ChosenExportPrintout(*this);
        // The list has no discount setting of its own: the intra-EU form shows a correction's discount.
        if (row.Number.IsCorrection)
            return PrintDocInvoiceExportQ(row.Id, chosen == TExportPrintout::IntraEu);
        if (chosen == TExportPrintout::Internal)
            return PrintDocInvoiceExportInternal(row.Id);
        PrintDocInvoiceExport(row.Id, {.IntraEu = chosen == TExportPrintout::IntraEu});
    }
};

bool IsOpenAdvance(const ListedInvoice& row)
{
    return !row.Number.IsCorrection && !row.Settled;
}

class TAInvoicePrepaidDocs : public YearList {
public:
    explicit TAInvoicePrepaidDocs(TInvoiceType type)
        : YearList({
              .Type = type,
              .Name = "TAInvoicePrepaidDocs",
              .Caption = type == TInvoiceType::FZ ? "Faktury VAT zaliczkowe ..." : "Faktury pro formy ...",
              .MinimumSize = {585, 340},
              .Columns = {SaleDateColumn(), ValueColumn(), BuyerColumn(), StarColumn("Nie rozliczone", IsOpenAdvance)},
              .RemarkTitle = "Opis",
              .Correctable = IsOpenAdvance,
          })
    {
        PlaceSearchFirst();
    }

private:
    void Print(const ListedInvoice& row) override
    {
        row.Number.IsCorrection ? PrintDocInvoicePrepaidQ(row.Id) : PrintDocInvoicePrepaid(row.Id);
    }
};

class TAInvoiceReceiptDocs : public YearList {
public:
    explicit TAInvoiceReceiptDocs(TInvoiceType type)
        : YearList({
              .Type = type,
              .Name = "TAInvoiceReceiptDocs",
              .Caption = "Sprzedaż detaliczna - paragony ...",
              .Columns = {ValueColumn()},
              .Correctable = &ListedInvoice::CorNeed,
          })
    {
    }

private:
    void Print(const ListedInvoice& row) override
    {
        row.Number.IsCorrection ? PrintDocInvoiceReceiptQ(row.Id) : PrintDocInvoiceReceipt(row.Id, {.Duplicate = true});
    }
};

std::unique_ptr<Window> BuildYearList(TInvoiceType type)
{
    switch (type) {
    case TInvoiceType::FE:
        return BuildWindow<TAInvoiceExportDocs>(type);
    case TInvoiceType::FZ:
    case TInvoiceType::FP:
        return BuildWindow<TAInvoicePrepaidDocs>(type);
    case TInvoiceType::PA:
        return BuildWindow<TAInvoiceReceiptDocs>(type);
    default:
        return BuildWindow<TAInvoiceLocalDocs>(type);
    }
}

} // namespace

void ShowInvoiceDocs(TInvoiceType type)
{
    ShowSingleWindow("InvoiceDocs/" + GetInvoiceSymbol(type, false), [type] { return BuildYearList(type); });
}
