#include "warehouse/lists/document_list_parts.h"

#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "warehouse/document_kinds.h"

namespace {

constexpr int TypingPauseMs = 500;

ColumnOf<DocumentSummary> BasisColumn(const QString& title, QString DocumentBasis::*text)
{
    return Col::Code(title, [text](const DocumentSummary& document) { return document.Basis.*text; });
}

} // namespace

DocumentFilterBar::DocumentFilterBar(Window& window, TStockTypes stockTypes, const QString& caption, TAutoAdjust* other)
    : EStock(window.Remember(new TAutoAdjust("EStock", StockLookup(stockTypes)))),
      EFrom(new DateEdit("EFrom", {.Value = FirstDayOfMonth(GetSystemDate())})),
      ETo(new DateEdit("ETo", {.Value = LastDayOfMonth(EFrom->Value())}))
{
    const auto isReversed = [this] { return ETo->Value() != 0 && ETo->Value() < EFrom->Value(); };
    FillWidget(this, Row{Captioned("&Magazyn", EStock).Width(16), Captioned(caption, other).Width(24),
                         Captioned("Data &Od", EFrom), Captioned("Data &Do", ETo).Warn(isReversed), Stretch{}});
    Timer* pause = window.AddReloadTimer([this] { OnChange(); });
    for (Event<>* changed : {&EStock->OnChange, &other->OnChange, &EFrom->OnChange, &ETo->OnChange})
        *changed += [pause] { pause->Start(TypingPauseMs); };
}

DocumentSummaryFilter DocumentFilterBar::Filter() const
{
    return {.StockId = EStock->Value(), .From = EFrom->Value(), .To = ETo->Value(), .WithValues = true};
}

QString DocumentFilterBar::PeriodText() const
{
    const auto end = [](const DateEdit* edit) { return edit->Value() != 0 ? FormatDate(edit->Value()) : "..."; };
    return EFrom->Value() != 0 || ETo->Value() != 0 ? end(EFrom) + " - " + end(ETo) : QString();
}

ColumnsOf<DocumentSummary> DocumentColumns()
{
    return {
        Col::Code("Dokument", [](const DocumentSummary& document) { return document.Text(); }),
        Col::Date("Data Rej.", &DocumentSummary::RegDate).ThenBy([](const DocumentSummary& document) {
            return document.Id;
        }),
        Col::Date("Data Dok.", &DocumentSummary::DocDate),
        Col::Price("Wartość", &DocumentSummary::Value),
        BasisColumn("Podstawa", &DocumentBasis::Basis),
        BasisColumn("Dotyczy", &DocumentBasis::Concerns),
        BasisColumn("Kontrahent", &DocumentBasis::Counterpart),
        Col::Text("Opis", &DocumentSummary::Info),
    };
}

bool CanShowDocument(const DocumentSummary& document)
{
    const DocumentKind& kind = DocumentKinds[document.DocType];
    return document.IsCorrection ? bool(kind.Correct) : bool(kind.Open);
}
