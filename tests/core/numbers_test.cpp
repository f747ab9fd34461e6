#include "core/code_page.h"
#include "core/dates.h"
#include "core/item_code.h"
#include "core/number_words.h"
#include "core/numbers.h"
#include "core/text_hash.h"
#include "core/texts.h"
#include "support/assertions.h"

TEST(Numbers, CodeRoundsHalvesAwayFromZeroAndTheServerUpwards)
{
    const struct {
        qint64 Tenths, Away, Upwards;
    } cases[] = {{25, 3, 3}, {24, 2, 2}, {5, 1, 1}, {0, 0, 0}, {-5, -1, 0}, {-25, -3, -2}, {-26, -3, -3}};
    for (const auto& [tenths, away, upwards] : cases) {
        EXPECT_EQ(RoundDiv(tenths, 10), away) << tenths;
        EXPECT_EQ(RoundDiv(-tenths, -10), away) << tenths;
        EXPECT_EQ(FloorHalfDiv(tenths, 10), upwards) << tenths;
    }
    EXPECT_EQ(RoundDiv(1, 3), 0);
    EXPECT_EQ(RoundDiv(2, 3), 1);
    EXPECT_EQ(RoundToHundredths(-123'450), -123'500);
    EXPECT_EQ(StockValue(2'500, 123'457), 308'643);
    EXPECT_EQ(StockValue(-2'500, 123'457), -308'642);
}

TEST(Numbers, LargeProductsAreExactOrRefused)
{
    constexpr qint64 Huge = 9'000'000'000'000'000'001;
    EXPECT_EQ(MulDiv(Huge, 1'000'000, 1'000'000), Huge);
    EXPECT_THROW(MulDiv(Huge, 2, 1), Error);
    EXPECT_EQ(MulDiv(5, 5, 0), 0);
}

TEST(Numbers, AreShownWithGroupsAndADecimalComma)
{
    EXPECT_EQ(FormatDecimal2(12'345'675'000), "1\u00A0234\u00A0567,50");
    EXPECT_EQ(FormatDecimal2(-9'999'950), "-1\u00A0000,00");
    EXPECT_EQ(FormatDecimal2(-49), "0,00");
    EXPECT_EQ(FormatDecimal3(-1), "-0,001");
    EXPECT_EQ(FormatDecimal3OrEmpty(0), "");
    EXPECT_EQ(FormatDecimal1(230), "23,0");
    EXPECT_EQ(FormatFixed(15, 1, 4), "1,5000");
    // The extremes of the 64 bits, the second more than 64 bits once scaled.
    EXPECT_EQ(FormatDecimal3(std::numeric_limits<qint64>::min()),
              "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775,808");
    EXPECT_EQ(FormatFixed(std::numeric_limits<qint64>::max(), 0, 2),
              "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807,00");
    EXPECT_EQ(SecondsToTimeText(90'061), "25:01:01");
    EXPECT_EQ(VersionToText(197'637), "3.4.5");
    EXPECT_EQ(ZeroPadInt(123'456, 5), "123456");
    EXPECT_EQ(NumberToLetters(702) + NumberToLetterSuffix(703) + NumberToLetterSuffix(0), "zz.aaa");
}

TEST(Numbers, AreReadWithEitherSeparator)
{
    EXPECT_EQ(ParseFixed(u"1\u00A0234,5", 4), 12'345'000);
    EXPECT_EQ(ParseFixed(u" -0.0005", 3), -1);
    for (const QStringView bad : {u"", u"-", u",", u"1,2,3", u"12a", u"99999999999999999999"})
        EXPECT_EQ(ParseFixed(bad, 3), std::nullopt) << bad.toString();
    EXPECT_EQ(TextToInt64(u""), 0);
    EXPECT_THROW(TextToInt64(u"x"), Error);
}

TEST(NumberWords, FollowPolishAndEnglishGrammar)
{
    const std::pair<qint64, const char*> polish[] = {
        {0, "Zero "},
        {-5, "- pięć "},
        {1'234, "jeden tysiąc dwieście trzydzieści cztery "},
        {12'000, "dwanaście tysięcy "},
        {22'000, "dwadzieścia dwa tysiące "},
        {101'000, "sto jeden tysięcy "},
        {1'000'001, "jeden milion jeden "},
        {5'000'000'000, "pięć miliardów "},
    };
    for (const auto& [value, words] : polish)
        EXPECT_EQ(NumberToWordsPl(value), words);
    EXPECT_EQ(NumberToWordsEn(1'215), "one thousand two hundred fifteen ");
    EXPECT_EQ(NumberToWordsEn(-1), "Negative value");
}

TEST(Dates, CountFromTheEndOf1899)
{
    EXPECT_EQ(ToDay(2000, 1, 1), 36'526);
    EXPECT_EQ(FormatDate(46'024), "2026-01-02");
    EXPECT_EQ(FormatDate(0), "");
    EXPECT_EQ(FormatDate(LastDayOfMonth(ToDay(2024, 2, 10))), "2024-02-29");
    EXPECT_EQ(FormatDate(ToDay(2099, 12, 31)), "2099-12-31");
    EXPECT_EQ(FormatDate(ToDay(1850, 11, 9)), "1850-11-09");
    EXPECT_EQ(FormatDate(ToDay(987, 6, 5)), "0987-06-05");
}

TEST(Texts, CodesAndNumbersHaveTheirFixedForms)
{
    const QString code = BuildIndexCode("01", "02", "03", "ABC       XY");
    EXPECT_EQ(code, "01-02-03-ABC        XY");
    EXPECT_EQ(BuildIndexCode("01", "02", "03", "ABC").size(), IndexCodeLength);
    EXPECT_TRUE(MatchCodeMask(u"  -02-  -A           Y", code));
    EXPECT_FALSE(MatchCodeMask(u"  -03-  -             ", code));

    EXPECT_EQ(FormatCommisionNumber("ZL", 15, "A"), "ZL-0000015-A");
    EXPECT_EQ(FormatBankAccount("61109010140000071219812874"), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(TextToIdArray("5,x,7,"), (TDatabaseIdArray{5, 0, 7}));
    EXPECT_TRUE(TextToIdArray("").empty());
}

TEST(CodePage, KeepsEveryByte)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    EXPECT_EQ(ToCp1250(FromCp1250(all)), all);
    EXPECT_EQ(ToCp1250(u"Złote"), "Z\xB3ote");
    EXPECT_FALSE(FitsCp1250(u"ñ"));
}

TEST(TextHash, GivesTheKnownValues)
{
    constexpr quint64 Seed = ~quint64{0};
    EXPECT_EQ(ComputeHash64(Seed, "abcdefg"), Seed);
    EXPECT_EQ(ComputeHash64(Seed, "abcdefgh"), 0x2F31333537393B3Du);
    EXPECT_EQ(ComputeHash64(Seed, "abcdefghi"), 0xDCF0ECECECF8F4FDu);
}
