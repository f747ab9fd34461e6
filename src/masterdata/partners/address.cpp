#include "masterdata/partners/address.h"

#include <algorithm>

namespace {
constexpr QChar LineBreak = u'\r';
constexpr int HeaderLines = 6;
constexpr int HeaderWidth = 55;
} // namespace

DomesticAddress SplitAddress(const QString& stored)
{
    const QStringList lines = stored.split(LineBreak);
    return {lines.value(0), lines.value(1), lines.value(2)};
}

QString JoinAddress(const DomesticAddress& address)
{
    return address.Postal + LineBreak + address.City + LineBreak + address.Street;
}

bool FitsInvoiceHeader(const QStringList& lines)
{
    return lines.size() <= HeaderLines &&
           std::ranges::all_of(lines, [](const QString& line) { return line.size() <= HeaderWidth; });
}

QString AsDetail(QString lines)
{
    return lines.replace(LineBreak, ' ').replace("  ", " ");
}
