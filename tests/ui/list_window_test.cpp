#include "core/dates.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/lists/list_window.h"

namespace {
struct Client {
    TId Id = 0;
    QString Code;
    QString City;
    QString Nip;
    TMoney Debt = 0;
    bool Enabled = true;
};

class TAClients : public ListWindow<Client> {
public:
    explicit TAClients(bool searchMovesFocus = false)
        : ListWindow({
              .Name = "TAClients",
              .Caption = "Klienci ...",
              .MinimumSize = {800, 435},
              .Columns = {Col::Code("Symbol", &Client::Code), Col::Text("Miasto", &Client::City),
                          Col::Code("NIP", &Client::Nip), Col::Money("Saldo", &Client::Debt)},
              .Load = [this] { return LoadClients(); },
              .Actions = {.Edit = [](TId) { return std::nullopt; },
                          .Delete = [this](TId id) { return DeleteClient(id); },
                          .Export = true},
          })
    {
        AddHeader(Framed("&Filtry", ReloadOn(BtnInactive)));
        AddSearch({.Fields = {{"Symbolu", 0}, {"Mieście", 1}, {"NIPie", 2, SearchMatch::Digits}},
                   .MovesFocus = searchMovesFocus});
        AddDetails({{"Miasto", "NIP", "Symbol"}, {1, 0}}, [this](const Client& client) -> std::optional<RowDetails> {
            if (std::ranges::count(Clients, client.Id, &Client::Id) == 0)
                return {};
            return RowDetails{client.Code, {client.City, client.Nip, client.Code}};
        });
    }

    std::vector<Client> Clients = {{1, "ALFA", "Poznań", "111-22-33", 12'345'600},
                                   {2, "BETA", "Łódź", "123 456 78"},
                                   {3, "GAMMA", "Kraków", "", -50'000},
                                   {4, "OMEGA", "Łódź", "", 0, false}};

private:
    Result<> DeleteClient(TId id)
    {
        std::erase_if(Clients, [id](const Client& client) { return client.Id == id; });
        return {};
    }

    std::vector<Client> LoadClients() const
    {
        std::vector<Client> rows = Clients;
        std::erase_if(rows, [this](const Client& client) { return !client.Enabled && !BtnInactive->Value(); });
        return rows;
    }

    TCheckBox* BtnInactive = new TCheckBox("BtnInactive", "Nieaktywny");
};

// The clients as of a day, which the list reads with every load.
class TAClientsOfDay : public ListWindow<Client> {
public:
    TAClientsOfDay()
        : ListWindow({.Name = "TAClientsOfDay",
                      .Caption = "Klienci ...",
                      .Columns = {Col::Code("Symbol", &Client::Code)},
                      .Load = [this] { return LoadClients(); }})
    {
        AddHeader(Captioned("&Od daty", ReloadOn(EFrom, 500)));
        WarnWhileStale();
    }

    std::vector<TDay> ReadDays;

private:
    std::vector<Client> LoadClients()
    {
        ReadDays.push_back(EFrom->Value());
        return {{1, "ALFA"}};
    }

    DateEdit* EFrom = new DateEdit("EFrom", {.Value = ToDay(2025, 2, 15)});
};

void Search(QWidget& window, const QString& field, const QString& text)
{
    Choose(window, "ESearchType", field);
    Type(window, "ETxtSearch", text);
    FlushTimers();
}

using ListWindowTest = UiTest;
} // namespace

TEST_F(ListWindowTest, HitsComeFirstAlsoAfterAFilterHasReloadedTheList)
{
    TAClients window;
    Show(window);
    Search(window, "Mieście", "łó");
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"BETA", "GAMMA", "ALFA"}));
    Click(window, "BtnInactive");
    FlushTimers();
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"BETA", "OMEGA", "GAMMA", "ALFA"}));
    Shot(window, "list_window");

    Search(window, "NIPie", "123-45");
    EXPECT_EQ(ListCells(window, "Symbol").front(), "BETA");
    Type(window, "ETxtSearch", "999");
    FlushTimers();
    EXPECT_EQ(Find(window, "ETxtSearch").palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(ListWindowTest, ACodeMaskFindsTheCodesThatHaveItsCharactersInTheirPlaces)
{
    Window window("TAItems", "Indeksy");
    auto* list = new ListView<Client>("VList", {Col::Code("Indeks", &Client::Code)});
    auto* search = new ListSearch(*list, {.Fields = {{"Nazwie", 0}, {"Indeksie", 0, SearchMatch::ItemCode}}});
    window.SetLayout(Column{search, list});
    list->SetRows({{1, "01-01-02-A"}, {2, "01-02-03-B"}, {3, "02"}});
    Show(window);
    Choose(window, "ESearchType", "Indeksie");
    Type(window, "EIdxSearch", "0102");
    FlushTimers();
    EXPECT_EQ(ListLines(window), (Lines{"01-02-03-B", "01-01-02-A", "02"}));
}

TEST_F(ListWindowTest, ASearchMayOnlyMoveTheFocus)
{
    TAClients window(true);
    Show(window);
    Search(window, "Symbolu", "mm");
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"ALFA", "BETA", "GAMMA"}));
    EXPECT_EQ(FocusedLine(window), "GAMMA | Kraków |  | -5,00");
}

TEST_F(ListWindowTest, TheDetailsFollowTheFocusAndReloadTheListWhenTheRecordIsGone)
{
    TAClients window;
    Show(window);
    EXPECT_EQ(DetailLines(window), (Lines{"NIP | 111-22-33", "Miasto | Poznań"}));
    window.Clients.erase(window.Clients.begin() + 1);
    FocusRow(window, "BETA");
    FlushTimers();
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"ALFA", "GAMMA"}));
    EXPECT_EQ(FocusedLine(window), "ALFA | Poznań | 111-22-33 | 1 234,56");
    EXPECT_EQ(DetailLines(window), (Lines{"NIP | 111-22-33", "Miasto | Poznań"}));
}

// Del, Space and Enter never stand idle over a list with rows: a focused record that is gone, deleted here or at
// another workstation, leaves the focus to the first row.
TEST_F(ListWindowTest, AFocusedRecordThatIsGoneLeavesTheFocusToTheFirstRow)
{
    TAClients window;
    Show(window);
    FocusRow(window, "BETA");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(window, Qt::Key_Delete);
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"ALFA", "GAMMA"}));
    EXPECT_EQ(FocusedLine(window), "ALFA | Poznań | 111-22-33 | 1 234,56");

    FocusRow(window, "GAMMA");
    std::erase_if(window.Clients, [](const Client& client) { return client.Code == "GAMMA"; });
    Press(window, Qt::Key_F5);
    EXPECT_EQ(FocusedLine(window), "ALFA | Poznań | 111-22-33 | 1 234,56");
    EXPECT_TRUE(IsEnabled(window, "BtnDelete") && IsEnabled(window, "BtnEdit"));
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(window, Qt::Key_Delete);
    EXPECT_EQ(ListCells(window, "Symbol"), Lines{});
    EXPECT_FALSE(IsEnabled(window, "BtnDelete"));
}

TEST_F(ListWindowTest, RemembersTheRowTheSortingTheSearchFieldAndTheDetails)
{
    {
        TAClients window;
        Show(window);
        Choose(window, "ESearchType", "Mieście");
        ClickTitle(window, "Saldo");
        FocusRow(window, "BETA");
        ExpectDialog("TADetailSet", [](QWidget& dialog) {
            Click(dialog, "EDetailsJoin");
            Click(dialog, "BtnOk");
        });
        Click(window, "BtnDetail");
        Press(window, Qt::Key_Escape);
    }
    TAClients window;
    Show(window);
    EXPECT_EQ(TextOf(window, "ESearchType"), "Mieście");
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"GAMMA", "BETA", "ALFA"}));
    EXPECT_EQ(DetailLines(window), (Lines{"NIP | 123 456 78", "Miasto | Łódź", "Symbol | BETA"}));
    Shot(window, "list_window_reopened");
}

// Codes are bold, or italic where the picker's filter refuses them, only while the list is picking.
TEST_F(ListWindowTest, RowsAreMarkedOnlyWhileTheListPicks)
{
    TAClients list;
    Show(list);
    EXPECT_FALSE(RowStyle(list, "ALFA").Bold);
    list.close();

    TAClients picker;
    ExpectDialog("TAClients", [](QWidget& window) {
        EXPECT_TRUE(RowStyle(window, "ALFA").Bold);
        EXPECT_TRUE(RowStyle(window, "BETA").Italic);
        EXPECT_FALSE(RowStyle(window, "ALFA", 1).Bold) << "only the first column is marked";
    });
    picker.Pick(0, [](const Client& client) { return client.Code != "BETA"; });
}

// A date half typed reads as none, so a reload on it would drop the bound: the list waits, marked as stale, and F5
// with it, until the date is whole again or is left, which brings the earlier one back.
TEST_F(ListWindowTest, AReloadWaitsWhileADateFilterIsHalfTyped)
{
    TAClientsOfDay window;
    Show(window);
    const TDay day = ToDay(2025, 2, 15);
    EXPECT_EQ(window.ReadDays, std::vector<TDay>{day});

    Type(window, "EFrom", "2025-02-1");
    FlushTimers();
    EXPECT_EQ(window.ReadDays, std::vector<TDay>{day});
    EXPECT_EQ(CaptionColorOf(window, "EFrom"), ErrorColor);
    EXPECT_EQ(CaptionColorOf(window, "VList"), ErrorColor) << "the list no longer matches its filter";
    EXPECT_FALSE(IsEnabled(window, "MnuRefresh"));

    TypeText(window, "0");
    FlushTimers();
    EXPECT_EQ(window.ReadDays, (std::vector<TDay>{day, ToDay(2025, 2, 10)}));
    EXPECT_EQ(CaptionColorOf(window, "VList"), window.palette().color(QPalette::WindowText));

    // Left half typed, the field takes back the date that it held before this typing began.
    Type(window, "EFrom", "2025-0");
    Focus(window, "VList");
    FlushTimers();
    EXPECT_EQ(TextOf(window, "EFrom"), "2025-02-15");
    EXPECT_EQ(window.ReadDays, (std::vector<TDay>{day, ToDay(2025, 2, 10), day}));
}
