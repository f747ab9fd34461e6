#include "shopfloor/planning/pending_board.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_header.h"
#include "entries/shell.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/starting_number_dialog.h"
#include "warehouse/frame/order_field.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr QColor ToPlanColor{0x00, 0x00, 0x80};
constexpr QColor PendingColor{0x00, 0x80, 0x00};

// The order kinds that are planned on the shop floor.
CommisionLookupFilter PlannedOrders()
{
    return {.Open = true, .Closed = false, .Kinds = {TCommType::Product, TCommType::Service}};
}

// A work-centre filter waits half a second for the next key, an end date a second and a half.
constexpr int FilterSettleMs = 500;
constexpr int DateSettleMs = 1500;
// How far the document date may lie from the registration date and from today.
constexpr TDay DocDateDaysBack = 31;
constexpr TDay DocDateDaysAhead = 7;

} // namespace

ListView<TChargeNodeItem>* NewLoadList(const LoadColumns& shape)
{
    const int sign = shape.Sign;
    ColumnOf<TChargeNodeItem> rest = Col::Duration(shape.Rest, [sign](const TChargeNodeItem& load) {
                                         return load.Load + sign * load.Pending;
                                     }).Style({.Bold = true});
    if (shape.RestNeedsStored)
        rest.OnlyIf([](const TChargeNodeItem& load) { return load.Load > 0; });
    else
        rest.BlankZero();
    ListOptions<TChargeNodeItem> options{.SortColumn = Unsorted, .Sortable = false};
    if (shape.InfoBackground)
        options.Style = [](const TChargeNodeItem&) { return CellStyle{.Background = InfoBackground}; };
    return new ListView<TChargeNodeItem>("VOther",
                                         {
                                             Col::Code("Kod", &TChargeNodeItem::Code),
                                             Col::Text("Imię nazwisko", &TChargeNodeItem::Name),
                                             Col::Duration(shape.Stored, &TChargeNodeItem::Load).BlankZero(),
                                             Col::Duration(shape.Pending, &TChargeNodeItem::Pending)
                                                 .BlankZero()
                                                 .Style({.Bold = true, .Color = shape.PendingColor}),
                                             std::move(rest),
                                         },
                                         std::move(options));
}

void ShowLoadList(ListView<TChargeNodeItem>* list, bool employers, const TChargeNodeList& loads)
{
    list->SetColumnTitle(1, employers ? "Imię nazwisko" : "Nazwa");
    list->SetRows(loads);
}

TChargeNodeItem* FindLoad(TChargeNodeList& loads, TId id)
{
    const auto found = std::ranges::lower_bound(loads, id, {}, &TChargeNodeItem::Id);
    return found != loads.end() && found->Id == id ? &*found : nullptr;
}

ColumnsOf<TPRItem> OrderStepColumns(const std::function<QString(const TPRItem&)>& order)
{
    return {
        Col::Code("Zlecenie", order).SortBy(order, [](const TPRItem& row) { return StepSortKey(row.StepText); }),
        Col::Code("Etap", &TPRItem::StepText).Right().SortBy([](const TPRItem& row) {
            return StepSortKey(row.StepText);
        }),
        Col::Text("Operacja", &TPRItem::Name).SortBy(&TPRItem::Code),
    };
}

ColumnsOf<TPRItem> ExecutedWorkColumns(const std::function<int(const TPRItem&)>& sign)
{
    return {
        Col::Quantity("DtOp wykonane",
                      [sign](const TPRItem& row) { return sign(row) * DetailOperationsOf(row, row.Count); })
            .OnlyIf([](const TPRItem& row) { return row.Count > 0; })
            .SortBy([](const TPRItem& row) { return DetailOperationsOf(row, row.Count); })
            .Hint("DetaloOperacja (Ilość z operacji) zrealizowana w dniu..."),
        Col::Quantity("W tym braki", [](const TPRItem& row) { return DetailOperationsOf(row, row.DefectCount); })
            .OnlyIf([](const TPRItem& row) { return row.DefectCount > 0; }),
        Col::Code("Kod braku", &TPRItem::DefectCode),
        Col::Duration("Czas wykonania", &TPRItem::Time)
            .OnlyIf([](const TPRItem& row) { return row.Time > 0; })
            .SortBy([](const TPRItem& row) { return NormTime(row); }),
    };
}

ColumnsOf<TPRItem> InProgressColumns(const QString& hint, const QString& timeHint)
{
    const auto waiting = [](const TPRItem& row) { return row.DisposedCount > 0; };
    return {
        Col::Quantity("DtOp w toku", [](const TPRItem& row) { return DetailOperationsOf(row, row.DisposedCount); })
            .OnlyIf(waiting)
            .Hint(hint),
        Col::Duration("Czas w toku", [](const TPRItem& row) { return WorkTime(row.DisposedCount, row.UnitTime); })
            .OnlyIf(waiting)
            .Hint(timeHint),
    };
}

void OrderCaptions::Read(std::initializer_list<const TPRList*> lists)
{
    std::vector<TId> ids;
    for (const TPRList* lines : lists) {
        for (const TPRItem& line : *lines)
            ids.push_back(line.CommisionId);
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    m_orders.clear();
    if (ids.empty())
        return;
    for (const PlanningOrder& order : LoadOrderCaptions(ids))
        m_orders[order.Id] = order;
}

QString OrderCaptions::Number(const TPRItem& row) const
{
    const auto found = m_orders.find(row.CommisionId);
    return found == m_orders.end() ? QString() : found->second.Number;
}

QString OrderCaptions::ProductName(const TPRItem& row) const
{
    const auto found = m_orders.find(row.CommisionId);
    return found == m_orders.end() ? QString() : found->second.ProductName;
}

QString TpzText(const TPRItem& row)
{
    return row.NoMul ? (row.UnitTime > 0 ? "TPZ" : "OPZ") : QString();
}

ColumnOf<TPRItem> TpzColumn(const QString& caption)
{
    // The marks say nothing about order, so a click on the title leaves the rows alone.
    return Col::Code(caption, TpzText).Tight().SortBy();
}

ColumnOf<TPRItem> MarkColumn()
{
    const auto mark = [](const TPRItem& row) {
        return row.PlanState == 1 ? QString(QChar(0x2197)) : row.PlanState == 2 ? QString(QChar(0x2198)) : QString();
    };
    return Col::Text("*", mark).Tight().SortBy(&TPRItem::PlanState).StyleBy([](const TPRItem& row) {
        return CellStyle{.Bold = true, .Color = row.PlanState == 1 ? ErrorColor : PendingColor};
    });
}

CellStyle PendingRowStyle(const TPRItem& row)
{
    if (row.RowKind == 1)
        return {.Bold = true, .Color = ToPlanColor};
    if (row.RowKind == 2)
        return {.Bold = true, .Italic = true, .Color = PendingColor};
    return {};
}

void StyleLeadingColumns(ColumnsOf<TPRItem>& columns, int count, CellStyle (*style)(const TPRItem&))
{
    for (int column = 0; column < count; ++column)
        columns.at(column).StyleBy(style);
}

TSeconds BoardLoad(const TChargeNodeList& loads, TId id)
{
    const auto found = std::ranges::lower_bound(loads, id, {}, &TChargeNodeItem::Id);
    return found != loads.end() && found->Id == id ? found->Load + found->Pending : 0;
}

TSeconds StandingLoad(const TChargeNodeList& loads, TId id)
{
    const auto found = std::ranges::lower_bound(loads, id, {}, &TChargeNodeItem::Id);
    return found != loads.end() && found->Id == id ? found->Load - found->Pending : 0;
}

PendingLinesBoard::PendingLinesBoard(PendingBoardShape shape)
    : Window(shape.Name, shape.Caption, shape.MinimumSize), Shape(std::move(shape)),
      ESlot(new TAutoAdjust("ESlot",
                            {.Load = LoadOpenOperationGroups, .Chars = 10, .FixedPitch = true, .FreeText = true})),
      ECommision(new TAutoAdjust("ECommision", CommisionLookup(PlannedOrders()))),
      ERegDate(new DateEdit("ERegDate", {.ReadOnly = true, .Click = [this] { ChangeWorkingDate(); }})),
      m_reload(AddReloadTimer([this] { Reload(m_focusAfterReload); }))
{
    SetFirstSize({1200, 640});
    BtnOk = AddCommand(
        {.Name = "BtnOk",
         .Caption = "Generuj",
         .Key = Qt::Key_F9,
         .Icon = Icon::Generate,
         .Hint = Shape.GenerateHint,
         .Enabled = [this] { return Shape.Register && !Pending.empty() && DatesAreValid() && !IsReloadPending(); },
         .Run = [this] { Generate(); }});
    AddCommand({.Name = "MnuRefresh", .Caption = "Odśwież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
                    Reload();
                }});
    // The registration date is the working date, changed only through its button.
    ERegDate->setContextMenuPolicy(Qt::NoContextMenu);
    ERegDate->SetValue(GetSystemDate());
    EDocDate->SetValue(GetSystemDate());
    ESlot->OnChange += [this] { FilterChanged(FilterSettleMs); };
    ESlot->OnTyped += [this] { FilterChanged(FilterSettleMs); };
    ECommision->OnChange += [this] { FilterChanged(FilterSettleMs); };
    EEndDate->OnChange += [this] {
        if (Shape.OneDay)
            EDocDate->SetValue(EEndDate->Value());
        FilterChanged(DateSettleMs);
    };
    EDocDate->SetReadOnly(Shape.OneDay);
    OnFirstShow += [this] {
        SetLayout(Form());
        if (!m_loaded)
            m_reload->Start(FilterSettleMs);
    };
}

void PendingLinesBoard::LockToOrder(TId commisionId)
{
    ECommision->SelectById(commisionId, true);
    ECommision->SetReadOnly(true);
    EEndDate->SetReadOnly(true);
}

bool PendingLinesBoard::HasOrder(TId commisionId)
{
    return commisionId > 0 && ECommision->Value() == commisionId;
}

void PendingLinesBoard::SetLines(ListView<TPRItem>* list)
{
    VList = list;
    VList->OnActivate += [] {};
}

FormItem PendingLinesBoard::FilterRow()
{
    if (Shape.OneDay)
        return Row{Captioned("&Gniazdo", ESlot).Width(12),
                   Captioned("&W dniu", EEndDate).Hint("Dzień wykonywania operacji."), Stretch{}};
    return Row{
        Captioned("&Gniazdo", ESlot).Width(12),
        Captioned("Do &terminu real.", EEndDate).Hint("Filtruje zlecenia z terminem realizacji do podanej daty."),
        Captioned("&Zlecenie", ECommision).Width(24), Stretch{}};
}

FormItem PendingLinesBoard::DatesRow()
{
    const auto hint = [this](const char* date) {
        return Shape.DateHint.isEmpty() ? QString() : Shape.DateHint.arg(date);
    };
    return Row{
        Captioned("Data &Rejestracji", ERegDate).Hint(hint("rejestracji")).Valid([this] { return RegDateIsValid(); }),
        Captioned(Shape.DocDateCaption, EDocDate).Hint(hint("dokumentu")).Valid([this] { return DatesAreValid(); }),
        Captioned("&Opis", EInfo).Hint(Shape.InfoHint).Grow()};
}

FormItem PendingLinesBoard::SumsRow(const FormItem& before)
{
    const FormItem pending =
        Captioned(Shape.PendingCaption, EEndNewestSum).Hint(Shape.PendingHint).Warn([this] { return Pending.empty(); });
    const FormItem rest = Captioned(Shape.RestCaption, EEndWaitingSum).Hint(Shape.RestHint);
    return Row{
        Captioned(Shape.InlineCaption, EEndInlineSum).Hint(Shape.InProgressHint),
        before,
        Shape.RestBeforePending ? rest : pending,
        Shape.RestBeforePending ? pending : rest,
        Stretch{},
    };
}

bool PendingLinesBoard::RegDateIsValid() const
{
    return !Shape.RegDateNotBehind || ERegDate->Value() >= m_workingDate;
}

bool PendingLinesBoard::DatesAreValid() const
{
    const TDay reg = ERegDate->Value();
    const TDay doc = EDocDate->Value();
    return reg > 0 && doc > 0 && doc >= reg - DocDateDaysBack &&
           doc <= Today() + (Shape.OneDay ? 0 : DocDateDaysAhead) && RegDateIsValid();
}

void PendingLinesBoard::SetSum(TextEdit* edit, TSeconds seconds, bool showZero)
{
    edit->SetValue(seconds > 0 || showZero ? SecondsToTimeText(seconds) : QString());
}

void PendingLinesBoard::AddPendingLoad(const TPRItem& line, int sign)
{
    if (LoadsEmployer(line.Pmr)) {
        if (TChargeNodeItem* load = FindLoad(EmployerLoads, line.EmployerId))
            load->Pending += sign * EmployerNormTime(line);
    }
    if (LoadsEngine(line.Pmr)) {
        if (TChargeNodeItem* load = FindLoad(EngineLoads, line.EngineId))
            load->Pending += sign * NormTime(line);
    }
}

void PendingLinesBoard::FilterChanged(int delayMs)
{
    m_focusAfterReload = -1;
    m_reload->Start(delayMs);
}

void PendingLinesBoard::Reload(int focusPending)
{
    m_reload->Stop();
    m_loaded = true;
    const BusyState busy("Wczytywanie ...");
    {
        // The loads and the lines of one moment, whatever connections their loaders read on: work booked meanwhile is
        // in both or in neither.
        const OneMoment moment;
        if (Shape.RegDateNotBehind)
            m_workingDate = GetSystemDate();
        ReadDatabase();
    }
    Rebuild(focusPending);
}

void PendingLinesBoard::Rebuild(int focusPending)
{
    const int focusedBefore = VList->FocusedIndex();
    for (TChargeNodeItem& load : EmployerLoads)
        load.Pending = 0;
    for (TChargeNodeItem& load : EngineLoads)
        load.Pending = 0;
    TPRList rows = BuildRows();
    ShowSums(rows);
    const int focus = RowToFocus(rows, focusPending, focusedBefore);
    VList->SetRows(std::move(rows));
    if (!VList->IsEmpty())
        VList->FocusIndex(std::clamp(focus, 0, VList->Count() - 1));
}

int PendingLinesBoard::RowToFocus(const TPRList& rows, int focusPending, int focusedBefore) const
{
    const auto pendingRow = [&](int index) {
        const auto found = std::ranges::find_if(
            rows, [&](const TPRItem& row) { return row.RowKind == Shape.PendingRowKind && row.RowIndex == index; });
        return found == rows.end() ? NoRow : int(found - rows.begin());
    };
    if (focusPending >= 0) {
        if (const int row = pendingRow(focusPending); row != NoRow)
            return row;
        return focusedBefore != NoRow ? focusedBefore : pendingRow(0);
    }
    for (const int kind : {2, 1, 0}) {
        const auto found = std::ranges::find(rows, kind, &TPRItem::RowKind);
        if (found != rows.end())
            return int(found - rows.begin());
    }
    return 0;
}

bool PendingLinesBoard::CanClose()
{
    if (Pending.empty())
        return true;
    const MsgButton answer = AskToSaveChanges(BtnOk->IsEnabled());
    if (answer == MsgButton::Yes) {
        Generate();
        return Pending.empty();
    }
    return answer == MsgButton::No;
}

void PendingLinesBoard::ChangeWorkingDate()
{
    if (ExecuteChangeDate)
        ExecuteChangeDate(TDateChange::FromDocument);
    m_workingDate = GetSystemDate();
    ERegDate->SetValue(m_workingDate);
}

void PendingLinesBoard::Generate()
{
    if (!MayGenerate() || !Confirm("Zarejestrować ?"))
        return;
    const BoardDocumentDates dates{.RegDate = ERegDate->Value(), .DocDate = EDocDate->Value(), .Info = EInfo->Value()};
    TPRList lines = Pending;
    std::ranges::stable_sort(lines, Shape.RunOrder);
    if (!ExecuteChangeDocNumber(Shape.Series))
        return;
    QStringList numbers;
    {
        const BusyState busy("Rejestracja ...");
        for (auto first = lines.begin(); first != lines.end();) {
            const auto last =
                std::find_if(first, lines.end(), [&](const TPRItem& line) { return !Shape.SameRun(*first, line); });
            const TPRList run(first, last);
            first = last;
            if (run.front().CommisionId <= 0)
                continue;
            const Result<TId> registered = Shape.Register(run, dates);
            if (!CheckResult(registered))
                continue;
            numbers << GetDocumentNumber(*registered);
            if (Shape.Notifies)
                NotifyDocument(Shape.NotifiedType, *registered);
        }
    }
    // Lines refused with their order are dropped as well: the error was shown, and they are planned again.
    Pending.clear();
    Reload();
    Generated(numbers);
}

void PendingLinesBoard::Generated(const QStringList& numbers)
{
    ShowMsgDialog("Zarejestrowano dokumenty:\r" + numbers.join(' '), MsgKind::Information);
}

BoardRegister DocumentPerOrder(TDocType kind, LabourRegister registers)
{
    return [kind, registers](const TPRList& run, const BoardDocumentDates& dates) {
        return registers({.DocType = kind,
                          .StockId = GetSpecialStockId(TStockType::OPR),
                          .RegDate = dates.RegDate,
                          .DocDate = dates.DocDate,
                          .Info = dates.Info,
                          .CommisionId = run.front().CommisionId,
                          .Lines = run});
    };
}

BoardRegister CorrectionPerDocument(TDocType kind, LabourRegister registers)
{
    return [kind, registers](const TPRList& run, const BoardDocumentDates& dates) {
        TPRList lines = run;
        for (TPRItem& line : lines)
            line.Count = -line.Count;
        return registers({.DocType = kind,
                          .CorrectedId = run.front().DocumentId,
                          .StockId = GetSpecialStockId(TStockType::OPR),
                          .RegDate = dates.RegDate,
                          .DocDate = dates.DocDate,
                          .Info = dates.Info,
                          .CommisionId = run.front().CommisionId,
                          .Lines = std::move(lines)});
    };
}

bool SameOrder(const TPRItem& a, const TPRItem& b)
{
    return a.CommisionId == b.CommisionId;
}

bool ByOrder(const TPRItem& a, const TPRItem& b)
{
    return a.CommisionId < b.CommisionId;
}

bool SameOrderAndDocument(const TPRItem& a, const TPRItem& b)
{
    return a.CommisionId == b.CommisionId && a.DocumentId == b.DocumentId;
}

bool ByOrderAndDocument(const TPRItem& a, const TPRItem& b)
{
    return std::tie(a.CommisionId, a.DocumentId) < std::tie(b.CommisionId, b.DocumentId);
}

void PendingLinesBoard::AddPending(TPRItem line, QWidget* focusAfter)
{
    Pending.push_back(std::move(line));
    const int index = int(Pending.size()) - 1;
    if (BookPending(index, true))
        Reload(index);
    else
        Pending.erase(Pending.begin() + index);
    FocusControl(focusAfter);
}

void PendingLinesBoard::EditPending()
{
    const int index = FocusedRow()->RowIndex;
    TakeOutLoad(Pending[index]);
    BookPending(index, false);
    Reload(index);
    FocusControl(VList);
}

void PendingLinesBoard::WithdrawPending()
{
    const int index = FocusedRow()->RowIndex;
    Pending.erase(Pending.begin() + index);
    Reload(std::min(index, int(Pending.size()) - 1));
    FocusControl(VList);
}

void PendingLinesBoard::ToggleWithdrawal(int withdrawnKind, int copiedKind)
{
    const TPRItem row = *FocusedRow();
    int focus = -1;
    if (row.RowKind == withdrawnKind) {
        Pending.erase(Pending.begin() + row.RowIndex);
    } else if (std::ranges::find(Pending, row.Id, &TPRItem::Id) == Pending.end()) {
        TPRItem withdrawal = row;
        withdrawal.RowKind = copiedKind;
        Pending.push_back(withdrawal);
        focus = int(Pending.size()) - 1;
    }
    Reload(focus);
    FocusControl(VList);
}
