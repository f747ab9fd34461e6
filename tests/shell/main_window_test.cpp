#include "program_fixture.h"

#include "core/busy_state.h"
#include "core/dates.h"
#include "core/session.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "shell/main_window/speed_bar.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTest>

namespace {

class MainStrip : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        CreateFirm();
        StartAs("Administrator", "tajne1");
        FlushTimers();
    }

    int LeftOf(const QString& button) { return FindWidget(Strip(), button).x(); }
};

void CollectTags(const MenuNodes& nodes, std::multiset<MenuTag>& tags)
{
    for (const MenuNode& node : nodes) {
        if (node.Tag)
            tags.insert(*node.Tag);
        CollectTags(node.Items, tags);
    }
}

void Drag(QWidget& from, QPoint at, QPoint toOnScreen)
{
    QTest::mousePress(&from, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&from, Qt::LeftButton, {}, from.mapFromGlobal(toOnScreen));
}

TEST_F(MainStrip, EveryBoundCommandIsInTheMenuAndEveryCommandOfTheShellIsBound)
{
    std::multiset<MenuTag> tags;
    CollectTags(MainMenu(), tags);
    for (const auto& [item, opener] : MenuOpeners)
        EXPECT_TRUE(tags.contains(item)) << static_cast<int>(item);
    for (const MenuTag tag : tags)
        EXPECT_TRUE(std::holds_alternative<TMenuItem>(tag) || Strip().Commands.IsEnabled(tag));

    const auto topMenus = Find<QMenuBar>(Strip(), "MainMenu").actions();
    for (int i = 0; i < topMenus.size(); ++i) {
        QMenu& menu = *topMenus[i]->menu();
        menu.popup(Strip().mapToGlobal(QPoint(0, Strip().height())));
        Shot(menu, QString("main_menu_%1").arg(i + 1));
        menu.close();
    }
}

TEST_F(MainStrip, MenuTopicsSpeedBarAndBlockerShareOneCommand)
{
    const QScopedValueRollback openers(MenuOpeners);
    MenuOpeners.erase(TMenuItem::Limits);
    EXPECT_THROW(Menu({"Zagadnienia", "Technologie", "Biblioteka kart technologicznych"}), std::runtime_error);
    ScheduleRules();
    EXPECT_FALSE(IsEnabled(Strip(), "BtnLimit"));

    int opened = 0;
    MenuOpeners[TMenuItem::Limits] = [&] { ++opened; };
    Menu({"Kartoteki", "Biblioteka kart technologicznych"});
    Menu({"Zagadnienia", "Technologie", "Biblioteka kart technologicznych"});
    Click(Strip(), "BtnLimit");
    Find<QToolButton>(ShownWindow("TAScreenBlocker"), "BtnTopic6").click();
    ChooseMenu(*QApplication::activePopupWidget(), "Biblioteka kart technologicznych");
    EXPECT_EQ(opened, 4);
}

TEST_F(MainStrip, TheBlockerFillsTheDesktopBelowTheStripUntilSwitchedOff)
{
    Strip().move(200, 300);
    FlushTimers();
    const QRect strip = Strip().frameGeometry();
    EXPECT_EQ(strip, QRect(0, 0, 1366, strip.height()));
    const QRect below(0, strip.height(), 1366, 768 - strip.height());
    EXPECT_EQ(ShownWindow("TAScreenBlocker").geometry(), below);
    // Moved elsewhere, it goes back below the strip.
    ShownWindow("TAScreenBlocker").move(100, 200);
    Settle();
    EXPECT_EQ(ShownWindow("TAScreenBlocker").geometry(), below);
    Shot(Strip(), "main_window");
    Shot(ShownWindow("TAScreenBlocker"), "screen_blocker");
    EXPECT_GT(Open({"Słowniki", "Stawki VAT"}, "TAVats").y(), strip.bottom());
    {
        const BusyState busy("Praca ...");
        EXPECT_EQ(TextOf(Strip(), "PStatus"), " Praca ...");
    }

    Menu({"Konfiguracja", "Pokazuj tapetę"});
    Quit();
    StartAs("Administrator", "tajne1");
    FlushTimers();
    EXPECT_FALSE(IsWindowShown("TAScreenBlocker"));
}

TEST_F(MainStrip, ThePollBringsTheDateAndMessagesOfOtherWorkstations)
{
    SetSystemDate(ToDay(2026, 3, 11));
    SendTextMessage(AdministratorId, AdministratorId, "Dzień dobry");
    EXPECT_FALSE(Strip().IsMessageWaiting());
    FlushTimers();
    EXPECT_EQ(TextOf(Strip(), "PDate"), "2026-03-11");
    EXPECT_EQ(FindWidget(Strip(), "PDate").width(), 84) << "the date's panel";
    EXPECT_TRUE(Strip().IsMessageWaiting());
    Shot(FindWidget(Strip(), "Alert"), "message_alert");
    QTest::mouseClick(&FindWidget(Strip(), "Alert"), Qt::LeftButton);
    EXPECT_TRUE(IsWindowShown("TAMessageReceiveList"));

    ExpectDialog("TADatabaseLogin", [&](QWidget&) {
        EXPECT_FALSE(Strip().IsMessageWaiting());
        EXPECT_EQ(CountStatements(FlushTimers), 0);
    });
    ExpectConnectionCancelled();
    Menu({"System", "Wyloguj"});
}

TEST_F(MainStrip, ARearrangedSpeedBarIsTidiedAndComesBack)
{
    EXPECT_EQ(LeftOf("BtnFV"), 258);
    QWidget& window = Open({"Konfiguracja", "Dostosuj"}, "TASpeedBarCustomize");
    Shot(window, "speed_bar_customize");
    QWidget& bar = FindWidget(Strip(), "SpeedBar");
    QWidget& list = *Find<QListWidget>(window, "ButtonsList").viewport();
    Drag(bar, {10, 10}, {600, 600});
    Drag(bar, {40, 10}, {600, 600});
    Drag(list, {10, 10}, bar.mapToGlobal(QPoint(102, 34)));
    Drag(list, {10, 44}, {600, 600});
    Drag(list, {10, 78}, {600, 600}); // already on the bar
    Click(window, "CloseBtn");

    Quit();
    StartAs("Administrator", "tajne1");
    EXPECT_FALSE(IsShown(Strip(), "BtnCatalogues"));
    EXPECT_EQ((std::vector{LeftOf("BtnStockDocs"), LeftOf("BtnIndexes"), LeftOf("BtnAgents")}),
              (std::vector{66, 98, 130}));
}

// 186 pixels at 96 dots per inch hold five rows of a 32-pixel button and 2, so both lists show 170.
TEST_F(MainStrip, TheCustomisationShowsWholeRowsAndTheHintOfTheChosenButton)
{
    QWidget& window = Open({"Konfiguracja", "Dostosuj"}, "TASpeedBarCustomize");
    ASSERT_EQ(window.logicalDpiY(), 96);
    auto& buttons = Find<QListWidget>(window, "ButtonsList");
    auto& sections = Find<QListWidget>(window, "SectionList");
    EXPECT_EQ(buttons.viewport()->height(), 170);
    EXPECT_EQ(sections.viewport()->height(), 170);
    EXPECT_EQ(sections.visualItemRect(sections.item(0)).height(), sections.fontMetrics().height() + 2);
    EXPECT_EQ(window.findChild<QWidget*>("LInfo"), nullptr) << "the window holds the two lists and Ok";

    EXPECT_EQ(window.toolTip(), "Slownik indeksów");
    QTest::mouseClick(buttons.viewport(), Qt::LeftButton, {}, buttons.visualItemRect(buttons.item(3)).center());
    EXPECT_EQ(window.toolTip(), "Kontrahenci");
    Press(window, Qt::Key_Down);
    EXPECT_EQ(window.toolTip(), "Zamówienia odbiorców");
    Click(window, "CloseBtn");
}

TEST_F(MainStrip, AMenuLetterPassesOverTheDisabledItemsThatShareIt)
{
    // "&Stany magazynowe" is unbound here, and "Historia &sprzedaży" shares its letter.
    MenuOpeners.erase(TMenuItem::AnalizeStock);
    for (QAction* top : Find<QMenuBar>(Strip(), "MainMenu").actions()) {
        if (top->text() == "&Raporty")
            top->menu()->popup(Strip().mapToGlobal(QPoint(0, Strip().height())));
    }
    Press(Strip(), Qt::Key_S);
    EXPECT_TRUE(IsWindowShown("TAInvoiceHistory"));
}

TEST_F(MainStrip, TheGuideOpensInTheViewerOrTellsWhereItLies)
{
    const QString guide = QDir(QApplication::applicationDirPath()).filePath("pierwsze_kroki.pdf");
    ASSERT_TRUE(QFile::exists(guide)) << "the build places the guide beside the tests";
    Menu({"Pomoc", "Pierwsze kroki"});
    EXPECT_EQ(Ui.OpenedUrls, QList{QUrl::fromLocalFile(guide)});

    SetUrlOpener([](const QUrl&) { return false; });
    ExpectMessage("Na tym komputerze nie zainstalowano programu do wyświetlania plików PDF.\r\n"
                  "Przewodnik \"Pierwsze kroki\" jest w pliku \"" +
                  guide + "\".");
    Menu({"Pomoc", "Pierwsze kroki"});
}

// The user's folders as the desktop names them, for as long as it lives.
class UserFolders {
public:
    UserFolders() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", Home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Home.filePath(".config").toLocal8Bit());
    }
    ~UserFolders()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }

    QTemporaryDir Home;

private:
    QByteArray m_home;
    QByteArray m_config;
};

TEST_F(MainStrip, TheFileDialogsStartInTheDocumentsUntilTheyRememberAFolder)
{
    const UserFolders user;
    const QString documents = user.Home.filePath("Documents");
    const QTemporaryDir chosen;
    // Chooses a file when given one, and otherwise cancels.
    const auto expectStartIn = [](const QString& folder, const QString& fileName = {}) {
        ExpectDialog("QFileDialog", [=](QWidget& dialog) {
            EXPECT_EQ(static_cast<QFileDialog&>(dialog).directory().absolutePath(), folder);
            if (fileName.isEmpty())
                return;
            Type(dialog, "fileNameEdit", fileName);
            static_cast<QDialog&>(dialog).accept();
        });
    };
    expectStartIn(user.Home.path());
    Menu({"Konfiguracja", "Serwis awaryjny"});

    ASSERT_TRUE(QDir().mkpath(documents));
    expectStartIn(documents, chosen.filePath("kopia.zap"));
    Menu({"System", "Backup (kopia)", "Zapisz"});
    ASSERT_TRUE(QFile::exists(chosen.filePath("kopia.zap")));
    expectStartIn(chosen.path());
    Menu({"System", "Backup (kopia)", "Odtwórz"});
    expectStartIn(documents);
    Menu({"Konfiguracja", "Serwis awaryjny"});
}

TEST(SpeedBarText, EntriesThatNameNoButtonArePassedOver)
{
    const SpeedBarLayout places = ApplySpeedBarText({{2}, {34}}, "1:0:2:500;0:7:2:500;0:x;0:1:36:90;;");
    EXPECT_EQ(SpeedBarText(places), "0:0:2:2;0:1:36:90;");
}

TEST_F(MainStrip, OnlyTheSplashClosesUnderTheMouseAndNotAtOnce)
{
    const auto hover = [] {
        QMouseEvent move(QEvent::MouseMove, QPointF(9, 9), QPointF(9, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&ShownWindow("TAAbout"), &move);
        return IsWindowShown("TAAbout");
    };
    Open({"Pomoc", "O programie"}, "TAAbout");
    Shot(ShownWindow("TAAbout"), "about");
    EXPECT_TRUE(hover());
    Click(ShownWindow("TAAbout"), "BOk");
    Quit();

    const StartUpChain program({"two", "arguments"});
    Shot(ShownWindow("TAAbout"), "splash");
    EXPECT_TRUE(hover());
    FlushTimers();
    EXPECT_FALSE(hover());
    EXPECT_EQ(program.State(), StartUpState::AutoConnecting);
}

// A double click only lets the about box close: it stays until "Zamknij" or a key.
TEST_F(MainStrip, TheAboutBoxStaysUntilClosedOrAKey)
{
    Open({"Pomoc", "O programie"}, "TAAbout");
    QTest::mouseDClick(&ShownWindow("TAAbout"), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_TRUE(IsWindowShown("TAAbout"));
    Press(ShownWindow("TAAbout"), Qt::Key_A);
    EXPECT_FALSE(IsWindowShown("TAAbout"));
}

// The topic columns are 100 wide on a tall client and 125 on a short one; the wallpaper lies 100 from either edge,
// from a client of 300 on.
TEST_F(MainStrip, TheBlockersColumnsAndWallpaperFollowItsSize)
{
    QWidget& blocker = ShownWindow("TAScreenBlocker");
    const QColor edge{204, 210, 215};
    struct Case {
        QSize Client;
        int Column;
        bool Papered;
    };
    for (const Case& test : {Case{{1000, 700}, 100, true}, Case{{1000, 600}, 125, true}, Case{{300, 600}, 125, true},
                             Case{{299, 600}, 125, false}}) {
        blocker.resize(test.Client);
        Settle();
        SCOPED_TRACE(test.Client.width() * 10000 + test.Client.height());
        const QWidget& left = FindWidget(blocker, "BtnTopic0");
        const QWidget& right = FindWidget(blocker, "BtnTopic8");
        EXPECT_EQ(std::tuple(left.x(), left.width()), std::tuple(4, test.Column - 8));
        EXPECT_EQ(right.x(), blocker.width() - test.Column + 4);
        // The product name shows the gradient through the window's colour, between the margins only.
        const QList<QToolButton*> buttons = blocker.findChildren<QToolButton*>();
        for (QToolButton* button : buttons)
            button->hide();
        const QImage picture = blocker.grab().toImage();
        for (QToolButton* button : buttons)
            button->show();
        const auto papered = [&](int from, int to) {
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = from; x < to; ++x) {
                    const QColor seen = picture.pixelColor(x, y);
                    if (seen.blue() == edge.blue() && seen.red() >= edge.red() && seen.red() <= 220)
                        return true;
                }
            return false;
        };
        EXPECT_EQ(papered(100, blocker.width() - 100), test.Papered);
        EXPECT_FALSE(papered(0, 100));
        EXPECT_FALSE(papered(blocker.width() - 100, blocker.width()));
        EXPECT_EQ(picture.pixelColor(101, picture.height() - 3), blocker.palette().window().color());
    }
}

} // namespace
