#include "data/production/labour_arithmetic.h"

#include "core/numbers.h"

#include <QStringList>

TSeconds NormTime(const TPRItem& line)
{
    return WorkTime(line.Count, line.UnitTime);
}

TSeconds EmployerNormTime(const TPRItem& line)
{
    if (line.Pmr == (PmrEmployer | PmrEngine))
        return WorkTime(line.EmployerCount, line.UnitTime);
    return NormTime(line);
}

TQuantity DetailOperationsOf(const TPRItem& line, TQuantity amount)
{
    TPRItem part = line;
    part.Count = amount;
    return DetailOperations(part);
}

TMoney WorkValue(TSeconds seconds, TMoney hourlyRate)
{
    return RoundDiv(Wide(seconds) * hourlyRate, 3600);
}

QString PmrText(int pmr)
{
    switch (pmr) {
    case PmrEmployer:
        return "P-";
    case PmrEngine:
        return "-M";
    case PmrEmployer | PmrEngine:
        return "PM";
    default:
        return {};
    }
}

QString StepSortKey(const QString& step)
{
    constexpr qsizetype StageWidth = 12;
    const qsizetype dot = step.indexOf('.');
    const qsizetype stage = dot < 0 ? step.size() : dot;
    return QString(std::max<qsizetype>(0, StageWidth - stage), ' ') + step;
}

bool WorkCentre::Matches(const QString& a, const QString& b, const QString& c) const
{
    const auto fits = [](const QString& wanted, const QString& code) {
        return wanted.isEmpty() || wanted == code.trimmed();
    };
    return fits(A, a) && fits(B, b) && fits(C, c);
}

WorkCentre ParseWorkCentre(const QString& text)
{
    const QString padded = text + QString(8, ' ');
    return {padded.mid(0, 2).trimmed(), padded.mid(3, 2).trimmed(), padded.mid(6, 2).trimmed()};
}

namespace {

QString ResourceHint(const QString& title, const QString& code, const QString& name, std::optional<TSeconds> load)
{
    QString text = "\r" + title + ": " + (code.isEmpty() ? QString("<nie określono>") : code + " (" + name + ")");
    if (load && *load >= 0)
        text += QString(" ") + QChar(0x2014) + " " + QChar(0x2211) + " = " + SecondsToTimeText(*load);
    return text;
}

} // namespace

QString LabourLineHint(const TPRItem& line, const QString& productName, TQuantity amount, const LabourHintLoads& loads)
{
    QString text = productName + "\r" + line.Code + ": " + line.Name + " (" +
                   (line.RequestId >= 1 ? "Według karty" : "Poza kartą") + ")\r" + PmrText(line.Pmr) + "; " +
                   FormatDecimal3(amount) + " " + line.UnitCode;
    if (LoadsEmployer(line.Pmr))
        text += ResourceHint("Pracownik", line.EmployerId > 0 ? line.EmployerCode : QString(), line.EmployerName,
                             loads.Employer);
    if (LoadsEngine(line.Pmr))
        text += ResourceHint("Maszyna", line.EngineId > 0 ? line.EngineCode : QString(), line.EngineName, loads.Engine);
    return text;
}

std::vector<int> PlanMarks(const TPRList& plan)
{
    std::vector<int> marks;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const TPRItem& line = plan[i];
        qint64 balance = line.DisposedCount - line.Count;
        if (line.RequestId < 1)
            balance = -1;
        for (std::size_t j = 0; j < i && balance >= 0; ++j) {
            if (plan[j].RequestId == line.RequestId)
                balance -= plan[j].Count;
        }
        marks.push_back(balance < 0 ? 1 : balance > 0 ? 2 : 0);
    }
    return marks;
}
