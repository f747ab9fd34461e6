#include "core/definitions/accounting.h"
#include "core/definitions/kinds.h"
#include "core/definitions/names.h"
#include "core/definitions/rights.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Definitions, EnumeratorsStandAtTheirRows)
{
    EXPECT_EQ(DocInfoTable[TDocType::MMMinus].Symbol, "MM-");
    EXPECT_EQ(DocInfoTable[TDocType::BO].Symbol, "BO");
    EXPECT_EQ(DefStockTable[TStockType::REK].Symbol, "REK");
    EXPECT_EQ(DefIndexTable[TIndexKind::Location].Name, "Lokalizacje");
    EXPECT_EQ(RightNames[TRight::Manager], "Naczelnik");
    EXPECT_EQ(RightNames[TRight::FastProduction], "Szybka produkcja");
    EXPECT_EQ(MessageKindNames[TMessageKind::MP], "Dok. MP - Magazyn przyjął");
    EXPECT_EQ(PaymentFormNames[TPaymentForm::DocumentsAgainstPayment], "D/P");
    EXPECT_EQ(AccountSchemeTable[TSchemeKind::REM].Name, "Dokumenty REM");
    EXPECT_EQ(AccountSchemeTable[TSchemeKind::Purchase].Categories.Mask(), 59u);
}

TEST(Definitions, AnUnknownStoredCodeHasNoNameAndAllowsNothing)
{
    EXPECT_EQ(RightNames[TRight::AdministratorOnly], "");
    EXPECT_EQ(MonthNames[-1], "");
    EXPECT_TRUE(DocInfoTable[CorrectionDocType].StockKinds.empty());
    EXPECT_FALSE(DocInfoTable[CorrectionDocType].Correctable);
    EXPECT_FALSE(DocInfoTable.Codes().Has(CorrectionDocType));
}

TEST(Definitions, ASetListsItsMembersInIncreasingOrder)
{
    using enum TStockType;
    const TStockTypes allowed = DocInfoTable[TDocType::ZWR].StockKinds;
    EXPECT_EQ(std::vector(allowed.begin(), allowed.end()), (std::vector{SUR, PWY, WYG, HAN, NAR, SOC, ODP, DEP, REK}));
    EXPECT_EQ(*TRights{TRight::AdministratorOnly}.begin(), TRight::AdministratorOnly);
}
