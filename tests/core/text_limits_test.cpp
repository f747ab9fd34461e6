#include "core/result.h"
#include "core/sql/sql.h"
#include "core/sql/text_limits.h"

#include <gtest/gtest.h>

namespace {

// The refusal that the check gives for a statement, or an empty text when it lets the statement pass.
QString RefusalFor(const Sql& statement)
{
    try {
        CheckTextLimits(statement.Bytes());
        return {};
    } catch (const Error& error) {
        return QString::fromStdString(error.what());
    }
}

} // namespace

// `agent.Name` takes 96 characters and `agent.Adress` 255; `unit.Code` takes 4. The limits are those of the database's
// own structure, which the data layer gives when it is loaded.
TEST(TextLimitsCheck, FindsTheColumnOfATextInEveryShapeOfWrite)
{
    const QString name96(96, u'ą');
    const QString name97(97, u'ą');
    const QString quoted = QString(48, '\'') + QString(49, '\\'); // escaped on the way, still 97 characters
    const QString tooLongName = TextTooLongText("Nazwa", 96);
    const QString tooLongCode = TextTooLongText("Symbol", 4);

    const struct {
        const char* Shape;
        Sql Statement;
        QString Refusal;
    } cases[] = {
        {"set, at the limit", Sql("insert into agent set Code='A', Name='%s'", name96), ""},
        {"set", Sql("insert into agent set Code='A', Name='%s'", name97), tooLongName},
        {"escaped characters count once", Sql("insert into agent set Name='%s'", quoted), tooLongName},
        {"update with an alias", Sql("update agent G, unit U set G.Name='%s' where G.Id=1", name97), tooLongName},
        {"update of the other table", Sql("update agent G, unit U set U.Code='%s' where G.Id=1", "ABCDE"), tooLongCode},
        {"nullif", Sql("update agent set Name=nullif('%s','') where Id=%d", name97, 1), tooLongName},
        {"a cut to the column passes", Sql("update agent set Name=left('%s',96)", name97), ""},
        {"a cut longer than the column", Sql("update agent set Name=left('%s',100)", name97), tooLongName},
        {"insert ... select", Sql("insert into unit (Name,Code) select 'x','ABCDE' from agent"), tooLongCode},
        {"a union of selects", Sql("insert into unit (Code) select 'A' union all select 'ABCDE'"), tooLongCode},
        {"a long text in the conditions of a select passes",
         Sql("insert into unit (Code) select 'A' from agent where Name='%s'", name97), ""},
        {"column list", Sql("insert into unit (Name,Code) values ('x','ABCD'),('y','ABCDE')"), tooLongCode},
        {"column list, lower case", Sql("INSERT INTO UNIT (name,code) VALUES ('x','ABCDE')"), tooLongCode},
        {"every column in order", Sql("replace into unit values (1,'ABCDE','','x',0,1)"), tooLongCode},
        {"a long text in a comparison passes", Sql("update unit set Time=1 where Name='%s'", name97), ""},
        {"a table without limits passes", Sql("insert into replaced_unit set Code='ABCDE'"), ""},
        {"a select passes", Sql("select '%s' from agent", name97), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Shape);
        EXPECT_EQ(RefusalFor(row.Statement), row.Refusal);
    }
}

// The writers' tests fail on any text that a write stores where the check above cannot count it.
TEST(TextLimitsCheck, NamesTheTextsWhoseColumnItCannotTell)
{
    const struct {
        const char* Shape;
        Sql Statement;
        std::vector<QByteArray> Unchecked;
    } cases[] = {
        {"whole texts, a nullif and a cut",
         Sql("update agent set Name='a', NIP=nullif('b',''), Adress=left('c',9)"),
         {}},
        {"the conditions of an update", Sql("update agent set Enabled=0 where Name='a' or Code='b'"), {}},
        {"a column that holds no text", Sql("insert into agent set Name='a', Enabled='1'"), {}},
        {"a hashed password", Sql("update user set Passwd=password('%s')", QString("x")), {}},
        {"inside an expression", Sql("update agent set Name=concat(Name,'%s')", QString("it's")), {"'it\\'s'"}},
        {"an unknown column", Sql("insert into agent (Nazwa,Code) values ('a','b')"), {"'a'"}},
        {"an unknown table", Sql("insert into staged_unit (Code) values ('a')"), {"'a'"}},
        {"an unknown table's update", Sql("update staged_unit set Code='a' where Name='b'"), {"'a'"}},
        {"a select's own expression",
         Sql("insert into unit (Code,Name) select 'a',concat('b',Name) from agent"),
         {"'b'"}},
        {"neither reads nor deletes", Sql("delete from unit where Code='%s'", QString("a")), {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Shape);
        EXPECT_EQ(UncheckedTexts(row.Statement.Bytes()), row.Unchecked);
    }
}

TEST(TextLimitsCheck, CountsTheCharactersInPolish)
{
    EXPECT_EQ(TextTooLongText("Kod", 1), "Pole „Kod” może mieć najwyżej 1 znak");
    EXPECT_EQ(TextTooLongText("Kod", 4), "Pole „Kod” może mieć najwyżej 4 znaki");
    EXPECT_EQ(TextTooLongText("Kod", 12), "Pole „Kod” może mieć najwyżej 12 znaków");
    EXPECT_EQ(TextTooLongText("Kod", 32), "Pole „Kod” może mieć najwyżej 32 znaki");
    EXPECT_EQ(TextTooLongText("Kod", 255), "Pole „Kod” może mieć najwyżej 255 znaków");
}
