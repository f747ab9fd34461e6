// Opens whatever the main menu offers, on the sample firm.
#include "program_fixture.h"
#include "sample_firm.h"

#include "core/dates.h"
#include "shell/main_window/menu_table.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/window.h"

#include <QApplication>

#include <set>

namespace {

constexpr QSize SmallScreen{1366, 768};

using MenuPath = QStringList;

// The shell's other commands end the login or start with a file dialog, and have tests of their own.
bool OpensWindow(MenuTag tag)
{
    using enum TShellItem;
    static const std::set<MenuTag> shellWindows{ChangeDate, ChangePassword, CloseMonth,  Customize,
                                                FirmData,   OpenYear,       SendMessage, Users};
    const auto* item = std::get_if<TMenuItem>(&tag);
    return item ? MenuOpeners.contains(*item) : shellWindows.contains(tag);
}

void CollectItems(const MenuNodes& nodes, const MenuPath& path, std::map<MenuTag, MenuPath>& items)
{
    for (const MenuNode& node : nodes) {
        const MenuPath here = path + QStringList{QString(node.Caption).remove('&')};
        if (node.Tag && OpensWindow(*node.Tag))
            items.emplace(*node.Tag, here);
        CollectItems(node.Items, here, items);
    }
}

class EveryWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        SetClock(QDateTime({2026, 6, 15}, {9, 0}));
        CreateSampleFirm();
        CollectItems(MainMenu(), {}, Items);
    }

    // Chooses the item, and shows `inspect` each window that comes up, modal or not.
    void Visit(const MenuPath& path, const std::function<void(QWidget&)>& inspect)
    {
        const AnyDialog modal(inspect);
        Menu(path);
        FlushTimers();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (dynamic_cast<Window*>(widget) && widget->isVisible())
                inspect(*widget);
        }
        CloseSingleWindows();
    }

    std::map<MenuTag, MenuPath> Items;
};

} // namespace

TEST_F(EveryWindow, OpensOnTheSampleFirmAndFitsASmallScreen)
{
    ExpectLedgerInvariants();
    StartAs(SampleUser, SamplePassword);
    for (const auto& [item, path] : Items) {
        SCOPED_TRACE(path.join(" / ").toStdString());
        int opened = 0;
        Visit(path, [&](QWidget& window) {
            ++opened;
            EXPECT_LE(window.width(), SmallScreen.width());
            EXPECT_LE(window.height(), SmallScreen.height());
            Shot(window, "menu_" + window.objectName());
        });
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(EveryWindow, TheListsPrintTheSampleFirmsPapers)
{
    StartAs(SampleUser, SamplePassword);
    const auto print = [](QWidget& list, const QString& row, const QString& shot) {
        FocusRow(list, row);
        const Printout printout = CatchPrintout([&] { Press(list, Qt::Key_F9); });
        printout.Shot(shot);
        return printout;
    };
    QWidget& documents = Open({"Dokumenty", "Magazyny", "Klasyczne"}, "TAStockDocs");
    for (const QString number : {"PZ/00014/SUR", "RW/00012/SUR", "PW/00012/WYG", "WZ/00023/WYG"})
        EXPECT_TRUE(print(documents, number, "sample_" + number.left(2)).Reads({number}));

    // Five tables at 1890,00 and four sets of felt pads at 9,90, with 23 % on each line.
    QWidget& invoices = Open({"Dokumenty", "Faktury sprzedaży", "Krajowe"}, "TAInvoiceLocalDocs");
    EXPECT_TRUE(print(invoices, "00001", "sample_FV").Reads({"Stolarnia Pod Dębem", "11 672,21"}));
}

TEST_F(EveryWindow, IsRefusedToAUserWithoutRightsUnlessItIsOpenToAll)
{
    AddUser("gosc");
    StartAs("gosc", "gosc");
    QStringList ungated;
    for (const auto& [item, path] : Items) {
        Visit(path, [&](QWidget& window) {
            if (window.objectName() != "TACheckRights")
                ungated << window.objectName();
        });
    }
    ungated.removeDuplicates();
    // These are open to all; where they change the firm's data, the editor or the command asks for the right.
    EXPECT_THAT(ungated,
                testing::UnorderedElementsAre("TABasePart", "TAChangeDate", "TAChangePassword", "TAMessageTextSend",
                                              "TASpeedBarCustomize", "TACommCodes", "TACommisions", "TAFisReport",
                                              "TAIndexes", "TAInvoiceCodes", "TALimitTreeShow", "TALimits", "TAPersons",
                                              "TAPriceLists", "TAStocks", "TATagCards", "TAUnits", "TAVats"));
}
