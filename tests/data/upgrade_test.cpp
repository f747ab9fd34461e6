#include "data/admin/state.h"
#include "data/schema/backup.h"
#include "data/schema/backup_file.h"
#include "data/schema/upgrade.h"
#include "data/schema/upgrade_steps.h"
#include "support/database.h"

#include <QBuffer>

namespace {

constexpr qint64 Oldest = PackVersion(1, 1, 176);

QString OldestName(const SchemaTable& table, const SchemaColumn& column)
{
    const QString name = QString(table.Name) + '.' + column.Name;
    return name == "limitcontent.ParentId"        ? "Template"
           : name == "commisioncontent.RequestId" ? "VocabularyId"
                                                  : column.Name;
}

bool IsAddedByStep(const SchemaTable& table, const QString& key)
{
    return std::ranges::any_of(UpgradeSteps(), [&](const UpgradeStep& step) {
        const QString statement = step.Statement;
        return statement.startsWith(QString("alter table %1 ").arg(table.Name)) &&
               statement.contains(key.mid(key.indexOf('(')));
    });
}

void CreateOldestTable(const SchemaTable& table)
{
    QStringList definitions;
    for (const SchemaColumn& column : table.Columns) {
        if (ExistsInVersion(column, Oldest))
            definitions << OldestName(table, column) + ' ' + column.Definition;
    }
    for (const QString& key : QString(table.Keys).split(", ", Qt::SkipEmptyParts)) {
        if (!IsAddedByStep(table, key))
            definitions << key;
    }
    if (QStringList{"limitcontent", "orderrequest", "commisionrequest"}.contains(table.Name))
        definitions << QString("primary key (%1,VocabularyId)").arg(table.Columns[1].Name);
    Execute("create table %s (%s)%s", TableName(table), Sql::Trusted(definitions.join(',')), Sql(TableCharacterSet));
}

// Items 1 and 2 are materials, 3 is an operation counted in "godz", 4 an own service, 9 the product.
constexpr const char* OldestRows[] = {
    "state values (1,1,65968),(1,-1,12345),(3,5,3),(5,24,7),(5,25,8)",
    "user (Id,Name,Passwd) values (1,'admin',''),(2,'ewa','')",
    "valut values (4,'PLN','Złote',1)",
    "vat (Code) values ('8%'),('22%')",
    "unit (Id,Code,Name) values (1,'szt','Sztuki'),(2,'godz','Robocze'),(3,'min','Minuty')",
    "stock values (1,'USL','',5),(2,'SOC','',7)",
    "vocabulary1 values (1,0,'SU',''),(2,6,'OP',''),(3,5,'US','')",
    "vocabulary2 values (1,1,'',''),(2,2,'',''),(3,3,'','')",
    "vocabulary3 values (1,1,'',''),(2,2,'',''),(3,3,'','')",
    "vocabulary4 (Id,Parent,Code,Name,AlterName,UnitId) values (1,1,'1','','',1),(2,1,'2','','',1),(3,2,'3','','',2),"
    "(4,3,'4','','',1)",
    "algoritm (Code,FormulaE) values ('A','!ROB+!SUR')",
    "limitcontent (LimitId,VocabularyId,Weight,Count,Template) values (9,1,1,2000,0),(9,3,2,500,700)",
    "commision (Id,Number,Code,Count) values (1,10001,'',4000),(2,100001,'',1000)",
    "commisionrequest (CommisionId,VocabularyId,Count) values (1,1,8000),(1,2,3000),(1,3,2000),(2,1,100)",
    "document (Id,DocType) values (1,17),(2,24),(3,25)",
    "documentcommision values (1,1),(2,1)",
    "documentemployer values (1,5),(2,6),(3,7)",
    "flow (Id,DocumentId,ReferenceId,VocabularyId,Count) values (1,1,0,3,1500),(2,2,1,3,1251)",
    "commisioncontent (FlowId,CommisionId,VocabularyId) values (1,1,3),(7,2,2)",
    "content (Id,Count) values (3,4500)",
    "remanent (Count) values (1)",
    "invoice (Id,PrevInvoiceId,InvoiceType,Code,RegDate) values "
    "(1,0,4,'',11),(2,1,1,'',12),(3,0,0,'',13),(4,3,0,'',14),"
    "(5,4,1,'',15),(6,0,0,'',16),(7,6,0,'',17)",
    "invoicecontent (InvoiceId,VocabularyId,Count) values (2,-1,1000),(2,1,1000)",
    "invoicetext values (2,-1,'Usługa d''Arc'),(2,3,'Uwagi')",
    "agent (Id,Code,Name,NIP,Regon,Bank,Account) values (1,'A','','','','','')",
    "discount values (1,1,50),(1,99,70)",
    "ordercard (Number,Code,AgentId,AgentCode) values (1,'',1,'')",
};

QByteArray OldestBackup()
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    BackupWriter writer(file);
    writer.WriteInteger(Oldest);
    for (const SchemaTable& table : SchemaTables()) {
        if (!ExistsInVersion(table, Oldest))
            continue;
        for (TMySqlQuery query = Engine().OpenQuery(Sql("select * from %s", TableName(table))); query.Next();) {
            writer.BeginRow();
            for (int field = 0; const SchemaColumn& column : table.Columns) {
                if (ExistsInVersion(column, Oldest) && column.Kind == StorageKind::Text)
                    writer.WriteText(query.Bytes(field++));
                else if (ExistsInVersion(column, Oldest))
                    writer.WriteInteger(query.Integer(field++));
            }
        }
        writer.EndTable();
    }
    return file.data();
}

QString Restore(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return RaisedBy([&] { RestoreBackup(CheckBackup(file)); });
}

void ExpectConvertedRows()
{
    const std::pair<const char*, const char*> expected[] = {
        {"Id,Sub,Value from state", "1|1|197638 3|7|3 5|24|7 5|30|8"},
        {"Id,PrevInvoiceId,VatDate from invoice", "1|2|11 2|0|12 3|5|13 4|5|14 5|0|15 6|0|16 7|0|17"},
        {"Id,WordType from vocabulary1", "1|0 2|6 3|7"},
        {"Id,DocType,UserId from document", "1|17|1 2|24|1 3|30|1"},
        {"Code,StockType from stock", "SOC|8 UOB|5 USL|7"},
        {"Id,ExtCode,Time from unit", "1|pcs|0 2|godz|3600 3|min|60"},
        {"Code,FisCode from vat", "22%| 8%|B"},
        {"CommisionId,VocabularyId,Weight,Pmr,Ext from commisionrequest",
         "1|1|999|0|1 1|2|999|0|2 1|3|999|1|0 2|1|999|0|0"},
        {"L.Template,N.VocabularyId,L.VocabularyId,L.Count,N.Pmr,N.Count,N.ParentId from limitcontent N"
         " left join limits L on L.Id=N.LimitId",
         "0|1|9|1|0|2000|0 0|3|9|1|1|500|0 1|3|9|1|1|700|0"},
        {"FlowId,RequestId from commisioncontent", "1|3 7|0"},
        {"Code,FormulaE from algoritm", "A|!OPR+!SUR"},
        {"FlowId,EmployerId,OprNominator,OprDenominator,NoMul,Pmr from operationflow", "1|5|4000|2000|0|1"},
        {"FlowId,CommisionId,RequestId,EmployerId,OprDenominator,TimeStart,Time from operationout",
         "2|1|3|6|2000|28800|4504"},
        {"DocumentId,EmployerId from documentemployer", "3|7"},
        {"Id,Number from commision", "1|100001 2|1000001"},
        {"ContentId,Count,Kind,(select count(*) from remanent) from detail", "3|4500|2|0"},
        {"VocabularyId,AltName from invoicecontent", "0|Usługa d'Arc 1|"},
        {"TextType,Info from invoicetext", "3|Uwagi"},
        {"Id,Name,ValutId from pricelist", "0|Detaliczny|4 1|Hurtowy|4"},
        {"AgentId,Discount from discount", "1|50"},
        {"UserId,Code,Kind from userarea left join stock on Id=AreaId", "2|SOC|0 2|UOB|0 2|USL|0"},
        {"Code,UsableMask from tagcards", "Branża|1 Rejon|1"},
        {"Enabled,PayAgentId from agent,ordercard", "1|1"},
        {"Id,MsgNeed from user", "1|1 2|1"},
    };
    for (const auto& [select, rows] : expected)
        EXPECT_EQ(Rows("select %s order by 1,2", Sql::Trusted(select)).join(' '), QString(rows)) << select;
    EXPECT_TRUE(VerifyStateIntegrity());
}

QStringList AllColumns()
{
    return Rows("select table_name,column_name,collation_name from information_schema.columns"
                " where table_schema=database() order by 1,2");
}

QStringList AllIndexes()
{
    return Rows("select table_name,group_concat(column_name order by seq_in_index) from information_schema.statistics"
                " where table_schema=database() group by table_name,index_name order by 1,2");
}

class Upgrade : public EmptyDatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmptyDatabaseTest::SetUp());
        LedgerByHand = true; // the oldest rows hold only what their conversion needs
        for (const SchemaTable& table : SchemaTables()) {
            if (ExistsInVersion(table, Oldest))
                CreateOldestTable(table);
        }
        for (const char* rows : OldestRows)
            Execute("insert into %s", Sql::Trusted(rows));
    }

    // Leaves a current database of other data in place of the oldest one.
    static QByteArray BackUpAndReplace()
    {
        const QByteArray backup = OldestBackup();
        CreateAllTables();
        Execute("insert into state values (1,1,%d),(1,2,46000)", ProgramVersion);
        return backup;
    }
};

} // namespace

TEST_F(Upgrade, BringsTheOldestDatabaseToTheCurrentStructure)
{
    OnWorkstations(2, [](int) { RunUpgradeSteps(); });
    ExpectConvertedRows();

    const QStringList columns = AllColumns();
    QStringList indexes = AllIndexes();
    CreateAllTables();
    EXPECT_EQ(columns, AllColumns());
    indexes << "limits|VocabularyId,Template"; // the one key that no step adds
    EXPECT_THAT(AllIndexes(), testing::IsSubsetOf(indexes));
}

TEST_F(Upgrade, GoesOnAfterAFailureOfAnyStatement)
{
    const auto nextStep = [] {
        return Exists("select 1 from information_schema.tables where table_schema=database() and"
                      " table_name='upgradeprogress'")
                   ? SelectValue("select NextStep from upgradeprogress")
                   : 0;
    };
    // The statements before this one take the lock and read the version, which is tried again when it fails.
    constexpr int FirstToFail = 4;
    for (int number = FirstToFail;; ++number) {
        const qint64 step = nextStep();
        {
            const FailingStatement failure(number);
            const QString raised = RaisedBy([] { RunUpgradeSteps(); });
            if (!failure.WasReached()) {
                ASSERT_EQ(raised, "");
                break;
            }
            ASSERT_THAT(raised, HasText("awaria")) << "in step " << step;
        }
        ASSERT_EQ(ReadDatabaseVersion(), Oldest);
        if (nextStep() != step)
            number = FirstToFail;
    }
    ExpectConvertedRows();
}

TEST_F(Upgrade, ConvertsAnOldBackupInTheSameWay)
{
    EXPECT_EQ(Restore(BackUpAndReplace()), "");
    ExpectConvertedRows();
    EXPECT_EQ(Rows("show tables").size(), 106);
}

TEST_F(Upgrade, KeepsTheDataWhenAnOldBackupCannotBeConverted)
{
    Execute("insert into stock values (9,'UOB','',0)");
    const QByteArray backup = BackUpAndReplace();
    const QStringList before = DatabaseFingerprint();
    EXPECT_THAT(Restore(backup), HasText("1062"));
    EXPECT_EQ(DatabaseFingerprint(), before);
}

TEST_F(Upgrade, PutsTheDataBackWhenTheRestoringWorkstationDied)
{
    const QByteArray backup = BackUpAndReplace();
    const QStringList before = DatabaseFingerprint();
    Engine().BeforeStatement = [](const Sql& statement) {
        if (statement.Bytes().startsWith("update vocabulary1"))
            Engine().Disconnect();
    };
    EXPECT_NE(Restore(backup), "");
    Engine().BeforeStatement = nullptr;

    ASSERT_EQ(ReadDatabaseVersion(), Oldest);
    RunUpgradeSteps();
    EXPECT_EQ(DatabaseFingerprint(), before);
}
