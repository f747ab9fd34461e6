#include "orders/printouts/order_mail.h"

#include "core/numbers.h"

#include <QUrl>

#include <utility>

namespace {

const QString HeadTemplate =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><html><head><meta content=\"text/html; "
    "charset=utf-8\"></head><body><table><tr><td> </td><td>FirmInfo</td></tr><tr><td> </td><td><font "
    "size=+2><b>ReportTitle</b></font></td></tr></table><br><table><tr><td>Zamawiający:</td><td>Adresat</td></"
    "tr><tr><td><b>"
    "SelfName</b></td><td><b>SupplierName</b></td></tr><tr><td><b>SelfAdres</b></td><td><b>SupplierAdres</b></td></"
    "tr><tr>"
    "<td><b>SelfCity</b></td><td><b>SupplierCity</b></td></tr><tr><td>NIP: "
    "<b>SelfNIP</b></td><td></td></tr></table><br><br>"
    "<font size=+1><b>SubTitle</b></font><table><tr><td allign=right><b>Lp</b></td><td><b>Kod "
    "towaru</b></td><td><b>Nazwa"
    "</b></td><td><b>J.m.</b></td><td><b>Ilość</b></td>(*<td><b>Cena</b></td>*)</tr>";
const QString LineTemplate =
    "<tr><td allign=right>Nr</td><td>Code</td><td>Name</td><td>Unit</td><td>Count</td>(*<td>Price</td>*)</tr>";
const QString FootTemplate = "</table><br><br><i>Info</i></body></html>";
const QString LinkTemplate = "mailto:E@Mail?Subject=Title&Body=Content";

using Values = std::vector<std::pair<QString, QString>>;

// Fills the placeholders in one pass over the template, so that a value is never searched for placeholders.
QString Fill(const QString& text, const Values& values)
{
    QString filled;
    for (qsizetype at = 0; at < text.size();) {
        const auto found = std::ranges::find_if(
            values, [&](const auto& value) { return QStringView(text).sliced(at).startsWith(value.first); });
        if (found == values.end()) {
            filled += text[at++];
            continue;
        }
        filled += found->second;
        at += found->first.size();
    }
    return filled;
}

// The price columns lie between "(*" and "*)" in the templates.
QString WithPrices(QString text, bool shown)
{
    const qsizetype start = text.indexOf("(*");
    const qsizetype end = text.indexOf("*)", start);
    if (start < 0 || end < 0)
        return text;
    return shown ? text.remove(end, 2).remove(start, 2) : text.remove(start, end + 2 - start);
}

QString Html(const QString& value)
{
    return value.toHtmlEscaped().replace("\r\n", "<br>").replace('\r', "<br>").replace('\n', "<br>");
}

QString LineHtml(const OrderMail& mail, int number, const OrderMailLine& line)
{
    return Fill(WithPrices(LineTemplate, mail.ShowsPrices), {{"Nr", QString::number(number)},
                                                             {"Code", Html(line.Code)},
                                                             {"Name", Html(line.Name)},
                                                             {"Unit", Html(line.Unit)},
                                                             {"Count", FormatDecimal3(line.Count)},
                                                             {"Price", FormatDecimal4(line.Price)}});
}

QString OrderMailBody(const OrderMail& mail)
{
    QString body = Fill(WithPrices(HeadTemplate, mail.ShowsPrices), {{"FirmInfo", Html(mail.FirmInfo)},
                                                                     {"ReportTitle", Html(mail.Title)},
                                                                     {"SelfName", Html(mail.SelfName)},
                                                                     {"SelfAdres", Html(mail.SelfAdres)},
                                                                     {"SelfCity", Html(mail.SelfCity)},
                                                                     {"SelfNIP", Html(mail.SelfNIP)},
                                                                     {"SubTitle", Html(mail.Subtitle)},
                                                                     {"SupplierName", Html(mail.SupplierName)},
                                                                     {"SupplierAdres", Html(mail.SupplierAdres)},
                                                                     {"SupplierCity", Html(mail.SupplierCity)}});
    int number = 0;
    for (const OrderMailLine& line : mail.Lines)
        body += LineHtml(mail, ++number, line);
    return body + Fill(FootTemplate, {{"Info", Html(mail.Info)}});
}

} // namespace

QByteArray OrderMailLink(const OrderMail& mail)
{
    const auto encoded = [](const QString& text, const QByteArray& kept = {}) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
    };
    return Fill(LinkTemplate, {{"E@Mail", encoded(mail.Address.trimmed(), "@")},
                               {"Title", encoded(mail.Title)},
                               {"Content", encoded(OrderMailBody(mail))}})
        .toLatin1();
}
