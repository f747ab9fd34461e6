#include "core/session.h"
#include "core/sql/text_limits.h"
#include "data/admin/state.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/persons.h"
#include "data/dictionaries/price_lists.h"
#include "data/dictionaries/units.h"
#include "data/documents/document_header.h"
#include "data/items/catalogue.h"
#include "data/items/item_card.h"
#include "data/schema/structure.h"
#include "support/database.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"

namespace {

using TextLimits = DatabaseTest;

// A writer given a text for one of its columns; it makes whatever the write needs first.
struct LongTextCase {
    const char* Writer;
    QString Caption;
    int Length;
    std::function<QString(const QString& text)> Write; // gives the refusal
};

TDocument ReceiptWith(const std::function<void(TDocument&)>& change)
{
    TDocument receipt{.DocType = TDocType::PZ,
                      .StockId = StockOf(TStockType::SUR),
                      .AgentId = TestSupplier(),
                      .Lines = {LineOf(AddItem(), 1'000, 10'000)}};
    change(receipt);
    return receipt;
}

ItemCard CardOf(TId itemId, const std::function<void(ItemCard&)>& change)
{
    ItemCard card = GetItemCard(itemId).value();
    change(card);
    return card;
}

// A contractor's code that no row has used.
QString NewCode()
{
    static int made = 0;
    return QString("K%1").arg(++made);
}

NewInvoice SaleWith(const std::function<void(NewInvoice&)>& change)
{
    NewInvoice invoice = AdvanceFor(AddAgent(NewCode()), 12'300'00);
    change(invoice);
    return invoice;
}

std::vector<LongTextCase> Cases()
{
    return {
        {"InsertAgent", "Nazwa", 96,
         [](const QString& t) { return RefusalOf(InsertAgent({.Code = NewCode(), .Name = t})); }},
        {"InsertAgent", "Adres", 255,
         [](const QString& t) { return RefusalOf(InsertAgent({.Code = NewCode(), .Name = "A", .Adress = t})); }},
        {"InsertAgent", "NIP", 20,
         [](const QString& t) { return RefusalOf(InsertAgent({.Code = NewCode(), .Name = "A", .NIP = t})); }},
        {"InsertAgent", "Numer konta", 32,
         [](const QString& t) { return RefusalOf(InsertAgent({.Code = NewCode(), .Name = "A", .Account = t})); }},
        {"UpdateAgent", "Nazwa", 96,
         [](const QString& t) {
             Agent agent = LoadAgent(AddAgent(NewCode())).value();
             agent.Name = t;
             return RefusalOf(UpdateAgent(agent, {}));
         }},
        {"SaveItemCard", "Nazwa", 64,
         [](const QString& t) { return RefusalOf(SaveItemCard(CardOf(AddItem(), [&](ItemCard& c) { c.Name = t; }))); }},
        {"SaveItemCard", "Nazwa międzynarodowa", 64,
         [](const QString& t) {
             return RefusalOf(SaveItemCard(CardOf(AddItem(), [&](ItemCard& c) { c.AlterName = t; })));
         }},
        {"SaveItemCard", "Kod kreskowy", 48,
         [](const QString& t) {
             return RefusalOf(SaveItemCard(CardOf(AddItem(), [&](ItemCard& c) { c.BarCode = t; })));
         }},
        {"SaveItemCard", "PKWiU", 20,
         [](const QString& t) {
             return RefusalOf(SaveItemCard(CardOf(AddItem(), [&](ItemCard& c) { c.Pkwiu = t; })));
         }},
        {"InsertCatalogueGroup", "Nazwa grupy", 64,
         [](const QString& t) {
             return RefusalOf(
                 InsertCatalogueGroup({.Key = {1, 0}, .Code = "ZZ", .Name = t, .Kind = TIndexKind::RawMaterial}));
         }},
        {"InsertUnit", "Nazwa", 255, [](const QString& t) { return RefusalOf(InsertUnit({.Code = "X", .Name = t})); }},
        {"InsertUnit", "Symbol", 4, [](const QString& t) { return RefusalOf(InsertUnit({.Code = t, .Name = "X"})); }},
        {"UpdateUnit", "Nazwa", 255,
         [](const QString& t) {
             Unit unit = GetUnit(UnitId("szt")).value();
             unit.Name = t;
             return RefusalOf(UpdateUnit(unit));
         }},
        {"InsertStock", "Nazwa", 48,
         [](const QString& t) { return RefusalOf(InsertStock({.Code = "M9", .Name = t}, AdministratorId)); }},
        {"InsertValut", "Nazwa", 255,
         [](const QString& t) { return RefusalOf(InsertValut({.Code = "CHF", .Name = t})); }},
        {"InsertPerson", "Stanowisko", 255,
         [](const QString& t) { return RefusalOf(InsertPerson({.FirstName = "Kos", .Position = t})); }},
        {"InsertPriceList", "Nazwa", 32, [](const QString& t) { return RefusalOf(InsertPriceList({.Name = t})); }},
        {"InsertUser", "Login", 16, [](const QString& t) { return RefusalOf(InsertUser({.Name = t}, "x")); }},
        {"RegisterPZ", "Opis", 255,
         [](const QString& t) { return RefusalOf(RegisterPZ(ReceiptWith([&](TDocument& d) { d.Info = t; }))); }},
        {"RegisterPZ", "Dokument dostawcy", 255,
         [](const QString& t) { return RefusalOf(RegisterPZ(ReceiptWith([&](TDocument& d) { d.Extention = t; }))); }},
        {"UpdateDocumentHeader", "Opis", 255,
         [](const QString& t) {
             return RefusalOf(UpdateDocumentHeader({.Id = Receive(StockOf(TStockType::SUR), AddItem(), 1'000, 10'000),
                                                    .DocDate = GetSystemDate(),
                                                    .Info = t}));
         }},
        {"UpdateDocumentExtention", "Dokument dostawcy", 255,
         [](const QString& t) {
             const TId receipt = Receive(StockOf(TStockType::SUR), AddItem(), 1'000, 10'000);
             return RefusalOf(UpdateDocumentExtention({.Id = receipt, .DocDate = GetSystemDate()}, t));
         }},
        {"RegisterInvoice", "Tekst faktury", 255,
         [](const QString& t) { return RefusalOf(RegisterInvoice(SaleWith([&](NewInvoice& i) { i.Texts[0] = t; }))); }},
        {"RegisterInvoice", "Alternatywna nazwa na fakturze", 255,
         [](const QString& t) {
             return RefusalOf(
                 RegisterInvoice(SaleWith([&](NewInvoice& i) { i.Lines.front().ToBe.Terms.AltName = t; })));
         }},
    };
}

} // namespace

// One character more than the column takes is refused in Polish, naming the field; the server is never asked.
TEST_F(TextLimits, EveryWriterRefusesATextOneCharacterTooLongForItsColumn)
{
    for (const LongTextCase& row : Cases()) {
        SCOPED_TRACE(QString("%1, %2").arg(row.Writer, row.Caption).toStdString());
        EXPECT_EQ(row.Write(QString(row.Length + 1, u'ż')), TextTooLongText(row.Caption, row.Length));
    }
}

// The refusal names the field by the caption stated beside the column.
TEST(TextLimitsOfTheStructure, EveryTextColumnNamesItsField)
{
    QStringList uncaptioned;
    for (const SchemaTable& table : SchemaTables()) {
        for (const SchemaColumn& column : table.Columns) {
            const bool holdsText =
                column.Kind == StorageKind::Text && !QByteArrayView(column.Definition).startsWith("bigint");
            if (holdsText && QByteArrayView(column.Caption).isEmpty())
                uncaptioned << QString("%1.%2").arg(table.Name, column.Name);
        }
    }
    EXPECT_THAT(uncaptioned, testing::IsEmpty());
}
