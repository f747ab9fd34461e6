#include "core/texts.h"

#include "core/numbers.h"

#include <QStringList>

QString FormatCommisionNumber(const QString& symbol, qint64 number, const QString& code)
{
    return symbol + '-' + ZeroPadInt(number, 7) + '-' + code;
}

QString FormatBankAccount(QString account)
{
    for (qsizetype blank = 0, at = 2; blank < 6 && at < account.size(); ++blank, at += 5)
        account.insert(at, ' ');
    return account;
}

QString DigitsOnly(QString text)
{
    text.removeIf([](QChar character) { return character < '0' || character > '9'; });
    return text;
}

QString IdArrayToText(const TDatabaseIdArray& ids)
{
    QStringList pieces;
    for (const TId id : ids)
        pieces << QString::number(id);
    return pieces.join(',');
}

TDatabaseIdArray TextToIdArray(const QString& text)
{
    QStringList pieces = text.split(',');
    if (pieces.last().isEmpty())
        pieces.removeLast();
    TDatabaseIdArray ids;
    for (const QString& piece : pieces)
        ids.push_back(piece.toLongLong());
    return ids;
}
