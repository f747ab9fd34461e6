#include "shopfloor/orders/order_hub.h"

#include "core/sql/sql.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_summaries.h"
#include "data/production/order_automation.h"
#include "data/production/production_orders.h"
#include "entries/analyses.h"
#include "entries/production.h"
#include "production/orders/order_card_window.h"
#include "production/orders/order_printouts.h"
#include "shopfloor/labour/planned_labour_window.h"
#include "shopfloor/planning/work_planning.h"
#include "ui/controls.h"
#include "ui/edits/lookup_edit.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"
#include "warehouse/document_kinds.h"
#include "warehouse/internal/internal_issues.h"
#include "warehouse/output/output_window.h"

#include <algorithm>
#include <map>

namespace {

const CommisionLookupFilter ProductOrders{.Kinds = {TCommType::Product}};

bool IsOpenProductOrder(const CommisionChoice& order)
{
    return !order.Closed && order.CommType == TCommType::Product;
}

// Plans the card operations still open on one PPN, and opens the planning of the order.
void PlanAutomatically(TId commisionId)
{
    if (!TACheckRights::Check({TRight::AutomaticPlanning}))
        return;
    // Nothing is planned on an order that its planning would refuse.
    const auto order = GetCommisionInfo(commisionId);
    if (!order || order->CloseDate > 0) {
        ShowMsgDialog(ClosedOrderPlanningText, MsgKind::Error);
        return;
    }
    const AutoPlan plan = LoadAutoPlan(commisionId);
    if (plan.Lines.empty()) {
        if (plan.WithoutMachine == 0) {
            ShowMsgDialog("Brak operacji do zaplanowania", MsgKind::Error);
            return;
        }
        ShowMsgDialog("Żadna z operacji do zaplanowania nie ma domyślnej maszyny", MsgKind::Warning);
    } else {
        const Result<TId> planned = RegisterPR({.StockId = GetSpecialStockId(TStockType::OPR),
                                                .Info = "Planowanie automatyczne",
                                                .CommisionId = commisionId,
                                                .Lines = plan.Lines});
        if (planned) {
            NotifyDocument(TDocType::PPN, *planned);
            if (plan.WithoutMachine > 0)
                ShowMsgDialog("Nie wszystkie operacje mają domyślną maszynę", MsgKind::Warning);
        } else {
            ShowMsgDialog(planned.error(), MsgKind::Error);
        }
    }
    ExecuteWorkPlaningFor(commisionId);
}

// The product lines of the order's receipts, for tracing its batches.
TDatabaseIdArray ReceivedLines(TId commisionId)
{
    return SelectAll<TId>("select F.Id from documentcommision M,document Q,flow F where M.CommisionId=%d and "
                          "Q.Id=M.DocumentId and Q.DocType in (%d,%d,%d,%d) and Q.Id=F.DocumentId group by F.Id "
                          "order by Q.Id,F.Id",
                          commisionId, TDocType::PP, TDocType::PW, TDocType::ZPP, TDocType::ZPW);
}

void Trace(TId commisionId, const Entry<void(const TDatabaseIdArray&)>& analysis)
{
    const TDatabaseIdArray lines = ReceivedLines(commisionId);
    if (!lines.empty())
        analysis(lines);
}

class TACommisionService : public Window {
public:
    TACommisionService(TId commisionId, bool forProduct)
        : Window("TACommisionService", " Obsługa zlecenia ...", {325, 298}), m_id(commisionId)
    {
        const auto button = [this](const QString& name, const QString& caption, std::function<void()> run,
                                   Predicate enabled = {}, const QString& hint = {}) {
            // What the hub issued, received or planned shows at once in the lists behind it.
            const auto runAndTell = [run = std::move(run)] {
                run();
                NoticeChanges();
            };
            return AddCommand({.Name = name, .Caption = caption, .Hint = hint, .Enabled = enabled, .Run = runAndTell});
        };
        const auto bound = [](const auto& entry) { return [&entry] { return bool(entry); }; };
        const TId id = m_id;
        const auto product = [forProduct] { return forProduct; };
        SetLayout(Tabs(
            EPages,
            {{"&Realizacja",
              Column{button("BtnCard", "Zaawansowanie - Karta zleceniowa ", [id] { ShowCommisionContain(id); }),
                     button("BtnPlaning", "Zarządzanie operacjjami - planowanie, stan, weryfikacja",
                            [id] { ExecuteWorkPlaningFor(id); }),
                     button(
                         "BtnAutoPlan", "Planowanie operacyjne - automatyczne", [id] { PlanAutomatically(id); }, {},
                         "Automatyczne zaplanowanie do realizacji operacji - wg domyślnych parametrów"),
                     button("BtnAutoDocs", "Dokumenty magazynowe - automatyczne", [id] { ExecuteAutoCommision(id); }),
                     button(
                         "BtnFast", "Szybka produkcja", [id] { ExecuteFastCommision(id); }, bound(ExecuteFastCommision),
                         "Przyjecie produkcji wyrobów z automatycznym rozchodem materiałów - \n"
                         "w ilościach zgodnych z normami dla przyjmowanej produkcji"),
                     Stretch{}},
              product},
             {"&Analizy",
              Column{button(
                         "BtnIntake", "Zużycie wg zleceń", [id] { ExecuteAnalizeIntake(id); },
                         bound(ExecuteAnalizeIntake)),
                     button(
                         "BtnCostByIssues", "Koszty produkcji wg wydań",
                         [id] { ExecuteAnalizeSplitForCommision(2, id); }, bound(ExecuteAnalizeSplitForCommision)),
                     button(
                         "BtnCostByProducts", "Ilość i koszty wytworzenia produkcji",
                         [id] { ExecuteAnalizeSplitForCommision(3, id); }, bound(ExecuteAnalizeSplitForCommision)),
                     button(
                         "BtnIssueCheck", "Analiza zlecenia - kontrola wydań", [id] { ExecuteAnalizeCommision(id); },
                         bound(ExecuteAnalizeCommision)),
                     button(
                         "BtnFlow", "Wydania a technologia", [id] { ExecuteCommisionFlow(id); },
                         bound(ExecuteCommisionFlow)),
                     button(
                         "BtnLabour", "Wykonania operacji", [id] { ExecuteLabourTool(id); }, bound(ExecuteLabourTool)),
                     button(
                         "BtnComeFrom", "Pochodzenie", [id] { Trace(id, ExecuteAnalizeComeFrom); },
                         bound(ExecuteAnalizeComeFrom), "Identyfikacja pochodzenia partii produkcyjnej ze zlecenia"),
                     button(
                         "BtnContented", "Śledzenie", [id] { Trace(id, ExecuteAnalizeContented); },
                         bound(ExecuteAnalizeContented), "Gdzie  znajdują się  (pół)Wyroby wyprodukowane na zlecenie"),
                     button("BtnDocs", "Dokumenty powiązane", [id] { ExecuteCommisionDocs(id); }), Stretch{}}},
             {"&Przewodniki",
              Column{button("BtnProductionGuide", "Karta obiegowa", [id] { PrintProductionGuide(id); }),
                     button("BtnCommisionGuide", "Przewodnik produkcyjny", [id] { PrintCommisionGuide(id); }),
                     Stretch{}},
              product}}));
        // The last page used, or the analyses where it is hidden.
        const int stored = Stored().Value("Page").toInt();
        EPages->SetValue(forProduct ? stored : 1);
        OnClose += [this, forProduct] {
            if (forProduct)
                Stored().Set("Page", EPages->Value());
        };
    }

private:
    TId m_id;
    TPageControl* EPages = new TPageControl("EPages");
};

// The symbols of the kinds whose rows are the order's receipts.
bool IsReceipt(TDocType type)
{
    return type == TDocType::PP || type == TDocType::PW || type == TDocType::ZPP || type == TDocType::ZPW;
}

class TACommisionDocs : public Window {
public:
    explicit TACommisionDocs(TId commisionId)
        : Window("TACommisionDocs", "Dokumenty powiązane ze zleceniem ...", {640, 340}), m_id(commisionId)
    {
        for (const Stock& stock : LoadStockList())
            m_stockNames[stock.Id] = stock.Name;
        EOrder->SetValue(commisionId);
        EOrder->SetReadOnly(true);
        SetLayout(Column{
            Captioned("&Zlecenie", EOrder),
            FormItem(VList).Grow(),
            Buttons{BtnShow, BtnPrint, Stretch{}, AddCancelCommand("Zamknij")},
        });
        SetPopupMenu(VList, {BtnShow, BtnPrint, BtnCopy});
        VList->OnActivate += [this] { BtnShow->Execute(); };
        OnFirstShow += [this] { m_load->Start(50); };
    }

private:
    void Reload()
    {
        m_load->Stop();
        VList->SetRows(LoadDocumentSummaries(
            {.CommisionId = m_id, .WithValues = true, .OrderCounterparts = true, .InvoiceDateGap = 1}));
    }

    void Show()
    {
        const DocumentSummary document = *VList->Focused();
        if (EditDocument(document.StockId, document.Id, document.DocType, document.IsCorrection))
            Reload();
    }

    bool CanPrint() const
    {
        const DocumentSummary* document = VList->Focused();
        return document && bool(DocumentKinds[document->DocType].Printout(document->IsCorrection));
    }

    void Print()
    {
        const DocumentSummary& document = *VList->Focused();
        DocumentKinds[document.DocType].Printout(document.IsCorrection)(document.Id);
    }

    QString StockName(TId id) const
    {
        const auto name = m_stockNames.find(id);
        return name == m_stockNames.end() ? QString() : name->second;
    }

    TId m_id;
    std::map<TId, QString> m_stockNames;
    Timer* m_load = AddTimer([this] { Reload(); });

    TAutoAdjust* EOrder = new TAutoAdjust("EOrder", {.Load = [] { return LoadCommisionLookup({.Closed = true}); },
                                                     .Open =
                                                         [this](TId id) {
                                                             if (EditCommision && EditCommision(id))
                                                                 Reload();
                                                         },
                                                     .Chars = 16});
    ListView<DocumentSummary>* VList = Remember(new ListView<DocumentSummary>(
        "VList",
        {
            Col::Code("Dok.",
                      [](const DocumentSummary& document) {
                          return document.IsCorrection ? QString("KOR") : DocInfoTable[document.DocType].Symbol;
                      }),
            Col::Code(
                "Numer",
                [](const DocumentSummary& document) { return QString::number(document.Number).rightJustified(5, '0'); })
                .Right(),
            Col::Code("Mag.", [](const DocumentSummary& document) { return document.StockCode; }),
            Col::Date("Data Rej.", &DocumentSummary::RegDate).Left().SortBy(&DocumentSummary::Id),
            Col::Date("Data Dok.", &DocumentSummary::DocDate).Left(),
            Col::Price("Wartość", &DocumentSummary::Value),
            // Only the first six columns are in fixed pitch.
            Col::Code("Podstawa", [](const DocumentSummary& document) { return document.Basis.Basis; }).ListFont(),
            Col::Code("Dotyczy", [](const DocumentSummary& document) { return document.Basis.Concerns; }).ListFont(),
            Col::Code("Kontrahent", [](const DocumentSummary& document) { return document.Basis.Counterpart; })
                .ListFont(),
            Col::Text("Magazyn", [this](const DocumentSummary& document) { return StockName(document.StockId); }),
        },
        {.Style =
             [](const DocumentSummary& document) {
                 return IsReceipt(document.DocType) ? CellStyle{.Bold = true, .Color = QColor(0, 0, 128)} : CellStyle{};
             },
         .SortColumn = 3}));
    Command* BtnShow = AddCommand({.Name = "BtnShow",
                                   .Caption = "Pokaż",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Show,
                                   .Enabled = [this] { return VList->Focused() != nullptr; },
                                   .Run = [this] { Show(); }});
    Command* BtnEnter = AddCommand({.Key = Qt::Key_Return, .Run = [this] { BtnShow->Execute(); }});
    Command* BtnPrint = AddCommand({.Name = "BtnPrint",
                                    .Caption = "Drukuj",
                                    .Key = Qt::Key_F9,
                                    .Icon = Icon::Print,
                                    .Hint = "Drukuj dokument",
                                    .Enabled = [this] { return CanPrint(); },
                                    .Run = [this] { Print(); }});
    Command* BtnCopy = AddCommand(
        {.Name = "BtnCopy", .Caption = "Kopiuj", .Key = QKeyCombination(Qt::ControlModifier, Qt::Key_C), .Run = [this] {
             ExportToClipboard(VList->TreeToText());
         }});
};

class TAAutoCommision : public Window {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit};
    static constexpr int MaximumWidth = 445;

    explicit TAAutoCommision(TId commisionId) : Window("TAAutoCommision", "Automatyzacja zlecenia ...", {445, 202})
    {
        SetLayout(Row{
            Column{Captioned("&Zlecenie", EOrder).Valid([this] { return EOrder->Value() > 0; }), Stretch{},
                   Buttons{BtnFill, Stretch{}}},
            Captioned("&Lista możliwych automatycznych dokumentów", VList).Grow(),
        });
        SetPopupMenu(VList, {BtnFill, BtnReload});
        VList->OnActivate += [this] { BtnFill->Execute(); };
        EOrder->OnChange += [this] { Reload(); };
        // It grows downwards only.
        OnFirstShow += [this] { setMaximumWidth(std::max(MaximumWidth, minimumSizeHint().width())); };
        if (commisionId > 0) {
            EOrder->SelectById(commisionId);
            EOrder->SetReadOnly(true);
        }
        Reload();
    }

    bool HasOrder() const { return EOrder->Value() > 0; }

private:
    void Reload()
    {
        VList->SetRows(EOrder->Value() > 0 ? ProposeAutoDocuments(LoadAutoDocFacts(EOrder->Value()))
                                           : std::vector<AutoDocProposal>{});
        // Every new list starts at its first proposal, the next document due.
        if (!VList->IsEmpty())
            VList->FocusIndex(0);
    }

    void Fill()
    {
        const AutoDocProposal proposal = *VList->Focused();
        const TId order = EOrder->Value();
        bool registered = false;
        switch (proposal.DocType) {
        case TDocType::RW:
        case TDocType::RU:
        case TDocType::RZ:
            registered = EditDocRWForCommision(proposal.StockId, order, proposal.DocType);
            break;
        case TDocType::PPN:
            registered = EditDocPRForCommision(proposal.StockId, order).has_value();
            break;
        default:
            registered = EditDocPPWForCommision(proposal.StockId, order, proposal.DocType);
            break;
        }
        if (registered)
            Reload();
    }

    TAutoAdjust* EOrder = new TAutoAdjust(
        "EOrder",
        {.Load = [] { return LoadCommisionLookup(ProductOrders); },
         .Pick = [](TId current) { return PickCommision ? PickCommision(current, IsOpenProductOrder) : std::nullopt; },
         .Chars = 16,
         .DropDownCount = 24});
    ListView<AutoDocProposal>* VList =
        new ListView<AutoDocProposal>("VList", {Col::Text("Dokument", &AutoDocProposal::Text)},
                                      {.ByIndex = true, .SortColumn = Unsorted, .Sortable = false, .Header = false});
    Command* BtnFill = AddCommand({.Name = "BtnFill",
                                   .Caption = "Wypelnij",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Open,
                                   .Enabled = [this] { return VList->Focused() != nullptr; },
                                   .Run = [this] { Fill(); }});
    Command* BtnReload =
        AddCommand({.Name = "BtnReload", .Caption = "Odśwież", .Key = Qt::Key_F5, .Run = [this] { Reload(); }});
};

} // namespace

void ExecuteCommisionServiceFor(TId commisionId, bool forProduct)
{
    RunModal<TACommisionService>(commisionId, forProduct);
}

void ExecuteCommisionDocs(TId commisionId)
{
    RunModal<TACommisionDocs>(commisionId);
}

void ExecuteAutoCommision(TId commisionId)
{
    const auto order = GetCommisionInfo(commisionId);
    if (!order || order->CloseDate > 0 || order->CommType != TCommType::Product) {
        ShowMsgDialog("Operacja nie możliwa dla zamkniętych zleceń", MsgKind::Error);
        return;
    }
    RunModal<TAAutoCommision>(commisionId);
}

void ShowAutoCommision()
{
    ShowSingle<TAAutoCommision>(TId(0));
}
