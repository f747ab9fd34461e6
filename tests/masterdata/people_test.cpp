#include "masterdata/partners/employee_editor.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/partners/person_list.h"
#include "report/code39.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/lists.h"

#include <QLabel>

namespace {

class PeopleWindows : public WindowTest {
protected:
    static TId AddPerson(const QString& surname, TId agentId = 0, bool enabled = true)
    {
        return OrThrow(InsertPerson({.AgentId = agentId,
                                     .FirstName = surname,
                                     .Name = "Ewa",
                                     .EMail = "ewa@firma.pl",
                                     .Phone1 = "61 852 00 11",
                                     .Position = "Księgowa",
                                     .Enabled = enabled}));
    }
};

} // namespace

TEST_F(PeopleWindows, AContractorsPersonsAreListedAloneWithTheirAffiliations)
{
    const TId budex = AddAgent("BUDEX", "Budex");
    const TId linked = AddPerson("Lis", budex);
    AddPerson("Obca", AddAgent("INNY"));
    AddPerson("Własna");
    AddEmployee("A");
    AddEmployee("B");
    Execute("update employer set PersonId=%d", linked);
    Execute("update user set PersonId=%d,Name='szef'", linked);

    ExpectDialog("TAPersons", [](QWidget& list) {
        Click(list, "BtnStaff");
        FlushTimers();
        EXPECT_EQ(ListCells(list, "Afiliacja"),
                  Lines{"Kontrahent: Budex; Pracownik: A; Pracownik: B; Użytkownik: szef"});
        ExpectDialog("TAPersonEdit", [](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "EAgent"), "BUDEX");
            Type(dialog, "EName", "Adam");
            EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
            Type(dialog, "EFirstName", "Bąk");
            Click(dialog, "EEnabled");
            Shot(dialog, "person_editor");
            Click(dialog, "BtnOk");
        });
        Click(list, "BtnAdd");
        EXPECT_EQ(ListCells(list, "Nazwisko"), (Lines{"Bąk", "Lis"}));
        ClickTitle(list, "Aktywny");
        EXPECT_EQ(ListCells(list, "Aktywny"), (Lines{"Tak", "Nie"}));
        Shot(list, "person_list");
        Type(list, "ETxtSearch", "xyz");
        FlushTimers();
        EXPECT_EQ(Find(list, "ETxtSearch").palette().color(QPalette::Text), QColor(0xC0, 0, 0)) << "dark red";
    });
    ExecuteAgentPersons(budex);
}

TEST_F(PeopleWindows, AWorkerNeedsAPinTwiceAndTakesTheNameOfTheLinkedPerson)
{
    AddPerson("Nowak Lis");
    AddPerson("Dawna", 0, false);
    ExpectDialog("TAEmployerEdit", [](QWidget& dialog) {
        EXPECT_FALSE(IsShown(dialog, "EBadge") || IsShown(dialog, "BtnOperations"));
        EXPECT_EQ(FocusedName(dialog), "ECode");
        Type(dialog, "ECode", "en");
        Type(dialog, "EStakeL", "31,5");
        ExpectDialog("TAPersons", [](QWidget& list) {
            Click(list, "BtnInactive");
            FlushTimers();
            EXPECT_TRUE(RowStyle(list, "Dawna").Italic);
            DoubleClickRow(list, "Nowak Lis");
        });
        Click(dialog, "EPersonBtn");
        Shot(dialog, "employee_2");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EPin", "4321");
        EXPECT_FALSE(IsEnabled(dialog, "BtnOk"));
        Type(dialog, "EPinAgain", "4321");
        Shot(dialog, "employee_1");
        for (const char* page : {"Adres", "Informacje"}) {
            Choose(dialog, "PageControl", page);
            Shot(dialog, QString("employee_") + page);
        }
        Click(dialog, "BtnOk");
    });
    ASSERT_TRUE(EditEmployer(0));
    EXPECT_EQ(Rows("select Code,FirstName,Name,PIN,StakeL,PersonId from employer"),
              QStringList{"EN|Nowak Lis|Ewa|4321|315000|1"});
}

TEST_F(PeopleWindows, OnlyAWorkersBadgeAsksForThePin)
{
    const TId id = AddEmployee("KOWAL");
    ExpectDialog("TAEmployerEdit", [](QWidget& dialog) {
        const auto shows = [&](const QString& payload) {
            const QImage badge = Find<QLabel>(dialog, "EBadge").pixmap().toImage();
            return badge == DrawCode39(badge.size(), payload).Image.convertToFormat(badge.format());
        };
        Click(dialog, "BtnWithPIN");
        EXPECT_TRUE(shows("000000001.2"));
        Choose(dialog, "EKind", "Handlowy");
        EXPECT_TRUE(shows("000000001.1"));
        Click(dialog, "BtnWithText");
        Shot(dialog, "employee_badge");
        Click(dialog, "BtnOk");
    });
    EditEmployer(id);
    EXPECT_EQ(GetEmployer(id)->PIN, "\1");
}

TEST_F(PeopleWindows, TheEmployeePickerKeepsOneKindOnShowAndAcceptsOnlyItsOwn)
{
    AddEmployee("KOWAL");
    AddEmployee("INNY", TEmployerKind::Other);
    const TId seller = AddEmployee("SKLEP", TEmployerKind::Sales);
    const LookupOptions sellers = EmployerLookup(TEmployerKind::Sales);
    EXPECT_EQ(sellers.Load().size(), 1u);
    ExpectDialog("TAEmployers", [](QWidget& list) {
        for (const char* box : {"BtnOther", "BtnProduction", "BtnOther", "BtnSales", "BtnProduction"})
            Click(list, box);
        FlushTimers();
        EXPECT_EQ(ListCells(list, "Rodzaj"), Lines{"I"});
        EXPECT_TRUE(RowStyle(list, "INNY").Italic);
        Click(list, "BtnSales");
        FlushTimers();
        Type(list, "ETxtSearch", "xyz");
        FlushTimers();
        EXPECT_EQ(Find(list, "ETxtSearch").palette().color(QPalette::Text), QColor(255, 0, 0));
        Type(list, "ETxtSearch", "kle");
        FlushTimers();
        Shot(list, "employee_list");
        Click(list, "BtnOk");
    });
    EXPECT_EQ(sellers.Pick(0), seller);
}

// The shop floor's worker choosers open on the production workers and take no one else, whatever boxes are ticked.
TEST_F(PeopleWindows, TheWorkerPickerTakesProductionWorkersOnly)
{
    const TId worker = AddEmployee("KOWAL");
    AddEmployee("SKLEP", TEmployerKind::Sales);
    AddEmployee("INNY", TEmployerKind::Other);
    ExpectDialog("TAEmployers", [](QWidget& list) {
        EXPECT_TRUE(IsChecked(list, "BtnProduction"));
        EXPECT_FALSE(IsChecked(list, "BtnSales"));
        EXPECT_FALSE(IsChecked(list, "BtnOther"));
        Click(list, "BtnSales");
        Click(list, "BtnOther");
        FlushTimers();
        ExpectTaken(list, {{"KOWAL", true}, {"SKLEP", false}, {"INNY", false}});
        FocusRow(list, "KOWAL");
        Click(list, "BtnOk");
    });
    EXPECT_EQ(PickWorker(0), worker);
}
