#include "support/ui/harness.h"
#include "ui/browse_dialog.h"

using BrowseDialogTest = UiTest;

TEST_F(BrowseDialogTest, GivesTheFolderWithASeparatorAtItsEndOrNothingWhenCancelled)
{
    const QTemporaryDir folder;
    ExpectDialog("TBrowseDialog", [](QWidget& dialog) {
        Shot(dialog, "browse_dialog");
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(BrowseForFolder("Wskaż folder", folder.path()), folder.path() + '/');

    ExpectDialog("TBrowseDialog", [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(BrowseForFolder("Wskaż folder", folder.path()));
}
