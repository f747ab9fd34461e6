#include "support/ui/harness.h"
#include "ui/containers.h"
#include "ui/info_edit_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using InfoEdit = UiTest;

TEST_F(InfoEdit, ReturnsOnlyTheTypedLineBreaksAndOnlyWhenAccepted)
{
    const QString longLine = QString("towar zwolniony z podatku ").repeated(8);
    QString text = "Uwagi";
    ExpectDialog("TAInfoEdit", [&](QWidget& dialog) {
        Type(dialog, "EInfo", " Uwagi\n" + longLine);
        Shot(dialog, "info_edit");
        Press(dialog, Qt::CTRL | Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteInfoEdit(text));
    EXPECT_EQ(text, " Uwagi\r\n" + longLine);

    ExpectDialog("TAInfoEdit", [](QWidget& dialog) {
        QTest::mouseClick(Find<TGroupCaption>(dialog, "GInfo").Label(), Qt::LeftButton);
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "EInfo").lineWrapMode(), QPlainTextEdit::NoWrap);
        Type(dialog, "EInfo", "inne");
        Press(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(ExecuteInfoEdit(text));
    EXPECT_EQ(text, " Uwagi\r\n" + longLine);
}

} // namespace
