// Opens whatever the main menu offers, on the sample firm.
#include "program_fixture.h"
#include "sample_firm.h"

#include "core/dates.h"
#include "shell/main_window/menu_table.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "ui/window.h"

#include <QApplication>

namespace {

constexpr QSize SmallScreen{1366, 768};

using MenuPath = QStringList;

void CollectItems(const MenuNodes& nodes, const MenuPath& path, std::map<TMenuItem, MenuPath>& items)
{
    for (const MenuNode& node : nodes) {
        const MenuPath here = path + QStringList{QString(node.Caption).remove('&')};
        const auto* item = node.Tag ? std::get_if<TMenuItem>(&*node.Tag) : nullptr;
        if (item && MenuOpeners.contains(*item))
            items.emplace(*item, here);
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

    std::map<TMenuItem, MenuPath> Items;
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

TEST_F(EveryWindow, IsRefusedToAUserWithoutRightsUnlessItOnlyShows)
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
    // These only show; their editors and commands ask for rights.
    EXPECT_THAT(ungated,
                testing::UnorderedElementsAre("TABasePart", "TACommCodes", "TACommisions", "TAFisReport", "TAIndexes",
                                              "TAInvoiceCodes", "TALimitTreeShow", "TALimits", "TAPersons",
                                              "TAPriceLists", "TAStocks", "TATagCards", "TAUnits", "TAVats"));
}
