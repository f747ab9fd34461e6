#include "ui/attached_files/attached_files.h"

#include "support/ui/harness.h"
#include "ui/attached_files/path_template.h"
#include "ui/window.h"

#include <QClipboard>
#include <QTest>

namespace {

using enum TShortcutGroup;

TEST(PathTemplates, AValueNeverChangesTheShapeOfAPath)
{
    const std::pair<QString, QString> cases[] = {
        {"A/B C", "A%2FB_C"},     {R"(?*<\|>":_)", "%3F%2A%3C%5C%7C%3E%22%3A%5F"},
        {"..", "%2E%2E"},         {"a..b", "a..b"},
        {"%agt.id%", "%agt.id%"}, {"", ""},
    };
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ((PathTemplate{Contractor, R"(/f\%agt.sy%/%agt.id%%ind.id%)", {"7", value}}.Path()),
                  "/f/" + encoded + "/7%ind.id%");
}

TEST(PathTemplates, AValueNeverAddsAnArgumentOrChoosesTheProgram)
{
    EXPECT_EQ((PathTemplate{Item, R"("/opt/my cad/view" -n %ind.na% %ind.sy%)", {"1", "a\tb; c"}}.CommandLine()),
              (QStringList{"/opt/my cad/view", "-n", "", "a\tb;_c"}));
    EXPECT_EQ((PathTemplate{Item, "%ind.sy%", {"1", "reboot"}}.CommandLine()), QStringList());
}

class AttachedFiles : public UiTest {
protected:
    void TearDown() override { ExecuteFirmData = {}; }

    void ShowWith(const QString& text)
    {
        StorePathTemplate(Item, text);
        Form.SetLayout(Buttons{AddAttachedFiles(&Form, Item, [this] { return Values; })});
        Show(Form);
    }

    QUrl UrlOf(const QString& name) const { return QUrl::fromLocalFile(Folder.filePath(name)); }

    QTemporaryDir Folder;
    QStringList Values{"7", "A [1]"};
    Window Form{"TAOwner", "Indeksy ..."};
};

TEST_F(AttachedFiles, OpensEveryMatchAndWarnsWhenThereIsNone)
{
    QDir(Folder.path()).mkdir("A_[1]");
    for (const char* name : {"A_[1]/a.pdf", "A_[1]/b.PDF", "A_[1]/c.txt", "A_[1]/.d.pdf"})
        QFile(Folder.filePath(name)).open(QIODevice::WriteOnly);
    ShowWith(Folder.path() + R"(\%ind.sy%\*.pdf)");
    Shot(Form, "attached_files");
    Click(Form, "BtnShortcut");
    EXPECT_EQ(Ui.OpenedUrls, (QList{UrlOf("A_[1]/a.pdf"), UrlOf("A_[1]/b.PDF")}));

    Values = {"8", "B"};
    ExpectMessage("Brak skojarzonych plików.");
    Press(Form, Qt::Key_F12);
    Values.clear();
    ApplyRules(&Form);
    EXPECT_FALSE(IsEnabled(Form, "BtnShortcut"));
}

TEST_F(AttachedFiles, AFolderIsMadeOnRequestAndThenOpensAsAFolder)
{
    ShowWith(Folder.path() + "/pliki obce/%ind.id%/");
    ChooseMenu(Form, "Otwórz folder");
    Press(Form, Qt::Key_F12);
    EXPECT_EQ(Ui.OpenedUrls, QList<QUrl>(2, UrlOf("pliki obce/7/")));
    ChooseMenu(Form, "Kopiuj ścieżkę");
    EXPECT_EQ(QApplication::clipboard()->text(), Folder.filePath("pliki obce/7/"));
}

TEST_F(AttachedFiles, WithoutATemplateTheSettingsOpenAndACommandLineIsThenRun)
{
    ExecuteFirmData = [this] { StorePathTemplate(Item, "touch \"" + Folder.path() + "/nr %ind.id%\""); };
    ShowWith({});
    Press(Form, Qt::Key_F12);
    Press(Form, Qt::Key_F12);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(Folder.filePath("nr 7")); }, 60'000));
}

} // namespace
