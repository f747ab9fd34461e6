#include "analysis/sales/sales_filter.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/id_stretch.h"
#include "core/sql/read_beside.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/sales/sales_symbols.h"
#include "masterdata/dictionaries/sales_symbol_list.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/employee_list.h"
#include "ui/layout.h"

namespace {

// The lines of more documents than this are read in parts, on so many connections at once.
constexpr std::size_t PartedDocuments = 20'000;
constexpr int LineParts = 8;
constexpr int LineReaders = 4;

enum SymbolMode { Dictionary, Description };

bool IsDescriptionMode(const TAutoAdjust* edit)
{
    return edit->Button()->Value() == Description;
}

// `edit` is the edit that the options are for: outside the dictionary its button offers the modes alone.
LookupOptions AllInvoiceCodes(TAutoAdjust* const& edit)
{
    // Every symbol, whatever the user's own: an analysis looks at the whole firm.
    const auto load = [] { return LoadInvoiceCodeLookup(AdministratorId); };
    return {.Load = load,
            .LoadAll = load,
            .Pick = [&edit](TId id) -> std::optional<TId> {
                if (IsDescriptionMode(edit))
                    return std::nullopt;
                return PickedId(PickInvoiceCode(id));
            },
            .Modes = {{"&Słownik", "Ze słownika (numeracja rozdzielna)", Icon::Catalogue},
                      {"&Opis", "Spoza słownika (numeracja ciągła)", Icon::Note}},
            .Chars = 10};
}

LookupOptions ReceiverLookup(const QString& hint)
{
    return AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false, .Hint = hint});
}

// Both columns of the document and of the invoice that it corrects: a correction's own may be empty.
Sql EitherSide(const char* column, TId id)
{
    return Sql("(D.%s=%d or I.%s=%d)", Sql::Trusted(column), id, Sql::Trusted(column), id);
}

FormItem Warned(const FormItem& item, const Predicate& warned)
{
    return warned ? item.Warn(warned) : item;
}

} // namespace

std::vector<TInvoiceType> SoldKinds(const SalesFilter& filter)
{
    using enum TInvoiceType;
    std::vector<TInvoiceType> kinds;
    for (const auto& [ticked, kind] :
         {std::pair{filter.Domestic, FV}, {filter.Export, FE}, {filter.Internal, FW}, {filter.Receipts, PA}})
        if (ticked)
            kinds.push_back(kind);
    return kinds;
}

TInvoiceTypes SoldKindSet(const SalesFilter& filter)
{
    TInvoiceTypes kinds;
    for (const TInvoiceType kind : SoldKinds(filter))
        kinds.Add(kind);
    return kinds;
}

QString SoldKindsText(const SalesFilter& filter)
{
    QStringList texts;
    for (const auto& [ticked, text] : {std::pair{filter.Domestic, "krajowych"},
                                       {filter.Export, "eksportowych"},
                                       {filter.Internal, "wewnętrznych"},
                                       {filter.Receipts, "paragonów"}})
        if (ticked)
            texts << text;
    return texts.join(",");
}

Rpt::Report SalesReport(const QString& title, std::vector<Rpt::Field> filters, const SalesFilter& filter,
                        Rpt::Table table)
{
    Rpt::Report report(title, {.SkipEmpty = true});
    report.Add(Rpt::Title(title))
        .Add(Rpt::Filters(std::move(filters)))
        .Add(Rpt::Filters({{"Dla faktur: ", SoldKindsText(filter)}}).Right())
        .Add(std::move(table));
    return report;
}

std::vector<Sql> SalesConditionList(const SalesFilter& filter, bool bySymbol)
{
    const bool symbol = bySymbol && (filter.CodeId != 0 || filter.OutsideDictionary);
    return {
        Sql("D.InvoiceType in (%s)", SoldKinds(filter)),
        SqlIf(filter.From > 0, Sql("D.RegDate>=%d", filter.From)),
        SqlIf(filter.To > 0, Sql("D.RegDate<=%d", filter.To)),
        SqlIf(symbol,
              Sql("coalesce(I.InvoiceCodeId,D.InvoiceCodeId)=%d", filter.OutsideDictionary ? 0 : filter.CodeId)),
        SqlIf(filter.ReceiverId != 0, EitherSide("PayAgentId", filter.ReceiverId)),
        SqlIf(filter.BuyerId != 0, EitherSide("AgentId", filter.BuyerId)),
        SqlIf(filter.EmployerId != 0, EitherSide("EmployerId", filter.EmployerId)),
    };
}

TMoney SoldLineNetto(TQuantity count, TMoney price, TPercent discount)
{
    const qint64 grosze = FloorHalfDiv(Wide(1000 - discount) * price, 100'000);
    return 100 * FloorHalfDiv(Wide(count) * grosze, 1000);
}

std::vector<SoldLine> LoadSoldLines(const TDatabaseIdArray& documents)
{
    const OneMoment moment;
    if (documents.empty())
        return {};
    // The lines of many documents are read in parts of the documents at once, each over its own stretch of them.
    const IdPositions places(documents);
    const int parts = documents.size() < PartedDocuments ? 1 : LineParts;
    std::vector<SoldLine> lines;
    for (std::vector<SoldLine>& part : ReadIdsInParts(documents, parts, LineReaders, [&](const TDatabaseIdArray& ids) {
             std::vector<SoldLine> read;
             for (const auto& [invoiceId, itemId, count, price, discount, value] :
                  SelectAllBinary<TId, TId, TQuantity, TMoney, TPercent, TMoney>(
                      "select C.InvoiceId,C.VocabularyId,C.Count,C.Price,C.Discount,C.Value from invoicecontent C "
                      "where %s",
                      AmongIds("C.InvoiceId", ids))) {
                 if (const qsizetype place = places.Of(invoiceId); place >= 0)
                     read.push_back({place, itemId, count, SoldLineNetto(count, price, discount), value});
             }
             return read;
         })) {
        if (lines.empty())
            lines = std::move(part);
        else
            lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

Sql SalesConditions(const SalesFilter& filter, bool bySymbol)
{
    return Where(SalesConditionList(filter, bySymbol));
}

SalesFilterPanel::SalesFilterPanel(SalesFilterParts parts)
    : BtnFiltrL(new TCheckBox("BtnFiltrL", "Krajowe", true)), BtnFiltrE(new TCheckBox("BtnFiltrE", "Eksportowe")),
      BtnFiltrI(new TCheckBox("BtnFiltrI", "Wewnętrzne")), BtnFiltrP(new TCheckBox("BtnFiltrP", "Paragony")),
      EPeriod(new PeriodFilter(FirstDayOfYear(GetSystemYear()))),
      ECode(new TAutoAdjust("ECode", AllInvoiceCodes(ECode))),
      EBayer(new TAutoAdjust("EBayer", ReceiverLookup("Pole do wprowadzenia symbolu nabywcy"))),
      EReceiver(new TAutoAdjust("EReceiver", ReceiverLookup(parts.ReceiverHint))),
      EEmployer(
          new TAutoAdjust("EEmployer", EmployerLookup(TEmployerKind::Sales, "Pole do wprowadzenia symbolu handlowca"))),
      EIndex(parts.ItemMask ? new IndexMaskEdit("EIndex") : nullptr)
{
    FillWidget(this,
               Row{Framed("&Faktury", Grid{{BtnFiltrL, BtnFiltrE}, {BtnFiltrI, BtnFiltrP}}).Name("GFiltr"),
                   Column{EPeriod, Stretch{}}, Captioned("&Symbol", ECode).Visible([parts] { return parts.Symbol; }),
                   Warned(Captioned("&Nabywca", EBayer).Width(14), parts.BuyerWarned).Visible([parts] {
                       return parts.Parties;
                   }),
                   Warned(Captioned(parts.ReceiverCaption, EReceiver).Width(14), parts.ReceiverWarned).Visible([parts] {
                       return parts.Parties;
                   }),
                   Captioned("&Handlowiec", EEmployer).Width(12),
                   EIndex ? Captioned("Filtr &na indeksy", EIndex) : FormItem()});
    if (EIndex)
        EIndex->OnChange += [this] { OnChange(); };
    // The box clicked longest ago comes back; never clicked, Eksportowe is the oldest.
    KeepOneChecked({BtnFiltrE, BtnFiltrL, BtnFiltrI, BtnFiltrP});
    for (TCheckBox* box : {BtnFiltrL, BtnFiltrE, BtnFiltrI, BtnFiltrP}) {
        connect(box, &QCheckBox::clicked, box, [box] { box->setFocus(); });
        box->OnChange += [this] { OnChange(); };
    }
    for (Event<>* changed :
         {&EPeriod->OnChange, &ECode->OnChange, &EBayer->OnChange, &EReceiver->OnChange, &EEmployer->OnChange})
        *changed += [this] { OnChange(); };
    ECode->Button()->OnChange += [this] { SymbolModeChanged(); };
}

void SalesFilterPanel::SymbolModeChanged()
{
    const bool description = IsDescriptionMode(ECode);
    if (description)
        ECode->SetValue(0);
    // Read-only outside the dictionary, though its button still offers the way back.
    ECode->SetTyped(!description);
    ECode->Button()->SetModesOffered(true);
    ECode->setFocusPolicy(description ? Qt::ClickFocus : Qt::StrongFocus);
    // The mode is a filter of its own, also while no symbol is chosen.
    OnChange();
}

SalesFilter SalesFilterPanel::Filter() const
{
    return {.Domestic = BtnFiltrL->Value(),
            .Export = BtnFiltrE->Value(),
            .Internal = BtnFiltrI->Value(),
            .Receipts = BtnFiltrP->Value(),
            .From = EPeriod->From(),
            .To = EPeriod->To(),
            .CodeId = ECode->Value(),
            .OutsideDictionary = IsDescriptionMode(ECode),
            .ReceiverId = EReceiver->Value(),
            .BuyerId = EBayer->Value(),
            .EmployerId = EEmployer->Value()};
}

QString SalesFilterPanel::ItemMask() const
{
    return EIndex ? EIndex->Value() : QString();
}

void SalesFilterPanel::LockBuyer(TId agentId)
{
    LockFilter(EBayer, agentId);
}

std::vector<Rpt::Field> SalesFilterPanel::PrintedFilters() const
{
    const auto party = [](const TAutoAdjust* edit) {
        return PartyText(edit->Value() != 0 ? edit->Item().Short : QString(), edit->Item().Long);
    };
    return {{"Za okres: ", EPeriod->Text()},
            {"Odbiorca: ", party(EReceiver)},
            {"Nabywca: ", party(EBayer)},
            {"Handlowiec: ", party(EEmployer)}};
}
