#include "analysis/stock/document_journals.h"

#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/journal_printouts.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/dictionaries/document_symbols.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

enum TJournal { Summary, List, Deviations, Materials, ByCommCode, ByItemGroup };

const QStringList JournalCaptions{
    "Zestawienie zbiorcze", "Zestawienie dokumentów",        "Dziennik odchyleń",
    "Dziennik materialowy", "Dokumenty wg. klucza zlecenia", "Dokumenty wg. grup indeksów"};

constexpr QColor InSetColor{0x00, 0x80, 0x00};

class TAAnalizeDocuments : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseReports;

    explicit TAAnalizeDocuments(TId stockId)
        : ParameterDialog({.Name = "TAAnalizeDocuments",
                           .Caption = "Zestawienia dokumentów ...",
                           .Fixed = true,
                           .StockId = stockId,
                           .StoresStock = true,
                           .CanRun = [this] { return !NeedsKind() || Kind(); },
                           .Run = [this] { Print(); }})
    {
        const TDay today = GetSystemDate();
        EFrDate->SetValue(FirstDayOfMonth(today));
        EToDate->SetValue(LastDayOfMonth(today));
        BtnGroup->SetValue(int(TItemGrouping::Level1));
        BtnInSet->setEnabled(false);
        EDocType->OnChange += [this] { ShowSet(); };
        BtnInSet->OnChange += [this] { ShowSet(); };
        ShowSet();
        SetForm(Row{
            Framed("&Rodzaj zestawienia", BtnJournal),
            Column{
                StockItem(),
                Row{Captioned("&Od daty", EFrDate), Captioned("&Do daty", EToDate), Stretch{}},
                FormItem(Column{Captioned("Do&kument", EDocType).Warn([this] { return !Kind(); }).Width(10),
                                Row{BtnInSet, LInSet, Stretch{}}})
                    .Visible([this] { return NeedsKind(); }),
                Framed("A&gregacja indeksu", BtnGroup).Visible([this] { return BtnJournal->Value() == ByItemGroup; }),
                Stretch{},
            },
        });
    }

private:
    bool NeedsKind() const { return BtnJournal->Value() >= Materials; }
    std::optional<TDocType> Kind() const { return DocTypeOfLookup(EDocType->Value()); }

    // The set of the chosen kind beside the box, green while it is ticked.
    void ShowSet()
    {
        const std::optional<TDocType> kind = Kind();
        BtnInSet->setEnabled(kind.has_value());
        LInSet->SetValue(kind ? "    " + DocumentSetText(*kind) : QString());
        SetTextColor(LInSet, BtnInSet->Value() ? InSetColor : palette().color(QPalette::Disabled, QPalette::Text));
    }

    void Print() const
    {
        const JournalFilter filter{.StockId = StockId(), .From = EFrDate->Value(), .To = EToDate->Value()};
        const std::optional<TDocType> kind = Kind();
        const bool inSet = BtnInSet->isEnabled() && BtnInSet->Value();
        switch (BtnJournal->Value()) {
        case Summary:
            return PrintDocumentSummary(filter);
        case List:
            return PrintDocumentList(filter);
        case Deviations:
            return PrintDeviationJournal(filter);
        default:
            break;
        }
        if (!kind)
            return;
        switch (BtnJournal->Value()) {
        case Materials:
            return PrintMaterialJournal(filter, *kind, inSet);
        case ByCommCode:
            return PrintDocumentsByCommCode(filter, *kind, inSet);
        default:
            return PrintDocumentsByItemGroup(filter, *kind, inSet, static_cast<TItemGrouping>(BtnGroup->Value()));
        }
    }

    TRadioGroup* BtnJournal = new TRadioGroup("BtnJournal", JournalCaptions);
    DateEdit* EFrDate = new DateEdit("EFrDate");
    DateEdit* EToDate = new DateEdit("EToDate");
    TAutoAdjust* EDocType = new TAutoAdjust("EDocType", DocTypeLookup());
    TCheckBox* BtnInSet = new TCheckBox("BtnInSet", "&W zestawie");
    TLabel* LInSet = new TLabel("LInSet", {}, LabelStyle::Bold);
    TRadioGroup* BtnGroup = new TRadioGroup("BtnGroup", ItemGroupingCaptions);
};

} // namespace

void ExecuteAnalizeDocuments(TId stockId)
{
    RunModal<TAAnalizeDocuments>(stockId);
}
