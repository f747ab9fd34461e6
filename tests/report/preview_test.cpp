#include "report/page_view.h"
#include "report/print_composite.h"
#include "support/ui/harness.h"
#include "support/ui/printout.h"
#include "ui/settings.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace {

class PrintPreview : public WindowTest {
protected:
    static void Open(std::function<void(QWidget&)> script)
    {
        ExpectDialog("TARptView", std::move(script));
        TAPrintComposite()
            .AddReport(Rpt::Report("Próba").Add(Rpt::Title("Pierwsza")).NewPage().Add("Druga"))
            .AddReport(Rpt::Report("Szeroka", {.Landscape = true}).Add(Rpt::Text("Trzecia").Right()))
            .Preview();
    }
};

} // namespace

TEST(Zoom, StepsByAFifthWithinItsLimits)
{
    EXPECT_EQ(ZoomedIn(100), 120);
    EXPECT_EQ(ZoomedOut(100), 83);
    EXPECT_EQ(ZoomedIn(340), 400);
    EXPECT_EQ(ZoomedOut(29), 25);
}

TEST_F(PrintPreview, TurnsPagesZoomsAndPans)
{
    Open([](QWidget& preview) {
        Shot(preview, "preview");
        auto& view = Find<PageView>(preview, "View");
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(TextOf(preview, "CMaxPg"), "3");
        EXPECT_FALSE(IsEnabled(preview, "BtnPrev") || IsEnabled(preview, "BtnFirst"));
        Click(preview, "BtnLast");
        EXPECT_FALSE(IsEnabled(preview, "BtnNext") || IsEnabled(preview, "BtnLast"));
        Press(preview, Qt::Key_PageUp);
        EXPECT_EQ(TextOf(preview, "CCurPg"), "2");

        Press(preview, Qt::CTRL | Qt::Key_0);
        EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
        Press(preview, Qt::CTRL | Qt::Key_1);
        EXPECT_EQ(view.Zoom(), 100);
        Press(preview, Qt::Key_Minus);
        EXPECT_EQ(view.Zoom(), 83);
        Press(preview, Qt::CTRL | Qt::Key_2);
        EXPECT_GT(view.Zoom(), 83);
        Click(preview, "BtnZoomNormal");
        Click(preview, "BtnZoomIn");
        EXPECT_EQ(view.Zoom(), 120);
        Press(preview, Qt::Key_Plus);
        EXPECT_EQ(view.Zoom(), 144);

        const int before = view.verticalScrollBar()->value();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {200, 200});
        QTest::mouseMove(view.viewport(), {200, 160});
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {200, 160});
        EXPECT_EQ(view.verticalScrollBar()->value(), before + 40);

        Press(preview, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
    });
}

TEST_F(PrintPreview, PrintsToAPdfFileDirectlyOrThroughTheBuffer)
{
    const QTemporaryDir folder;
    // The setup by its key, the first time.
    const auto printTo = [](QWidget& preview, const QString& path, int copies) {
        ExpectDialog("QPrintDialog", [=](QWidget& dialog) {
            auto& printers = *dialog.findChild<QComboBox*>("printers");
            printers.setCurrentIndex(printers.count() - 1);
            dialog.findChild<QLineEdit*>("filename")->setText(path);
            dialog.findChild<QSpinBox*>("copies")->setValue(copies);
            static_cast<QDialog&>(dialog).accept();
        });
        Press(preview, Qt::CTRL | Qt::Key_P);
        Click(preview, "BtnPrint");
    };
    Open([&](QWidget& preview) {
        printTo(preview, folder.filePath("direct.pdf"), 1);
        Press(preview, Qt::CTRL | Qt::Key_B);
        EXPECT_TRUE(IsChecked(preview, "BtnExport"));
        printTo(preview, folder.filePath("buffered.pdf"), 2);
    });

    const QStringList direct = ReadPdf(folder.filePath("direct.pdf"));
    ASSERT_EQ(direct.size(), 3);
    EXPECT_TRUE(direct[2].startsWith("Trzecia")) << direct[2].toStdString();
    EXPECT_EQ(ReadPdf(folder.filePath("buffered.pdf")), direct + direct);
    EXPECT_EQ(Settings("TARptView").Number("Copy"), 2);
}
