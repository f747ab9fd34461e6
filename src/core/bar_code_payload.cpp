#include "core/bar_code_payload.h"

#include <QStringList>

namespace {

QStringList SplitAtLoneSeparators(const QString& payload)
{
    QStringList pieces{QString()};
    for (qsizetype i = 0; i < payload.size(); ++i) {
        if (payload[i] != BarCodeSeparator)
            pieces.last() += payload[i];
        else if (i + 1 < payload.size() && payload[i + 1] == BarCodeSeparator)
            pieces.last() += payload[++i];
        else
            pieces.append(QString());
    }
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

} // namespace

QString EncodeBarCodePayload(const QString& value, BarCodeKind kind)
{
    const QString escaped = QString(value).replace(BarCodeSeparator, QString(2, BarCodeSeparator));
    return escaped + BarCodeSeparator + QString::number(static_cast<int>(kind));
}

std::vector<BarCodeField> DecodeBarCodePayload(const QString& payload)
{
    const QStringList pieces = SplitAtLoneSeparators(payload);
    std::vector<BarCodeField> fields;
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        bool isNumber = false;
        const int kind = pieces.value(i + 1).toInt(&isNumber);
        fields.push_back({pieces[i], isNumber ? std::optional(static_cast<BarCodeKind>(kind)) : std::nullopt});
    }
    return fields;
}
