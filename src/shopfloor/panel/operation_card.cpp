#include "shopfloor/panel/operation_card.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/dictionaries/employees.h"
#include "report/print_composite.h"
#include "shopfloor/panel/operation_card_queries.h"
#include "ui/open_window.h"

#include <QTextEdit>

using namespace Rpt;

namespace {

constexpr int CardExecutionLines = 8;
constexpr double HandwritingHeight = 8;
// The card's type sizes are given in pixels of the screen, three quarters of a point each.
constexpr double PointsPerPixel = 0.75;
constexpr double OrderPoints = 17 * PointsPerPixel;
constexpr double CardTitlePoints = 21 * PointsPerPixel;
constexpr double RemarksPoints = 9 * PointsPerPixel;

QString EmployerFullName(TId employerId)
{
    const std::optional<EmployerName> name = GetEmployerName(employerId);
    return name ? (name->Name + ' ' + name->FirstName).trimmed() : QString();
}

Block MaterialsOf(TId commisionId, TId requestId)
{
    const std::vector<CardMaterial> materials = LoadOperationMaterials(commisionId, requestId);
    if (materials.empty())
        return Heading("Brak listy pobrań");
    Table table{ShortColumn("Poz").Right(), CodeColumn("Indeks"),    TextColumn("Nazwa"),
                ShortColumn("J.m."),        QuantityColumn("Ilość"), QuantityColumn("Pobrano")};
    table.Caption = Heading("Lista pobrań materiałów");
    for (const CardMaterial& material : materials)
        table.Add({material.Step, material.Code, material.Name, material.UnitCode, material.Count, material.Done});
    return table.AsBlock();
}

// The ruled table that the execution is written into by hand; its first line is the start just made.
Table ExecutionRecords(const StartedOperation& operation, const QString& starter)
{
    Table table{TextColumn("Wykonano").Width(25), TextColumn("Braki").Width(25), TextColumn("Czas start").Width(25),
                TextColumn("Czas stop").Width(25), TextColumn("Wykonawcy")};
    table.Add({"", "", operation.DefaultTime > 0 ? SecondsToTimeText(operation.DefaultTime) : QString(), "", starter});
    for (int line = 1; line < CardExecutionLines; ++line)
        table.Add({Text("").MinHeight(HandwritingHeight)});
    return table;
}

} // namespace

void PrintOperationCard(TId commisionId, TId flowId, TId employerId)
{
    const StartedOperation operation = GetStartedOperation(commisionId, flowId).value_or(StartedOperation());
    const QString starter = EmployerFullName(employerId);
    const QString title = "Zlecenie " + operation.OrderNumber;
    const Fields dates{{"z dnia: ", FormatDate(operation.OrderDate)},
                       {"Termin realizacji: ", operation.EndDate > 0 ? FormatDate(operation.EndDate) : QString()},
                       {"Data zamknięcia: ", Text(FormatDate(operation.CloseDate)).If(operation.CloseDate > 0)}};

    Report report("Karta operacji", {.LeftMargin = 15, .More = false});
    report
        .Add(DocumentTitle(title, dates.Color(TPrintColor::DatesAndPlaces),
                           Text("Karta operacji").Size(CardTitlePoints), false, OrderPoints))
        .Add(Remarks(operation.OrderInfo, "Uwagi: ").Size(RemarksPoints))
        .Add(Fields{
            {"Wyrób: ", operation.ProductCode + ' ' + operation.ProductName},
            {"Operacja wystartowana:", Text(operation.OperationCode + " (" + operation.OperationName + ")").Bold()},
            {"Opis:", operation.Description}})
        .Add(MaterialsOf(commisionId, operation.RequestId))
        .Add(Stack{Fields{{"Gniazdo:", operation.SlotName},
                          {"Maszyna:", operation.EngineName},
                          {"Pracownik planowany:", operation.PlannedEmployer},
                          {"DtOp:", Text(FormatDecimal3(operation.DetailOperations)).Bold()}},
                   ExecutionRecords(operation, starter).AsBlock()})
        .Add(Signatures({{"Zlecający"}}));
    Preview(std::move(report));
}

namespace {

// A receipt is paragraphs of runs, shown on screen and printed alike.
struct ReceiptRun {
    QString Text;
    int GivenSize = 10;
    bool Bold = false;
    bool Red = false;
    bool Mono = false;
};

struct ReceiptParagraph {
    Qt::Alignment Align = Qt::AlignLeft;
    std::vector<ReceiptRun> Runs;
};

// Two thirds of the size the receipt is drawn for.
int ReceiptPoints(int givenSize)
{
    return (2 * givenSize + 1) / 3;
}

std::vector<ReceiptParagraph> BuildReceipt(TId employerId, TDay day)
{
    std::vector<ReceiptParagraph> receipt{
        {Qt::AlignHCenter, {{.Text = EmployerFullName(employerId), .GivenSize = 14, .Bold = true, .Red = true}}},
        {Qt::AlignLeft,
         {{.Text = "W dniu: ", .GivenSize = 12},
          {.Text = FormatDate(day), .GivenSize = 12, .Bold = true, .Red = true, .Mono = true}}},
    };
    const auto time = [](TSeconds seconds) {
        return ReceiptParagraph{Qt::AlignRight,
                                {{.Text = SecondsToTimeText(seconds), .Bold = true, .Red = true, .Mono = true}}};
    };
    TSeconds total = 0;
    TId order = 0;
    for (const ReceiptLine& line : LoadReceiptLines(employerId, day)) {
        if (line.CommisionId != order) {
            order = line.CommisionId;
            receipt.push_back({Qt::AlignLeft, {}});
            receipt.push_back(
                {Qt::AlignLeft, {{.Text = line.OrderNumber, .GivenSize = 12, .Bold = true, .Mono = true}}});
            receipt.push_back(
                {Qt::AlignLeft,
                 {{.Text = line.ProductName + " (" + FormatDecimal3(line.OrderCount) + ")", .GivenSize = 12}}});
        }
        receipt.push_back({Qt::AlignLeft, {{.Text = line.OperationName}}});
        receipt.push_back(time(line.Time));
        total += line.Time;
    }
    receipt.push_back({Qt::AlignLeft, {{.Text = "Razem:"}}});
    receipt.push_back(time(total));
    return receipt;
}

QString ReceiptHtml(const std::vector<ReceiptParagraph>& receipt)
{
    QString html;
    for (const ReceiptParagraph& paragraph : receipt) {
        const char* align = paragraph.Align == Qt::AlignHCenter ? "center"
                            : paragraph.Align == Qt::AlignRight ? "right"
                                                                : "left";
        html += QString("<p align=\"%1\" style=\"margin:0\">").arg(align);
        for (const ReceiptRun& run : paragraph.Runs) {
            html += QString("<span style=\"font-family:'%1';font-size:%2pt;font-weight:%3;color:%4\">%5</span>")
                        .arg(run.Mono ? "Courier New" : "Arial")
                        .arg(ReceiptPoints(run.GivenSize))
                        .arg(run.Bold ? 700 : 400)
                        .arg(run.Red ? "#ff0000" : "#000000", run.Text.toHtmlEscaped());
        }
        html += paragraph.Runs.empty() ? "&nbsp;</p>" : "</p>";
    }
    return html;
}

// About as wide as the receipt on the screen.
constexpr double ReceiptWidth = 60;

Report ReceiptReport(const std::vector<ReceiptParagraph>& receipt)
{
    Blocks lines;
    for (const ReceiptParagraph& paragraph : receipt) {
        Blocks runs;
        for (const ReceiptRun& run : paragraph.Runs) {
            const Font font{.Face = run.Mono ? Typeface::Mono : Typeface::Sans,
                            .Bold = run.Bold,
                            .Points = double(ReceiptPoints(run.GivenSize))};
            Block text = Text(run.Text).Size(font.Points).Bold(run.Bold);
            if (run.Red)
                text = text.Color(Red);
            if (run.Mono)
                text = text.Mono();
            // A run followed by another takes no more room than it needs, so that the next goes on the same line.
            const bool last = &run == &paragraph.Runs.back();
            runs.push_back(last ? text : text.NoWrap().Width(font.WidthOf(run.Text)));
        }
        if (runs.size() > 1)
            runs.push_back(Block()); // the rest of the line
        Block line = runs.empty() ? Gap(2) : runs.size() == 1 ? runs.front() : Block(Beside(std::move(runs), 0));
        lines.push_back(paragraph.Align == Qt::AlignHCenter ? line.Center()
                        : paragraph.Align == Qt::AlignRight ? line.Right()
                                                            : line);
    }
    Report report("Kwit", {.PageLabel = {}, .More = false});
    report.Add(Beside{Stack(std::move(lines)).Width(ReceiptWidth), Block()});
    return report;
}

// The receipt goes straight to the printer, for the worker to take with him.
void PrintGroupRRText(const std::vector<ReceiptParagraph>& receipt)
{
    PrintAtOnce(ReceiptReport(receipt));
}

class TACheckGenerate : public Window {
public:
    TACheckGenerate(TId employerId, TDay day)
        : Window("TACheckGenerate", " Kwit ...", {320, 580}), m_receipt(BuildReceipt(employerId, day))
    {
        EText->setObjectName("EText");
        EText->setReadOnly(true);
        EText->setFixedWidth(224);
        EText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        EText->setStyleSheet("background: white");
        EText->setHtml(ReceiptHtml(m_receipt));
        Command* print = AddCommand({.Name = "BtnPrint",
                                     .Caption = "Drukuj",
                                     .Key = Qt::Key_F9,
                                     .Icon = Icon::Print,
                                     .Hint = "Drukuj",
                                     .Run = [this] { PrintGroupRRText(m_receipt); }});
        OnFirstShow += [this, print] { SetLayout(Row{Stretch{}, EText, Stretch{}, Buttons{print}}); };
    }

private:
    std::vector<ReceiptParagraph> m_receipt;
    QTextEdit* EText = new QTextEdit;
};

} // namespace

void ShowCheckGenerate(TId employerId, TDay day)
{
    if (const auto window = BuildWindow<TACheckGenerate>(employerId, day))
        window->ShowModal();
}
