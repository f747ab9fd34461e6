// The simulated fiscal printer in tests.
#pragma once

#include "data/sales/fiscal_printers.h"
#include "data/sales/sales_symbols.h"
#include "sales/fiscal/fiscal_simulator.h"
#include "support/master_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

// The workstation has a driver while this lives.
class SimulatedPrinter {
public:
    explicit SimulatedPrinter(int failAt = 0) { UseFiscalPrinter(MakeFiscalSimulator(Path(), failAt)); }
    ~SimulatedPrinter() { UseFiscalPrinter(MakeFiscalSimulator({})); }

    // The calls since the last look.
    std::vector<std::string> TakeJournal() const
    {
        std::vector<std::string> calls;
        QFile journal(Path());
        for (journal.open(QIODevice::ReadWrite); !journal.atEnd();)
            calls.push_back(journal.readLine().trimmed().toStdString());
        journal.remove();
        return calls;
    }

private:
    QString Path() const { return m_folder.filePath("journal"); }

    QTemporaryDir m_folder;
};

// A "VENTO PL 1.0" on COM3.
inline TId AddFisPrn(const QString& code)
{
    return OrThrow(InsertFisPrn({.Code = code, .Driver = 5, .Port = "COM3", .Info = "Sklep firmowy"}));
}

// A sales symbol with a printer of the same name, which it reaches on COM2.
inline TId AddFiscalSymbol(const QString& code)
{
    InvoiceCode symbol = *GetInvoiceCode(AddInvoiceCode(code));
    symbol.FisPrnId = AddFisPrn(code);
    symbol.Port = "COM2";
    OrThrow(UpdateInvoiceCode(symbol));
    return symbol.Id;
}
