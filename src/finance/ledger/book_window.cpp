#include "finance/ledger/book_window.h"

#include "core/dates.h"
#include "core/definitions/names.h"
#include "core/sql/one_moment.h"
#include "data/admin/state.h"
#include "data/finance/book_entries.h"
#include "finance/ledger/book_entry_editor.h"
#include "finance/ledger/book_printout.h"
#include "finance/ledger/book_settings.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/cell_delegate.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/rights_gate.h"

#include <tuple>

namespace {

constexpr QColor OpenMonthColor{0x00, 0x80, 0x00};
constexpr int ReloadDelayMs = 2000;
constexpr int TitleHeight = 68;

ColumnsOf<BookRow> BookColumns(const TBookNumbering& numbering, const int& month)
{
    const auto money = [](const QString& title, auto value) { return Col::Money(title, value).BlankZero(); };
    return {
        Col::Code("Lp.\n1",
                  [&numbering, &month](const BookRow& row) {
                      return BookOrdinalText(numbering, row.Position, row.Ordinal, month);
                  })
            .SortBy(&BookRow::Position)
            .Width(9),
        Col::Date("Data\nzdarzenia\ngosp.\n2", &BookRow::DocDate),
        Col::Code("Numer dowodu\nksięgowego\n3", &BookRow::Code),
        Col::Text("Imie i\nnazwisko\n(firma)\n4", &BookRow::AgentName),
        Col::Text("Adres\n5", [](const BookRow& row) { return OnOneLine(row.AgentAdress); }),
        Col::Text("Opis\nzdarzenia\ngosp.\n6", &BookRow::EventInfo),
        money("Wartość\nsprzedanych\ntowarów i usług\n7", [](const BookRow& row) { return row.Amounts.P7; }),
        money("Pozostałe\nprzychody\n8", [](const BookRow& row) { return row.Amounts.P8; }),
        money("Razem\nprzychody\n9", [](const BookRow& row) { return row.Amounts.P9(); }),
        money("Zakup towarów\ni materiałów wg\ncen zakupu\n10", [](const BookRow& row) { return row.Amounts.P10; }),
        money("Koszty\nuboczne\nzakupu\n11", [](const BookRow& row) { return row.Amounts.P11; }),
        money("Wynagrodzenie\nw gotówce\ni w naturze\n12", [](const BookRow& row) { return row.Amounts.P12; }),
        money("Pozostałe\nwydatki\n13", [](const BookRow& row) { return row.Amounts.P13; }),
        money("Razem\nwydatki\n14", [](const BookRow& row) { return row.Amounts.P14(); }),
        money("Inne\nwydatki\n15", [](const BookRow& row) { return row.Amounts.P15; }),
        Col::Text("Uwagi\n16", &BookRow::Info),
    };
}

class TABookDocs : public Window {
public:
    static constexpr TRights RequiredRights{TRight::LedgerView, TRight::LedgerEdit};

    TABookDocs() : Window("TABookDocs", "Księga Przychodów i Rozchodów", {620, 340})
    {
        SetFirstSize({1100, 560});
        BookMonth start{int(Stored().Value("Year").toInt()), int(Stored().Value("Month").toInt())};
        if (start.Month < 1 || start.Month > 12 || start.Year < 1990 || start.Year > 9999)
            start = MonthOfDay(GetSystemDate());
        m_month = start;
        EYear->SetValue(start.Year);

        const CommandList kinds{MnuKind(TBookEventKind::Revenue), MnuKind(TBookEventKind::Purchase),
                                MnuKind(TBookEventKind::Expense)};
        BtnAdd->SetMenu(kinds);
        // The key offers the kinds in a closed month too, under the button: the editor then saves only into an open
        // month.
        AddCommand({.Name = "MnuNew", .Key = Qt::Key_Insert, .Run = [this] { BtnAdd->PopupMenu(); }});
        SetLayout(Column{
            Row{Captioned("&Rok", EYear).Width(6), Captioned("Miesiąc", Row{BtnPrev, CMonth, BtnNext}), BtnClose,
                Stretch{}, BtnNumbering},
            Captioned("&Lista", VList).Grow(),
            Buttons{BtnAdd, BtnEdit, BtnDelete, BtnPrint, Stretch{}, AddCancelCommand("Zamknij")},
        });
        CMonth->setMinimumWidth(CMonth->fontMetrics().horizontalAdvance("Październik  "));
        CMonth->setAlignment(Qt::AlignCenter);
        SetPopupMenu(VList, {BtnAdd, BtnEdit, BtnDelete, BtnPrint, nullptr, MnuRefresh});
        EYear->OnChange += [this] {
            m_month.Year = int(EYear->Value());
            Changed();
        };
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        OnFirstShow += [this] { Reload(); };
        OnClose += [this] {
            Stored().Set("Year", m_month.Year);
            Stored().Set("Month", m_month.Month);
        };
    }

private:
    bool IsOpen() const { return !IsBookMonthClosed(m_month, m_closedDay); }

    Command* MnuKind(TBookEventKind kind)
    {
        const int index = int(kind);
        return AddCommand({.Name = QString("MnuKind%1").arg(index),
                           .Caption = BookEventTable[kind].Name,
                           .Hint = BookEventTable[kind].Columns,
                           .Run = [this, kind] { Add(kind); }});
    }

    void Changed()
    {
        m_loaded = false;
        ShowMonth();
        m_reload->Start(ReloadDelayMs);
    }

    void Step(int direction)
    {
        m_month.Month = (m_month.Month + 11 + direction) % 12 + 1;
        Changed();
    }

    void ShowMonth()
    {
        setWindowTitle("Księga Przychodów i Rozchodów " + MonthNames[m_month.Month - 1] + " " +
                       QString::number(m_month.Year));
        CMonth->SetValue(MonthNames[m_month.Month - 1]);
        SetTextColor(CMonth, IsOpen() ? OpenMonthColor : NewRecordColor);
    }

    void Reload(std::optional<TId> focus = {})
    {
        m_reload->Stop();
        // The closed date, the numbering and the month's rows with the count of the months before them of one moment,
        // so that an entry moved between months is numbered and listed in one of them.
        std::tie(m_closedDay, m_numbering, m_list) = ReadAtOneMoment([month = m_month] {
            const TDay closedDay = GetClosedBookDate();
            const TBookNumbering numbering = GetBookNumbering();
            return std::tuple(closedDay, numbering, LoadBookMonth(month, numbering));
        });
        BtnNumbering->SetCaption("Numeracja: " + BookNumberingNames[m_numbering]);
        m_loaded = true;
        ShowMonth();
        VList->SetRows(m_list.Rows, focus);
        if (!VList->HasFocusedRow() && !VList->IsEmpty())
            VList->FocusIndex(0);
    }

    void ShowAt(BookMonth month, TId id)
    {
        m_month = month;
        EYear->SetValue(month.Year);
        Reload(id);
    }

    void Add(TBookEventKind kind)
    {
        if (const auto saved = EditBookEntry(0, kind, m_month))
            ShowAt(saved->Month, saved->Id);
    }

    void Edit()
    {
        const BookRow* row = VList->Focused();
        if (!row)
            return;
        if (const auto saved = EditBookEntry(row->Id, row->Kind, m_month))
            Reload(saved->Id);
    }

    void Delete()
    {
        const BookRow* row = VList->Focused();
        if (!row || !TACheckRights::Check(TRight::LedgerEdit) || !Confirm("Jesteś pewien?"))
            return;
        CheckResult(DeleteBookEntry(row->Id));
        Reload();
    }

    void Print() { PrintBookMonth(m_list, m_month, m_numbering); }

    void Close()
    {
        if (ExecuteBookClose())
            Reload();
    }

    void Settings()
    {
        EditBookSettings();
        Reload();
    }

    BookMonth m_month;
    BookMonthList m_list;
    TDay m_closedDay = 0;
    TBookNumbering m_numbering = TBookNumbering::MonthlyByRegDate;
    bool m_loaded = false;

    TIntegerEdit* EYear = new TIntegerEdit("EYear", {.Min = 0, .Max = 9999});
    TLabel* CMonth = new TLabel("CMonth", {}, LabelStyle::Bold);
    ListView<BookRow>* VList = Remember(new ListView<BookRow>("VList", BookColumns(m_numbering, m_month.Month),
                                                              {.CentredTitles = true, .TitleHeight = TitleHeight}));
    Timer* m_reload = AddTimer([this] { Reload(); });
    Command* BtnPrev =
        AddCommand({.Name = "BtnPrev", .Icon = Icon::Left, .Hint = "Poprzedni miesiąc", .Run = [this] { Step(-1); }});
    Command* BtnNext =
        AddCommand({.Name = "BtnNext", .Icon = Icon::Right, .Hint = "Następny miesiąc", .Run = [this] { Step(1); }});
    Command* BtnClose = AddCommand({.Name = "BtnClose",
                                    .Caption = "&Zamknij",
                                    .Icon = Icon::Lock,
                                    .Hint = "Zamknięcie miesiąca księgowego",
                                    .Visible = [this] { return IsOpen(); },
                                    .Run = [this] { Close(); }});
    Command* BtnNumbering = AddCommand({.Name = "BtnNumbering",
                                        .Caption = "Numeracja: ",
                                        .Icon = Icon::Settings,
                                        .Hint = "Ustawienia Księgi Przychodów i Rozchodów",
                                        .Run = [this] { Settings(); }});
    Command* BtnAdd = AddCommand({.Name = "BtnAdd",
                                  .Caption = "Nowy",
                                  .Icon = Icon::Add,
                                  .Hint = "Nowy wpis",
                                  .KeyCaption = "<Ins>", // the key is MnuNew's, which works in a closed month too
                                  .Enabled = [this] { return IsOpen(); }});
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edycja",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Scope = VList,
                                   .Enabled = [this] { return VList->HasFocusedRow(); },
                                   .Run = [this] { Edit(); }});
    Command* BtnDelete = AddCommand({.Name = "BtnDelete",
                                     .Caption = "Usuń",
                                     .Key = Qt::Key_Delete,
                                     .Icon = Icon::Delete,
                                     .Scope = VList,
                                     .Enabled = [this] { return VList->HasFocusedRow() && IsOpen(); },
                                     .Run = [this] { Delete(); }});
    Command* BtnPrint = AddCommand({.Name = "BtnPrint",
                                    .Caption = "Drukuj",
                                    .Key = Qt::Key_F9,
                                    .Icon = Icon::Print,
                                    .Hint = "Drukuj dokument",
                                    .Enabled = [this] { return m_loaded && !m_list.Rows.empty(); },
                                    .Run = [this] { Print(); }});
    Command* MnuEnter =
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Scope = VList, .Run = [this] { BtnEdit->Execute(); }});
    Command* MnuRefresh = AddCommand(
        {.Name = "MnuRefresh", .Caption = "Odśwież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
             Reload();
         }});
};

} // namespace

void ShowBookDocs()
{
    ShowSingle<TABookDocs>();
}
