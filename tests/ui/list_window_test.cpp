#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "ui/colors.h"
#include "ui/controls.h"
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
              .Actions = {.Edit = [](TId) { return std::nullopt; }, .Export = true},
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
    std::vector<Client> LoadClients() const
    {
        std::vector<Client> rows = Clients;
        std::erase_if(rows, [this](const Client& client) { return !client.Enabled && !BtnInactive->Value(); });
        return rows;
    }

    TCheckBox* BtnInactive = new TCheckBox("BtnInactive", "Nieaktywny");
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
    EXPECT_EQ(Find(window, "ETxtSearch").palette().color(QPalette::Text), ErrorColor);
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
    EXPECT_EQ(DetailLines(window), (Lines{"NIP | ", "Miasto | "}));
    EXPECT_EQ(ListCells(window, "Symbol"), (Lines{"ALFA", "GAMMA"}));
    EXPECT_FALSE(IsEnabled(window, "BtnEdit"));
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
