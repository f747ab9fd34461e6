#include "orders/reservations/reservation_window.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/items/items.h"
#include "masterdata/items/item_editor.h"
#include "orders/reservations/reservation_editor.h"
#include "orders/reservations/reservation_objects.h"
#include "production/orders/order_card_window.h"
#include "production/orders/order_editor.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"

namespace {

using Mode = TReservationMode;
using Line = TReservationData;

constexpr TRights ReservingRights{TRight::Reservations, TRight::OrderGeneration};
constexpr int FirstLoadDelayMs = 1500;
constexpr int CountChars = 14;
constexpr QColor CandidateColor{0x00, 0x00, 0x80};
const QString FocusedIdKey = "FocusedId";

// What each mode calls things.
struct ModeTexts {
    QString Caption;
    QString KindLabel;
    QString Base;
    QString Done; // empty where hidden
    QString Waited;
    QString Final;
    QString ListCaption;
    QString Insert;
    QString FreeColumn;
};

const ModeTexts& TextsOf(Mode mode)
{
    static const ModeTexts need{
        "Pozyskanie indeksu ...",           "Przeznaczenie:", {},        {}, "Pozyskano", "Potrzebne",
        "&Lista źródeł pozyskania indeksu", "Pozyskanie",     "Dostępne"};
    static const std::array<ModeTexts, 5> texts = [] {
        std::array<ModeTexts, 5> all{need, need, need, need, need};
        all[0].Base = "Zamówiono";
        all[0].Done = "Zrealizowano";
        all[1].Base = "Ilość wg normy";
        all[1].Done = "Realizacja";
        for (const int source : {2, 3, 4}) {
            all[source] = {
                "Przeznaczanie indeksu ...",      "Źródło:",       "Ilość",    {}, "Przeznaczono", "Dostępne",
                "&Lista zapotrzebowań na indeks", "Przeznaczenie", "Potrzebne"};
        }
        all[2].Base = "Zamówiono";
        all[2].Done = "Zrealizowano";
        all[3].Done = "Wykonano";
        all[4].Caption = "Rezerwacja indeksu ...";
        all[4].Insert = "Rezerwacja";
        all[4].Waited = {};
        return all;
    }();
    return texts[static_cast<std::size_t>(mode)];
}

bool IsNeed(Mode mode)
{
    return mode == Mode::OrderNeed || mode == Mode::CommisionNeed;
}

bool ShowsReserved(Mode mode)
{
    return IsNeed(mode) || mode == Mode::Stock;
}

QString KindText(TReservationObject kind)
{
    static const QStringList texts{"Zamówienie od odbiorcy", "Karta zleceniowa", "Zamówienie do dostawcy", "Zlecenie",
                                   "Magazyn"};
    return texts[static_cast<int>(kind)];
}

QString RowHint(const Line& line)
{
    static const QStringList phrases{"Na zamówienie od odbiorcy, kontrahent: ", "Na zlecenie",
                                     "Z zamówienia do dostawcy, kontrahent: ", "Ze zlecenia", "Z magazynu: "};
    return (phrases[static_cast<int>(line.ObjectKind)] + ' ' + line.ObjectName).trimmed();
}

// A candidate stands out in the columns that name it and its kind, up to the reserved quantity.
CellStyle CandidateStyle(const Line& line)
{
    return line.IsReservation ? CellStyle{} : CellStyle{.Bold = true, .Color = CandidateColor};
}

QString PriorityText(const Line& line)
{
    static const QStringList names{"Niski", "Średni", "Wysoki"};
    return line.IsReservation && line.Priority >= 0 && line.Priority < names.size() ? names[line.Priority] : QString();
}

ReservationFilter ListFilter(Mode mode, TId objectId)
{
    switch (mode) {
    case Mode::OrderNeed:
        return {.OrderId = objectId, .CommisionId = 0};
    case Mode::CommisionNeed:
        return {.OrderId = 0, .CommisionId = objectId};
    case Mode::ExOrderSupply:
        return {.ExOrderId = objectId, .ExCommisionId = 0, .ExStockId = 0};
    case Mode::CommisionSupply:
        return {.ExOrderId = 0, .ExCommisionId = objectId, .ExStockId = 0};
    case Mode::Stock:
        return {.ExOrderId = 0, .ExCommisionId = 0, .ExStockId = objectId};
    }
    return {};
}

// The five figures of the header. Final is what is still to be sourced or still free.
struct HeaderCounts {
    TQuantity Base = 0;
    TQuantity Done = 0;
    TQuantity Reserved = 0;
    TQuantity Waited = 0;

    TQuantity Final() const { return std::max<TQuantity>(Base - Done - Reserved - Waited, 0); }
};

HeaderCounts LoadHeaderCounts(Mode mode, TId objectId, TId itemId)
{
    HeaderCounts counts;
    const auto take = [&](const std::optional<LineCounts>& line) {
        counts.Base = line.value_or(LineCounts{}).Count;
        counts.Done = line.value_or(LineCounts{}).Done;
    };
    switch (mode) {
    case Mode::OrderNeed:
        take(GetOrderLineCounts(objectId, itemId));
        counts.Reserved =
            SumReservations({.OrderId = objectId, .CommisionId = 0, .ExOrderId = 0, .ExCommisionId = 0}, itemId);
        counts.Waited = SumReservations({.OrderId = objectId, .CommisionId = 0, .ExStockId = 0}, itemId);
        break;
    case Mode::CommisionNeed:
        take(GetCommisionNeedCounts(objectId, itemId));
        counts.Reserved =
            SumReservations({.OrderId = 0, .CommisionId = objectId, .ExOrderId = 0, .ExCommisionId = 0}, itemId);
        counts.Waited = SumReservations({.OrderId = 0, .CommisionId = objectId, .ExStockId = 0}, itemId);
        break;
    case Mode::ExOrderSupply:
        take(GetExOrderLineCounts(objectId, itemId));
        counts.Waited = SumReservations({.ExOrderId = objectId, .ExCommisionId = 0, .ExStockId = 0}, itemId);
        break;
    case Mode::CommisionSupply:
        take(GetCommisionCountDone(objectId));
        counts.Waited = SumReservations({.ExOrderId = 0, .ExCommisionId = objectId, .ExStockId = 0}, itemId);
        break;
    case Mode::Stock:
        counts.Base = GetStockCount(objectId, itemId);
        counts.Reserved = SumReservations({.ExOrderId = 0, .ExCommisionId = 0, .ExStockId = objectId}, itemId);
        break;
    }
    return counts;
}

// What F7 starts for the item: a production order for what the firm makes, a supplier order for what it buys.
enum class Procurement { None, Commision, ExOrder };

Procurement ProcurementOf(Mode mode, TIndexKind kind)
{
    if (!IsNeed(mode))
        return Procurement::None;
    switch (kind) {
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return Procurement::Commision;
    case TIndexKind::RawMaterial:
    case TIndexKind::Goods:
    case TIndexKind::Tool:
    case TIndexKind::ExternalService:
        return Procurement::ExOrder;
    default:
        return Procurement::None;
    }
}

TextEdit* CountEdit(const QString& name, const QString& hint = {})
{
    return new TextEdit(name,
                        {.Chars = CountChars, .AlignRight = true, .FixedPitch = true, .Info = true, .Hint = hint});
}

class TAReservationWait : public Window {
public:
    TAReservationWait(TId itemId, TId objectId, Mode mode)
        : Window("TAReservationWait", TextsOf(mode).Caption, {600, 230}), m_itemId(itemId), m_objectId(objectId),
          m_mode(mode), m_item(GetItem(itemId).value_or(Item{}).Label()),
          m_procurement(ProcurementOf(mode, m_item.Kind))
    {
        const ModeTexts& texts = TextsOf(mode);
        SetFirstSize({780, 380});
        const ReservationObjectView object = ViewObject(ObjectKind(), objectId);
        m_retail = mode == Mode::OrderNeed && object.Retail;
        EIndex->SetValue(m_item.Code);
        CIndexName->SetValue(m_item.Name);
        CUnit->SetValue(m_item.UnitCode);
        ESymbol->SetValue(object.Symbol);
        CObjectName->SetValue(object.Name);
        BtnInsert->SetCaption(texts.Insert);
        if (m_procurement == Procurement::Commision) {
            BtnNew->SetCaption("Zlecenie");
            BtnNew->SetHint("Uruchomienie nowego zlecenia");
        } else {
            BtnNew->SetCaption("Zamówienie");
            BtnNew->SetHint("Utworzenie nowego zamówienia do dostawcy");
        }
        BtnProgress->SetHint(
            "Zaawansowanie pozyskanego indeksu na :\n- zleceniu produkcyjnym\n- zamówieniu do dostawcy");
        VList->SetColumnTitle(WaitedColumn, texts.Waited);
        VList->SetColumnTitle(FreeColumn, texts.FreeColumn);

        const QString waitedHint = IsNeed(mode) ? "Ilość pozyskana:\n - ze zleceń\n - z zamówień do dostawców"
                                                : "Ilość przeznaczona:\n - na zlecenia\n - na zamówienia od odbiorców";
        EWaited->SetHint(waitedHint);
        SetLayout(Column{
            Grid{
                {"Indeks", Row{FormItem(EIndex).Width(24), FormItem(CIndexName).Grow(), CUnit}},
                {texts.KindLabel,
                 Row{ObjectKindCaption(ObjectKind()), FormItem(ESymbol).Width(24), FormItem(CObjectName).Grow()}},
            },
            Row{Captioned(texts.Base, EBase),
                Captioned(texts.Done, EDone).Visible([this] { return !TextsOf(m_mode).Done.isEmpty(); }),
                Captioned("Zarezerwowano", EReserved).Visible([this] { return ShowsReserved(m_mode); }),
                Captioned(texts.Waited, EWaited).Visible([this] { return !TextsOf(m_mode).Waited.isEmpty(); }),
                Captioned(texts.Final, EFinal), Stretch{}},
            Captioned(texts.ListCaption, VList).Grow(),
            Buttons{BtnInsert, BtnProgress, BtnNew, BtnRelease, Stretch{}, AddCancelCommand("Zamknij")},
        });
        BtnTake->SetCaption(texts.Insert);
        SetPopupMenu(VList, {BtnInsert, BtnProgress, BtnNew, BtnRelease, nullptr, BtnDelete, BtnRefresh, BtnTake});
        VList->OnActivate += [this] { BtnInsert->Execute(); };
        OnFirstShow += [this] {
            Load(Stored().Value(FocusedIdKey).value<TId>());
            m_load->Start(FirstLoadDelayMs);
        };
        OnClose += [this] {
            if (const Line* line = VList->Focused())
                Stored().Set(FocusedIdKey, QVariant::fromValue(line->Id));
        };
    }

private:
    static constexpr int WaitedColumn = 3;
    static constexpr int FreeColumn = 5;

    TReservationObject ObjectKind() const { return static_cast<TReservationObject>(m_mode); }
    bool ShowsProcurement() const { return m_procurement != Procurement::None; }
    const Line* FocusedReservation() const
    {
        const Line* line = VList->Focused();
        return line && line->IsReservation ? line : nullptr;
    }

    // Shows the row `focusId` next, else the one that had the focus.
    void Load(TId focusId = 0)
    {
        if (focusId == 0 && VList->Focused())
            focusId = VList->Focused()->Id;
        // The counts over the list and its rows of one moment, so that they add up.
        auto [counts, lines] = ReadAtOneMoment([this] {
            const HeaderCounts header = LoadHeaderCounts(m_mode, m_objectId, m_itemId);
            TReservationList rows = LoadReservationList(ListFilter(m_mode, m_objectId), m_itemId);
            return std::pair(header, std::move(rows));
        });
        m_counts = counts;
        EBase->SetValue(FormatDecimal3(m_counts.Base));
        EDone->SetValue(FormatDecimal3(m_counts.Done));
        EReserved->SetValue(FormatDecimal3(m_counts.Reserved));
        EWaited->SetValue(FormatDecimal3(m_counts.Waited));
        EFinal->SetValue(FormatDecimal3(m_counts.Final()));

        // An order for stock is filled by the warehouse itself: no reservations on stock for it.
        if (m_retail)
            std::erase_if(lines, [](const Line& line) { return line.ExStockId != 0; });
        VList->SetRows(std::move(lines));
        if (focusId == 0 || !VList->FocusWhere([focusId](const Line& line) { return line.Id == focusId; }))
            VList->FocusWhere([](const Line&) { return true; });
    }

    void Reserve()
    {
        if (!VList->Focused() || !TACheckRights::Check(ReservingRights))
            return;
        const Line line = *VList->Focused();
        if (line.IsReservation) {
            if (EditReservation(line.Id))
                Load(line.Id);
            return;
        }
        TId id = 0;
        const ReservationRow preset{.OrderId = line.OrderId,
                                    .CommisionId = line.CommisionId,
                                    .ExOrderId = line.ExOrderId,
                                    .ExCommisionId = line.ExCommisionId,
                                    .ExStockId = line.ExStockId,
                                    .VocabularyId = m_itemId,
                                    .Count = std::min(m_counts.Final(), line.Count),
                                    .Info = line.Info};
        if (NewReservation(id, preset))
            Load(id);
    }

    void Release()
    {
        const Line* line = FocusedReservation();
        if (!line || !TACheckRights::Check(ReservingRights))
            return;
        const TId id = line->Id;
        if (ShowMsgDialog("Jesteś pewien?", MsgKind::Confirmation, {MsgButton::Yes, MsgButton::Cancel}) !=
            MsgButton::Yes)
            return;
        CheckResult(DeleteReservation(id));
        Load();
    }

    // A supplier order's progress waits for its window.
    bool CanShowProgress() const
    {
        const Line* line = FocusedReservation();
        return line && (line->ExCommisionId != 0 || line->ExOrderId == 0 || bool(EditExOrder));
    }

    void ShowProgress()
    {
        const Line* line = FocusedReservation();
        if (!line)
            return;
        if (line->ExCommisionId != 0)
            ExecuteCommisionContain(line->ExCommisionId);
        else if (line->ExOrderId != 0 && EditExOrder)
            EditExOrder(line->ExOrderId);
        else if (line->ExStockId != 0)
            ShowInfo("Towar oczekuje w magazynie");
    }

    void StartProcurement()
    {
        if (m_procurement == Procurement::Commision) {
            Commision preset = m_newCommision;
            preset.VocabularyId = m_itemId;
            preset.Count = m_counts.Final();
            const std::optional<Commision> made = EditNewCommision(preset);
            if (!made)
                return;
            m_newCommision.CommCodeId = made->CommCodeId;
            m_newCommision.Code = made->Code;
            if (made->Id != 0)
                Load();
        } else if (OrderFromSupplier && OrderFromSupplier(m_itemId, m_counts.Final())) {
            Load();
        }
    }

    TId m_itemId;
    TId m_objectId;
    Mode m_mode;
    ItemLabel m_item;
    Procurement m_procurement;
    bool m_retail = false;
    HeaderCounts m_counts;
    Commision m_newCommision; // the key and code of the last production order started here

    TextEdit* EIndex = new TextEdit(
        "EIndex",
        {.FixedPitch = true, .ReadOnly = true, .Button = {.Click = [this] { EditIndex({.ItemId = m_itemId}); }}});
    TLabel* CIndexName = new TLabel("CIndexName");
    TLabel* CUnit = new TLabel("CUnit");
    TextEdit* ESymbol = new TextEdit("ESymbol", {.FixedPitch = true,
                                                 .ReadOnly = true,
                                                 .Button = {.Click =
                                                                [this] {
                                                                    OpenObject(ObjectKind(), m_objectId);
                                                                    Load();
                                                                },
                                                            .Glyph = ObjectGlyph(ObjectKind())}});
    TLabel* CObjectName = new TLabel("CObjectName");
    TextEdit* EBase = CountEdit("EBase");
    TextEdit* EDone = CountEdit("EDone");
    TextEdit* EReserved = CountEdit("EReserved", "Ilość zarezerwowana w magazynach");
    TextEdit* EWaited = CountEdit("EWaited");
    TextEdit* EFinal = CountEdit("EFinal");

    ListView<Line>* VList = Remember(new ListView<Line>(
        "VList",
        {
            Col::Text("Rodzaj", [](const Line& line) { return KindText(line.ObjectKind); })
                .SortBy([](const Line& line) { return qint64(line.ObjectKind); })
                .StyleBy(CandidateStyle),
            Col::Code("Symbol", &Line::ObjectSymbol).StyleBy(CandidateStyle),
            Col::Text("Priorytet", PriorityText)
                .SortBy([](const Line& line) { return qint64(line.Priority); })
                .StyleBy(CandidateStyle),
            Col::Quantity("Pozyskano",
                          [this](const Line& line) { return line.IsReservation && !OnStock(line) ? line.Count : 0; })
                .BlankZero()
                .ShownWhen([this] { return m_mode != Mode::Stock; })
                .StyleBy(CandidateStyle),
            Col::Quantity("Zarezerwowano",
                          [this](const Line& line) { return line.IsReservation && OnStock(line) ? line.Count : 0; })
                .BlankZero()
                .ShownWhen([this] { return ShowsReserved(m_mode); })
                .StyleBy(CandidateStyle),
            Col::Quantity("Dostępne", [](const Line& line) { return line.IsReservation ? 0 : line.Count; }).BlankZero(),
            Col::Text("Dokonał", &Line::UserName),
            Col::Code("Opis", &Line::Info),
        },
        // The reservations first, then the candidates, as they are read.
        {.ByIndex = true, .Hint = RowHint, .SortColumn = Unsorted}));

    // Whether the reservation holds stock, as the dialog counts it.
    bool OnStock(const Line& line) const { return m_mode == Mode::Stock || (IsNeed(m_mode) && line.ExStockId != 0); }

    Command* BtnInsert = AddCommand({.Name = "BtnInsert",
                                     .Key = Qt::Key_Insert,
                                     .Icon = Icon::Reservation,
                                     .Enabled = [this] { return VList->HasFocusedRow(); },
                                     .Run = [this] { Reserve(); }});
    Command* BtnProgress = AddCommand({.Name = "BtnProgress",
                                       .Caption = "Postęp",
                                       .Key = Qt::Key_F6,
                                       .Icon = Icon::Show,
                                       .Enabled = [this] { return CanShowProgress(); },
                                       .Visible = [this] { return ShowsProcurement(); },
                                       .Run = [this] { ShowProgress(); }});
    Command* BtnNew =
        AddCommand({.Name = "BtnNew",
                    .Key = Qt::Key_F7,
                    .Icon = Icon::New,
                    .Enabled = [this] { return m_procurement == Procurement::Commision || bool(OrderFromSupplier); },
                    .Visible = [this] { return ShowsProcurement(); },
                    .Run = [this] { StartProcurement(); }});
    Command* BtnRelease = AddCommand({.Name = "BtnRelease",
                                      .Caption = "Zwolnij",
                                      .Key = Qt::Key_Delete,
                                      .Icon = Icon::Remove,
                                      .Enabled = [this] { return FocusedReservation() != nullptr; },
                                      .Run = [this] { Release(); }});
    Command* BtnDelete = AddCommand({.Name = "MnuDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Enabled = [this] { return FocusedReservation() != nullptr; },
                                     .Run = [this] { Release(); }});
    Command* BtnRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odśwież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Load();
         }});
    Command* BtnTake = AddCommand({.Name = "MnuTake",
                                   .Key = Qt::Key_Return,
                                   .Icon = Icon::Reservation,
                                   .Enabled = [this] { return VList->HasFocusedRow(); },
                                   .Run = [this] { Reserve(); }});
    Timer* m_load = AddTimer([this] { Load(); });
};

} // namespace

void ExecuteReservationWindow(TId itemId, TId objectId, TReservationMode mode)
{
    RunModal<TAReservationWait>(itemId, objectId, mode);
}
