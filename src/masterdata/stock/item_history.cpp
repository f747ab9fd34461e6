#include "masterdata/stock/item_history.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "entries/analyses.h"
#include "entries/warehouse.h"
#include "masterdata/stock/group_history.h"
#include "masterdata/stock/history_queries.h"
#include "masterdata/stock/item_selector.h"
#include "ui/edits/number_edit.h"
#include "ui/lists/details_pane.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace {

enum HistoryColumn {
    NumberColumn,
    DateColumn,
    CountInColumn,
    CountOutColumn,
    CountStockColumn,
    ValueInColumn,
    ValueOutColumn,
    ValueStockColumn,
    BasisColumn,
    ConcernsColumn,
    CounterpartColumn,
    FirstLotColumn,
};

constexpr int YearTypingDelayMs = 300;
constexpr QColor OwnLinkColor{0xC0, 0xC0, 0xC0};

TQuantity CountOf(const HistoryLine& line)
{
    return line.Count;
}

TMoney ValueOf(const HistoryLine& line)
{
    return StockValue(line.Count, line.Price);
}

// Filled in the lines of one direction; the others sort as 0.
template <class Maker>
ColumnOf<HistoryLine> TurnoverColumn(Maker make, bool receipts, qint64 (*figure)(const HistoryLine&))
{
    const auto applies = [receipts](const HistoryLine& line) { return IsReceipt(line.DocType) == receipts; };
    return make({}, [=](const HistoryLine& line) { return applies(line) ? figure(line) : 0; }).OnlyIf(applies);
}

ColumnOf<HistoryLine> BasisText(const QString& title, QString DocumentBasis::*text)
{
    return Col::Code(title, [text](const HistoryLine& line) { return line.Document.*text; });
}

ColumnOf<HistoryLine> LinkColumn(const QString& title, FlowLink HistoryLine::*link)
{
    return Col::Code(title, [link](const HistoryLine& line) { return (line.*link).DocumentNumber; })
        .StyleBy([link](const HistoryLine& line) {
            return CellStyle{.Color = (line.*link).FlowId == line.Id ? OwnLinkColor : QColor()};
        });
}

// The values and the lots are there only for a warehouse that keeps stock, and the running stock only in the order of
// registration, in which alone it makes sense.
ColumnsOf<HistoryLine> HistoryColumns(const Predicate& keepsStock, const Predicate& inOrderOfRegistration)
{
    const Predicate runningStock = [=] { return keepsStock() && inOrderOfRegistration(); };
    ColumnsOf<HistoryLine> columns{
        Col::Code("Dokument", &HistoryLine::Number),
        Col::Date("Data Rej.", &HistoryLine::RegDate).SortBy(&HistoryLine::Id),
        TurnoverColumn(Col::Quantity, true, CountOf),
        TurnoverColumn(Col::Quantity, false, CountOf),
        Col::Quantity({}, &HistoryLine::StockCount).Style({.Bold = true}).ShownWhen(runningStock),
        TurnoverColumn(Col::Price, true, ValueOf).ShownWhen(keepsStock),
        TurnoverColumn(Col::Price, false, ValueOf).ShownWhen(keepsStock),
        Col::Price({}, &HistoryLine::StockValue).Style({.Bold = true}).ShownWhen(runningStock),
        BasisText("Podstawa", &DocumentBasis::Basis),
        BasisText("Dotyczy", &DocumentBasis::Concerns),
        BasisText("Kontrahent", &DocumentBasis::Counterpart),
        Col::Code("Lokalizacja", &HistoryLine::Location),
        Col::Text("Partia", &HistoryLine::PartName).Tight(),
        Col::Text("Seria", &HistoryLine::SerialNumber).Tight(),
        Col::Date("Data Przyd.", &HistoryLine::UseTerm),
        LinkColumn("Pochodzenie", &HistoryLine::Origin),
        LinkColumn("Poprzedni", &HistoryLine::Previous),
    };
    for (auto lot = columns.begin() + FirstLotColumn; lot != columns.end(); ++lot)
        lot->ShownWhen(keepsStock);
    return columns;
}

RowDetails DetailsOf(const HistoryLine& line)
{
    const QString average =
        line.StockCount != 0 ? FormatDecimal4(MulDiv(line.StockValue, QuantityScale, line.StockCount)) : QString();
    return {line.Number, {line.Info, FormatDecimal4(line.Difference), FormatDecimal4(line.Price), average}};
}

class TAIndexHistory : public Window {
public:
    static constexpr TRights RequiredRights{TRight::StockCardsView, TRight::StockCardsEdit, TRight::WarehouseAnalyses,
                                            TRight::BatchAnalyses};

    explicit TAIndexHistory(TId stockId = 0, TId itemId = 0)
        : Window("TAIndexHistory", "Historia Indeksu w magazynie ...", {640, 400})
    {
        SetFirstSize({1280, 620});
        auto* details = Remember(new DetailsPane(*VList, {{"Opis", "Odchylenie", "Cena", "Śr.Waż."}, {0}},
                                                 [this] { return DetailsOf(*VList->Focused()); }));
        SetLayout(Column{
            Row{FormItem(m_selector).Grow(), Captioned("&Rok", EYearFilter)},
            details->Below(Captioned("&Lista", Remember(VList))).Grow(),
            Buttons{BtnShow, BtnGroup, BtnComeFrom, BtnContented, BtnExport, Stretch{}},
        });
        SetPopupMenu(VList, {BtnShow, MnuBase, MnuPrevious, nullptr, BtnGroup, BtnComeFrom, BtnContented, BtnExport,
                             nullptr, MnuRefresh});
        VList->OnActivate += [this] { BtnShow->Execute(); };
        connect(VList->header(), &QHeaderView::sectionMoved, this,
                [this](int, int from, int to) { KeepFiguresTogether(from, to); });
        connect(
            VList->header(), &QHeaderView::sortIndicatorChanged, this, [this] { FollowSorting(); },
            Qt::QueuedConnection);

        m_selector->Restore(*this, stockId, itemId);
        Reload();
        m_selector->OnChange += [this] { Reload(); };
        EYearFilter->OnChange += [this] { m_reload->Start(YearTypingDelayMs); };
        FocusControl(m_selector->StockId() == 0 ? static_cast<QWidget*>(m_selector->EStock) : VList);
    }

private:
    void Reload()
    {
        const Item& item = m_selector->ChosenItem();
        const int year = int(EYearFilter->Value());
        const HistoryFilter filter{m_selector->StockId(), item.Id, FirstDayOfYear(year), LastDayOfYear(year)};
        for (int offset = 0; const char* title : {"Przychód", "Rozchód", "Stan"}) {
            VList->SetColumnTitle(CountInColumn + offset, TitleInUnit(title, item.Unit.Code));
            VList->SetColumnTitle(ValueInColumn + offset++, TitleInUnit(title, m_currency));
        }
        VList->SetRows(filter.StockId != 0 && item.Id != 0 ? LoadItemHistory(filter) : std::vector<HistoryLine>());
        if (!VList->HasFocusedRow())
            VList->FocusWhere([](const HistoryLine&) { return true; });
    }

    bool KeepsStock() const { return StockKeepingTypes.Has(m_selector->StockType().value_or(TStockType::SUR)); }

    void FollowSorting()
    {
        if (VList->SortColumn() == CountStockColumn || VList->SortColumn() == ValueStockColumn)
            VList->SortBy(DateColumn);
        VList->ShowColumnsThatHold();
    }

    // Takes back a drag of a title that parts the three quantities, or the three values.
    void KeepFiguresTogether(int from, int to)
    {
        QHeaderView* header = VList->header();
        const auto together = [header](int first) {
            const int place = header->visualIndex(first);
            return header->visualIndex(first + 1) == place + 1 && header->visualIndex(first + 2) == place + 2;
        };
        if (m_movingBack || (together(CountInColumn) && together(ValueInColumn)))
            return;
        const QScopedValueRollback movingBack(m_movingBack, true);
        header->moveSection(to, from);
    }

    void ShowDocument()
    {
        if (OpenDocument(VList->Focused()->DocumentId))
            Reload();
    }

    void TraceOrigins()
    {
        TDatabaseIdArray flowIds;
        for (const HistoryLine& line : VList->SelectedRows()) {
            if (line.Origin.FlowId != 0)
                flowIds.push_back(line.Origin.FlowId);
        }
        ExecuteAnalizeContented(flowIds);
    }

    Command* AddJump(const QString& name, const QString& caption, QKeyCombination key, FlowLink HistoryLine::*link)
    {
        const auto target = [this, link] { return VList->HasFocusedRow() ? (VList->Focused()->*link).FlowId : 0; };
        return AddCommand({.Name = name,
                           .Caption = caption,
                           .Key = key,
                           .Scope = VList,
                           .Enabled = [target] { return target() != 0; },
                           .Run = [this, target] { VList->FocusId(target()); }});
    }

    bool HasSelection() const { return VList->selectionModel()->hasSelection(); }

    const QString m_currency = GetBaseValutCodeName().value_or(CodeName()).Code;
    bool m_movingBack = false;
    Timer* m_reload = AddTimer([this] { Reload(); });
    StockItemSelector* m_selector = new StockItemSelector({.Item = {.WithUnitOnly = false}});
    TIntegerEdit* EYearFilter = new TIntegerEdit("EYearFilter", {.Value = GetSystemYear(), .Max = 9999});
    ListView<HistoryLine>* VList = new ListView<HistoryLine>(
        "VList", HistoryColumns([this] { return KeepsStock(); }, [this] { return VList->SortColumn() == DateColumn; }),
        {.MultiSelect = true, .SortColumn = DateColumn});
    Command* BtnShow = AddCommand({.Name = "BtnShow",
                                   .Caption = "Pokaż",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Show,
                                   .Scope = VList,
                                   .Enabled = [this] { return OpenDocument && VList->HasFocusedRow(); },
                                   .Run = [this] { ShowDocument(); }});
    Command* BtnGroup =
        AddCommand({.Name = "BtnGroup",
                    .Caption = "Zbiorczo",
                    .Key = Qt::Key_F4,
                    .Icon = Icon::Documents,
                    .Enabled = [this] { return m_selector->StockId() != 0 && m_selector->ChosenItem().Id != 0; },
                    .Run = [this] { ExecuteGroupHistory(m_selector->StockId(), m_selector->ChosenItem().Id); }});
    Command* BtnComeFrom = AddCommand({.Name = "BtnComeFrom",
                                       .Caption = "Pochodzenie",
                                       .Key = Qt::Key_F6,
                                       .Icon = Icon::Left,
                                       .Enabled = [this] { return ExecuteAnalizeComeFrom && HasSelection(); },
                                       .Run = [this] { ExecuteAnalizeComeFrom(VList->SelectedIds()); }});
    Command* BtnContented = AddCommand({.Name = "BtnContented",
                                        .Caption = "Śledzenie",
                                        .Key = Qt::Key_F7,
                                        .Icon = Icon::Right,
                                        .Enabled = [this] { return ExecuteAnalizeContented && HasSelection(); },
                                        .Run = [this] { TraceOrigins(); }});
    Command* BtnExport = AddCommand({.Name = "BtnExport",
                                     .Caption = "Eksportuj",
                                     .Key = Qt::Key_F8,
                                     .Icon = Icon::Export,
                                     .Enabled = [this] { return !VList->IsEmpty(); },
                                     .Run = [this] { VList->Export(); }});
    Command* MnuBase = AddJump("MnuBase", "Dokument bazowy", Qt::CTRL | Qt::Key_Backspace, &HistoryLine::Origin);
    Command* MnuPrevious = AddJump("MnuPrevious", "Dokumnet poprzedni", Qt::Key_Backspace, &HistoryLine::Previous);
    Command* MnuRefresh = AddCommand(RefreshCommand([this] { Reload(); }));
};

} // namespace

void ShowIndexHistory()
{
    ShowSingle<TAIndexHistory>();
}

void ExecuteIndexHistory(TId stockId, TId itemId)
{
    RunModal<TAIndexHistory>(stockId, itemId);
}
