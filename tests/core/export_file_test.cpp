#include "core/dates.h"
#include "core/export_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ExportFile, EncodesPolishLettersAndMarksWhatTheCodePageLacks)
{
    ExportLines lines;
    lines.Add(u"Łódź ąśźŻż ół €");
    lines.Add(u"ñ 😀 x");
    EXPECT_EQ(lines.Bytes(), QByteArray("\xA3\xF3"
                                        "d\x9F \xB9\x9C\x9F\xAF\xBF \xF3\xB3 \x80\r\n? ? x\r\n"));
}

TEST(ExportFile, WritesNumbersWithAPointFromTheirIntegers)
{
    const struct {
        qint64 Value;
        int Decimals;
        const char* Fixed;
        const char* Trimmed;
    } cases[] = {
        {12345600, 4, "1234.5600", "1234.56"},
        {-100, 4, "-0.0100", "-0.01"},
        {0, 4, "0.0000", "0"},
        {1000000, 6, "1.000000", "1"},
        {4253700, 6, "4.253700", "4.2537"},
        {230, 1, "23.0", "23"},
        {-5, 1, "-0.5", "-0.5"},
        {1000000000000, 4, "100000000.0000", "100000000"},
        {7, 0, "7", "7"},
        {std::numeric_limits<qint64>::min(), 4, "-922337203685477.5808", "-922337203685477.5808"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(PointFixed(one.Value, one.Decimals), one.Fixed);
        EXPECT_EQ(PointTrimmed(one.Value, one.Decimals), one.Trimmed);
    }
    EXPECT_EQ(CompactDate(ToDay(2025, 3, 1)), "20250301");
    EXPECT_EQ(CompactDate(0), "");
}

TEST(ExportFile, KeepsEachValueOnOneLine)
{
    EXPECT_EQ(OnOneLine(u"a\r\nb\rc\nd\n\re"), "a b c d  e");
    EXPECT_EQ(OnOneLine(u"100% \"x\""), "100% \"x\"");
}

TEST(ExportFile, ReplacesTheFileAtOneStrokeAndRefusesAFolderThatIsNotThere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("eksport.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("dawny plik, dłuższy niż nowy\r\n");
    old.close();

    ASSERT_TRUE(WriteFileAtomically(path, "[INFO]\r\n\xB3\r\n"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("[INFO]\r\n\xB3\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"eksport.txt"});

    const auto refused = WriteFileAtomically(folder.filePath("brak/eksport.txt"), "x");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith("Nie można zapisać pliku")) << refused.error().toStdString();
}
