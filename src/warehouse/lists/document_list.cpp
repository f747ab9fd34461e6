#include "warehouse/lists/document_list.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "data/dictionaries/warehouses.h"
#include "entries/analyses.h"
#include "masterdata/dictionaries/document_symbols.h"
#include "ui/attached_files/attached_files.h"
#include "ui/lists/list_window.h"
#include "ui/standard_commands.h"
#include "warehouse/document_kinds.h"
#include "warehouse/lists/document_list_parts.h"

namespace {

// They may bring what a production order is waiting for.
constexpr TDocTypes AwaitedKinds{TDocType::PZ, TDocType::PK, TDocType::PP};

class TAStockDocs : public ListWindow<DocumentSummary> {
public:
    static constexpr TRights RequiredRights = DocumentListRights;

    TAStockDocs()
        : ListWindow({.Name = "TAStockDocs",
                      .Caption = "Dokumenty Magazynowe ...",
                      .MinimumSize = {700, 360},
                      .Columns = DocumentColumns(),
                      .List = {.SortColumn = DocumentOrderColumn},
                      .Load = [this] { return Load(); },
                      .Actions = {.Add = [this] { return Add(); },
                                  .AddHint = "Nowy dokument wybranego rodzaju w wybranym magazynie",
                                  .CanAdd = [this] { return CanAdd(); },
                                  .Export = true}})
    {
        SetFirstSize({1100, 600});
        AddHeader(m_filters);
        AddDocumentCommands();
        m_filters->OnChange += [this] { ReloadFiltered(); };
        m_filters->EStock->OnChange += [this] { ReadStockType(); };
        ReadStockType();
    }

private:
    void AddDocumentCommands()
    {
        Command* show = AddButton({.Name = "BtnShow",
                                   .Caption = "Pokaż",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Show,
                                   .Scope = VList,
                                   .Enabled = WithRow([this] { return CanShowDocument(*VList->Focused()); }),
                                   .Run = [this] { ShowFocused(); }});
        VList->OnActivate += [show] { show->Execute(); };
        AddCommand({.Name = "MnuShow", .Key = Qt::Key_Return, .Scope = VList, .Run = [show] { show->Execute(); }});
        AddButton({.Name = "BtnCorrect",
                   .Caption = "Koryguj",
                   .Key = Qt::CTRL | Qt::Key_Insert,
                   .Icon = Icon::Correct,
                   .Enabled = WithRow([this] { return CanCorrect(*VList->Focused()); }),
                   .Run = [this] { ShowSaved(FocusedKind().Correct(VList->FocusedId(), true)); }});
        AddButton(PrintCommand(WithRow([this] { return bool(FocusedPrintout()); }),
                               [this] { FocusedPrintout()(VList->FocusedId()); }));
        AddButton({.Name = "BtnGuide",
                   .Caption = "Przewodnik",
                   .Icon = Icon::BarCode,
                   .Enabled = WithRow([] { return bool(PrintDocumentGuide); }),
                   .Run = [this] { PrintDocumentGuide(VList->FocusedId()); }});
        AddButton(AddAttachedFiles(this, TShortcutGroup::Document, [this] {
            const DocumentSummary* row = VList->Focused();
            return row ? QStringList{QString::number(row->Id), row->Text(), QString::number(YearOf(row->RegDate))}
                       : QStringList();
        }));
    }

    const DocumentKind& FocusedKind() const { return DocumentKinds[VList->Focused()->DocType]; }
    const Entry<void(TId)>& FocusedPrintout() const { return FocusedKind().Printout(VList->Focused()->IsCorrection); }

    void ReadStockType() { m_stockType = GetStockType(m_filters->EStock->Value()); }

    std::vector<DocumentSummary> Load() const
    {
        const BusyState busy("Odczyt dokumentów ...");
        DocumentSummaryFilter filter = m_filters->Filter();
        filter.DocType = DocTypeOfLookup(EDocType->Value());
        return LoadDocumentSummaries(filter);
    }

    void ReloadFiltered()
    {
        Reload();
        if (!VList->HasFocusedRow())
            VList->FocusWhere([](const DocumentSummary&) { return true; });
    }

    bool CanAdd() const
    {
        const std::optional<TDocType> kind = DocTypeOfLookup(EDocType->Value());
        return kind && m_stockType && DocInfoTable[*kind].ListCreatable &&
               DocInfoTable[*kind].StockKinds.Has(*m_stockType) && DocumentKinds[*kind].Open;
    }

    std::optional<TId> Add()
    {
        const TDocType kind = *DocTypeOfLookup(EDocType->Value());
        const std::optional<TId> id = DocumentKinds[kind].Open({kind, m_filters->EStock->Value()});
        if (id && AwaitedKinds.Has(kind) && CheckNeedWatch)
            CheckNeedWatch();
        return id;
    }

    static bool CanCorrect(const DocumentSummary& document)
    {
        return !document.IsCorrection && DocInfoTable[document.DocType].Correctable &&
               DocumentKinds[document.DocType].Correct;
    }

    void ShowFocused()
    {
        const DocumentSummary document = Focused();
        if (EditDocument(document.StockId, document.Id, document.DocType, document.IsCorrection))
            ShowSaved(document.Id);
    }

    TAutoAdjust* EDocType = Remember(new TAutoAdjust("EDocType", DocTypeLookup()));
    DocumentFilterBar* m_filters = new DocumentFilterBar(*this, AllStockTypes, "Do&kument", EDocType);
    std::optional<TStockType> m_stockType;
};

} // namespace

void ShowStockDocs()
{
    ShowSingle<TAStockDocs>();
}
