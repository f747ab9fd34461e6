#include "data/items/trade_conditions.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/dictionaries/price_list_list.h"
#include "masterdata/dictionaries/sales_symbol_list.h"
#include "masterdata/partners/discount_editors.h"
#include "masterdata/partners/discount_list.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"
#include "support/ui/rights.h"

#include <gmock/gmock.h>

using TradeTermWindows = WindowTest;

TEST_F(TradeTermWindows, ANewCurrencyCannotDisplaceABaseInUse)
{
    ShowValuts();
    QWidget& list = ShownWindow("TAValuts");
    ExpectDialog("TAValutEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "EBase"));
        Type(dialog, "ECode", "EUR");
        Type(dialog, "EName", "Euro");
        Shot(dialog, "currency_editor");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_TRUE(RowStyle(list, "EUR").Italic);
    ExpectDialog("TAValutEdit", [](QWidget& dialog) {
        EXPECT_EQ(FocusedName(dialog), "EName");
        Click(dialog, "EBase");
        ExpectMessage("Bezpośrednia zmiana obowiązującej waluty nie jest możliwa");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Return);
    EXPECT_EQ(FocusedLine(list), "EUR | Euro | ");
    EXPECT_EQ(ListCells(list, "Rozl."), (Lines{"", "Tak"}));
    Shot(list, "currency_list");

    // The picker offers every currency alike.
    ExpectDialog("TAValuts", [](QWidget& picker) { EXPECT_FALSE(RowStyle(picker, "EUR").Italic); });
    EXPECT_FALSE(PickValut(0));
}

TEST_F(TradeTermWindows, ANewPriceListIsCopiedWithAFactorAndBuiltInOnesStay)
{
    AddItem({.Kind = TIndexKind::Goods, .RetailPrice = 123'400});
    ShowPriceLists();
    QWidget& list = ShownWindow("TAPriceLists");
    EXPECT_EQ(FocusedLine(list), "Detaliczny | PLN");
    EXPECT_FALSE(IsEnabled(list, "BtnEdit") || IsEnabled(list, "BtnDelete"));
    ExpectDialog("TAPriceListEdit", [](QWidget& dialog) {
        EXPECT_TRUE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EName", "Promo");
        Type(dialog, "EFactor", "1,15");
        Shot(dialog, "price_list_editor");
        Click(dialog, "BtnOk");
    });
    Press(list, Qt::Key_Insert);
    EXPECT_EQ(Rows("select Price01 from catalogue"), QStringList{"141910"});
    Shot(list, "price_list_list");

    LogInWith({});
    ExpectRightsRefusal();
    Press(list, Qt::Key_Delete);
    EXPECT_TRUE(PriceListExists(FirstUserPriceList));
}

TEST_F(TradeTermWindows, ASalesSymbolTakesThePrintersPortAndKeepsABuyerThatIsNoLongerOffered)
{
    const TId id = AddInvoiceCode("FV");
    const TId buyer = AddAgent("BUDEX");
    Execute("update invoicecode set AgentId=%d,PayCodeId=77", buyer);
    Execute("update agent set R=0");
    Execute("insert into fisprn set Code='LADA',Kind=0,Driver=0,Port='COM2',Info=''");
    ExpectDialog("TAInvoiceCodeEdit", [](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "EAgent"), "BUDEX");
        Type(dialog, "EFisPrn", "LADA");
        EXPECT_EQ(TextOf(dialog, "EPort"), "COM2");
        Shot(dialog, "sales_symbol_editor");
        Type(dialog, "EPort", "");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EPort", "COM3");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(EditInvoiceCode(id), id);
    EXPECT_EQ(Rows("select AgentId,PayCodeId,FisPrnId,Port from invoicecode where Id=%d", id),
              QStringList{"1|77|1|COM3"});
}

TEST_F(TradeTermWindows, OnlyAGrantedSalesSymbolIsPickedOrDeleted)
{
    const TId granted = AddInvoiceCode("MOJ");
    const TId other = AddInvoiceCode("CUDZY");
    LogInWith(TRight::Invoicing, {{.Kind = TAreaKind::InvoiceCode, .Id = granted}});
    ExpectDialog("TAInvoiceCodes", [](QWidget& list) {
        EXPECT_FALSE(IsEnabled(list, "BtnOk"));
        // The whole row tells whether it may be picked.
        for (int column : {0, 1}) {
            EXPECT_TRUE(RowStyle(list, "MOJ", column).Bold);
            EXPECT_TRUE(RowStyle(list, "CUDZY", column).Italic);
        }
        EXPECT_EQ(MenuCaptionOf(list, "MnuRefresh"), "Odswież");
        Shot(list, "sales_symbol_list");
        ExpectMessage("Jesteś pewien?", MsgButton::Yes);
        ExpectRightsRefusal();
        Press(list, Qt::Key_Delete);
        DoubleClickRow(list, "MOJ");
    });
    EXPECT_EQ(InvoiceCodeLookup().Pick(other), granted);
    EXPECT_TRUE(InvoiceCodeExists(other));
}

TEST_F(TradeTermWindows, ASalesSymbolThatIsGoneLeavesNoRowSelected)
{
    AddInvoiceCode("AA");
    AddInvoiceCode("BB");
    ShowInvoiceCodes();
    QWidget& list = ShownWindow("TAInvoiceCodes");
    EXPECT_EQ(FocusedLine(list), "AA | Sprzedaż AA");
    FocusRow(list, "BB");
    ExpectMessage("Jesteś pewien?", MsgButton::Yes);
    Press(list, Qt::Key_Delete);
    EXPECT_EQ(FocusedLine(list), "");
    EXPECT_FALSE(IsEnabled(list, "BtnEdit"));

    // The last one chosen is chosen again, unless another workstation deleted it meanwhile.
    const TId kept = AddInvoiceCode("CC");
    Press(list, Qt::Key_F5);
    FocusRow(list, "CC");
    Press(list, Qt::Key_Escape);
    ShowInvoiceCodes();
    QWidget& again = ShownWindow("TAInvoiceCodes");
    EXPECT_EQ(FocusedLine(again), "CC | Sprzedaż CC");
    Press(again, Qt::Key_Escape);
    Execute("delete from invoicecode where Id=%d", kept);
    ShowInvoiceCodes();
    EXPECT_EQ(FocusedLine(ShownWindow("TAInvoiceCodes")), "");
}

TEST_F(TradeTermWindows, ConditionsAreAgreedForOneItemAndDiscountsForMany)
{
    const TId agent = AddAgent("BUDEX", "Budex & Syn");
    const TId table = AddItem({.Kind = TIndexKind::Product, .Name = "Stół"});
    AddItem({.Kind = TIndexKind::Product, .Name = "Krzesło"});
    AddItem({.Kind = TIndexKind::Goods, .Name = "Śruba"});
    AddItem({.Name = "Deska"});
    ExpectDialog("TADiscounts", [](QWidget& list) {
        ExpectDialog("TADiscountEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "Heading"), "BUDEX: Budex & Syn");
            Click(dialog, "EContract");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EPrice", "12,50");
            Type(dialog, "EVat", "8%");
            Type(dialog, "ESign", "ST-1");
            Shot(dialog, "discount_editor");
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Space);
        EXPECT_EQ(FocusedLine(list), "02-01-01-I001 | Stół | 8% |  | 12,50 | ST-1");

        SelectRows(list, {"Krzesło", "Śruba"});
        ExpectDialog("TADiscountGroupEdit", [](QWidget& dialog) {
            // Only the discount is asked: the list above names the customer, and its name would not fit.
            EXPECT_FALSE(IsShown(dialog, "Heading"));
            Type(dialog, "EDiscount", "7,5");
            Shot(dialog, "discount_group");
            Click(dialog, "BtnOk");
        });
        Press(list, Qt::Key_Space);
        EXPECT_EQ(ListCells(list, "Rabat%"), (Lines{"", "7,5", "7,5"}));
        Shot(list, "discount_list");
        ExpectDialog("TADiscountGroupEdit", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
        Press(list, Qt::Key_Space);
        EXPECT_EQ(ListCells(list, "Rabat%"), (Lines{"", "", ""}));
        DoubleClickRow(list, "Stół");
    });
    EXPECT_EQ(PickAgentDiscount(agent, 0, true), table);
    EXPECT_EQ(GetAgentIndexPrice({agent, table}), 125'000);
    EXPECT_FALSE(PickAgentDiscount(agent + 1, 0, true));
}

TEST_F(TradeTermWindows, AnotherItemInheritsNoConditionsAndTheGeneralDiscountStays)
{
    const TId agent = AddAgent("BUDEX");
    SetAgentDiscount(agent, HundredPercent);
    const TId first = AddItem({.Kind = TIndexKind::Product});
    const TId second = AddItem({.Kind = TIndexKind::Product});
    OrThrow(
        SaveAgentIndexConditions({agent, first}, {.VatId = VatId("8%"), .Sign = "X", .Price = 100, .Discount = 50}));
    ExpectDialog("TADiscountEdit", [](QWidget& dialog) {
        ChooseEntry(dialog, "EIndex", "02-01-01-I002");
        EXPECT_EQ(TextOf(dialog, "EDiscount"), "100,0");
        Click(dialog, "BtnOk");
    });
    EXPECT_EQ(ExecuteDiscountEdit(agent, first), second);
    const AgentItem key{agent, second};
    EXPECT_FALSE(GetOtherVat(key) || GetIndexDiscount(key) || GetAgentIndexPrice(key) || !GetIndexSign(key).isEmpty());
    EXPECT_EQ(GetAgentDiscount(agent), HundredPercent);
}

// Another workstation agrees other conditions for the item while its dialog opens: the dialog shows, and saves back,
// the conditions of one moment, never the contract price of before with the sign and discount of after.
TEST_F(TradeTermWindows, ConditionsAgreedMeanwhileOpenAsOneWriteSavedThem)
{
    const TId agent = AddAgent("BUDEX");
    const TId table = AddItem({.Kind = TIndexKind::Product, .Name = "Stół"});
    const AgentItem key{agent, table};
    OrThrow(SaveAgentIndexConditions(key, {.VatId = VatId("8%"), .Sign = "ST-1", .Price = 125'000, .General = true}));
    WriteBefore("select Sign from sign", [key] {
        OrThrow(SaveAgentIndexConditions(key, {.VatId = VatId("5%"), .Sign = "ST-2", .Discount = 50}));
    });
    ExpectDialog("TADiscountEdit", [](QWidget& dialog) {
        Type(dialog, "ESign", TextOf(dialog, "ESign")); // saved as it was shown
        Click(dialog, "BtnOk");
    });
    ExecuteDiscountEdit(agent, table);
    EndWrites();
    using Agreed = std::tuple<std::optional<TId>, QString, std::optional<TMoney>, std::optional<TPercent>>;
    EXPECT_THAT(Agreed(GetOtherVat(key), GetIndexSign(key), GetAgentIndexPrice(key), GetIndexDiscount(key)),
                testing::AnyOf(Agreed(VatId("8%"), "ST-1", 125'000, std::nullopt),
                               Agreed(VatId("5%"), "ST-2", std::nullopt, 50)));
}
