#include "analysis/production/incomplete_issues.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/production/incomplete_issues_queries.h"
#include "data/admin/messages.h"
#include "data/items/items.h"
#include "masterdata/stock/item_selector.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

#include <QHash>

namespace {

constexpr TRights NeedRights{TRight::ProductionAnalyses, TRight::DocumentsEdit};

// Raw materials, semi-finished and finished products, goods and tools.
const TIndexKinds WatchedKinds{TIndexKind::RawMaterial, TIndexKind::SemiProduct, TIndexKind::Product, TIndexKind::Goods,
                               TIndexKind::Tool};

// One section of the printout: the issues not started, or those not finished.
Rpt::Table IssueSection(const QString& heading, const std::vector<const IncompleteIssue*>& issues)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), CodeColumn("Zlecenie"),     CodeColumn("Na wyrób"), TextColumn("Nazwa indeksu"),
                ShortColumn("J.m."),  QuantityColumn("Zapotrz."), QuantityColumn("Stan")};
    table.Caption = Text(heading).Bold().Italic();
    QHash<TId, TQuantity> totals;
    for (const IncompleteIssue* issue : issues)
        totals[issue->Item.Id] += issue->Outstanding;
    for (size_t at = 0; at < issues.size(); ++at) {
        const IncompleteIssue& issue = *issues[at];
        const bool first = at == 0 || issues[at - 1]->Item.Id != issue.Item.Id;
        const TQuantity total = totals.value(issue.Item.Id);
        const Blocks header{"", "", "", issue.Item.Name, issue.Item.UnitCode};
        table.Group({.Key = issue.Item.Id,
                     .Header = header,
                     .Continued = header,
                     .Footer = {Text("Razem:").Right().Span(5), total, issue.Stock}});
        table.Add({first ? issue.Item.Code : QString(), issue.Order, issue.ProductCode, "", "", issue.Outstanding});
    }
    return table;
}

// Previews the printout; false when it had no row.
bool PreviewIndexNeed(const IncompleteIssuesFilter& filter)
{
    using namespace Rpt;
    const std::vector<IncompleteIssue> issues = LoadIncompleteIssues(filter);
    std::vector<const IncompleteIssue*> notStarted, unfinished;
    for (const IncompleteIssue& issue : issues)
        (issue.Started ? unfinished : notStarted).push_back(&issue);
    const QString title = "Wskazane indeksy nie wydane na zlecenia";
    Report report(title, {.SkipEmpty = true, .Continuation = "Kontynuacja ..."});
    report.Add(Title(title));
    if (!notStarted.empty())
        report.Add(IssueSection("( Wydania nierozpoczęte )", notStarted));
    if (!unfinished.empty())
        report.Add(IssueSection("( Wydania niezakończone )", unfinished));
    TAPrintComposite().AddReport(std::move(report)).Preview();
    return !issues.empty();
}

// Tells the users who wait for it when something was printed.
void PrintIncompleteIssues(const IncompleteIssuesFilter& filter)
{
    if (PreviewIndexNeed(filter))
        NotifyUsers(TMessageKind::ProductionOrdersWaiting, IncompleteIssuesMessage(filter));
}

// "Dodaj składnik ...": one item of the kinds that orders wait for.
class TAIndexChoiceEdit : public Window {
public:
    static constexpr TRights RequiredRights = NeedRights;

    TAIndexChoiceEdit() : Window("TAIndexChoiceEdit", "Dodaj składnik ...", {420, 0})
    {
        SetKeyCaptionColor(AnalysisKeyColor);
        EItem->RememberSource(*this);
        Command* ok = AddAcceptCommand([this] { return EItem->Chosen().Id != 0; }, "Ok");
        SetLayout(Column{
            Captioned("&Składnik", EItem).Warn([this] { return EItem->Chosen().Id == 0; }),
            Buttons{Stretch{}, ok, AddCancelCommand()},
        });
        OnFirstShow += [this] { FocusControl(EItem); };
    }

    TId ItemId() const { return EItem->Chosen().Id; }

private:
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = WatchedKinds, .WithUnitOnly = true});
};

std::optional<TId> PickNeedItem()
{
    const auto dialog = RunModal<TAIndexChoiceEdit>();
    return dialog ? std::optional(dialog->ItemId()) : std::nullopt;
}

class TAAnalizeNeed : public Window {
public:
    static constexpr TRights RequiredRights = NeedRights;

    TAAnalizeNeed() : Window("TAAnalizeNeed", "Niekompletne wydania na zlecenia ...", {431, 193})
    {
        SetKeyCaptionColor(AnalysisKeyColor);
        SetFirstSize({600, 400});
        EFromDate->setToolTip("Zlecenia otwarte od dnia");
        EToDate->setToolTip("Zlecenia otwarte do dnia");
        KeepOneChecked(BtnFilterA, BtnFilterC);
        SetLayout(Column{
            Row{Captioned("&Od daty", EFromDate), Captioned("&Do daty", EToDate),
                Column{Stretch{}, Row{BtnFilterA, BtnFilterC}}, Stretch{}},
            Captioned("&Składniki analizowane", VList).Warn([this] { return VList->IsEmpty(); }).Grow(),
            Buttons{BtnAdd, Stretch{}, BtnPrint},
        });
        SetPopupMenu(VList, {BtnAdd});
        OnFirstShow += [this] { FocusControl(VList); };
    }

    // Focuses the item's row, appending it first when it is not watched yet.
    void AddItem(TId itemId)
    {
        const bool watched =
            std::ranges::any_of(m_items, [itemId](const ItemLabel& item) { return item.Id == itemId; });
        if (!watched) {
            const std::optional<Item> item = GetItem(itemId);
            if (!item)
                return;
            // In the order of the list, which the printout and its message follow.
            const auto at = std::ranges::upper_bound(m_items, item->Code, {}, &ItemLabel::Code);
            m_items.insert(at, item->Label());
        }
        VList->SetRows(m_items, itemId);
    }

    void WatchReceipts() { BtnFilterA->SetValue(true); }

    // Comes to the front when an open order waits for a watched item that a warehouse keeps a record of.
    void ShowWhenIssuable()
    {
        TDatabaseIdArray ids;
        for (const ItemLabel& item : m_items)
            ids.push_back(item.Id);
        if (!IsIssuable(LoadNeedWatchFacts(ids)))
            return;
        ShowForm(this);
        activateWindow();
        FocusControl(VList);
    }

private:
    void Add()
    {
        while (const std::optional<TId> itemId = PickNeedItem())
            AddItem(*itemId);
        VList->setFocus();
    }

    void Print()
    {
        IncompleteIssuesFilter filter{.From = EFromDate->Value(),
                                      .To = EToDate->Value(),
                                      .Active = BtnFilterA->Value(),
                                      .Closed = BtnFilterC->Value()};
        for (const ItemLabel& item : m_items)
            filter.ItemIds.push_back(item.Id);
        PrintIncompleteIssues(filter);
    }

    DateEdit* EFromDate = new DateEdit("EFromDate");
    DateEdit* EToDate = new DateEdit("EToDate");
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "&Aktywne");
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "&Zamknięte", true);
    ListView<ItemLabel>* VList = Remember(new ListView<ItemLabel>(
        "EList", {Col::Code("Indeks", &ItemLabel::Code).Pixels(166), Col::Text("Nazwa", &ItemLabel::Name),
                  Col::Text("J.m.", &ItemLabel::UnitCode).Tight()}));
    Command* BtnAdd = AddCommand(
        {.Name = "BtnAdd", .Caption = "Dodaj", .Key = Qt::Key_Insert, .Icon = Icon::Add, .Run = [this] { Add(); }});
    Command* BtnPrint = AddCommand({.Name = "BtnPrint",
                                    .Caption = "Wykonaj",
                                    .Key = Qt::Key_F9,
                                    .Icon = Icon::Print,
                                    .Hint = "Generuj wydruk na podstawie podanych parametrów",
                                    .Enabled = [this] { return !VList->IsEmpty() && DatesAreWhole(); },
                                    .Run = [this] { Print(); }});
    std::vector<ItemLabel> m_items;
};

} // namespace

void ShowAnalizeNeed()
{
    ShowSingle<TAAnalizeNeed>();
}

void WatchNeedItemFor(TId itemId)
{
    if (TAAnalizeNeed* watch = KeepSingle<TAAnalizeNeed>()) {
        watch->AddItem(itemId);
        watch->WatchReceipts();
    }
}

void CheckNeedWatchFor()
{
    if (TAAnalizeNeed* watch = FindSingle<TAAnalizeNeed>())
        watch->ShowWhenIssuable();
}

void PrintIndexNeedFromMessage(const QString& text)
{
    const std::optional<IncompleteIssuesFilter> filter = ParseIncompleteIssuesMessage(text);
    if (!filter) {
        ShowError("Wiadomość o niekompletnych wydaniach jest niepełna.");
        return;
    }
    PreviewIndexNeed(*filter);
}
