#include "data/dictionaries/persons.h"
#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/properties.h"
#include "entries/analyses.h"
#include "entries/orders.h"
#include "entries/sales.h"
#include "masterdata/partners/contractor_card.h"
#include "masterdata/partners/contractor_hub.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/property_panes.h"
#include "masterdata/partners/property_window.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"
#include "ui/edits/memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>

#include <gmock/gmock.h>

namespace {

class ContractorWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Execute("delete from tagcards");
        const TId region = AddGroup("Region", {});
        const TId trade = AddGroup("Branża", TTagKind::Agent);
        North = AddName(region, "Północ");
        South = AddName(region, "Południe");
        Metal = AddName(trade, "Metal");
        Wood = AddName(trade, "Drewno");
        Budex = OrThrow(InsertAgent({.Supplier = true,
                                     .Receiver = true,
                                     .Code = "BUDEX",
                                     .Name = "Budex Nowak sp. j.",
                                     .NIP = "123 456 78 90",
                                     .Adress = "90-001\rŁódź\rul. Długa 5",
                                     .Contact = "tel. 42 100\r 200",
                                     .Days = 21},
                                    {North, Metal}));
        Holz = OrThrow(InsertAgent({.Supplier = true,
                                    .Domestic = false,
                                    .Code = "HOLZ",
                                    .Name = "Holz GmbH",
                                    .NIP = "DE811",
                                    .Adress = "Hauptstr. 1\rBerlin"},
                                   {South, Wood}));
    }

    static TId AddGroup(const QString& code, TTagKinds multiple)
    {
        return OrThrow(InsertTagCard({.Code = code, .UsableMask = TTagKind::Agent, .MultiplyMask = multiple}));
    }

    static TId AddName(TId group, const QString& code)
    {
        return OrThrow(InsertTagName({.TagCardsId = group, .Code = code}));
    }

    static QWidget& OpenList()
    {
        ShowAgents();
        FlushTimers();
        return ShownWindow("TAAgents");
    }

    static Lines Hits(QWidget& window)
    {
        FlushTimers();
        const auto& list = Find<ListViewBase>(window, "VList");
        Lines codes;
        for (const int row : list.DisplayOrder()) {
            if (list.IsHighlighted(row))
                codes.push_back(list.TextAt(row, 0).toStdString());
        }
        return codes;
    }

    TId North = 0, South = 0, Metal = 0, Wood = 0, Budex = 0, Holz = 0;
};

} // namespace

TEST_F(ContractorWindows, TheListShowsBoldSymbolsKindsCitiesDetailsAndWhoAwaitsAnInvoice)
{
    const TId item = AddItem({.Kind = TIndexKind::Goods});
    const TId stock = StockOf(TStockType(0));
    Receive(stock, item, 5'000, 10'000);
    Issue(stock, item, 1'000);
    QWidget& list = OpenList();
    EXPECT_EQ(ListLines(list).at(0), "BUDEX | Budex Nowak sp. j. | DOk | Łódź | 123 456 78 90 | ");
    EXPECT_EQ(ListLines(list).at(2), "HOLZ | Holz GmbH | D—z |  | DE811 | ");
    EXPECT_EQ(ListCells(list, "FV"), (Lines{"", "", "", "*"}));
    // Outside the picker every contractor may be taken, so every symbol is bold, and only the symbol.
    for (const QString row : {"BUDEX", "HOLZ"}) {
        EXPECT_TRUE(RowStyle(list, row, 0).Bold && !RowStyle(list, row, 0).Italic) << row.toStdString();
        EXPECT_FALSE(RowStyle(list, row, 1).Bold) << row.toStdString();
    }
    EXPECT_EQ(DetailLines(list),
              (Lines{"Kontakt | tel. 42 100 200", "Adres | 90-001 Łódź ul. Długa 5", "Dni zapłaty | 21"}));
    Shot(list, "contractor_list");

    Click(list, "BtnDomestic");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"HOLZ"});
    Click(list, "BtnForeign");
    FlushTimers();
    EXPECT_EQ(ListCells(list, "Symbol"), (Lines{"BUDEX", "DOST", "ODB"}));
}

TEST_F(ContractorWindows, TheSearchJoinsTheTextWithOneTickedNameOfEachGroup)
{
    QWidget& list = OpenList();
    Choose(list, "ESearchType", "NIPie");
    Type(list, "ETxtSearch", "123-45");
    EXPECT_EQ(Hits(list), Lines{"BUDEX"});
    TickRow(list, "Południe", "VFinder");
    EXPECT_EQ(Hits(list), Lines{});
    EXPECT_EQ(Find(list, "ETxtSearch").palette().color(QPalette::Text), QColor(0xC0, 0, 0)) << "dark red";

    Choose(list, "ESearchType", "Symbolu");
    EXPECT_EQ(Hits(list), Lines{"HOLZ"});
    TickRow(list, "Północ", "VFinder");
    EXPECT_EQ(Hits(list), (Lines{"BUDEX", "HOLZ"}));
    TickRow(list, "Metal", "VFinder");
    EXPECT_EQ(Hits(list), Lines{"BUDEX"});
    DoubleClickRow(list, "Region", "VFinder");
    EXPECT_EQ(Hits(list), Lines{});
}

TEST_F(ContractorWindows, AViewerMayNotDeleteAndOnlyCustomersAreInvoiced)
{
    TId invoiced = 0;
    const QScopedValueRollback<Entry<bool(TId)>> bound(NewInvoiceLocal, [&](TId id) { return invoiced = id, true; });
    LogInWith(TRight::ContractorsView);
    QWidget& list = OpenList();
    Press(list, Qt::Key_F4);
    EXPECT_EQ(invoiced, Budex);
    FocusRow(list, "HOLZ");
    EXPECT_FALSE(IsEnabled(list, "BtnInvoice"));
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);

    LogInWith(TRight::ContractorsEdit);
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"BUDEX"});
}

TEST_F(ContractorWindows, ANewCardIsSavedWithAllItsPages)
{
    ExpectDialog("TAAgentEdit", [this](QWidget& card) {
        EXPECT_EQ(FocusedName(card), "ECode");
        EXPECT_FALSE(IsShown(card, "EPersonList"));
        Type(card, "ECode", "budex");
        Type(card, "EName", "Stal-Pol");
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        Type(card, "ENIP", "555-111-22-33");
        ExpectMessage("Taki symboł kontrahenta już istnieje");
        Click(card, "BtnOk");
        Type(card, "ECode", "stal");
        Shot(card, "card_1");
        Type(card, "EPostal", "61-100");
        Type(card, "ECity", "Poznań");
        Type(card, "EStreet", "ul. Krótka 2");
        Shot(card, "card_2");
        Choose(card, "PageControl", "Bankowe");
        Shot(card, "card_bank");
        Type(card, "EDiscount", "7,50");
        Type(card, "EVat", "8%");
        Shot(card, "card_3");
        ExpectDialog("TATagCards", [](QWidget& chooser) {
            for (const char* name : {"Północ", "Południe", "Metal", "Drewno"})
                TickRow(chooser, name);
            Shot(chooser, "property_chooser");
            Press(chooser, Qt::Key_Escape);
        });
        Click(card, "BtnProperties");
        Shot(card, "card_4");
        Type(card, "EMail", "a@b.pl?attach=/x y");
        Click(card, "EMailBtn");
        EXPECT_EQ(Ui.OpenedUrls.value(0).toEncoded(), "mailto:a@b.pl%3Fattach%3D%2Fx%20y");
        Shot(card, "card_5");
        Press(card, Qt::Key_F8);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Stal-Pol\r\nul. Krótka 2\r\n61-100 Poznań");
        Click(card, "BtnOk");
    });
    const TId id = EditAgent(0, {.Supplier = false}).value();
    EXPECT_EQ(
        Rows("select Code,S,R,L,Adress,Discount,Days,Status,ValutId,VatId=%d from agent where Id=%d", VatId("8%"), id),
        QStringList{"STAL|0|1|1|61-100\rPoznań\rul. Krótka 2|75|14|0|1|1"});
    EXPECT_EQ(LoadObjectTags(id, TTagKind::Agent), (TDatabaseIdArray{South, Metal, Wood}));
}

TEST_F(ContractorWindows, ARetailContractorNeedsNoDataAndTheListTurnsToIt)
{
    QWidget& list = OpenList();
    ExpectDialog("TAAgentEdit", [](QWidget& card) {
        Click(card, "EHiden");
        Click(card, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_TRUE(IsChecked(list, "BtnRetail"));
    EXPECT_EQ(ListCells(list, "Symbol"), Lines{"~00000000003"});
    EXPECT_NE(FocusedLine(list), "");
}

TEST_F(ContractorWindows, TheAddressFollowsTheOriginAndADisabledRateIsKept)
{
    Execute("update agent set VatId=%d", VatId("8%"));
    Execute("update vat set Enabled=0 where Code='8%%'");
    ExpectDialog("TAAgentEdit", [](QWidget& card) {
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        Click(card, "BtnO");
        auto& memo = Find<Memo>(card, "EAdress");
        EXPECT_EQ(memo.Value(), "90-001\rŁódź\rul. Długa 5");
        const std::pair<QString, bool> cases[] = {{"1\r2\r3\r4\r5\r6\r7", false},
                                                  {QString(56, 'x'), false},
                                                  {"1\r2\r3\r4\r5\r" + QString(55, 'x'), true},
                                                  {"11-222\rEłk\rRynek", true}};
        for (const auto& [address, fits] : cases) {
            memo.SetValue(address);
            Settle();
            EXPECT_EQ(IsEnabled(card, "BtnOk"), fits) << address.toStdString();
        }
        Click(card, "BtnL");
        EXPECT_EQ(TextOf(card, "ECity"), "Ełk");
        Click(card, "BtnOk");
    });
    ASSERT_EQ(EditAgent(Budex), Budex);
    EXPECT_EQ(LoadAgent(Budex)->Adress, "11-222\rEłk\rRynek");
    EXPECT_EQ(LoadAgent(Budex)->VatId, VatId("8%"));
}

// Another workstation saves the card with other properties while it opens: the card shows, and saves back, its name
// and properties of one moment, never the name of before with the properties of after.
TEST_F(ContractorWindows, ACardSavedMeanwhileOpensWithItsNameAndPropertiesOfOneMoment)
{
    WriteBefore("select TagNamesId from tagconnect", [this] {
        Agent renamed = LoadAgent(Budex).value();
        renamed.Name = "Budex Kowalski";
        OrThrow(UpdateAgent(renamed, {South, Wood}));
    });
    using Card = std::pair<QString, TDatabaseIdArray>;
    const auto ofOneMoment =
        testing::AnyOf(Card("Budex Nowak sp. j.", {North, Metal}), Card("Budex Kowalski", {South, Wood}));
    ExpectDialog("TAAgentEdit", [&](QWidget& card) {
        EXPECT_THAT(Card(TextOf(card, "EName"), Find<TATagConnected>(card, "EProperty").Value()), ofOneMoment);
        Type(card, "EContact", "tel. 42 300");
        Click(card, "BtnOk");
    });
    EditAgent(Budex);
    EndWrites();
    EXPECT_THAT(Card(LoadAgent(Budex)->Name, LoadObjectTags(Budex, TTagKind::Agent)), ofOneMoment);
}

TEST_F(ContractorWindows, ThePriceListMustSuitTheCurrency)
{
    const TId promo = OrThrow(InsertPriceList({.Name = "Promo", .ValutId = GetBaseValutId()}));
    const TId euro = OrThrow(InsertPriceList({.Name = "Eksport", .ValutId = AddValut("EUR")}));
    Execute("update agent set Status=%d", promo);
    ExpectDialog("TAAgentEdit", [](QWidget& card) {
        Type(card, "EValut", "EUR");
        EXPECT_EQ(TextOf(card, "EKind"), "");
        EXPECT_FALSE(IsEnabled(card, "BtnOk"));
        ExpectDialog("TAPriceLists", [](QWidget& lists) {
            EXPECT_TRUE(RowStyle(lists, "Promo").Italic);
            DoubleClickRow(lists, "Eksport");
        });
        Click(card, "EKindBtn");
        Click(card, "BtnOk");
    });
    EditAgent(Budex);
    EXPECT_EQ(GetAgentPriceList(Budex), euro);
}

TEST_F(ContractorWindows, ALookUpPicksOnlyItsRoleAndOpensTheCardWhenReadOnly)
{
    const LookupOptions customers = AgentLookup({.Role = AgentRole::Receiver});
    EXPECT_EQ(customers.Load(), (LookupList{{Budex, "BUDEX", "Budex Nowak sp. j."}}));
    ExpectDialog("TAAgents", [](QWidget& list) {
        EXPECT_EQ(ListCells(list, "Symbol"), Lines{"BUDEX"});
        Click(list, "BtnS");
        FlushTimers();
        ExpectDialog("TAAgentEdit", [](QWidget& card) { EXPECT_EQ(TextOf(card, "ECode"), "HOLZ"); });
        DoubleClickRow(list, "HOLZ");
        DoubleClickRow(list, "BUDEX");
    });
    EXPECT_EQ(customers.Pick(0), Budex);

    ExpectDialog("TAAgentEdit", [](QWidget& card) {
        ExpectDialog("TAPersonEdit", [](QWidget& person) {
            Type(person, "EName", "Anna");
            Type(person, "EFirstName", "Lis");
            Click(person, "BtnOk");
        });
        Click(card, "BtnAddPerson");
        EXPECT_EQ(ListLines(card, "EPersonList"), Lines{"Lis Anna"});
        Shot(card, "card_6");
    });
    customers.Open(Budex);
}

TEST_F(ContractorWindows, TheHubOffersWhatSuitsTheRoleAndClosesOnADeletedContractor)
{
    const QScopedValueRollback<Entry<void(TId, bool)>> bound(ExecuteAnalizeAgent, [](TId id, bool asSupplier) {
        EXPECT_TRUE(asSupplier);
        OrThrow(DeleteAgent(id));
    });
    ExpectDialog("TAAgentService", [](QWidget& hub) {
        EXPECT_FALSE(IsEnabled(hub, "BtnDiscounts") || IsEnabled(hub, "BtnReceiverDocuments"));
        Shot(hub, "hub_settings");
        Choose(hub, "PageControl", "Analizy");
        Shot(hub, "hub");
        Click(hub, "BtnSupplierDocuments");
        EXPECT_FALSE(hub.isVisible());
    });
    ExecuteAgentService(Holz);
}

// The supplier's terms and the settlements leave the hub as it was, even when the contractor is gone meanwhile.
TEST_F(ContractorWindows, TheHubStaysOpenAfterTheWindowsThatDoNotRefreshIt)
{
    const QScopedValueRollback<Entry<std::optional<TId>(TId, TId, bool)>> terms(
        PickExKwant, [](TId id, TId, bool) -> std::optional<TId> {
            OrThrow(DeleteAgent(id));
            return std::nullopt;
        });
    const QScopedValueRollback<Entry<void(TId)>> payments(ExecuteAnalizePayments, [](TId) {});
    ExpectDialog("TAAgentService", [](QWidget& hub) {
        Choose(hub, "PageControl", "Ustawienia");
        Click(hub, "BtnSupplierPrices");
        EXPECT_TRUE(hub.isVisible());
        Choose(hub, "PageControl", "Analizy");
        Click(hub, "BtnPayments");
        EXPECT_TRUE(hub.isVisible());
        Press(hub, Qt::Key_Escape);
    });
    ExecuteAgentService(Budex);
}

TEST_F(ContractorWindows, PropertiesAreDefinedCountedAndDeleted)
{
    ShowTagCards();
    QWidget& window = ShownWindow("TATagCards");
    ExpectDialog("TATagCardEdit", [](QWidget& dialog) {
        Type(dialog, "ECode", "Wielkość");
        EXPECT_FALSE(IsEnabled(dialog, "EMultiply"));
        Click(dialog, "EUsable");
        Shot(dialog, "property_group");
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::CTRL | Qt::Key_Insert);
    ExpectDialog("TATagNameEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EGroup"), "Wielkość");
        Type(dialog, "ECode", "Duży");
        Shot(dialog, "property_name");
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::Key_Insert);
    EXPECT_EQ(FocusedLine(window), "  Duży | 0");

    FocusRow(window, "Metal");
    ExpectMessage("Właściwość użyta dla obiektów 1 raz(y).", MsgButton::Yes);
    Press(window, Qt::Key_Delete);
    ExpectMessage("Grupa zawiera nazwy właściwości");
    Press(window, Qt::Key_Delete);
    FocusRow(window, "Region");
    ExpectDialog("TATagCardEdit", [](QWidget& dialog) {
        Click(dialog, "EUsable");
        Click(dialog, "BtnOk");
    });
    Press(window, Qt::Key_Space);
    EXPECT_EQ(ListLines(window), (Lines{"Branża | 1", "  Drewno | 1", "Region | 2", "Wielkość | 0", "  Duży | 0"}));
}

TEST_F(ContractorWindows, AGroupsOwnBoxClearsItsNames)
{
    TDatabaseIdArray names{North, Metal, Wood};
    ExpectDialog("TATagCards", [](QWidget& chooser) {
        TickRow(chooser, "Branża");
        Press(chooser, Qt::Key_Return);
    });
    EXPECT_TRUE(PickTagNames(TTagKind::Agent, names));
    EXPECT_EQ(names, TDatabaseIdArray{North});
}
