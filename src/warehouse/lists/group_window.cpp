#include "warehouse/lists/group_window.h"

#include "core/busy_state.h"
#include "core/numbers.h"
#include "data/production/production_orders.h"
#include "entries/production.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/sum_edit.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"
#include "warehouse/document_kinds.h"
#include "warehouse/frame/line_columns.h"
#include "warehouse/lists/document_list_parts.h"
#include "warehouse/lists/group_queries.h"
#include "warehouse/printouts/document_report.h"

namespace {

struct GroupShape {
    QString Name;
    TDocType DocType;
    QString OwnerCaption;
    QString OwnerLabel; // on the printout
    LookupOptions Owners;
    TId DocumentSummaryFilter::*OwnerId;

    QString Title() const { return "Zbiorcze " + DocInfoTable[DocType].Symbol; }
};

LookupOptions AnyCommisionLookup()
{
    LookupOptions lookup{.Load = [] { return LoadCommisionLookup({.Closed = true}); }};
    if (PickCommision)
        lookup.Pick = [](TId current) { return PickCommision(current, [](const CommisionChoice&) { return true; }); };
    return lookup;
}

class GroupWindow : public Window {
public:
    static constexpr TRights RequiredRights = DocumentListRights;

    explicit GroupWindow(const GroupShape& shape)
        : Window(shape.Name, shape.Title() + " ...", {700, 460}), m_shape(shape)
    {
        SetFirstSize({1000, 660});
        SetLayout(Column{
            m_filters,
            Split(Qt::Vertical, {Captioned("Do&kumenty", Remember(VList)).Grow(),
                                 Captioned("&Pozycje zaznaczonych dokumentów", Remember(VSums)).Grow()})
                .Grow(),
            Buttons{BtnShow, BtnAll, BtnNone, BtnExport, BtnPrint, Stretch{}, Captioned("Suma", ESum)},
        });
        SetPopupMenu(VList, {BtnShow, nullptr, BtnAll, BtnNone, nullptr, MnuRefresh});
        SetPopupMenu(VSums, {BtnExport, BtnPrint, nullptr, MnuRefresh});
        VList->OnActivate += [this] { BtnShow->Execute(); };
        VList->OnTick += [this] { Sum(); };
        m_filters->OnChange += [this] { LoadAllTicked(); };
        OnFirstShow += [this] { LoadAllTicked(); };
    }

private:
    void LoadDocuments()
    {
        const BusyState busy("Odczyt dokumentów ...");
        DocumentSummaryFilter filter = m_filters->Filter();
        filter.DocType = m_shape.DocType;
        filter.*m_shape.OwnerId = EOwner->Value();
        filter.WithCorrections = false;
        VList->SetRows(LoadDocumentSummaries(filter));
    }

    void LoadAllTicked()
    {
        LoadDocuments();
        TickAll(true);
    }

    void Refresh()
    {
        LoadDocuments();
        Sum();
    }

    void TickAll(bool ticked)
    {
        VList->TickAll(ticked);
        Sum();
    }

    void Sum()
    {
        const BusyState busy("Sumowanie ...");
        VSums->SetRows(LoadGroupedLines(VList->TickedIds()));
        ESum->SetValue(FormatDecimal4(LinesValue(VSums->Rows())));
    }

    void ShowFocused()
    {
        if (EditDocumentById(VList->FocusedId()))
            Refresh();
    }

    void Print() const
    {
        QStringList numbers;
        for (const DocumentSummary& document : VList->TickedRows())
            numbers << document.Text();
        PrintDocumentGroup({m_shape.Title(),
                            {{"Magazyn: ", m_filters->EStock->Item().Short},
                             {m_shape.OwnerLabel, EOwner->Item().Short},
                             {"Za okres: ", m_filters->PeriodText()}},
                            numbers,
                            VSums->SortedRows()});
    }

    Command* AddTicking(const QString& name, const QString& caption, QKeyCombination key, Icon icon, bool ticked)
    {
        return AddCommand({.Name = name,
                           .Caption = caption,
                           .Key = key,
                           .Icon = icon,
                           .Scope = VList,
                           .Enabled = [this] { return !VList->IsEmpty(); },
                           .Run = [this, ticked] { TickAll(ticked); }});
    }

    const GroupShape m_shape;
    TAutoAdjust* EOwner = new TAutoAdjust("EOwner", m_shape.Owners);
    DocumentFilterBar* m_filters =
        new DocumentFilterBar(*this, DocInfoTable[m_shape.DocType].StockKinds, m_shape.OwnerCaption, EOwner);
    ListView<DocumentSummary>* VList = new ListView<DocumentSummary>(
        "VList", DocumentColumns(), {.Ticks = TickMode::Plain, .SortColumn = DocumentOrderColumn});
    ListView<TFlowItem>* VSums = new ListView<TFlowItem>("VSums", LineColumns(), {.ByIndex = true});
    TextEdit* ESum = NewSumEdit("ESum");
    // Space belongs to the tick boxes.
    Command* BtnShow =
        AddCommand({.Name = "BtnShow",
                    .Caption = "Pokaż",
                    .Key = Qt::Key_Return,
                    .Icon = Icon::Show,
                    .Scope = VList,
                    .Enabled = [this] { return VList->HasFocusedRow() && CanShowDocument(*VList->Focused()); },
                    .Run = [this] { ShowFocused(); }});
    Command* BtnAll = AddTicking("BtnAll", "Zaznacz", Qt::CTRL | Qt::Key_A, Icon::SelectAll, true);
    Command* BtnNone = AddTicking("BtnNone", "Odznacz", Qt::CTRL | Qt::SHIFT | Qt::Key_A, Icon::SelectNone, false);
    Command* BtnExport = AddCommand(ExportCommand([this] { return !VSums->IsEmpty(); }, [this] { VSums->Export(); }));
    Command* BtnPrint = AddCommand(PrintCommand([this] { return !VSums->IsEmpty(); }, [this] { Print(); }));
    Command* MnuRefresh = AddCommand(RefreshCommand([this] { Refresh(); }));
};

struct TAGroupDocRW : GroupWindow {
    TAGroupDocRW()
        : GroupWindow({"TAGroupDocRW", TDocType::RW, "&Zlecenie", "Zlecenie: ", AnyCommisionLookup(),
                       &DocumentSummaryFilter::CommisionId})
    {
    }
};

struct TAGroupDocWZ : GroupWindow {
    TAGroupDocWZ()
        : GroupWindow({"TAGroupDocWZ", TDocType::WZ, "Od&biorca",
                       "Odbiorca: ", AgentLookup({.Role = AgentRole::Receiver, .ActiveOnly = false}),
                       &DocumentSummaryFilter::AgentId})
    {
    }
};

} // namespace

void ShowGroupDocRW()
{
    ShowSingle<TAGroupDocRW>();
}

void ShowGroupDocWZ()
{
    ShowSingle<TAGroupDocWZ>();
}
