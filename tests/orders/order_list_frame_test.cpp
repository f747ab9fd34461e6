#include "order_window_test.h"

#include "entries/menu.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"

namespace {

class OrderListFrame : public OrderWindowTest {};

// What the four lists of orders and offers say of their commands, with the copy's hint after each choice.
struct ListCommands {
    TMenuItem Item;
    QString Window;
    QString PrintHint;
    QString LinesMenuCaption;
    QString TransferHint = {};
    QString ToOrderHint = {};
    QString ToRequestHint = {};
};

TEST_F(OrderListFrame, EachListGivesItsCommandsTheHintsAndCaptionsOfItsOwn)
{
    const std::vector<ListCommands> lists{
        {TMenuItem::EmOrders, "TAEmOrders", "Drukuj dokument", "Treść", "Kopiuj do zamówień",
         "Skopiuj na zamówienie od odbiorcy", "Skopiuj na inne zapytanie ofertowe"},
        {TMenuItem::ImOrders, "TAImOrders", "Drukuj dokument", "Treść", "Kopiuj do zamówień",
         "Skopiuj na zamówienie do dostawcy", "Skopiuj na inne zapytanie ofertowe"},
        {TMenuItem::Orders, "TAOrders", "Zamówienie, na wydruku ujawnij ceny", "Składniki"},
        {TMenuItem::ExOrders, "TAExOrders", "Zamówienie, na wydruku ujawnij ceny", "Składniki"},
    };
    for (const ListCommands& expected : lists) {
        SCOPED_TRACE(expected.Window.toStdString());
        MenuOpeners[expected.Item]();
        QWidget& list = ShownWindow(expected.Window);
        EXPECT_EQ(HintOf(list, "BtnPrint"), expected.PrintHint);
        EXPECT_EQ(TextOf(list, "BtnList"), "Składniki");
        EXPECT_EQ(MenuCaptionOf(list, "BtnList"), expected.LinesMenuCaption);
        if (!expected.TransferHint.isEmpty()) {
            EXPECT_EQ(HintOf(list, "BtnExport"), expected.TransferHint);
            // With no row to copy, a choice only becomes the button's.
            ChooseMenu(list, "MnuExCopy");
            EXPECT_EQ(HintOf(list, "BtnExport"), expected.ToOrderHint);
            ChooseMenu(list, "MnuImCopy");
            EXPECT_EQ(HintOf(list, "BtnExport"), expected.ToRequestHint);
        }
        list.close();
    }
}

} // namespace
