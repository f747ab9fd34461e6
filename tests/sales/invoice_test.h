// A firm that is ready to invoice, and the steps that the tests of all invoice windows take.
#pragma once

#include "core/sql/sql.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/firm_accounts.h"
#include "sales/bindings.h"
#include "support/invoices.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/ui/edits.h"
#include "support/ui/harness.h"
#include "support/ui/lists.h"
#include "support/ui/printout.h"
#include "ui/containers.h"

#include <QTest>

class InvoiceTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        BindSalesEntries();
        for (const auto& [key, text] : {std::pair{TStaticKey::SellerName, "Stolarnia Dąb sp. z o.o."},
                                        {TStaticKey::HeaderName, "Stolarnia Dąb"},
                                        {TStaticKey::TaxNumber, "7780001234"},
                                        {TStaticKey::Street, "ul. Leśna 4"},
                                        {TStaticKey::City, "62-020 Swarzędz"},
                                        {TStaticKey::InvoicePlace, "Swarzędz"}})
            SetStaticValue(key, text);
        Alfa = AddAgent({.Receiver = true,
                         .Code = "ALFA",
                         .Name = "Alfa S.A.",
                         .NIP = "5260001246",
                         .Adress = "00-950\rWarszawa\rul. Prosta 12",
                         .Days = 14});
        A = AddItem({.Kind = TIndexKind::Goods, .Name = "Zawias meblowy", .MinimumPrice = 100'000});
        B = AddItem({.Kind = TIndexKind::Goods, .Name = "Klej stolarski", .Unit = "kg"});
        CashBox = Insert("insert into paymentcode set Code='KASA', Value=0, Date=0, CashBox=1");
        AddEmployee("NOWAK", TEmployerKind::Sales);
        OrThrow(InsertFirmAccount({.Code = "PKO", .Account = "11102010260000000000000001"}));
    }

    // 7 of A at 12.34 less 5.5 % and 2.5 of B at 19.99.
    TId DeliverBoth() { return DeliverGoods(Alfa, {{A, 7'000, 123'400, 55}, {B, 2'500, 199'900, 0, "8%"}}); }

    // What an edit shows, with plain blanks between thousands.
    static std::string Shown(const QWidget& window, const QString& name)
    {
        return TextOf(window, name).replace(QChar::Nbsp, ' ').toStdString();
    }

    static void ClickCaption(QWidget& window, const QString& name)
    {
        QTest::mouseClick(Find<TGroupCaption>(window, name).Label(), Qt::LeftButton);
        Settle();
    }

    // Announces the questions before the first document of a series.
    static void ExpectQuestions(const QString& question = "Zarejestrować ?")
    {
        ExpectMessage(question, MsgButton::Yes);
        ExpectDialog("TAChangeDocNumber", [](QWidget& dialog) { Click(dialog, "BtnOk"); });
    }

    // Gives what is printed afterwards.
    static Printout Register(QWidget& window, const QString& question = "Zarejestrować ?")
    {
        ExpectQuestions(question);
        return CatchPrintout([&] { Click(window, "BtnOk"); });
    }

    TId Alfa = 0;
    TId A = 0;
    TId B = 0;
    TId CashBox = 0;
};
