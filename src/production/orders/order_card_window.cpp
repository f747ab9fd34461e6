#include "production/orders/order_card_window.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"
#include "entries/orders.h"
#include "masterdata/items/calculators.h"
#include "production/cards/card_printout.h"
#include "production/cards/card_window.h"
#include "production/orders/order_replacements.h"
#include "production/technology/card_tree.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

const QString FocusedIdKey = "Id";

CellStyle OperationStyle(const CardNode& node)
{
    return node.Item().Kind == TIndexKind::Operation ? CellStyle{.Bold = true, .Color = Qt::darkMagenta} : CellStyle();
}

// Labour is counted in pieces worked on, "Dt", with no more decimals than it needs.
QString ProgressText(const CardNode& node, TQuantity amount)
{
    if (amount == 0 || !node.Line().IsLabour())
        return FormatDecimal3OrEmpty(amount);
    QString text = FormatDecimal3(amount);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text + " Dt";
}

ColumnOf<CardNode> ProgressColumn(const QString& title, TQuantity CardNode::*amount)
{
    return Col::Code(title, [amount](const CardNode& node) { return ProgressText(node, node.*amount); })
        .Right()
        .SortBy(amount);
}

ColumnsOf<CardNode> Columns()
{
    // Only the figures, the steps and the code are in fixed pitch here.
    return CardCol::LeadingThen(
        {
            Col::Quantity("Pozyskano", [](const CardNode& node) { return node.Sourced; })
                .BlankZero()
                .Hint("Zarezerwowano /w toku/ na zamówień do dostawców lub zleceniach produkcyjnych"),
            Col::Quantity("Zarezerwowano", [](const CardNode& node) { return node.Reserved; })
                .BlankZero()
                .StyleBy(OperationStyle)
                .Hint("Zarezerwowano w magazynach lub zaplanowano operacje"),
            ProgressColumn("Realizacja ", &CardNode::Realised)
                .StyleBy(OperationStyle)
                .Hint("Wydania na zlecenie lub wykonanie DetaloOpracji (Dt)"),
            ProgressColumn("Pozostało", &CardNode::Remaining)
                .Style({.Bold = true, .Italic = true, .Color = Qt::darkGreen})
                .Hint("Ilość pozostała do wydania z magazynów lub ilość DetaloOperacji do wykonania (Dt)"),
            CardCol::WorkCentre(),
            CardCol::Assignment().ListFont(),
            CardCol::Waste("Odpady-norma").Hint("Zakładane odpaty technologiczne"),
            CardCol::Waste("Odpady-przyjęto", &CardNode::DoneWaste).Hint("Przyjęto do magazynu odpadów"),
            CardCol::Info(),
        },
        false);
}

struct CardWindowMode {
    TId FocusLineId = 0; // 0 for the line on which the window was last closed
    bool Sources = true;
    std::function<bool(const RequestChoice&)> Accepts = {}; // makes it a picker
};

class TACommisionContain : public Window {
public:
    static constexpr TRights RequiredRights{TRight::ProductionOrdersEdit, TRight::DocumentsEdit,
                                            TRight::OrderGeneration};

    TACommisionContain(TId commisionId, CardWindowMode mode)
        : Window("TACommisionContain", " Składniki karty zleceniowej ...", {700, 230}), m_order{.Id = commisionId},
          m_mode(std::move(mode))
    {
        SetFirstSize({1300, 560});
        SetLayout(Column{
            CNumber,
            Row{FormItem(CHeader).Grow(), BtnCollapse},
            FormItem(VList).Grow(),
            Buttons{BtnUpdate, BtnEdit, BtnReplacement, BtnReservation, BtnLimit, BtnGenerator, BtnPrint, Stretch{},
                    BtnOk},
        });
        CHeader->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        SetPopupMenu(VList, {BtnUpdate, BtnEdit, BtnReplacement, BtnReservation, BtnLimit, BtnGenerator, BtnPrint,
                             nullptr, MnuRefresh});
        VList->OnActivate += [this] { (BtnOk->IsVisible() ? BtnOk : BtnEdit)->Execute(); };
        OnFirstShow += [this] {
            Reload(m_mode.FocusLineId != 0 ? m_mode.FocusLineId : Stored().Number(FocusedIdKey));
            VList->setFocus();
        };
        OnClose += [this] {
            if (VList->FocusedLine())
                Stored().Set(FocusedIdKey, VList->FocusedId());
        };
    }

    TId FocusedLineId() const { return VList->FocusedId(); }

private:
    // The order and its card of one moment: an order deleted or changed meanwhile is shown as it was, whole.
    void Reload(std::optional<TId> focus = {})
    {
        auto [order, lines] = ReadAtOneMoment([this] {
            std::optional<CommisionInfo> header = GetCommisionInfo(m_order.Id);
            CommisionRequestRows rows = header ? LoadCommisionRequests(m_order.Id) : CommisionRequestRows{};
            return std::pair(std::move(header), std::move(rows));
        });
        if (!order || order->Product.Id == 0)
            return reject();
        m_order = *order;
        CNumber->SetValue(m_order.Number.Text());
        CHeader->SetValue(QString(" %1 (%2) %3 / %4 %5")
                              .arg(m_order.Product.Code, m_order.Product.Name, FormatDecimal3(m_order.Done),
                                   FormatDecimal3(m_order.Count), m_order.Product.UnitCode));
        VList->SetLines(std::move(lines), focus);
    }

    bool OnMaterial() const { return VList->FocusedLine() && !VList->FocusedLine()->Line().IsLabour(); }
    bool OnUnissuedMaterial() const { return OnMaterial() && VList->FocusedLine()->Realised == 0; }

    bool AcceptsFocused() const
    {
        const CardNode* node = VList->FocusedLine();
        return node && m_mode.Accepts && m_mode.Accepts({node->Id, node->Item().Kind, node->Line().Count, node->Done});
    }

    void Rebuild()
    {
        if (!Confirm())
            return;
        CheckResult(RebuildCommisionCard(m_order.Id));
        Reload();
    }

    void EditNorm()
    {
        const TLimitItem line = VList->FocusedLine()->Line();
        if (!TACheckRights::Check(TRight::ProductionCardEdit))
            return;
        if (const auto norm = ExecuteRecount({.ItemId = line.VocabularyId, .Value = line.Count})) {
            CheckResult(UpdateCommisionRequestCount(line.Id, *norm));
            Reload();
        }
    }

    // For a command that opens another window, in which anything may have changed.
    std::function<void()> ThenReload(std::function<void()> open)
    {
        return [this, open = std::move(open)] {
            open();
            Reload();
        };
    }

    CommisionInfo m_order;
    CardWindowMode m_mode;

    TLabel* CNumber = new TLabel("CNumber", {}, LabelStyle::Heading);
    TLabel* CHeader = new TLabel("CHeader", {}, LabelStyle::Bold);
    CardTree* VList = Remember(new CardTree(Columns()));
    Command* BtnCollapse = AddCommand({.Name = "BtnCollapse",
                                       .Caption = "&Zwiń",
                                       .Icon = Icon::Top,
                                       .Hint = "Zwiń całe drzewo składników karty do operacji",
                                       .Run = [this] { VList->collapseAll(); }});
    Command* BtnUpdate = AddCommand({.Name = "BtnUpdate",
                                     .Caption = "Aktualizuj",
                                     .Key = Qt::Key_Insert,
                                     .Icon = Icon::Refresh,
                                     .Hint = "Aktualizuj kartę zleceniową na podstawie karty technologicznej\n"
                                             "(jeżeli jeszcze nie zarejestrowano dokumentow na to zlecenie)",
                                     .Enabled = [this] { return !m_order.HasDocuments; },
                                     .Run = [this] { Rebuild(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Hint = "Zmiana ilości możliwa przy pustym:\nPozyskano, Zarezerwowano, Realizacja.\n"
                                           "Wycofanie składnika przy Norma = 0",
                                   .Scope = VList,
                                   .Enabled = [this] { return OnUnissuedMaterial(); },
                                   .Run = [this] { EditNorm(); }});
    Command* BtnReplacement =
        AddCommand({.Name = "BtnReplacement",
                    .Caption = "Zamienniki",
                    .Key = Qt::Key_F11,
                    .Icon = Icon::Replace,
                    .Hint = "Użycie zamiennika z listy możliwe przy pustym:\nPozyskano, Zarezerwowano, Realizacja",
                    .Enabled = [this] { return OnUnissuedMaterial(); },
                    .Run = ThenReload([this] { ExecuteCommisionReplacements(VList->FocusedId()); })});
    Command* BtnReservation = AddCommand(
        {.Name = "BtnReservation",
         .Caption = "Pozyskaj",
         .Key = Qt::Key_F6,
         .Icon = Icon::Reservation,
         .Hint = "Pozyskaj indeks z:: \n- zamówień do dostawców \n- zleceń produkcyjnych \n- rezerwuj w magazynach",
         .Enabled = [this] { return ExecuteReservationWait && OnMaterial(); },
         .Visible = [this] { return m_mode.Sources; },
         .Run = ThenReload([this] {
             ExecuteReservationWait(VList->FocusedLine()->Item().Id, m_order.Id, TReservationMode::CommisionNeed);
         })});
    Command* BtnLimit = AddCommand({.Name = "BtnLimit",
                                    .Caption = "K.Tech.",
                                    .Key = Qt::Key_F7,
                                    .Icon = Icon::Technology,
                                    .Run = ThenReload([this] { ExecuteLimitContain(m_order.Product.Id); })});
    Command* BtnGenerator =
        AddCommand({.Name = "BtnGenerator",
                    .Caption = "Generator",
                    .Key = Qt::CTRL | Qt::Key_F7,
                    .Icon = Icon::Generate,
                    .Hint = "Generuj kompleksową obsługę zapotrzebowań:\n- zamówienia do dostawców\n"
                            "- zlecenia produkcyjne\n- rezerwuj w magazynie",
                    .Enabled = [] { return bool(ExecuteTotalGenerator); },
                    .Run = ThenReload([this] { ExecuteTotalGenerator(m_order.Id, TGeneratorSource::Commision); })});
    Command* BtnPrint = AddCommand(PrintCommand(
        {}, [this] { PrintCommisionCard(m_order.Id); }, "Drukuj kartę technologiczną (pół) wyrobu"));
    Command* BtnOk = AddCommand({.Name = "BtnOk",
                                 .Caption = "Akceptuj",
                                 .Key = Qt::Key_Return,
                                 .Icon = Icon::Accept,
                                 .Enabled = [this] { return AcceptsFocused(); },
                                 .Visible = [this] { return bool(m_mode.Accepts); },
                                 .Run = [this] { accept(); }});
    Command* MnuRefresh = AddCommand([this] {
        CommandInfo refresh = RefreshCommand([this] { Reload(); });
        refresh.Caption = "Odswież";
        return refresh;
    }());
};

} // namespace

void ShowCommisionContain(TId commisionId, TId focusLineId)
{
    RunModal<TACommisionContain>(commisionId, CardWindowMode{.FocusLineId = focusLineId});
}

void ExecuteCommisionContain(TId commisionId)
{
    RunModal<TACommisionContain>(commisionId, CardWindowMode{.Sources = false});
}

std::optional<TId> PickFromCommisionCard(TId commisionId, TId current,
                                         std::function<bool(const RequestChoice&)> accepts)
{
    const auto window = RunModal<TACommisionContain>(
        commisionId, CardWindowMode{.FocusLineId = current, .Accepts = std::move(accepts)});
    return window ? std::optional(window->FocusedLineId()) : std::nullopt;
}
