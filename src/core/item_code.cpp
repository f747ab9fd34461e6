#include "core/item_code.h"

#include <algorithm>

QString ItemCode::Text() const
{
    return BuildIndexCode(A, B, C, D);
}

QString BuildIndexCode(const QString& a, const QString& b, const QString& c, const QString& d)
{
    constexpr qsizetype StoredLength = 12;
    constexpr qsizetype ExtensionGap = 19;

    QString text = a + '-' + b + '-' + c + '-' + d.leftJustified(StoredLength);
    return text.insert(std::min(ExtensionGap, text.size()), ' ');
}

bool MatchCodeMask(QStringView mask, QStringView code)
{
    for (qsizetype at = 0; at < std::min<qsizetype>(mask.size(), IndexCodeLength); ++at) {
        if (mask[at] != ' ' && (at >= code.size() || mask[at] != code[at]))
            return false;
    }
    return true;
}
