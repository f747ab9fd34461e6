#include "core/code_page.h"

#include "core/result.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int FirstUpperByte = 0x80;

constexpr char16_t UpperHalf[] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr int NoByte = -1;

int ByteOf(char16_t character)
{
    if (character < FirstUpperByte)
        return character;
    const auto* found = std::ranges::find(UpperHalf, character);
    return found == std::end(UpperHalf) ? NoByte : FirstUpperByte + static_cast<int>(found - UpperHalf);
}

} // namespace

bool FitsCp1250(QStringView text)
{
    return std::ranges::none_of(text, [](QChar character) { return ByteOf(character.unicode()) == NoByte; });
}

QByteArray ToCp1250(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* target = bytes.data();
    const char16_t* source = text.utf16();
    for (qsizetype at = 0, size = text.size(); at < size; ++at) {
        const int byte = ByteOf(source[at]);
        if (byte == NoByte) {
            throw Error(QString("Znaku \"%1\" nie można zapisać w bazie danych. Usuń go lub zastąp innym.")
                            .arg(text.mid(at, QChar::isHighSurrogate(source[at]) ? 2 : 1)));
        }
        target[at] = static_cast<char>(byte);
    }
    return bytes;
}

QByteArray ToCp1250Lossy(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const char16_t* source = text.utf16();
    for (qsizetype at = 0, size = text.size(); at < size; ++at) {
        const int byte = ByteOf(source[at]);
        if (byte != NoByte) {
            bytes.append(static_cast<char>(byte));
            continue;
        }
        bytes.append('?');
        if (QChar::isHighSurrogate(source[at]) && at + 1 < size && QChar::isLowSurrogate(source[at + 1]))
            ++at;
    }
    return bytes;
}

QString FromCp1250(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    const char* source = bytes.data();
    for (qsizetype at = 0, size = bytes.size(); at < size; ++at) {
        if (const int byte = static_cast<uchar>(source[at]); byte >= FirstUpperByte)
            text[at] = UpperHalf[byte - FirstUpperByte];
    }
    return text;
}
