#include "warehouse/printouts/stock_alarm.h"

#include "core/numbers.h"
#include "data/admin/messages.h"
#include "report/print_composite.h"

using namespace Rpt;

namespace {

// A message reads "warehouse|item;warehouse|item".
constexpr QChar PairSeparator = u';';
constexpr QChar IdSeparator = u'|';

} // namespace

void TAPrintEdge::Notify() const
{
    QStringList pairs;
    for (const StockAlarmLine& alarm : m_alarms)
        pairs << QString::number(alarm.StockId) + IdSeparator + QString::number(alarm.Item.Id);
    if (HasItems())
        NotifyUsers(TMessageKind::StockAlarm, pairs.join(PairSeparator));
}

Report TAPrintEdge::MakeReport() const
{
    Table table{NumberColumn(),
                ShortColumn("Magazyn"),
                CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                QuantityColumn("Stan"),
                QuantityColumn("Minimum").BlankZero(),
                QuantityColumn("Maksimum").BlankZero()};
    for (const StockAlarmLine& alarm : m_alarms) {
        const bool isShort = alarm.Count < alarm.Minimum;
        table.Add({alarm.StockCode, alarm.Item.Code, alarm.Item.Name, alarm.Item.UnitCode, Text(alarm.Count).Bold(),
                   Text(alarm.Minimum).Bold(isShort), Text(alarm.Maximum).Bold(!isShort)});
    }
    return TableReport("Przekroczono stany alarmowe", {}, std::move(table), {.SkipEmpty = true});
}

void PrintEdgeFromMessage(const QString& data)
{
    TAPrintEdge page;
    for (const QString& pair : data.split(PairSeparator, Qt::SkipEmptyParts))
        page.AddItem(TextToInt64(pair.section(IdSeparator, 0, 0)), TextToInt64(pair.section(IdSeparator, 1, 1)));
    page.CheckStates();
    Preview(page.MakeReport());
}
