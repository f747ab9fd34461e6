#include "production/orders/order_list.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/production/order_editing.h"
#include "entries/orders.h"
#include "production/orders/order_editor.h"
#include "production/orders/order_printouts.h"
#include "ui/attached_files/attached_files.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/standard_commands.h"

namespace {

constexpr int TypingDelayMs = 300;
constexpr int FilterMarkedColumns = 5;
constexpr int UrgentDays = 3;
constexpr int ProductCodePixels = 166;
constexpr QColor DueTomorrowColor{0xFE, 0x7F, 0x00};

struct LabelledLook {
    QString Text;
    CellStyle Style = {};
};

enum class KindClass { Product, SemiProduct, Department, General, Service };

const CodeTable<KindClass, LabelledLook, 5> KindClasses{{{
    {"Wyrób", {.Color = Qt::darkBlue}},
    {"Półwyrób", {.Color = Qt::blue}},
    {"Wydział", {.Color = Qt::darkGreen}},
    {"Ogólne", {.Color = Qt::darkRed}},
    {"Serwis", {.Color = Qt::magenta}},
}}};

const CodeTable<TCommisionStatus, LabelledLook, 4> Statuses{{{
    {"utworzone", {.Italic = true, .Color = Qt::darkGreen}},
    {"w toku"},
    {"wykonane", {.Bold = true, .Color = Qt::darkMagenta}},
    {"zamknięte"},
}}};

KindClass ClassOf(const TCommisionItem& row)
{
    switch (row.Order.CommType) {
    case TCommType::Product:
        return row.Order.Product.Kind == TIndexKind::Product ? KindClass::Product : KindClass::SemiProduct;
    case TCommType::NonProduct:
        return KindClass::Department;
    case TCommType::NonProduction:
        return KindClass::General;
    default:
        return KindClass::Service;
    }
}

CellStyle DoneStyle(const TCommisionItem& row)
{
    return row.Order.Remainder() > 0 ? CellStyle{.Bold = true, .Italic = true, .Color = Qt::darkGreen} : CellStyle();
}

CellStyle DueStyle(const TCommisionItem& row)
{
    const TDay daysLeft = row.Order.EndDate - Today();
    if (row.Order.CloseDate != 0 || daysLeft >= UrgentDays)
        return {};
    return {.Bold = true, .Color = daysLeft <= 0 ? QColor(Qt::red) : daysLeft == 1 ? DueTomorrowColor : QColor()};
}

template <class Value>
auto Of(Value CommisionInfo::*field)
{
    return [field](const TCommisionItem& row) { return row.Order.*field; };
}

ColumnsOf<TCommisionItem> Columns()
{
    using Item = TCommisionItem;
    return {
        Col::Code("KL.", [](const Item& row) { return row.Order.Number.KeyCode; }),
        Col::Integer("Numer", [](const Item& row) { return row.Order.Number.Number; }).Format([](qint64 number) {
            return QString::number(number);
        }),
        Col::Code("Opis", [](const Item& row) { return row.Order.Number.Code; }),
        Col::Code("Rodzaj", [](const Item& row) { return KindClasses[ClassOf(row)].Text; })
            .SortBy(ClassOf)
            .StyleBy([](const Item& row) { return KindClasses[ClassOf(row)].Style; }),
        Col::Code("Indeks", [](const Item& row) { return row.Order.Product.Code; }).Pixels(ProductCodePixels),
        Col::Text("Nazwa", [](const Item& row) { return row.Order.Product.Name; }),
        Col::Quantity("Ilość Zlecona", Of(&CommisionInfo::Count)).BlankZero(),
        Col::Quantity("Ilość Przyjęta", Of(&CommisionInfo::Done)).BlankZero().StyleBy(DoneStyle),
        Col::Date("Data Otw.", Of(&CommisionInfo::RegDate)).Left(),
        Col::Date("Termin Realiz.", Of(&CommisionInfo::EndDate)).Left().StyleBy(DueStyle),
        Col::Date("Data Zamk.", Of(&CommisionInfo::CloseDate)).Left(),
        Col::Text("Status", [](const Item& row) { return Statuses[row.Status].Text; })
            .Tight()
            .SortBy(&Item::Status)
            .StyleBy([](const Item& row) { return Statuses[row.Status].Style; })
            .Hint("W toku - zlecenia dla których wystawiono dokumenty."),
        Col::Code("Kooperant", &Item::AgentCode).Hint("Zewnętrzny Wykonawca zlecenia - usługa obca"),
        Col::Text("Symbol Partii", &Item::PartCode).Tight().Hint("Partia/Seria/Numer seryjny"),
        Col::Code("Uwagi", Of(&CommisionInfo::Info)),
    };
}

class TACommisions : public ListWindow<TCommisionItem> {
public:
    explicit TACommisions(bool marksRows = false)
        : ListWindow({
              .Name = "TACommisions",
              .Caption = "Zlecenia ...",
              .MinimumSize = {800, 435},
              .Columns = Columns(),
              .List = {.Id = Of(&CommisionInfo::Id), .SortColumn = 1},
              .MarkedColumns = marksRows ? FilterMarkedColumns : 0,
              .Load =
                  [this] {
                      return LoadCommisionList({Year(), BtnPrevious->Value(), BtnActive->Value(), BtnClosed->Value()});
                  },
              .Actions = {.Edit = ExecuteCommisionEdit,
                          .Add = [this] { return Add(); },
                          .Delete = DeleteCommision,
                          .DeleteRights = CommisionEditRights,
                          .AddCaption = "Nowe",
                          .Export = true,
                          .EditHint = "Nagłówek zlecenia",
                          .RefreshCaption = "Odswież"},
          })
    {
        SetFirstSize({1300, 620});
        AddFilters();
        AddDetails({{"Dokumenty"}}, [](const TCommisionItem& row) {
            return RowDetails{row.Order.Number.Text(), {GetCommisionDocTypeSymbols(row.Order.Id)}};
        });
        AddCommands();
        KeepRowFocused(*VList);
    }

    void StartOn(TId id, int year)
    {
        ShowActiveOf(year);
        FirstFocus = id;
    }

private:
    int Year() const { return static_cast<int>(EYear->Value()); }

    void AddFilters()
    {
        AddHeader(Framed("&Filtr", Row{ReloadOn(Remember(BtnActive)), ReloadOn(Remember(BtnClosed)), "&Rok",
                                       ReloadOn(EYear, TypingDelayMs), ReloadOn(Remember(BtnPrevious))}));
        AddHeader(Captioned("&Szukaj wg", Remember(ESearchType)));
        AddHeader(Captioned("&Numer", ENumber));
        KeepOneChecked(BtnActive, BtnClosed);
        ENumber->OnChangeText += [this] {
            SetTextColor(ENumber, {});
            m_search->Start(TypingDelayMs);
        };
    }

    void AddCommands()
    {
        AddButton({.Name = "BtnReservation",
                   .Caption = "Przeznacz",
                   .Key = Qt::Key_F6,
                   .Icon = Icon::Reservation,
                   .Hint = "Przeznacz produkcję ze zlecenia na potrzeby:\n- zamówień odbiorców\n"
                           "- zleceń produkcji nadrzędnej",
                   .Enabled = WithRow([] { return bool(ExecuteReservationWait); }),
                   .Run = [this] {
                       const CommisionInfo order = Focused().Order;
                       ExecuteReservationWait(order.Product.Id, order.Id, TReservationMode::CommisionSupply);
                   }});
        AddButton({.Name = "BtnService",
                   .Caption = "Obsługa",
                   .Key = Qt::Key_F7,
                   .Icon = Icon::Production,
                   .Hint = "Szybka obsługa zlecenia:\n- planowanie, dokumenty\n- przewodniki\n- analizy",
                   .Enabled = WithRow([] { return bool(ExecuteCommisionService); }),
                   .Visible = [this] { return !IsPicker(); },
                   .Run =
                       [this] {
                           ExecuteCommisionService(VList->FocusedId(), Focused().Order.CommType == TCommType::Product);
                           Reload();
                       }});
        // The hub and the windows it opens tell what they issued and received while the list stays behind them.
        OnChangesNoticed += [this] { Reload(); };
        AddButton(PrintCommand(
            WithRow(), [this] { PrintCommision(VList->FocusedId()); }, "Drukuj dokument"));
        AddButton(AddAttachedFiles(
            this, TShortcutGroup::ProductionOrder, [this] { return AttachmentValues(); },
            "Załączone pliki w dowolnych formatach"));
    }

    QStringList AttachmentValues() const
    {
        if (!VList->HasFocusedRow())
            return {};
        const CommisionInfo& order = VList->Focused()->Order;
        return {QString::number(order.Id), order.Number.Text(), QString::number(order.Product.Id), order.Product.Code};
    }

    void ShowActiveOf(int year)
    {
        EYear->SetValue(year);
        BtnActive->SetValue(true);
    }

    std::optional<TId> Add()
    {
        const std::optional<TId> id = ExecuteCommisionEdit(0);
        if (id)
            ShowActiveOf(GetSystemYear());
        return id;
    }

    void Search()
    {
        if (ENumber->Value() == 0)
            return;
        const qint64 number = CommisionNumberBase(Year()) + ENumber->Value();
        if (!VList->FocusWhere([number](const TCommisionItem& row) { return row.Order.Number.Number == number; }))
            SetTextColor(ENumber, ErrorColor);
    }

    TCheckBox* BtnActive = new TCheckBox("BtnActive", "Aktywne", true);
    TCheckBox* BtnClosed = new TCheckBox("BtnClosed", "Zamknięte");
    TIntegerEdit* EYear = new TIntegerEdit("EYear", {.Value = GetSystemYear(), .Max = 9999});
    TCheckBox* BtnPrevious = new TCheckBox("BtnPrevious", "&Oraz poprzedni");
    TComboBox* ESearchType = new TComboBox("ESearchType", {"Numeru"});
    TIntegerEdit* ENumber = new TIntegerEdit("ENumber", {.Max = CommisionNumbersPerYear - 1});
    Timer* m_search = AddTimer([this] { Search(); });
};

CommisionChoice ChoiceOf(const CommisionInfo& order)
{
    return {.Id = order.Id,
            .Closed = order.CloseDate != 0,
            .CommType = order.CommType,
            .ProductKind = order.Product.Id != 0 ? std::optional(order.Product.Kind) : std::nullopt,
            .AgentId = order.AgentId};
}

} // namespace

void ShowCommisions()
{
    ShowSingle<TACommisions>();
}

std::optional<TId> PickFromCommisions(TId current, std::function<bool(const CommisionChoice&)> accepts)
{
    RowFilter<TCommisionItem> filter;
    if (accepts)
        filter = [&accepts](const TCommisionItem& row) { return accepts(ChoiceOf(row.Order)); };
    const auto picked = PickFrom<TACommisions>(current, filter, bool(accepts));
    return picked ? std::optional(picked->Order.Id) : std::nullopt;
}

void ExecuteCommisionsFromMessage(const QString& text)
{
    TACommisions list;
    list.StartOn(TextToInt64(text.section('|', 0, 0)), static_cast<int>(TextToInt64(text.section('|', 1))));
    list.ShowModal();
}
