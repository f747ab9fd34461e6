// The working list of a stocktaking: the items of one warehouse, as counted so far.
#include "core/dates.h"
#include "core/numbers.h"
#include "data/stocktaking/comparison.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "ui/controls.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"
#include "warehouse/stocktaking/entry_dialogs.h"
#include "warehouse/stocktaking/stocktaking_printouts.h"
#include "warehouse/stocktaking/stocktaking_windows.h"

namespace {

using Line = ItemComparison;

constexpr int ReloadDelayMs = 1000;

CellStyle SignStyle(const Line& line, qint64 difference)
{
    if (!line.Compared)
        return {};
    return {.Color = difference < 0 ? Qt::red : difference > 0 ? Qt::blue : Qt::darkGreen};
}

QString Verdict(qint64 difference)
{
    return difference < 0 ? "niedobór" : difference > 0 ? "nadwyżka" : "zgodność";
}

QString ComparisonHint(const Line& line)
{
    if (!line.Compared)
        return "Pozycja nie była edytowana";
    return "Ilościowo: " + Verdict(line.Difference.Count) + "\rWartościowo: " + Verdict(line.Difference.Value);
}

TMoney CountedPrice(const Line& line)
{
    return MulDiv(line.Counted().Value, QuantityScale, line.Counted().Count);
}

ListView<Line>* NewComparisonList()
{
    const auto byCount = [](const Line& line) { return SignStyle(line, line.Difference.Count); };
    const auto byValue = [](const Line& line) { return SignStyle(line, line.Difference.Value); };
    return new ListView<Line>(
        "VList",
        {
            Col::Code("Indeks", [](const Line& line) { return line.Item.Code; }),
            Col::Text("Nazwa", [](const Line& line) { return line.Item.Name; }),
            Col::Text("J.m.", [](const Line& line) { return line.Item.UnitCode; }).Tight(),
            Col::Text("Cena",
                      [](const Line& line) {
                          return line.Counted().Count != 0 ? FormatDecimal4(CountedPrice(line)) : QString("0");
                      })
                .Right()
                .Style({.FixedPitch = true})
                .SortBy(&CountedPrice),
            Col::Quantity("Ilość", [](const Line& line) { return line.Counted().Count; }).StyleBy(byCount),
            Col::Price("Wartość", [](const Line& line) { return line.Counted().Value; }).StyleBy(byValue),
            Col::Quantity("(+/-) Ilość", [](const Line& line) { return line.Difference.Count; })
                .OnlyIf(&Line::Compared)
                .StyleBy(byCount),
            Col::Price("(+/-) Wartość", [](const Line& line) { return line.Difference.Value; })
                .OnlyIf(&Line::Compared)
                .StyleBy(byValue),
        },
        {.Id = [](const Line& line) { return line.Item.Id; },
         .Style = [](const Line& line) { return CellStyle{.Bold = line.Compared}; },
         .Hint = &ComparisonHint});
}

class TARemanentDesign : public Window {
public:
    static constexpr TRights RequiredRights{TRight::Stocktaking};

    explicit TARemanentDesign(TDay start)
        : Window("TARemanentDesign", start != 0 ? "Spis inwentaryzacyjny..." : "Remanent magazynu ...", {620, 340}),
          m_docType(start != 0 ? TDocType::INW : TDocType::REM)
    {
        const QString state =
            start != 0 ? "Inwentaryzacja od " + FormatDate(start) : "Magazyny nie są w stanie inwentaryzacji";
        SetFirstSize({960, 560});
        SetLayout(Column{
            Row{Captioned("&Magazyn", Remember(EStock)).Valid(m_hasStock), Stretch{},
                new TLabel("CInfo", state, LabelStyle::Bold)},
            Captioned("&Arkusz", VList),
            ButtonRow(),
        });
        // Until the new rows come, no command may take those of the old warehouse for them.
        EStock->OnChange += [this] {
            VList->SetRows({});
            m_reload->Start(ReloadDelayMs);
        };
        Reload();
    }

private:
    FormItem ButtonRow()
    {
        const auto hasRow = [this] { return VList->HasFocusedRow(); };
        CommandInfo edit = EditCommand(
            hasRow, [this] { Edit(); },
            "Porównanie ze stanem spisanym z natury.\r"
            "* brak porównania w wariancie inwentaryzacji - niedobór\r"
            "* brak porównania w wariantach remanent i przecena - indeks nie podlega zmianom");
        CommandInfo withdraw = DeleteCommand(
            hasRow, [this] { Withdraw(); }, "Wycofaj zaakceptowane porównanie");
        CommandInfo add = AddRecordCommand(
            m_hasStock, [this] { Add(); }, "Dodanie indeksów wykazujących stan zerowy w magazynie lub nowych.");
        CommandInfo exporting = ExportCommand({}, [this] { VList->Export(); });
        CommandInfo refresh = RefreshCommand([this] { Reload(); });
        edit.Scope = withdraw.Scope = VList;
        withdraw.Caption = "Wycofaj";
        add.Name = "BtnInsert";
        exporting.Caption = "Eksport";
        refresh.Caption = "Odswież";

        Command* BtnEdit = AddCommand(edit);
        Command* BtnDelete = AddCommand(withdraw);
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Scope = VList, .Enabled = hasRow, .Run = edit.Run});
        SetPopupMenu(VList, {BtnDelete, BtnEdit, AddCommand(refresh)});
        VList->OnActivate += [BtnEdit] { BtnEdit->Execute(); };
        return Buttons{
            BtnEdit,
            BtnDelete,
            AddCommand(add),
            Stretch{},
            AddCommand(exporting),
            AddPrintout("BtnPrint", "Róznice", Qt::Key_F9, m_hasStock, PrintRemanentDifferences),
            AddPrintout("BtnSheet", "Arkusz", Qt::CTRL | Qt::Key_F9, m_hasStock, PrintRemanentSheet),
            AddPrintout("BtnReport", "Zestawienie", Qt::ALT | Qt::Key_F9, {}, PrintRemanentSummary),
        };
    }

    Command* AddPrintout(const QString& name, const QString& caption, QKeyCombination key, Predicate enabled,
                         void (*print)(TId))
    {
        const auto run = [this, print] {
            Reload();
            print(EStock->Value());
        };
        return AddCommand(
            {.Name = name, .Caption = caption, .Key = key, .Icon = Icon::Print, .Enabled = enabled, .Run = run});
    }

    // The whole warehouse is read again, for other workstations count in it too; the focus stays on the item.
    void Reload(std::optional<TId> focus = {})
    {
        m_reload->Stop();
        VList->SetRows(LoadComparison(EStock->Value()), focus);
    }

    void Add()
    {
        m_reload->Flush();
        while (const auto entry = ExecuteRemanentContent(m_docType, {.StockId = EStock->Value()}))
            Reload(entry->VocabularyId);
    }

    void Edit()
    {
        const TId itemId = VList->FocusedId();
        ExecuteRemanentEdit(EStock->Value(), itemId);
        Reload(itemId);
    }

    void Withdraw()
    {
        const TId itemId = VList->FocusedId();
        CheckResult(WithdrawRemanentItem(EStock->Value(), itemId));
        Reload(itemId);
    }

    const TDocType m_docType;
    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup(DocInfoTable[TDocType::INW].StockKinds));
    ListView<Line>* VList = Remember(NewComparisonList());
    Timer* m_reload = AddTimer([this] { Reload(); });
    const Predicate m_hasStock = [this] { return EStock->Value() != 0; };
};

} // namespace

void ShowRemanentDesign()
{
    ShowSingle<TARemanentDesign>(GetRemanentState());
}
