#include "data/admin/firm_settings.h"

#include "core/sql/sql.h"

QString GetStaticValue(TStaticKey key)
{
    return SelectValue<QString>("select Value from static where Id=1 and Sub=%d", key);
}

bool GetStaticOption(TStaticKey key)
{
    return GetStaticValue(key) == "1";
}

void SetStaticValue(TStaticKey key, const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        Execute("delete from static where Id=1 and Sub=%d", key);
    else
        Execute("insert into static set Id=1, Sub=%d, Value='%s' on duplicate key update Value=values(Value)", key,
                value);
}

Result<> SetStaticValues(const std::map<TStaticKey, QString>& texts)
{
    return LockedWrite("static write", [&]() -> Result<> {
        for (const auto& [key, text] : texts)
            SetStaticValue(key, text);
        return {};
    });
}

QString GetIdentityName()
{
    return GetStaticValue(TStaticKey::SellerName);
}

QString GetIdentityInfo()
{
    return GetStaticValue(TStaticKey::TaxNumber);
}

QString GetIdentityLine()
{
    QStringList pieces{GetIdentityName(), GetStaticValue(TStaticKey::Street), GetStaticValue(TStaticKey::City),
                       GetIdentityInfo()};
    pieces.removeAll(QString());
    return pieces.join(", ");
}

QString GetStampText()
{
    return GetStaticValue(TStaticKey::HeaderName);
}
