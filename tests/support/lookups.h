// The texts of a look-up list, for comparing.
#pragma once

#include "core/types.h"

#include <QStringList>

inline QStringList LookupTexts(const LookupList& lookup, QString LookupItem::*text)
{
    QStringList texts;
    for (const LookupItem& item : lookup)
        texts << item.*text;
    return texts;
}

inline QStringList ShortTexts(const LookupList& lookup)
{
    return LookupTexts(lookup, &LookupItem::Short);
}

inline QStringList LongTexts(const LookupList& lookup)
{
    return LookupTexts(lookup, &LookupItem::Long);
}
