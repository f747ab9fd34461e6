#include "data/schema/structure.h"

#include "core/sql/one_moment.h"
#include "core/sql/text_limits.h"

namespace {

using enum StorageKind;
constexpr auto V = PackVersion;
constexpr qint64 Original = ProgramVersion;

} // namespace

// A backup holds no names, so the order of tables and of columns here is its file format.
const std::vector<SchemaTable>& SchemaTables()
{
    // clang-format off
    static const std::vector<SchemaTable> tables = {
        // Chart of accounts (a tree).
        {"accountplan", V(3, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Parent", Integer, "int not null default 0"},
            {"Kind", Integer, "tinyint unsigned not null default 0"},
            {"NodeOption", Integer, "tinyint unsigned not null default 0"},
            {"Code", Text, "char(8) not null", "Konto"},
            {"Name", Text, "tinytext", "Nazwa konta"},
        }, "unique key (Parent,Code), unique key (Parent,Id)"},
        // Accounting posting schemes.
        {"accountscheme", V(3, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Kind", Integer, "tinyint not null default 0"},
            {"ParamA", Integer, "tinyint not null default 0"},
            {"ParamB", Integer, "tinyint not null default 0"},
            {"ParamC", Integer, "tinyint not null default 0"},
            {"ParamD", Integer, "tinyint not null default 0"},
            {"ParamE", Integer, "tinyint not null default 0"},
            {"Sign", Integer, "tinyint not null default 0"},
            {"What", Integer, "tinyint not null default 0"},
            {"Account1Id", Integer, "int not null default 0"},
            {"Account2Id", Integer, "int not null default 0"},
        }, "unique key (Kind,ParamA,ParamB,ParamC,ParamD,ParamE,Id)"},
        // Contractors (customers and suppliers).
        {"agent", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"S", Integer, "tinyint unsigned not null default 0"},
            {"R", Integer, "tinyint unsigned not null default 0"},
            {"L", Integer, "tinyint unsigned not null default 0"},
            {"H", Integer, "tinyint unsigned not null default 0", V(2, 0, 3), "0"},
            {"Conn", Integer, "tinyint unsigned not null default 0", V(3, 3, 0), "0"},
            {"CountryId", Integer, "int not null default 0", V(2, 0, 3), "0"},
            {"Code", Text, "char(20) not null unique key", "Symbol"},
            {"Name", Text, "char(96) not null", "Nazwa"},
            {"NIP", Text, "char(20) not null", "NIP"},
            {"Regon", Text, "char(9) not null", "Regon"},
            {"Adress", Text, "tinytext", "Adres"},
            {"Email", Text, "tinytext", "E-mail", V(2, 0, 4), "''"},
            {"PersonName", Text, "tinytext", "Osoba do kontaktu", V(2, 0, 6), "''"},
            {"Bank", Text, "char(48) not null", "Nazwa banku"},
            {"Account", Text, "char(32) not null", "Numer konta"},
            {"Contact", Text, "tinytext", "Kontakt"},
            {"Info", Text, "mediumtext", "Uwagi"},
            {"Status", Integer, "tinyint not null default 0"},
            {"Days", Integer, "int not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"Discount", Integer, "smallint not null default 0"},
            {"Enabled", Integer, "tinyint unsigned not null default 0", V(3, 4, 2), "1"},
        }},
        // Contract price of an item for one contractor.
        {"agprice", V(2, 0, 7), {
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
        }, "primary key (VocabularyId,AgentId)"},
        // Price-calculation algorithms with four formulas.
        {"algoritm", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(8) unique key", "Symbol"},
            {"Info", Text, "tinytext", "Opis"},
            {"FormulaE", Text, "tinytext", "Formuła E"},
            {"FormulaM", Text, "tinytext", "Formuła M"},
            {"FormulaH", Text, "tinytext", "Formuła H"},
            {"FormulaD", Text, "tinytext", "Formuła D"},
            {"Expand", Integer, "tinyint unsigned not null default 0"},
            {"Average", Integer, "tinyint unsigned not null default 0"},
        }},
        // Bar code of an item.
        {"barcode", Original, {
            {"VocabularyId", Integer, "int not null default 0 primary key"},
            {"Code", Text, "char(48) not null", "Kod kreskowy"},
        }},
        // Revenue-and-expense ledger entries.
        {"bookcontent", V(2, 1, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Month", Integer, "tinyint not null default 0"},
            {"Year", Integer, "int not null default 0"},
            {"DocDate", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"BookEventId", Integer, "int not null default 0"},
            {"InvoiceId", Integer, "int not null default 0"},
            {"P7", Integer, "bigint not null default 0"},
            {"P8", Integer, "bigint not null default 0"},
            {"P10", Integer, "bigint not null default 0"},
            {"P11", Integer, "bigint not null default 0"},
            {"P12", Integer, "bigint not null default 0"},
            {"P13", Integer, "bigint not null default 0"},
            {"P15", Integer, "bigint not null default 0"},
            {"Code", Text, "tinytext", "Numer dowodu"},
            {"Info", Text, "tinytext", "Opis"},
        }, "unique key (Year,Month,Id), unique key (Year,Month,DocDate,Id)"},
        // Ledger event kinds.
        {"bookevent", V(2, 1, 0), {
            {"Id", Integer, "int auto_increment primary key", V(2, 3, 1), "null"},
            {"Code", Text, "char(8) not null", "Symbol"},
            {"Kind", Integer, "tinyint not null default 0"},
            {"Info", Text, "tinytext", "Opis"},
        }},
        // Break reason codes of shop-floor work records.
        {"breakcode", V(3, 1, 1), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(12) not null unique key", "Kod"},
            {"Name", Text, "tinytext", "Nazwa"},
        }},
        // Cash reports.
        {"cashboxrpt", V(3, 2, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"CodeId", Integer, "int not null"},
            {"Number", Integer, "int not null"},
            {"BegDate", Integer, "int not null"},
            {"EndDate", Integer, "int not null"},
        }, "unique key (CodeId,BegDate)"},
        // Commercial data of an item: VAT rate, PKWiU code, price levels and 16 list prices.
        {"catalogue", Original, {
            {"VocabularyId", Integer, "int not null default 0 primary key"},
            {"VatId", Integer, "int not null default 0"},
            {"Pkwiu", Text, "char(20) not null", "PKWiU"},
            {"Price16", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price15", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price14", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price13", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price12", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price11", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price10", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price09", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price08", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price07", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price06", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price05", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price04", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price03", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price02", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"Price01", Integer, "bigint not null default 0", V(3, 2, 0), "0"},
            {"HPrice", Integer, "bigint not null default 0"},
            {"MPrice", Integer, "bigint not null default 0"},
            {"LPrice", Integer, "bigint not null default 0"},
        }},
        // Production-order symbols.
        {"commcode", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(2) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"CommType", Integer, "tinyint unsigned not null default 0"},
            {"AccountId", Integer, "int not null default 0", V(3, 3, 0), "0"},
        }},
        // Production orders.
        {"commision", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"CommCodeId", Integer, "int not null default 0"},
            {"Number", Integer, "int unsigned not null default 0 unique key"},
            {"Code", Text, "char(12) not null", "Kod zlecenia"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0", V(2, 0, 7), "0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Done", Integer, "bigint not null default 0"},
            {"RegDate", Integer, "int not null default 0"},
            {"EndDate", Integer, "int not null default 0", V(1, 2, 1), "0"},
            {"CloseDate", Integer, "int not null default 0"},
            {"PartId", Integer, "bigint not null default 0", V(3, 4, 0), "0"},
            {"Doc", Integer, "tinyint unsigned not null default 0"},
            {"CompaundId", Integer, "int not null default 0"},
            {"CompaundCode", Integer, "int not null default 0"},
            {"Info", Text, "tinytext", "Uwagi", V(1, 2, 1), "''"},
        }},
        // Document lines linked to production orders and their requirement rows.
        {"commisioncontent", Original, {
            {"FlowId", Integer, "int not null default 0 primary key"},
            {"CommisionId", Integer, "int not null default 0"},
            {"RequestId", Integer, "int not null default 0"},
            {"Nominator", Integer, "bigint not null default 0"},
            {"Denominator", Integer, "bigint not null default 0"},
        }, "key (CommisionId,RequestId), key (RequestId,CommisionId)"},
        // Substitute items of a production-order requirement row.
        {"commisionreplacement", V(3, 1, 0), {
            {"ContentId", Integer, "bigint not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Base", Integer, "tinyint not null default 0"},
            {"Nominator", Integer, "bigint not null default 0"},
            {"Denominator", Integer, "bigint not null default 0"},
        }, "primary key (ContentId,VocabularyId)"},
        // Requirement rows of a production order.
        {"commisionrequest", Original, {
            {"Id", Integer, "int auto_increment primary key", V(2, 3, 0), "0"},
            {"CommisionId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"ParentId", Integer, "int not null default 0", V(2, 3, 0), "0"},
            {"Weight", Integer, "int not null default 0", V(2, 0, 7), "999"},
            {"Ext", Integer, "int not null default 0", V(2, 3, 0), "0"},
            {"Pmr", Integer, "tinyint not null default 0", V(2, 3, 0), "0"},
            {"NoMul", Integer, "tinyint not null default 0", V(2, 3, 0), "0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Waste", Integer, "bigint not null default 0", V(2, 3, 0), "0"},
            {"Done", Integer, "bigint not null default 0"},
            {"DoneWaste", Integer, "bigint not null default 0", V(2, 3, 0), "0"},
            {"Info", Text, "mediumtext", "Uwagi", V(3, 2, 2), "''"},
        }, "key (CommisionId,VocabularyId), key (Pmr,CommisionId)"},
        // Couplings of coupled semi-products.
        {"compaund", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(2) not null", "Symbol sprzężenia"},
            {"VocabularyId", Integer, "int not null default 0"},
        }, "unique key(Code,VocabularyId)"},
        // Members of a coupling.
        {"compaundcontent", Original, {
            {"VocabularyId", Integer, "int not null default 0 primary key"},
            {"CompaundId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
        }, "unique key(CompaundId,VocabularyId)"},
        // Stock lots per warehouse and item: quantity and price.
        {"content", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"StockId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
        }, "key(StockId,VocabularyId)"},
        // Unused; kept for the backup format.
        {"contentcommision", Original, {
            {"ContentId", Integer, "int not null default 0 primary key"},
            {"CommisionId", Integer, "int not null default 0"},
        }},
        // Defect codes.
        {"defect", V(2, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) unique key", "Kod"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Flag", Integer, "tinyint unsigned not null default 0"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // Detail rows of stock lots (locations).
        {"detail", V(3, 0, 1), {
            {"Id", Integer, "bigint auto_increment primary key"},
            {"ContentId", Integer, "int not null default 0"},
            {"FlowId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Kind", Integer, "tinyint not null default 0"},
        }, "unique key (ContentId,Id)"},
        // Discount of an item for one contractor.
        {"discount", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Discount", Integer, "smallint not null default 0"},
        }, "primary key (VocabularyId,AgentId)"},
        // Warehouse documents.
        {"document", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"StockId", Integer, "int not null default 0"},
            {"DocType", Integer, "int not null default 0"},
            {"Corect", Integer, "tinyint unsigned not null default 0"},
            {"Number", Integer, "int unsigned not null default 0"},
            {"RegDate", Integer, "int not null default 0"},
            {"DocDate", Integer, "int not null default 0"},
            {"UserId", Integer, "int not null default 0", V(1, 1, 176), "1"},
            {"BookContentId", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"Info", Text, "tinytext", "Opis"},
        }, "unique key (StockId,DocType,Id), unique key (DocType,StockId,Id)"},
        // Document to contractor link.
        {"documentagent", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"AgentId", Integer, "int not null default 0"},
        }, "unique key (AgentId,DocumentId)"},
        // Document to production order link.
        {"documentcommision", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"CommisionId", Integer, "int not null default 0"},
        }, "unique key (CommisionId,DocumentId)"},
        // Document to defect code link.
        {"documentdefect", V(2, 3, 1), {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"DefectId", Integer, "int not null default 0"},
        }, "unique key (DefectId,DocumentId)"},
        // Document to employee link.
        {"documentemployer", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"EmployerId", Integer, "int not null default 0"},
        }, "unique key (EmployerId,DocumentId)"},
        // Document to purchase invoice link.
        {"documentexinvoice", V(3, 3, 0), {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"InvoiceId", Integer, "int not null default 0"},
        }, "unique key (InvoiceId,DocumentId)"},
        // Extra text of a document.
        {"documentextention", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"Extention", Text, "tinytext", "Dokument dostawcy"},
        }},
        // Document to sales invoice link.
        {"documentinvoice", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"InvoiceId", Integer, "int not null default 0"},
        }, "unique key (InvoiceId,DocumentId)"},
        // Document to customer order link.
        {"documentorder", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"OrderId", Integer, "int not null default 0"},
        }, "unique key (OrderId,DocumentId)"},
        // Document to referenced document link.
        {"documentreference", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"ReferenceId", Integer, "int not null default 0"},
        }, "unique key (ReferenceId,DocumentId)"},
        // Document to second warehouse link.
        {"documentstock", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"StockId", Integer, "int not null default 0"},
        }, "unique key (StockId,DocumentId)"},
        // Currency and exchange rate of a document.
        {"documentvalut", Original, {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"Reprice", Integer, "bigint not null default 0"},
            {"Valut", Text, "char(4) not null", "Waluta"},
        }},
        // Document to waste code link.
        {"documentwaste", V(2, 3, 1), {
            {"DocumentId", Integer, "int not null default 0 primary key"},
            {"WasteId", Integer, "int not null default 0"},
        }, "unique key (WasteId,DocumentId)"},
        // Minimum and maximum stock of an item in a warehouse.
        {"edge", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"StockId", Integer, "int not null default 0"},
            {"MinState", Integer, "int unsigned not null default 0"},
            {"MaxState", Integer, "int unsigned not null default 0"},
            {"Info", Text, "tinytext", "Opis karty magazynowej"},
        }, "primary key (VocabularyId,StockId)"},
        // Employees.
        {"employer", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"PersonId", Integer, "int not null default 0", V(3, 4, 2), "0"},
            {"Code", Text, "char(16) not null unique key", "Symbol"},
            {"FirstName", Text, "char(48) not null", "Imię"},
            {"Name", Text, "char(32) not null", "Nazwisko"},
            {"Postal", Text, "char(6) not null", "Kod pocztowy"},
            {"City", Text, "char(32) not null", "Miasto"},
            {"Street", Text, "tinytext", "Ulica"},
            {"Contact", Text, "tinytext", "Kontakt"},
            {"StakeL", Text, "bigint not null default 0", V(2, 3, 0), "0"},
            {"StakeM", Text, "bigint not null default 0", V(2, 3, 0), "0"},
            {"StakeH", Text, "bigint not null default 0", V(2, 3, 0), "0"},
            {"PIN", Text, "char(8) not null", "Kod PIN"},
        }, "unique key (PersonId,Id)"},
        // Operations an employee may perform.
        {"employeroperation", V(2, 3, 0), {
            {"EmployerId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
        }, "primary key (EmployerId,VocabularyId), unique key (VocabularyId,EmployerId)"},
        // Machines.
        {"engine", V(2, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(16) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Manufacturer", Text, "tinytext", "Producent"},
            {"SerialNumber", Text, "tinytext", "Numer seryjny"},
            {"InventoryNumber", Text, "tinytext", "Numer inwentarzowy"},
            {"Year", Integer, "int unsigned not null default 0"},
            {"BuyDate", Integer, "int unsigned not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"StakeL", Integer, "bigint not null default 0"},
            {"StakeM", Integer, "bigint not null default 0"},
            {"StakeH", Integer, "bigint not null default 0"},
            {"UDTNumber", Text, "char(16) not null", "Numer UDT"},
            {"UDTDate", Integer, "int unsigned not null default 0"},
            {"Info", Text, "tinytext", "Uwagi"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // Operations a machine performs, with the default-machine flag.
        {"engineoperation", V(2, 3, 0), {
            {"EngineId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"DefaultEngine", Integer, "tinyint not null default 0", V(3, 1, 1), "0"},
        }, "primary key (EngineId,VocabularyId), unique key (VocabularyId,EngineId)"},
        // Purchase-invoice register.
        {"exinvoice", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Cor", Integer, "tinyint not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Code", Text, "char(32)", "Numer faktury"},
            {"RegDate", Integer, "int not null default 0"},
            {"VatDate", Integer, "int not null default 0"},
            {"IncDate", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"PayDate", Integer, "int not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"Reprice", Integer, "bigint not null default 0", V(3, 3, 0), "1000000"},
            {"Brutto", Integer, "bigint not null default 0"},
            {"PayPart", Integer, "bigint not null default 0"},
            {"BookContentId", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"Info", Text, "tinytext", "Uwagi"},
        }},
        // Purchase-invoice register codes.
        {"exinvoicecode", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(8)", "Symbol"},
            {"Info", Text, "tinytext", "Opis"},
        }},
        // Purchase-invoice register lines.
        {"exinvoicecontent", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key"},
            {"ExInvoiceId", Integer, "int not null default 0"},
            {"CodeId", Integer, "int not null default 0"},
            {"R", Integer, "tinyint not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"Netto", Integer, "bigint not null default 0"},
            {"PayVat", Integer, "bigint not null default 0"},
            {"BackVat", Integer, "bigint not null default 0"},
            {"BookPos", Integer, "tinyint not null default 0", V(2, 1, 0), "0"},
            {"Kind", Integer, "tinyint not null default 1", V(3, 3, 0), "0"},
            {"AccountId", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"CommisionId", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"Info", Text, "tinytext", "Opis", V(3, 3, 0), "''"},
        }},
        // Customers' requests for quotation: header.
        {"emordercard", V(2, 2, 1), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int unsigned not null default 0 unique key"},
            {"Code", Text, "char(12) not null", "Symbol"},
            {"AgentId", Integer, "int not null default 0"},
            {"PayAgentId", Integer, "int not null default 0", V(3, 4, 4), "0"},
            {"AgentCode", Text, "char(24) not null", "Kod u odbiorcy"},
            {"RegDate", Integer, "int not null default 0"},
            {"DoneDate", Integer, "int not null default 0"},
            {"Info", Text, "mediumtext", "Uwagi"},
        }, "unique key(AgentId,Id), unique key(PayAgentId,Id)"},
        // Items of a customer's request for quotation.
        {"emorderrequest", V(2, 2, 1), {
            {"Id", Integer, "int auto_increment primary key"},
            {"OrderId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"UseValut", Integer, "tinyint not null default 0"},
            {"Discount", Integer, "smallint not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"DoneDate", Integer, "int not null default 0"},
            {"Info", Text, "tinytext", "Uwagi"},
        }, "unique key (OrderId,VocabularyId)"},
        // Orders to suppliers: header.
        {"exordercard", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int unsigned not null default 0 unique key"},
            {"Code", Text, "char(12) not null", "Symbol"},
            {"AgentId", Integer, "int not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"SendDate", Integer, "int not null default 0"},
            {"AcceptDate", Integer, "int not null default 0"},
            {"Info", Text, "mediumtext", "Uwagi"},
        }},
        // Receipt document lines linked to a supplier order.
        {"exordercontent", Original, {
            {"FlowId", Integer, "int not null default 0 primary key"},
            {"AgentId", Integer, "int not null default 0"},
            {"OrderId", Integer, "int not null default 0"},
        }},
        // Items of a supplier order.
        {"exorderrequest", Original, {
            {"OrderId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Done", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"UnitId", Integer, "int not null default 0"},
        }, "primary key (OrderId,VocabularyId)"},
        // Supplier price list per item.
        {"exprice", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"UnitId", Integer, "int not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"MinValue", Integer, "int not null default 0"},
            {"DivValue", Integer, "int not null default 0"},
            {"Weight", Integer, "bigint not null default 0"},
            {"DelayDay", Integer, "int not null default 0", V(3, 2, 2), "0"},
        }, "primary key (VocabularyId,AgentId)"},
        // Fiscal printers.
        {"fisprn", V(3, 2, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(16) not null", "Symbol"},
            {"Kind", Integer, "tinyint not null"},
            {"Driver", Integer, "int not null"},
            {"Port", Text, "char(8) not null", "Port"},
            {"Info", Text, "tinytext", "Opis"},
        }},
        // Document lines (stock movements).
        {"flow", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"DocumentId", Integer, "int not null default 0"},
            {"DoqumentId", Integer, "int not null default 0"},
            {"ReferenceId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"ActualCount", Integer, "bigint not null default 0"},
            {"DisposedCount", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"Difference", Integer, "int not null default 0"},
            {"DetailId", Integer, "bigint not null default 0", V(3, 0, 1), "0"},
            {"PartId", Integer, "bigint not null default 0", V(3, 0, 1), "0"},
            {"Kind", Integer, "tinyint not null default 2", V(3, 0, 1), "2"},
        }, "unique key (DocumentId,Id), unique key (DoqumentId,Id), unique key (ReferenceId,Id), "
           "key (DetailId,Kind)"},
        // Requests for quotation to suppliers: header.
        {"imordercard", V(2, 0, 7), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int unsigned not null default 0 unique key"},
            {"Code", Text, "char(12) not null", "Symbol"},
            {"AgentId", Integer, "int not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"SendDate", Integer, "int not null default 0"},
            {"AcceptDate", Integer, "int not null default 0"},
            {"Info", Text, "mediumtext", "Uwagi"},
        }},
        // Items of a request for quotation to a supplier.
        {"imorderrequest", V(2, 0, 7), {
            {"OrderId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"UnitId", Integer, "int not null default 0"},
        }, "primary key (OrderId,VocabularyId)"},
        // Intrastat lines of an intra-community acquisition invoice.
        {"intrastat", V(2, 0, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"UeinvoiceId", Integer, "int not null default 0"},
            {"Shipping", Integer, "int not null default 0"},
            {"TCondition", Integer, "int not null default 0"},
            {"Transaction", Integer, "int not null default 0"},
            {"Goods", Integer, "int not null default 0"},
            {"Transport", Integer, "int not null default 0"},
            {"Origin", Integer, "int not null default 0"},
            {"Weight", Integer, "int not null default 0"},
            {"Count", Integer, "int not null default 0"},
            {"Netto", Integer, "bigint not null default 0"},
            {"Value", Integer, "bigint not null default 0"},
        }},
        // Intrastat code dictionaries by kind.
        {"intrastatcode", V(2, 0, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Kind", Integer, "tinyint not null default 0"},
            {"Code", Text, "char(8) not null", "Kod"},
            {"Info", Text, "tinytext", "Opis"},
        }, "unique key (Kind,Code)"},
        // Sales-invoice series.
        {"invoicecode", V(1, 2, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(12) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"FisPrnId", Integer, "int not null default 0", V(3, 2, 3), "0"},
            {"Port", Text, "char(8) not null default ''", "Port", V(3, 2, 3), "''"},
            {"AgentId", Integer, "int not null default 0", V(3, 2, 3), "0"},
            {"PayCodeId", Integer, "int not null default 0", V(3, 2, 3), "0"},
        }, "unique key (FisPrnId,Id)"},
        // Sales invoices of all kinds, corrections included.
        {"invoice", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"PrevInvoiceId", Integer, "int not null default 0"},
            {"InvoiceType", Integer, "tinyint not null default 0"},
            {"CorectedId", Integer, "int not null default 0"},
            {"InvoiceCodeId", Integer, "int not null default 0", V(1, 2, 0), "0"},
            {"Number", Integer, "int unsigned not null default 0"},
            {"Code", Text, "char(12) not null", "Symbol"},
            {"RegDate", Integer, "int not null default 0"},
            {"DocDate", Integer, "int not null default 0"},
            {"AccountId", Integer, "int not null default 0"},
            {"EmployerId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"PayAgentId", Integer, "int not null default 0"},
            {"PayStyle", Integer, "tinyint not null default 0"},
            {"PayDate", Integer, "int not null default 0"},
            {"VatDate", Integer, "int not null default 0", V(2, 0, 3), "RegDate"},
            {"BookContentId", Integer, "int not null default 0", V(3, 3, 0), "0"},
            {"Info", Text, "mediumtext", "Uwagi"},
            {"CorNeed", Integer, "tinyint not null default 0"},
        }, "unique key (RegDate,Id), unique key (InvoiceType,RegDate,Id)"},
        // Sales-invoice lines.
        {"invoicecontent", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"InvoiceId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"Discount", Integer, "smallint not null default 0"},
            {"Value", Integer, "bigint not null default 0"},
            {"Brutto", Integer, "bigint not null default 0"},
            {"AltName", Text, "tinytext", "Alternatywna nazwa na fakturze", V(3, 1, 0), "NULL"},
        }, "unique key (InvoiceId,Id)"},
        // Unused; kept for the backup format.
        {"invoicereference", Original, {
            {"InvoiceId", Integer, "int not null default 0 primary key"},
            {"ReferenceId", Integer, "int not null default 0 unique key"},
        }},
        // Texts attached to an invoice by text type.
        {"invoicetext", Original, {
            {"InvoiceId", Integer, "int not null default 0"},
            {"TextType", Integer, "smallint not null default 0"},
            {"Info", Text, "tinytext", "Tekst faktury"},
        }, "primary key (InvoiceId,TextType)"},
        // Unused; kept for the backup format.
        {"invoicevalue", Original, {
            {"InvoiceId", Integer, "int not null default 0"},
            {"ValueType", Integer, "smallint not null default 0"},
            {"Value", Integer, "bigint not null default 0"},
        }, "primary key (InvoiceId,ValueType)"},
        // Currency and exchange rate of a sales invoice.
        {"invoicevalut", Original, {
            {"InvoiceId", Integer, "int not null default 0 primary key"},
            {"Reprice", Integer, "bigint not null default 0"},
            {"Valut", Text, "char(4) not null", "Waluta"},
        }},
        // Technology-card rows.
        {"limitcontent", Original, {
            {"Id", Integer, "bigint auto_increment primary key", V(2, 3, 0), "0"},
            {"LimitId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Weight", Integer, "smallint unsigned not null default 0"},
            {"Pmr", Integer, "tinyint not null default 0", V(2, 3, 0), "0"},
            {"NoMul", Integer, "tinyint not null default 0", V(2, 0, 1), "0"},
            {"Waste", Integer, "bigint not null default 0", V(2, 0, 1), "0"},
            {"Count", Integer, "bigint not null default 0"},
            {"ParentId", Integer, "bigint not null default 0"},
            {"Info", Text, "mediumtext", "Uwagi", V(3, 2, 2), "''"},
        }, "key (LimitId,VocabularyId)"},
        // Substitute items of a technology-card row.
        {"limitreplacement", V(3, 1, 0), {
            {"ContentId", Integer, "bigint not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Base", Integer, "tinyint not null default 0"},
            {"Nominator", Integer, "bigint not null default 0"},
            {"Denominator", Integer, "bigint not null default 0"},
        }, "primary key (ContentId,VocabularyId)"},
        // Technology cards.
        {"limits", V(2, 0, 2), {
            {"Id", Integer, "bigint auto_increment primary key", V(2, 3, 0), "0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Template", Integer, "tinyint not null default 0", V(2, 3, 0), "0"},
            {"Count", Integer, "int not null default 0"},
        }, "unique key (VocabularyId,Template)"},
        // Internal messages: sender, send time, kind, data.
        {"message", V(2, 0, 5), {
            {"Id", Integer, "int auto_increment primary key"},
            {"UserId", Integer, "int not null default 0"},
            {"SendDate", Integer, "int not null default 0"},
            {"Kind", Integer, "tinyint not null default 0"},
            {"Data", Text, "mediumtext", "Wiadomość"},
        }},
        // Recipients of internal messages.
        {"messagesend", V(2, 0, 5), {
            {"MessageId", Integer, "int not null default 0"},
            {"UserId", Integer, "int not null default 0"},
        }, "unique key (MessageId,UserId)"},
        // The firm's own bank accounts.
        {"myaccount", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(16) not null unique key", "Symbol"},
            {"Account", Text, "char(26) not null", "Numer konta"},
            {"Swift", Text, "tinytext", "BIC (SWIFT)", V(2, 0, 7), "''"},
            {"Name", Text, "tinytext", "Nazwa banku", V(2, 0, 7), "''"},
            {"Address", Text, "tinytext", "Adres banku", V(2, 0, 7), "''"},
        }},
        // Operation data of a production receipt line.
        {"operationflow", V(2, 3, 0), {
            {"FlowId", Integer, "int not null default 0 primary key"},
            {"EmployerId", Integer, "int not null default 0"},
            {"EngineId", Integer, "int not null default 0"},
            {"OprNominator", Integer, "bigint not null default 0"},
            {"OprDenominator", Integer, "bigint not null default 0"},
            {"EmployerCount", Integer, "bigint not null default 0", V(3, 1, 1), "0"},
            {"NoMul", Integer, "tinyint unsigned not null default 0"},
            {"Pmr", Integer, "tinyint unsigned not null default 0"},
            {"OprRepeatId", Integer, "int not null default 0"},
            {"DefaultTime", Integer, "int not null default 0"},
        }},
        // Shop-floor work records.
        {"operationout", V(2, 3, 0), {
            {"FlowId", Integer, "int not null default 0"},
            {"CommisionId", Integer, "int not null default 0"},
            {"RequestId", Integer, "int not null default 0"},
            {"EmployerId", Integer, "int not null default 0"},
            {"EngineId", Integer, "int not null default 0"},
            {"OprNominator", Integer, "bigint not null default 0"},
            {"OprDenominator", Integer, "bigint not null default 0"},
            {"NoMul", Integer, "tinyint unsigned not null default 0"},
            {"Pmr", Integer, "tinyint unsigned not null default 0"},
            {"TimeStart", Integer, "int not null default 0"},
            {"Time", Integer, "bigint not null default 0"},
            {"EmployerTime", Integer, "bigint not null default 0", V(3, 1, 1), "0"},
            {"Shift", Integer, "tinyint not null default 0", V(3, 1, 1), "0"},
            {"WorkPrice", Integer, "bigint not null default 0"},
            {"DefectCount", Integer, "bigint not null default 0"},
            {"DefectId", Integer, "int not null default 0"},
            {"OprRepeatId", Integer, "int not null default 0"},
            {"BreakId", Integer, "int not null default 0", V(3, 1, 1), "0"},
        }, "primary key (FlowId,EmployerId,RequestId,TimeStart), key (FlowId), "
           "key (EmployerId,TimeStart,Shift), key (RequestId,CommisionId)"},
        // Customer orders: header.
        {"ordercard", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int unsigned not null default 0 unique key"},
            {"Code", Text, "char(12) not null", "Symbol"},
            {"AgentId", Integer, "int not null default 0"},
            {"PayAgentId", Integer, "int not null default 0", V(3, 4, 4), "0"},
            {"AgentCode", Text, "char(24) not null", "Kod u odbiorcy"},
            {"RegDate", Integer, "int not null default 0"},
            {"DoneDate", Integer, "int not null default 0"},
            {"Info", Text, "mediumtext", "Uwagi"},
            {"Closed", Integer, "tinyint unsigned not null default 0"},
        }, "unique key(AgentId,Id), unique key(PayAgentId,Id)"},
        // Issue document lines linked to a customer order.
        {"ordercontent", Original, {
            {"FlowId", Integer, "int not null default 0 primary key"},
            {"AgentId", Integer, "int not null default 0"},
            {"OrderId", Integer, "int not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"UseValut", Integer, "tinyint unsigned not null default 0", V(2, 0, 7), "0"},
            {"Discount", Integer, "smallint not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"AltName", Text, "tinytext", "Alternatywna nazwa na fakturze", V(3, 1, 0), "NULL"},
        }, "unique key (OrderId,FlowId)"},
        // Items of a customer order.
        {"orderrequest", Original, {
            {"Id", Integer, "int auto_increment primary key", V(2, 0, 7), "0"},
            {"OrderId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Done", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"UseValut", Integer, "tinyint unsigned not null default 0", V(2, 0, 7), "0"},
            {"Discount", Integer, "smallint not null default 0"},
            {"VatId", Integer, "int not null default 0"},
            {"DoneDate", Integer, "int not null default 0", V(2, 2, 0), "0"},
            {"Info", Text, "tinytext", "Uwagi", V(2, 2, 0), "''"},
        }, "unique key (OrderId,VocabularyId)"},
        // VAT rate of an item for one supplier.
        {"othervat", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"VatId", Integer, "int not null default 0"},
        }, "primary key (VocabularyId,AgentId)"},
        // Batches.
        {"part", V(3, 0, 1), {
            {"Id", Integer, "bigint auto_increment primary key"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Code", Text, "char(96) not null", "Kod partii"},
            {"UseTerm", Integer, "int not null default 0"},
            {"PartName", Text, "tinytext", "Numer partii"},
            {"SerialNumber", Text, "tinytext", "Numer serii"},
            {"Barcode", Text, "tinytext", "Kod kreskowy"},
        }, "unique key (VocabularyId,Code)"},
        // Payments (cash and bank operations).
        {"payment", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int not null default 0", V(3, 2, 3), "0"},
            {"SrcDate", Integer, "int not null default 0"},
            {"PayDate", Integer, "int not null default 0"},
            {"CodeId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Kind", Integer, "tinyint not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"Value", Integer, "bigint not null default 0"},
            {"Info", Text, "tinytext", "Opis"},
            {"Fis", Integer, "tinyint not null default 0", V(3, 2, 3), "0"},
            {"CashBoxRptId", Integer, "int not null default 0", V(3, 2, 3), "0"},
        }, "unique key (SrcDate,Id), unique key (CodeId,SrcDate,Id), unique key (ValutId,Id)"},
        // Payment codes: cash boxes and bank accounts.
        {"paymentcode", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key", V(2, 0, 4), "null"},
            {"Code", Text, "char(8) not null", "Symbol"},
            {"Value", Integer, "bigint not null", V(3, 2, 1), "0"},
            {"Date", Integer, "int not null", V(3, 2, 1), "0"},
            {"Info", Text, "tinytext", "Opis"},
            {"CashBox", Integer, "tinyint not null default 0", V(3, 2, 3), "0"},
            {"StorId", Integer, "int not null default 0", V(3, 2, 3), "0"},
            {"ValutId", Integer, "int not null default 0", V(3, 2, 3), "0"},
        }},
        // Settlement of a payment against invoices.
        {"paymentcontent", V(2, 0, 4), {
            {"Id", Integer, "int auto_increment primary key"},
            {"PaymentId", Integer, "int not null default 0"},
            {"Which", Integer, "tinyint not null default 0"},
            {"InvoiceId", Integer, "int not null default 0"},
            {"Value", Integer, "bigint not null default 0"},
        }, "unique key (PaymentId,Id), unique key (InvoiceId,Id)"},
        // Contact persons of contractors, also linked from users and employees.
        {"person", V(3, 4, 2), {
            {"Id", Integer, "int auto_increment primary key"},
            {"AgentId", Integer, "int not null default 0"},
            {"FirstName", Text, "tinytext", "Imię"},
            {"Name", Text, "tinytext", "Nazwisko"},
            {"EMail", Text, "tinytext", "E-mail"},
            {"Phone1", Text, "tinytext", "Telefon stacjonarny"},
            {"Phone2", Text, "tinytext", "Telefon komórkowy"},
            {"Fax", Text, "tinytext", "Fax"},
            {"Position", Text, "tinytext", "Stanowisko"},
            {"Info", Text, "tinytext", "Uwagi"},
            {"Enabled", Integer, "tinyint unsigned not null default 1"},
        }},
        // Price-list names and currencies.
        {"pricelist", V(3, 2, 0), {
            {"Id", Integer, "tinyint not null primary key"},
            {"Name", Text, "char(32) not null unique key", "Nazwa"},
            {"ValutId", Integer, "int not null"},
        }},
        // Constants of the price calculation.
        {"recalcconst", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Value", Integer, "int not null default 0"},
        }},
        // Alternative units of an item with conversion ratios.
        {"recount", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"Pos", Integer, "tinyint unsigned not null default 0"},
            {"UnitId", Integer, "int not null default 0"},
            {"Nominator", Integer, "bigint not null default 0"},
            {"Denominator", Integer, "bigint not null default 0"},
        }, "unique key(VocabularyId,Pos), unique key(VocabularyId,UnitId)"},
        // Stocktaking count sheets.
        {"remanent", Original, {
            {"Id", Integer, "bigint auto_increment primary key", V(3, 0, 1), "0"},
            {"StockId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"DetailId", Integer, "bigint not null default 0", V(3, 0, 1), "0"},
            {"FlowId", Integer, "int not null default 0", V(3, 0, 1), "0"},
            {"LocalizationId", Integer, "int not null default 0", V(3, 0, 1), "0"},
            {"PartId", Integer, "bigint not null default 0", V(3, 0, 1), "0"},
        }, "unique key(StockId,VocabularyId,Id)"},
        // Reservations and the waiting list.
        {"reservationwait", V(2, 3, 1), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Priority", Integer, "tinyint not null default 0"},
            {"CommisionId", Integer, "int not null default 0"},
            {"OrderId", Integer, "int not null default 0"},
            {"ExCommisionId", Integer, "int not null default 0"},
            {"ExOrderId", Integer, "int not null default 0"},
            {"ExStockId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"UserId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Info", Text, "tinytext", "Uwagi"},
        }},
        // Operation-repeat reason codes.
        {"oprrepeat", V(2, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // A contractor's own symbol of an item.
        {"sign", Original, {
            {"VocabularyId", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Sign", Text, "char(64) not null", "Kod u odbiorcy"},
        }, "primary key (VocabularyId,AgentId)"},
        // Integer key-value store (Id, Sub to Value) with its checksum row.
        {"state", Original, {
            {"Id", Integer, "int not null default 0"},
            {"Sub", Integer, "int not null default 0"},
            {"Value", Integer, "int not null default 0"},
        }, "unique key (Id,Sub)"},
        // Text key-value store (Id, Sub to Value): firm data and firm-wide settings.
        {"static", Original, {
            {"Id", Integer, "int not null default 0"},
            {"Sub", Integer, "int not null default 0"},
            {"Value", Text, "mediumtext", "Wartość ustawienia"},
        }, "unique key (Id,Sub)"},
        // Warehouses.
        {"stock", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"Name", Text, "char(48) not null", "Nazwa"},
            {"StockType", Integer, "tinyint not null default 0"},
            {"AccountId", Integer, "int not null default 0", V(3, 3, 0), "0"},
        }},
        // Property cards: code, object kinds it applies to, kinds where it may repeat.
        {"tagcards", V(3, 4, 2), {
            {"Id", Integer, "int auto_increment primary key"},
            {"UsableMask", Integer, "bigint unsigned not null"},
            {"MultiplyMask", Integer, "bigint unsigned not null"},
            {"Code", Text, "char(32) not null unique key", "Symbol"},
        }},
        // Property values assigned to objects.
        {"tagconnect", V(3, 4, 2), {
            {"TagNamesId", Integer, "int not null"},
            {"Kind", Integer, "tinyint unsigned not null"},
            {"ObjectId", Integer, "int not null"},
        }, "unique key (Kind,TagNamesId,ObjectId), unique key (Kind,ObjectId,TagNamesId)"},
        // Allowed values of a property card.
        {"tagnames", V(3, 4, 2), {
            {"Id", Integer, "int auto_increment primary key"},
            {"TagCardsId", Integer, "int not null"},
            {"Code", Text, "char(64) not null", "Nazwa właściwości"},
            {"Info", Text, "tinytext", "Opis"},
        }, "unique key (TagCardsId,Id), unique key (TagCardsId,Code), unique key (Code,TagCardsId)"},
        // Intra-community acquisition invoices.
        {"ueinvoice", V(2, 0, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Number", Integer, "int not null default 0"},
            {"AgentId", Integer, "int not null default 0"},
            {"Code", Text, "char(32) not null", "Numer faktury"},
            {"RegDate", Integer, "int not null default 0"},
            {"GetDate", Integer, "int not null default 0"},
            {"VatDate", Integer, "int not null default 0"},
            {"PayDate", Integer, "int not null default 0"},
            {"PayStyle", Integer, "tinyint not null default 0"},
            {"ValutId", Integer, "int not null default 0"},
            {"Recount", Integer, "bigint not null default 0"},
            {"Info", Text, "tinytext", "Uwagi"},
        }, "unique key (AgentId,Code)"},
        // Lines of intra-community acquisition invoices.
        {"ueinvoicecontent", V(2, 0, 3), {
            {"Id", Integer, "int auto_increment primary key"},
            {"UeinvoiceId", Integer, "int not null default 0"},
            {"VocabularyId", Integer, "int not null default 0"},
            {"Count", Integer, "bigint not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"VatId", Integer, "int not null default 0"},
        }},
        // Units of measure.
        {"unit", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"ExtCode", Text, "char(4) not null", "Kod zewnętrzny", V(3, 2, 3), "''"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Time", Integer, "bigint not null default 0", V(2, 3, 0), "0"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // Program users: login name, password hash, rights mask, wanted message kinds.
        {"user", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"PersonId", Integer, "int not null default 0", V(3, 4, 2), "0"},
            {"Name", Text, "char(16) not null unique key", "Login"},
            {"Passwd", Text, "char(48) not null", "Hasło"},
            {"PersonName", Text, "tinytext", "Imię i nazwisko", V(2, 0, 6), "''"},
            {"Phone", Text, "tinytext", "Telefon", V(2, 0, 6), "''"},
            {"Info", Text, "tinytext", "Uwagi"},
            {"Signature", Text, "mediumtext", "Podpis", V(3, 4, 1), "''"},
            {"Rights", Integer, "bigint not null default 0"},
            {"MsgNeed", Integer, "bigint not null default 0", V(2, 0, 5), "1"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }, "unique key (PersonId,Id)"},
        // Warehouses, invoice series and payment codes a user may use (Kind 0, 1, 2).
        {"userarea", V(3, 2, 2), {
            {"UserId", Integer, "int not null"},
            {"AreaId", Integer, "int not null"},
            {"Kind", Integer, "tinyint unsigned not null"},
        }, "primary key (UserId,AreaId,Kind), unique key (Kind,AreaId,UserId)"},
        // Currencies with the base-currency flag.
        {"valut", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Base", Integer, "tinyint unsigned not null default 0"},
        }},
        // VAT rates.
        {"vat", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(6) not null unique key", "Symbol"},
            {"Percent", Integer, "int not null default 0"},
            {"FisCode", Text, "char(1) not null default ''", "Kod fiskalny", V(3, 2, 3), "''"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // Item code level 1 (item kind in WordType).
        {"vocabulary1", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"WordType", Integer, "tinyint unsigned not null default 0"},
            {"Code", Text, "char(2) not null unique key", "Kod grupy"},
            {"Name", Text, "char(64) not null", "Nazwa grupy"},
        }, "unique key (WordType,Code)"},
        // Item code level 2.
        {"vocabulary2", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Parent", Integer, "int not null default 0"},
            {"Code", Text, "char(2) not null", "Kod grupy"},
            {"Name", Text, "char(64) not null", "Nazwa grupy"},
        }, "unique key (Parent,Code)"},
        // Item code level 3.
        {"vocabulary3", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Parent", Integer, "int not null default 0"},
            {"Code", Text, "char(2) not null", "Kod grupy"},
            {"Name", Text, "char(64) not null", "Nazwa grupy"},
        }, "unique key (Parent,Code)"},
        // Item code level 4: the items.
        {"vocabulary4", Original, {
            {"Id", Integer, "int auto_increment primary key"},
            {"Parent", Integer, "int not null default 0"},
            {"Code", Text, "char(12) not null", "Kod indeksu"},
            {"Name", Text, "char(64) not null", "Nazwa"},
            {"AlterName", Text, "char(64) not null", "Nazwa międzynarodowa"},
            {"UnitId", Integer, "int not null default 0"},
            {"AlgoritmId", Integer, "int not null default 0"},
            {"Price", Integer, "bigint not null default 0"},
            {"Deposit", Integer, "int not null default 0"},
            {"CatNumber", Text, "char(32) not null", "Numer katalogowy", V(2, 3, 0), "''"},
            {"PicNumber", Text, "tinytext", "Numer rysunku", V(2, 3, 0), "''"},
            {"Info", Text, "tinytext", "Dodatkowe informacje o indeksie", V(2, 3, 0), "''"},
            {"Char1", Text, "tinytext", "Cecha 1", V(2, 3, 0), "''"},
            {"Char2", Text, "tinytext", "Cecha 2", V(2, 3, 0), "''"},
            {"Char3", Text, "tinytext", "Cecha 3", V(2, 3, 0), "''"},
        }, "unique key (Parent,Code)"},
        // Waste codes.
        {"waste", V(2, 3, 0), {
            {"Id", Integer, "int auto_increment primary key"},
            {"Code", Text, "char(4) not null unique key", "Symbol"},
            {"Name", Text, "tinytext", "Nazwa"},
            {"Flag", Integer, "tinyint unsigned not null default 0"},
            {"Enabled", Integer, "tinyint unsigned not null default 0"},
        }},
        // Locked by every write and read by every read of one moment; no rows (core/sql/one_moment.h).
        {MomentTable, V(3, 4, 5), {
            {"Id", Integer, "int primary key"},
        }},
    };
    // clang-format on
    return tables;
}

namespace {

// In characters, which are bytes in the code page; 0 for a column that holds no text.
qsizetype TextLength(QByteArrayView definition)
{
    for (const char* fixed : {"char(", "varchar("}) {
        if (definition.startsWith(fixed))
            return definition.sliced(qstrlen(fixed)).toByteArray().split(')').front().toLongLong();
    }
    if (definition.startsWith("tinytext"))
        return 255;
    if (definition.startsWith("mediumtext"))
        return 16'777'215;
    if (definition.startsWith("text"))
        return 65'535;
    return 0;
}

std::vector<TextLimitTable> TextLimitsOfSchema()
{
    std::vector<TextLimitTable> tables;
    for (const SchemaTable& table : SchemaTables()) {
        TextLimitTable& limits = tables.emplace_back(TextLimitTable{table.Name, {}});
        for (const SchemaColumn& column : table.Columns) {
            const qsizetype length = column.Kind == StorageKind::Text ? TextLength(column.Definition) : 0;
            limits.Columns.push_back({column.Name, length, QString::fromUtf8(column.Caption)});
        }
    }
    return tables;
}

// Given as soon as the data layer is loaded, so that no statement of any writer escapes the check.
[[maybe_unused]] const bool TextLimitsGiven = (SetTextLimits(TextLimitsOfSchema()), true);

} // namespace
