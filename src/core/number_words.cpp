#include "core/number_words.h"

#include <array>

namespace {

using DigitWords = std::array<const char*, 10>;

struct Language {
    DigitWords Ones;
    DigitWords Teens;
    DigitWords Tens;
    DigitWords Hundreds;
    // Per group of three digits: the word after one, after two to four, and after any other count.
    std::array<std::array<const char*, 3>, 7> Scales;
};

constexpr Language Polish{
    .Ones = {"", "jeden ", "dwa ", "trzy ", "cztery ", "pięć ", "sześć ", "siedem ", "osiem ", "dziewięć "},
    .Teens = {"dziesięć ", "jedenaście ", "dwanaście ", "trzynaście ", "czternaście ", "piętnaście ", "szesnaście ",
              "siedemnaście ", "osiemnaście ", "dziewiętnaście "},
    .Tens = {"", "", "dwadzieścia ", "trzydzieści ", "czterdzieści ", "pięćdziesiąt ", "sześćdziesiąt ",
             "siedemdziesiąt ", "osiemdziesiąt ", "dziewięćdziesiąt "},
    .Hundreds = {"", "sto ", "dwieście ", "trzysta ", "czterysta ", "pięćset ", "sześćset ", "siedemset ", "osiemset ",
                 "dziewięćset "},
    .Scales = {{{"", "", ""},
                {"tysiąc ", "tysiące ", "tysięcy "},
                {"milion ", "miliony ", "milionów "},
                {"miliard ", "miliardy ", "miliardów "},
                {"bilion ", "biliony ", "bilionów "},
                {"biliard ", "biliardy ", "biliardów "},
                {"trylion ", "tryliony ", "trylionów "}}},
};

constexpr Language English{
    .Ones = {"", "one ", "two ", "three ", "four ", "five ", "six ", "seven ", "eight ", "nine "},
    .Teens = {"ten ", "eleven ", "twelve ", "thirteen ", "fourteen ", "fifteen ", "sixteen ", "seventeen ", "eighteen ",
              "nineteen "},
    .Tens = {"", "", "twenty ", "thirty ", "forty ", "fifty ", "sixty ", "seventy ", "eighty ", "ninety "},
    .Hundreds = {"", "one hundred ", "two hundred ", "three hundred ", "four hundred ", "five hundred ", "six hundred ",
                 "seven hundred ", "eight hundred ", "nine hundred "},
    .Scales = {{{"", "", ""},
                {"thousand ", "thousand ", "thousand "},
                {"million ", "million ", "million "},
                {"billion ", "billion ", "billion "},
                {"trillion ", "trillion ", "trillion "},
                {"quadrillion ", "quadrillion ", "quadrillion "},
                {"quintillion ", "quintillion ", "quintillion "}}},
};

QString GroupWords(const Language& language, size_t group, size_t scale)
{
    if (group == 0)
        return {};
    const size_t tens = group / 10 % 10;
    const size_t units = group % 10;
    const size_t form = group == 1 ? 0 : (tens != 1 && units >= 2 && units <= 4) ? 1 : 2;
    const QString belowHundred =
        tens == 1 ? language.Teens[units] : QString(language.Tens[tens]) + language.Ones[units];
    return language.Hundreds[group / 100] + belowHundred + language.Scales[scale][form];
}

QString Words(const Language& language, quint64 value)
{
    if (value == 0)
        return "Zero ";
    QString words;
    for (size_t scale = 0; value > 0; value /= 1000, ++scale)
        words.prepend(GroupWords(language, value % 1000, scale));
    return words;
}

} // namespace

QString NumberToWordsPl(qint64 value)
{
    return value < 0 ? "- " + Words(Polish, -static_cast<quint64>(value)) : Words(Polish, value);
}

QString NumberToWordsEn(qint64 value)
{
    return value < 0 ? "Negative value" : Words(English, value);
}
