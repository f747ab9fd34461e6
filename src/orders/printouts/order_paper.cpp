#include "orders/printouts/order_paper.h"

#include "core/dates.h"
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "data/admin/users.h"
#include "report/list_table.h"
#include "sales/printouts/invoice_sheet.h"

using namespace Rpt;

namespace {

using Line = OrderPaperLine;

const QString TaxNumberLabel = "NIP: ";

ColumnsOf<Line> LineColumns(const OrderPaper& paper)
{
    return {
        Col::Position<Line>(),
        Col::Text("Kod towaru i Nazwa", &Line::Name),
        Col::Text("J.m.", &Line::Unit).Tight(),
        Col::Quantity("Ilość", &Line::Count),
        Col::Date("Data realiz.", &Line::DoneDate).ShownWhen([&paper] { return paper.ShowsDates; }),
        Col::Text(paper.PriceCaption, &Line::Price).Right().ShownWhen([&paper] { return paper.ShowsPrices; }),
    };
}

Block TitleBlock(const OrderPaper& paper)
{
    const Fields date{{"Data wystawienia: ", Text(FormatDate(paper.IssueDate)).If(paper.IssueDate != 0)}};
    const Block aside = Stack{Text(paper.IssuePlace).Right().If(!paper.IssuePlace.isEmpty()), date.Right()};
    return DocumentTitle(paper.Title, aside.Color(TPrintColor::DatesAndPlaces), {}, paper.CentresTitle,
                         paper.TitlePoints);
}

Block SelfBlock(const OrderPaper& paper)
{
    const UserContact user = GetUserContact(CurrentUserId).value_or(UserContact{});
    return Party(paper.SelfCaption, GetIdentityName(),
                 {GetStaticValue(TStaticKey::Street), GetStaticValue(TStaticKey::City),
                  TaxNumberLabel + GetIdentityInfo(), Text(user.PersonName).Italic(),
                  Text(user.Phone.isEmpty() ? QString() : "tel. " + user.Phone).Italic()});
}

Block PartyBlock(const OrderPaperParty& party)
{
    const QString& nip = party.Agent.NIP;
    return Party(party.Caption, party.Agent.Name,
                 {PrintedAddress(party.Agent),
                  nip.isEmpty() || !party.ShowsTaxNumber ? QString() : TaxNumberLabel + nip,
                  Text(party.PersonName).Italic()});
}

Block PartiesBlock(const OrderPaper& paper)
{
    Blocks parties{SelfBlock(paper)};
    for (const OrderPaperParty& party : paper.Parties)
        parties.push_back(PartyBlock(party));
    return Beside(parties);
}

Block TotalsBlock(const OrderPaper& paper)
{
    return Text(paper.Totals.join('\n')).Right().Bold().Color(TPrintColor::Payment).If(!paper.Totals.isEmpty());
}

Block ClosingBlock(const OrderPaper& paper)
{
    return Stack({Fields(paper.Dates).Color(TPrintColor::DatesAndPlaces),
                  Text(paper.Footer.trimmed()).If(!paper.Footer.trimmed().isEmpty()),
                  Signatures(paper.Signatures).If(!paper.Signatures.empty())},
                 2);
}

} // namespace

Report OrderPaperReport(const OrderPaper& paper)
{
    Report report(paper.Number, {.TopMargin = paper.TopMargin,
                                 .BottomMargin = paper.BottomMargin,
                                 .SkipEmpty = !paper.PrintsWithoutLines,
                                 .FirstPage = 1,
                                 .Continuation = "Kontynuacja \"\" ...",
                                 .External = true});
    report.Add(Letterhead())
        .Add(TitleBlock(paper))
        .Add(PartiesBlock(paper))
        .Add(Heading(paper.LinesHeading).If(!paper.LinesHeading.isEmpty()))
        .Add(ListTable(LineColumns(paper), paper.Lines))
        .Add(Stack({Remarks(paper.Info), TotalsBlock(paper)}, 2))
        .Add(ClosingBlock(paper));
    return report;
}
