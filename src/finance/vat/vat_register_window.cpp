#include "finance/vat/vat_register_window.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "report/print_composite.h"
#include "ui/controls.h"

using namespace Rpt;

namespace {

constexpr int ReloadDelayMs = 1000;

Block AddressLine(const TRVatRec& row)
{
    return row.Name + " " + QString(row.Address).replace('\r', ' ').replace('\n', ' ');
}

QString PeriodText(TDay from, TDay to)
{
    if (from == 0 && to == 0)
        return "cały";
    QString text;
    if (from != 0)
        text += "od " + FormatDate(from) + " ";
    if (to != 0)
        text += "do " + FormatDate(to);
    return text.trimmed();
}

} // namespace

VatRegisterWindow::VatRegisterWindow(VatRegisterShape shape)
    : ListWindow({
          .Name = shape.Name,
          .Caption = shape.Caption,
          .MinimumSize = {600, 300},
          .Columns = shape.Columns,
          .List = {.Id = [](const TRVatRec& row) { return row.Id * 100'000 + row.VatId; }, .SortColumn = Unsorted},
          .MarkedColumns = 0,
          .Load = [this] { return Load(); },
      }),
      m_shape(std::move(shape)), EFrDate(new DateEdit("EFrDate", {.Value = FirstDayOfYear(GetSystemYear())}))
{
    for (const RegisterBox& box : m_shape.Boxes) {
        const int index = int(m_boxes.size());
        auto* check = new TCheckBox(box.Name, box.Caption, box.Ticked);
        m_boxes.push_back(check);
        m_stamps.push_back(box.Stamp);
        check->OnChange += [this, index] { BoxClicked(index); };
    }
    FormItems footer;
    for (const RegisterSum& sum : m_shape.Sums) {
        auto* edit = new TextEdit(sum.Name, {.Chars = 16, .AlignRight = true, .Info = true});
        m_sums.push_back(edit);
        footer.push_back(Captioned(sum.Caption, edit));
    }
    footer.push_back(Column{Stretch{}, CUnit});
    footer.push_back(Stretch{});
    SetFooter(Row(footer));
    if (const std::optional<Valut> base = GetBaseValut()) {
        CUnit->SetValue(base->Code);
        SetHint(CUnit, base->Name);
    }
    WarnWhileStale();
    AddViewButton([this] { return CanView(Focused()); }, [this] { View(Focused()); });
    // Neither the export nor the printout takes the rows of the filters before a change.
    AddButton({.Name = "BtnExport",
               .Caption = "Eksportuj",
               .Key = Qt::Key_F8,
               .Icon = Icon::Export,
               .Hint = "Kopiuj do schowka",
               .Enabled = [this] { return !VList->IsEmpty() && !IsStale(); },
               .Run = [this] { VList->Export(); }});
    AddButton({.Name = "BtnPrint",
               .Caption = "Drukuj",
               .Key = Qt::Key_F9,
               .Icon = Icon::Print,
               .Enabled = [this] { return !VList->IsEmpty() && !IsStale(); },
               .Run = [this] { Print(); }});
    SetFirstSize({1240, 600});
}

// The kinds' boxes at the left, the other filters at their right.
void VatRegisterWindow::AddFilters(const FormItem& symbolField, const FormItem& extraChoice)
{
    FormItems boxes;
    for (TCheckBox* box : m_boxes)
        boxes.push_back(ReloadOn(box, ReloadDelayMs));
    AddHeader(Row{Framed(m_shape.BoxesCaption, Column(boxes)),
                  Column{Row{Captioned("&Uwzględniając", ReloadOn(EKind, ReloadDelayMs)), extraChoice},
                         Row{Captioned("&Od Daty", ReloadOn(EFrDate, ReloadDelayMs)),
                             Captioned(m_shape.ToDateCaption, ReloadOn(EToDate, ReloadDelayMs)).Warn([this] {
                                 return FromDate() != 0 && ToDate() != 0 && FromDate() >= ToDate();
                             }),
                             symbolField},
                         Stretch{}},
                  Stretch{}});
}

bool VatRegisterWindow::AllTicked() const
{
    return std::ranges::all_of(m_boxes, [](const TCheckBox* box) { return box->Value(); });
}

QString VatRegisterWindow::TickedNames() const
{
    if (AllTicked())
        return "wszystkich";
    QStringList names;
    for (std::size_t box = 0; box < m_boxes.size(); ++box)
        if (m_boxes[box]->Value())
            names << m_shape.Boxes[box].PrintedName;
    return names.join(",");
}

void VatRegisterWindow::BoxClicked(int box)
{
    m_stamps[box] = ++m_lastStamp;
    if (std::ranges::none_of(m_boxes, [](const TCheckBox* check) { return check->Value(); }))
        m_boxes[BoxToTick(m_stamps, m_shape.Preference)]->SetValue(true);
}

TRVatList VatRegisterWindow::Load()
{
    TRVatList rows = LoadRegister();
    m_totals = SumRows(rows);
    for (std::size_t sum = 0; sum < m_sums.size(); ++sum)
        m_sums[sum]->SetValue(FormatDecimal2(m_totals.*m_shape.Sums[sum].Field));
    return rows;
}

void VatRegisterWindow::Print()
{
    const VatRegisterShape& shape = m_shape;
    const auto last = shape.LastAmount;
    Table table{NumberColumn(),
                TextColumn(shape.PartnerTitle).Under("Faktura"),
                CodeColumn("NIP"),
                DateColumn("Data wyst."),
                DateColumn(shape.OtherDateTitle),
                ShortColumn("Stawka"),
                MoneyColumn("Netto"),
                MoneyColumn(shape.VatTitle),
                MoneyColumn(shape.LastTitle)};
    const TRVatList rows = VList->SortedRows();
    for (const TRVatRec& row : rows)
        table.Add({Stack{row.Number, shape.WithAddress ? AddressLine(row) : Block(row.Name)}, row.NIP, row.RegDate,
                   row.OtherDate, row.VatCode, row.Net, row.Vat, row.*last});
    table.AddSummary({Text("Razem: ").Right().Span(6), m_totals.Net, m_totals.Vat, m_totals.*shape.LastSum},
                     {.Bold = true});
    const auto rates = SumsByRate(rows);
    if (rates.size() > 1) {
        table.AddSummary({Text("W tym:").Right().Span(6)});
        for (const auto& [rate, sums] : rates) {
            const bool netOnly = shape.ZeroRateShowsNetOnly && rate.Percent <= 0;
            table.AddSummary({Text(rate.VatCode).Right().Span(6), sums.Net, Text(sums.Vat).If(!netOnly),
                              Text(sums.*shape.LastSum).If(!netOnly)});
        }
    }
    std::vector<Field> filters{{"Za okres: ", PeriodText(FromDate(), ToDate())}};
    for (Field& field : PrintedFilters())
        filters.push_back(std::move(field));
    Preview(TableReport(shape.Title, std::move(filters), std::move(table), {.SkipEmpty = true}));
}
