#include "production/orders/order_printouts.h"

#include "core/bar_code_payload.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/one_moment.h"
#include "data/admin/firm_settings.h"
#include "data/admin/users.h"
#include "data/production/order_card.h"
#include "production/orders/order_print_queries.h"
#include "production/technology/card_marks.h"
#include "report/print_composite.h"

using namespace Rpt;

namespace {

constexpr int BarCodeIdDigits = 10;
constexpr double BarCodeWidth = OrderBarCodeWidth;
constexpr double BarCodeColumnWidth = BarCodeWidth + 3;
constexpr double HandwritingHeight = 14;
constexpr int NormDecimals = 4;
constexpr qint64 NormScale = 10'000;

Block OperationWithBarCode(const LimitContentRow& row)
{
    const QString payload = EncodeBarCodePayload(ZeroPadInt(row.Line.Id, BarCodeIdDigits), BarCodeKind::Operation);
    return Stack({Text(row.Item.Name).Bold(), BarCode(payload, BarCodeWidth, 8)}, 1);
}

Field OptionalField(const QString& label, const QString& value)
{
    return {Text(label).Dimmed(value.isEmpty()), value};
}

QString WithUnit(TQuantity count, const CommisionInfo& order)
{
    return FormatDecimal3(count) + ' ' + order.Product.UnitCode;
}

// Trailing zeros are blanked, not dropped, so that the commas of a column stay in line.
QString NormText(qint64 norm)
{
    QString text = FormatFixed(norm, NormDecimals, NormDecimals);
    qsizetype end = text.size();
    while (text[end - 1] == '0')
        --end;
    if (text[end - 1] == ',')
        --end;
    return text.left(end).leftJustified(text.size(), QChar::Nbsp);
}

QString PerUnitNorm(const TLimitItem& line, const CommisionInfo& order)
{
    return NormText(MulDiv(line.Count, NormScale, line.NoMul ? QuantityScale : order.Count));
}

Block HandBox(const QString& caption)
{
    return FormField(caption).MinHeight(HandwritingHeight);
}

Block CirculationHead(const PrintedCommision& printed)
{
    const CommisionInfo& order = printed.Order;
    const bool hasProduct = order.Product.Id != 0;
    const Block address = Stack{GetStaticValue(TStaticKey::Street), GetStaticValue(TStaticKey::City)};
    return Stack(
        {Boxes{FormField("NAZWA FIRMY", GetStaticValue(TStaticKey::HeaderInfo)), FormField("Adres", address)},
         DocumentTitle("KARTA OBIEGOWA", OrderBarCode(order.Id), order.Number.Text()),
         Fields{{"Zlecenie:", order.Number.Text()},
                OptionalField("Wyrób:", hasProduct ? order.Product.Code + " ( " + order.Product.Name + " )" : ""),
                OptionalField("Ilość żądana:", hasProduct ? WithUnit(order.Count, order) : ""),
                OptionalField("Numer rysunku:", printed.PicNumber),
                OptionalField("Termin  wykonania:", FormatDate(order.EndDate)),
                {"Uwagi:", order.Info}}},
        3);
}

Block CirculationReceipts(const QString& unitCode)
{
    const auto counted = [&](const QString& caption) {
        return FormField(caption, Text(unitCode).Right()).MinHeight(HandwritingHeight).Width(35);
    };
    return Stack(
        {Stack{Heading("KONTROLA OSTATECZNA"), Boxes{counted("Przyjęto"), counted("Braki"), counted("Wyroby dobre"),
                                                     HandBox("(Data i podpis kontrolującego)")}},
         Stack{Heading("PRZYJĘCIE NA MAGAZYN"), Boxes{counted("Przyjęto"), HandBox("(Data i podpis magazyniera)")},
               Boxes{HandBox("Wystawił"), HandBox("Odbiorca")}}},
        2);
}

Table CirculationOperations(TId commisionId)
{
    Table table{ShortColumn("Etap").Right(),
                ShortColumn("Rodzaj"),
                TextColumn("Nazwa operacji").Width(BarCodeColumnWidth),
                ShortColumn("J.m."),
                TextColumn("Ilość\nDtOp").Width(15),
                TextColumn("W tym\nbraki").Width(15),
                TextColumn("Czas").Width(15),
                TextColumn("Wykonawca\npodpis").Width(25),
                TextColumn("Uwagi")};
    table.Caption = Heading(" Proces technologiczny");
    for (const LimitContentRow& row : LoadPrintedCardLines(commisionId)) {
        if (row.Line.IsLabour() && row.Line.Count > 0) {
            table.Add({FormatStep(row.Line.Weight, row.Line.Ext), row.Line.NoMul ? "TPZ" : "TJ",
                       OperationWithBarCode(row), row.Item.UnitCode});
        }
    }
    return table;
}

Block GuideMaterial(const std::vector<LimitContentRow>& lines, const CommisionInfo& order)
{
    const auto found = std::ranges::find_if(lines, [](const LimitContentRow& row) { return row.Line.IsMaterial(); });
    const LimitContentRow material = found != lines.end() ? *found : LimitContentRow();
    const QString norm =
        found != lines.end() ? PerUnitNorm(material.Line, order).trimmed() + ' ' + material.Item.UnitCode : QString();
    return Boxes{FormField("Opis materiału", Stack{material.Item.Name, material.Line.Info}).Width(90),
                 FormField("Norma materiału", norm),
                 HandBox("Nr Wytopu /Atestu"),
                 HandBox("Ilość wydana"),
                 HandBox("Wydał - podpis"),
                 HandBox("Data wydania")};
}

Block GuideHead(const PrintedCommision& printed, const std::vector<LimitContentRow>& lines)
{
    const CommisionInfo& order = printed.Order;
    const CustomerReference customer = GetCustomerReference(order);
    return Stack{
        Boxes{FormField("Nazwa części", order.Product.Name).Width(90), FormField("Numer rysunku", printed.PicNumber),
              FormField("Ilość serii", NormText(MulDiv(order.Count, NormScale, QuantityScale))),
              FormField("Data wyst.", FormatDate(order.RegDate)), FormField("Data real.", FormatDate(order.EndDate)),
              FormField("Wystawił", GetUserContact(CurrentUserId).value_or(UserContact()).PersonName)},
        GuideMaterial(lines, order),
        Boxes{FormField("Zlecający", customer.CustomerCode).Width(90),
              FormField("Numer zamówienia", customer.OrderNumber),
              FormField("Data wysyłki", FormatDate(customer.DueDate))},
    };
}

Table GuideOperations(const std::vector<LimitContentRow>& lines, const CommisionInfo& order)
{
    Table table{ShortColumn("NR").Right(),
                TextColumn("NAZWA OPERACJI").Width(BarCodeColumnWidth),
                TextColumn("Opis czynności"),
                ShortColumn("Rodzaj"),
                CodeColumn("Czas\nzałożony").Right(),
                TextColumn("Ilość").Width(11),
                TextColumn("NR Programu").Width(17),
                TextColumn("NR Oprzyrządowania").Width(25),
                TextColumn("Dobre").Width(11),
                TextColumn("Braki").Width(11),
                TextColumn("Data").Width(14),
                TextColumn("Czas\nwykonania").Width(17),
                TextColumn("Podpis\nPracownika").Width(18),
                TextColumn("Uwagi").Width(14)};
    table.Points = 7;
    for (const LimitContentRow& row : lines) {
        if (!row.Line.IsMaterial() && row.Line.Count > 0) {
            table.Add({FormatStep(row.Line.Weight, row.Line.Ext), OperationWithBarCode(row), row.Line.Info,
                       OperationMark(row), PerUnitNorm(row.Line, order) + ' ' + row.Item.UnitCode});
        }
    }
    return table;
}

} // namespace

// Each printout reads its order and all that it prints of it at one moment.
void PrintCommision(TId commisionId)
{
    Preview(ReadAtOneMoment([&] {
        const PrintedCommision printed = GetPrintedCommision(commisionId);
        const CommisionInfo& order = printed.Order;
        const QString title = "Zlecenie " + order.Number.Text();
        const Fields dates{{"z dnia: ", FormatDate(order.RegDate)},
                           {"Termin realizacji: ", FormatDate(order.EndDate)},
                           OptionalField("Data zamknięcia: ", FormatDate(order.CloseDate))};

        Report report(title, {.More = false});
        report
            .Add(DocumentTitle(title, dates.Color(TPrintColor::DatesAndPlaces),
                               printed.KeyName + " (" + CommCodeInfoTable[order.CommType].Name + ")"))
            .Add(Remarks(order.Info, "Uwagi: "));
        if (order.Product.Id != 0) {
            Table product{CodeColumn("Indeks"), TextColumn("Nazwa"), QuantityColumn("Ilość"), ShortColumn("J.m.")};
            product.Caption = Heading("Wyrób/półwyrób do wykonania:");
            product.Add({order.Product.Code, order.Product.Name, order.Count, order.Product.UnitCode});
            report.Add(std::move(product)).Add(Fields{{"Aktualnie wykonano:", WithUnit(order.Done, order)}}.Right());
        }
        report.Add(Signatures({{"Zlecający"}}));
        return report;
    }));
}

void PrintItemsNotIssued(TId commisionId)
{
    Preview(ReadAtOneMoment([&] {
        const CommisionInfo order = GetPrintedCommision(commisionId).Order;
        Table table{NumberColumn("LP"), CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."),
                    QuantityColumn("Ilość")};
        for (const CommisionShortage& row : LoadCommisionShortages(commisionId))
            table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Missing()});
        return TableReport(
            "Indeksy nie wydane na zlecenie",
            {{"Zlecenie: ", order.Number.Text()}, {"Indeks: ", order.Product.Code + ' ' + order.Product.Name}},
            std::move(table));
    }));
}

void PrintProductionGuide(TId commisionId)
{
    Preview(ReadAtOneMoment([&] {
        const PrintedCommision printed = GetPrintedCommision(commisionId);
        Report report("KARTA OBIEGOWA", {.Continuation = "Kontynuacja ..."});
        report.Add(CirculationHead(printed))
            .Add(CirculationReceipts(printed.Order.Product.UnitCode))
            .Add(CirculationOperations(commisionId));
        return report;
    }));
}

void PrintCommisionGuide(TId commisionId)
{
    Preview(ReadAtOneMoment([&] {
        const PrintedCommision printed = GetPrintedCommision(commisionId);
        const CommisionInfo& order = printed.Order;
        const std::vector<LimitContentRow> lines = LoadPrintedCardLines(commisionId);
        const QString title = "PRZEWODNIK PRODUKCYJNY  NR: " + order.Number.Text();

        Report report("Przewodnik produkcyjny", {.Landscape = true, .Continuation = title});
        report.Add(DocumentTitle(title, OrderBarCode(commisionId), GetStaticValue(TStaticKey::HeaderInfo)))
            .Add(GuideHead(printed, lines))
            .Add(GuideOperations(lines, order))
            .Add(Stack{Heading("PRZYJĘCIE NA MAGAZYN"),
                       Boxes{FormField("Indeks", Text(order.Product.Code).Mono()), HandBox("PRZYJĘTO"), HandBox("DATA"),
                             HandBox("PODPIS MAGAZYNIERA"), HandBox("UWAGI")}});
        return report;
    }));
}
