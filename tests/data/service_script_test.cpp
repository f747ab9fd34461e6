#include "core/code_page.h"
#include "data/schema/service_script.h"
#include "support/database.h"

namespace {

class ServiceScripts : public EmptyDatabaseTest {
protected:
    static QString RefusalOfScript(const QString& text)
    {
        return RefusalOf(RunServiceScript(ParseServiceScript(ToCp1250(text))));
    }
};

} // namespace

TEST_F(ServiceScripts, StateTheirPurposeOnlyAtTheTop)
{
    const ServiceScript script = ParseServiceScript(ToCp1250(u"\n #! Usuwa błąd \r#!drugi\r\n#! nie\n\n#! nie\ndo 1"));
    EXPECT_EQ(script.Purpose, (QStringList{"Usuwa błąd", "drugi", "nie"}));
    ASSERT_EQ(script.Statements.size(), 1u);
    EXPECT_EQ(script.Statements[0].Text, "#! nie\ndo 1;");
    EXPECT_TRUE(ParseServiceScript(" \r\n").Statements.empty());
}

TEST_F(ServiceScripts, RunPastFailuresAndListThemByLine)
{
    const QString refusal = RefusalOfScript("#! cel\nzle;\ndrop\n\ntable brak;\n"
                                            "create table t (Text char(9)) charset=cp1250;\nselect * from t;\n"
                                            "-- komentarz\ninsert\ninto t\n# drugi\nvalues ('żółć 5%')");
    const QStringList lines = refusal.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0], HasText("Błąd 2..2: \"Błąd wewnętrzny 1064"));
    EXPECT_THAT(lines[1], HasText("Błąd 3..5: \"Błąd wewnętrzny 1051"));
    EXPECT_EQ(Rows("select Text from t"), QStringList{"żółć 5%"});
}

TEST_F(ServiceScripts, LeaveNoLockTransactionOrSettingBehind)
{
    EXPECT_EQ(RefusalOfScript("create table t (Id int);\nset autocommit=0, sql_mode='';\nlock tables t write;\n"
                              "insert into t values (1);"),
              "");
    EXPECT_THAT(Rows("select @@autocommit,@@sql_mode").front(), HasText("1|NO_UNSIGNED_SUBTRACTION,STRICT"));
    OnWorkstations(1, [](int) { EXPECT_EQ(Rows("select Id from t"), QStringList{"1"}); });
}
