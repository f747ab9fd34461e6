// Once every folder has bound its part, no entry, menu item or message kind is left without what it opens. The list
// of entries is written out here; the sources are read to find any that a new header adds and the list misses.
#include "entries/analyses.h"
#include "entries/finance.h"
#include "entries/menu.h"
#include "entries/messages.h"
#include "entries/orders.h"
#include "entries/production.h"
#include "entries/sales.h"
#include "entries/shell.h"
#include "entries/shopfloor.h"
#include "entries/warehouse.h"
#include "shell/all_entries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct NamedEntry {
    QString Name;
    bool Bound = false;
};

#define ENTRY(name)                                                                                                    \
    NamedEntry                                                                                                         \
    {                                                                                                                  \
        QStringLiteral(#name), static_cast<bool>(name)                                                                 \
    }

std::vector<NamedEntry> BoundEntries()
{
    return {
        ENTRY(ExecuteAnalizeAgent),
        ENTRY(ExecuteAnalizePayments),
        ENTRY(ExecuteAnalizePrice),
        ENTRY(ExecuteAnalizeReceivers),
        ENTRY(ExecuteAnalizeSellAgent),
        ENTRY(ExecuteAnalizeSellAgregate),
        ENTRY(ExecuteAnalizeSellDocument),
        ENTRY(ExecuteAnalizeSellIndex),
        ENTRY(ExecuteAnalizeComeFrom),
        ENTRY(ExecuteAnalizeContented),
        ENTRY(ExecuteAnalizeProduct),
        ENTRY(ExecuteAnalizeIntake),
        ENTRY(ExecuteAnalizeSplitForCommision),
        ENTRY(PickCommisionIds),
        ENTRY(ExecuteAnalizeCommision),
        ENTRY(ExecuteCommisionFlow),
        ENTRY(PrintCommisionNeed),
        ENTRY(PrintDocumentGuide),
        ENTRY(WatchNeedItem),
        ENTRY(CheckNeedWatch),
        ENTRY(ExecuteSellIndexView),
        ENTRY(ExecuteSellAgentView),
        ENTRY(ExecuteLabourTool),
        ENTRY(PickAccount),
        ENTRY(PickIntrastatCode),
        ENTRY(PickPaymentCode),
        ENTRY(EditInvoiceEx),
        ENTRY(EditInvoiceExPreset),
        ENTRY(EditPayment),
        ENTRY(ExecutePaymentHistory),
        ENTRY(PickInvoiceToSettle),
        ENTRY(PickOrder),
        ENTRY(EditOrder),
        ENTRY(ExecuteOrderContain),
        ENTRY(PrintOrder),
        ENTRY(ExecuteEmOrderContain),
        ENTRY(PrintDocEmOrder),
        ENTRY(PickExOrder),
        ENTRY(EditExOrder),
        ENTRY(EditExOrderPreset),
        ENTRY(ExecuteExOrderContain),
        ENTRY(PrintDocExOrder),
        ENTRY(OpenExOrderMail),
        ENTRY(PickExKwant),
        ENTRY(ExecuteIndexSuppliers),
        ENTRY(PickIndexSupplier),
        ENTRY(ExecuteReservationWait),
        ENTRY(OrderFromSupplier),
        ENTRY(PickCommision),
        ENTRY(EditCommision),
        ENTRY(PickCommisionRequest),
        ENTRY(PickCommisionReplacement),
        ENTRY(PickBasePart),
        ENTRY(ExecuteEngineConnection),
        ENTRY(ExecuteCommisionService),
        ENTRY(ExecuteFastCommision),
        ENTRY(ExecuteTotalGenerator),
        ENTRY(NewInvoiceLocal),
        ENTRY(NewInvoiceExport),
        ENTRY(ExecuteInvoiceHistory),
        ENTRY(PickFisPrn),
        ENTRY(ExecuteChangeDate),
        ENTRY(PickFirmAccount),
        ENTRY(EditFirmAccount),
        ENTRY(PickDefect),
        ENTRY(PickWaste),
        ENTRY(ExecuteFastCommTerminal),
        ENTRY(ExecuteWorkerTerminal),
        ENTRY(ExecuteWorkPlaningKor),
        ENTRY(ExecuteOvermanKor),
        ENTRY(ExecuteWorkPlaning),
        ENTRY(OpenDocument),
    };
}

#undef ENTRY

QStringList DeclaredEntries()
{
    QStringList names;
    const QDir folder(QStringLiteral(VARNEL_SOURCE_FOLDER "/entries"));
    const QRegularExpression declaration(QStringLiteral(R"(inline Entry<[^;]*?(\w+)\s*;)"));
    for (const QString& file : folder.entryList({QStringLiteral("*.h")}, QDir::Files, QDir::Name)) {
        QFile header(folder.filePath(file));
        if (!header.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << file.toStdString();
        const QString text = QString::fromUtf8(header.readAll());
        for (const QRegularExpressionMatch& match : declaration.globalMatch(text))
            names << match.captured(1);
    }
    return names;
}

TEST(EveryEntry, IsBoundOnceAllFoldersHaveBoundTheirs)
{
    BindAllEntries();
    QStringList listed;
    for (const NamedEntry& entry : BoundEntries()) {
        listed << entry.Name;
        EXPECT_TRUE(entry.Bound) << entry.Name.toStdString() << " is not bound";
    }
    const QStringList declared = DeclaredEntries();
    EXPECT_GT(declared.size(), 50);
    for (const QString& name : declared)
        EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " is declared but not in this test's list";
}

TEST(EveryMenuItem, OpensSomething)
{
    BindAllEntries();
    for (int item = 0; item <= static_cast<int>(TMenuItem::SplitStockCosts); ++item)
        EXPECT_TRUE(MenuOpeners.contains(static_cast<TMenuItem>(item)) && MenuOpeners[static_cast<TMenuItem>(item)])
            << "menu item " << item << " opens nothing";
}

// A text message is shown by the message window itself; every other kind opens what it tells of.
TEST(EveryMessageKind, OpensSomething)
{
    BindAllEntries();
    for (int kind = static_cast<int>(TMessageKind::CustomerOrder); kind <= static_cast<int>(TMessageKind::MP); ++kind)
        EXPECT_TRUE(MessageOpeners.contains(static_cast<TMessageKind>(kind)) &&
                    MessageOpeners[static_cast<TMessageKind>(kind)])
            << "message kind " << kind << " opens nothing";
}

} // namespace
