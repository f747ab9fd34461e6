#include "data/orders/order_analysis_message.h"

#include <QStringList>

QString OrderAnalysisMessageText(const OrderAnalysisMessage& message)
{
    QStringList ids;
    for (const TId id : message.OrderIds)
        ids << QString::number(id);
    return QStringList{QString::number(message.From), QString::number(message.To), QString::number(message.AgentId),
                       message.Mask, ids.join(',')}
        .join('|');
}

std::optional<OrderAnalysisMessage> ParseOrderAnalysisMessage(const QString& text)
{
    // Four fields, each up to the next "|", and the ids after them; a field without its "|" takes the rest.
    QStringList fields;
    qsizetype start = 0;
    for (int field = 0; field < 4; ++field) {
        const qsizetype end = start < text.size() ? text.indexOf('|', start) : -1;
        fields << text.mid(start, end < 0 ? -1 : end - start);
        start = end < 0 ? text.size() : end + 1;
    }
    OrderAnalysisMessage message;
    bool ok[3] = {};
    message.From = fields[0].toLongLong(&ok[0]);
    message.To = fields[1].toLongLong(&ok[1]);
    message.AgentId = fields[2].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return {};
    message.Mask = fields[3];
    for (const QString& part : text.mid(start).split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const TId id = part.trimmed().toLongLong(&isNumber);
        if (isNumber && id > 0)
            message.OrderIds.push_back(id);
    }
    return message;
}
