#include "data/dictionaries/persons.h"
#include "data/dictionaries/properties.h"
#include "support/database.h"
#include "support/lookups.h"
#include "support/master_data.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Contractors = DatabaseTest;

// The property groups of a new database.
constexpr TId Region = 1;
constexpr TId Trade = 2;

// "Rejon: Północ×2 Południe×0; Branża:"
QString Outline(const TagTree& tree)
{
    QStringList branches;
    for (const TagBranch& branch : tree) {
        branches << branch.Card.Code + ':';
        for (const auto& [name, count] : branch.Names)
            branches.last() += ' ' + name.Code + "×" + QString::number(count);
    }
    return branches.join("; ");
}

} // namespace

TEST_F(Contractors, RetailOnesGetAGeneratedCodeAndAreListedLast)
{
    Execute("alter table agent auto_increment=123");
    const TId retail = AddAgent({.Receiver = true, .Retail = true, .Name = "Jan Kos"});
    AddAgent({.Receiver = true, .Retail = true, .Enabled = false});
    AddAgent({.Supplier = true, .Domestic = false, .Code = "STAHL"});
    AddAgent("BUDEX");

    EXPECT_THAT(Rows("select Code from agent where Id=%d", retail), ElementsAre("\00100000000123"));
    EXPECT_EQ(GetAgentCodeName(retail)->Code, "~00000000123");
    EXPECT_TRUE(Succeeded(UpdateAgent(*LoadAgent(retail), {})));

    const auto offered = [](const AgentFilter& filter) { return ShortTexts(LoadAgentLookup(filter)).join(' '); };
    EXPECT_EQ(offered({true, true, true, true}), "BUDEX STAHL ~00000000123 ~00000000124");
    EXPECT_EQ(offered({.Suppliers = true, .Foreign = true}), "STAHL");
    EXPECT_EQ(offered({.Receivers = true, .Active = true}), "BUDEX ~00000000123");
    EXPECT_EQ(offered({.Domestic = true, .Retail = false}), "BUDEX");

    const auto inactive = LoadAgentList({.Inactive = true, .Retail = true});
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0].Code, "~00000000124");
    EXPECT_TRUE(inactive[0].Receiver && inactive[0].Retail && !inactive[0].Supplier && !inactive[0].Enabled);
}

TEST_F(Contractors, TermsAgreedForAnItemComeBeforeTheGeneralOnes)
{
    const TId plain = AddAgent({.Code = "A", .NIP = "778-12"});
    const TId special =
        AddAgent({.Code = "B", .NIP = "7781234567", .Days = 30, .Discount = 50, .VatId = 2, .ValutId = 1});
    Execute("insert ignore into catalogue (VocabularyId,VatId) values (1,4),(2,4)");
    Execute("insert into othervat set AgentId=%d,VocabularyId=1,VatId=0", special);
    Execute("insert into discount set AgentId=%d,VocabularyId=1,Discount=0", special);

    EXPECT_EQ(ResolveVatId(special, 1), 0);
    EXPECT_EQ(ResolveVatId(special, 2), 2);
    EXPECT_EQ(ResolveVatId(plain, 1), 4);
    EXPECT_EQ(ResolveVatId(plain, 3), 0);
    EXPECT_EQ(ResolveDiscount(special, 1), 0);
    EXPECT_EQ(ResolveDiscount(special, 2), 50);

    EXPECT_FALSE(GetAgentValut(plain));
    EXPECT_EQ(GetAgentValut(special)->Code, "PLN");
    EXPECT_THAT(*GetAgentInvoiceDefaults(plain), testing::FieldsAre(0, 0, true));
    EXPECT_THAT(*GetAgentInvoiceDefaults(special), testing::FieldsAre(1, 30, false));
}

TEST_F(Contractors, TheirTermsAndPropertiesGoWithThem)
{
    const TId north = OrThrow(InsertTagName({.TagCardsId = Region, .Code = "Północ"}));
    const TId gone = OrThrow(InsertAgent({.Code = "A"}, {north}));
    const TId kept = OrThrow(InsertAgent({.Code = "B"}, {north}));
    const std::vector tables{Sql("othervat"), Sql("sign"), Sql("agprice"), Sql("discount"), Sql("exprice")};
    for (const Sql& table : tables)
        Execute("insert ignore into %s (AgentId) values (%d),(%d)", table, gone, kept);

    ExpectAllOrNothing([&] { return DeleteAgent(gone).has_value(); });
    for (const Sql& table : tables)
        EXPECT_THAT(SelectAll<TId>("select AgentId from %s", table), ElementsAre(kept));
    EXPECT_THAT(LoadTagConnections(TTagKind::Agent), ElementsAre(testing::FieldsAre(kept, Region, north)));
}

TEST_F(Contractors, PropertiesAreReplacedAsAWholeAndShownUnderTheirGroups)
{
    const TId north = OrThrow(InsertTagName({.TagCardsId = Region, .Code = "Północ"}));
    const TId south = OrThrow(InsertTagName({.TagCardsId = Region, .Code = "Południe"}));
    const TId unused = OrThrow(InsertTagCard({.Code = "Obca"}));
    EXPECT_TRUE(Succeeded(InsertTagName({.TagCardsId = unused, .Code = "Północ"})));
    EXPECT_EQ(RefusalOf(InsertTagName({.TagCardsId = 99, .Code = "X"})), "Grupa została skasowana");

    ExpectAllOrNothing([&] { return InsertAgent({.Code = "A"}, {north}).has_value(); });
    const TId agent = OrThrow(InsertAgent({.Code = "B"}, {south}));
    OrThrow(UpdateAgent(*LoadAgent(agent), {north, 999}));
    EXPECT_THAT(LoadObjectTags(agent, TTagKind::Agent), ElementsAre(north));

    EXPECT_EQ(Outline(LoadTagTree()), "Rejon: Północ×2 Południe×0; Branża:; Obca: Północ×0");
    EXPECT_EQ(Outline(LoadTagFinderList(TTagKind::Agent)), "Rejon: Północ×2 Południe×0");
    EXPECT_EQ(Outline(LoadTagConnectedList(TTagKind::Agent, {south})), "Rejon: Południe×0; Branża:");
    EXPECT_EQ(Outline(LoadTagConnectedList(TTagKind::Agent, {})), "Rejon:; Branża:");

    OrThrow(UpdateTagCard({Region, {}, TTagKind::Agent, {}}));
    OrThrow(UpdateTagCard({Trade, {}, TTagKind::Agent, TTagKind::Agent}));
    EXPECT_THAT(ShortTexts(LoadTagCardLookup(TTagKind::Agent, false)), ElementsAre("Rejon"));

    OrThrow(DeleteTagName(north));
    EXPECT_THAT(Rows("select ObjectId from tagconnect"), IsEmpty());
}

TEST_F(Contractors, RenamingAPersonRenamesTheLinkedUserAndEmployee)
{
    Person person{.FirstName = "Kos", .Name = "Ewa"};
    person.Id = OrThrow(InsertPerson(person));
    const TId user = OrThrow(InsertUser({.PersonId = person.Id, .Name = "ewa"}, "x"));
    const TId employee = OrThrow(InsertEmployer({.PersonId = person.Id, .Code = "EK"}));
    const TId other = AddEmployee("LIS");

    person.FirstName = QString(50, u'ż');
    ExpectAllOrNothing([&] { return UpdatePerson(person).has_value(); });
    EXPECT_EQ(GetUserContact(user)->PersonName, "Ewa " + person.FirstName);
    EXPECT_THAT(*GetEmployerName(employee), testing::FieldsAre("Ewa", QString(48, u'ż')));
    EXPECT_EQ(GetEmployerName(other)->FirstName, "LIS");

    OrThrow(DeletePerson(person.Id));
    EXPECT_EQ(RefusalOf(UpdatePerson(person)), "Osoba została skasowana");
}

TEST_F(Contractors, PersonsAreListedByWhomTheyBelongTo)
{
    const TId agent = AddAgent("BUDEX");
    OrThrow(InsertPerson({.AgentId = agent, .FirstName = "Zych", .Name = "Adam"}));
    OrThrow(InsertPerson({.AgentId = agent, .FirstName = "Bąk", .Name = "Ola"}));
    const TId retired = OrThrow(InsertPerson({.AgentId = agent, .FirstName = "Lis", .Enabled = false}));
    OrThrow(InsertPerson({.FirstName = "Kos"}));

    EXPECT_THAT(ShortTexts(LoadPersonLookup(agent, 0)), ElementsAre("Adam Zych", "Ola Bąk"));
    EXPECT_THAT(ShortTexts(LoadPersonLookup(agent, retired)), ElementsAre("Lis", "Adam Zych", "Ola Bąk"));
    EXPECT_EQ(LoadAgentPersons(agent).at(0).FirstName, "Bąk");
    EXPECT_EQ(LoadPersonList({.OwnStaff = true}).size(), 1u);

    const auto inactive = LoadPersonList({.Outside = true, .Inactive = true});
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0].Id, retired);
    EXPECT_EQ(inactive[0].AgentName, "Firma BUDEX");
}
