#include "sales/fiscal/fiscal_printer.h"

#include "sales/fiscal/fiscal_simulator.h"

namespace {
std::unique_ptr<FiscalPrinter> Driver;
}

FiscalPrinter& FP()
{
    if (!Driver)
        Driver = MakeFiscalSimulator(qEnvironmentVariable("VARNEL_FISCAL_SIMULATOR"),
                                     qEnvironmentVariableIntValue("VARNEL_FISCAL_FAIL_AT"));
    return *Driver;
}

void UseFiscalPrinter(std::unique_ptr<FiscalPrinter> printer)
{
    Driver = std::move(printer);
}
