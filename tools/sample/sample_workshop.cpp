#include "sample_workshop.h"

#include "sample_firm.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/costing/algorithm_items.h"
#include "data/costing/algorithms.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_lines.h"
#include "data/documents/register.h"
#include "data/production/labour_documents.h"
#include "data/production/labour_lines.h"
#include "data/production/operation_times.h"
#include "data/production/order_card.h"
#include "data/production/order_editing.h"
#include "data/production/order_symbols.h"
#include "data/production/shift_bookings.h"
#include "data/technology/card_editing.h"
#include "data/technology/couplings.h"
#include "data/technology/machines.h"
#include "data/technology/operation_assignments.h"
#include "data/technology/replacements.h"

#include <algorithm>
#include <utility>

namespace {

struct SampleMachine {
    Machine Row;
    std::vector<QString> Operations; // masks
    std::vector<QString> Defaults;   // of those operations whose default machine it is
};

constexpr TMoney Zloty = MoneyScale;

TId EmployeeCoded(const QString& code)
{
    return SelectValue("select Id from employer where Code='%s'", code);
}

TId ItemCoded(const QString& code)
{
    return SelectValue("select Id from vocabulary4 where Code='%s'", code);
}

// The top of an oak table and the seats of two benches are cut from one glued panel; the oak table's template starts
// as a copy of its card; the chair's beech squares may be replaced by oak ones, metre for metre.
void AddCardVariants()
{
    const TId table = ItemCoded("STOL-DAB");
    const TId coupling = OrThrow(
        InsertCompaund({.Code = "D1", .SourceItemId = ItemCoded("BLAT-DAB")}, {.ComponentId = table, .Count = 1}));
    OrThrow(AddCompaundItem(coupling, {.ComponentId = ItemCoded("LAWKA"), .Count = 2}));
    OrThrow(CopyLimit({.SourceItem = table, .TargetItem = table, .TargetTemplate = true}));
    const TId beech = SelectValue("select limitcontent.Id from limitcontent join limits on limits.Id=LimitId"
                                  " where limits.VocabularyId=%d and Template=0 and limitcontent.VocabularyId=%d",
                                  ItemCoded("KRZESLO"), ItemCoded("KANT-BUK"));
    OrThrow(SaveLimitReplacement({.Key = {beech, ItemCoded("KANT-DAB")}}));
}

void AddMachines()
{
    const std::vector<SampleMachine> machines{
        {{.Code = "PILA",
          .Name = "Piła formatowa",
          .Manufacturer = "Zakłady Mechaniczne Bydgoszcz",
          .SerialNumber = "PF-3200/118",
          .InventoryNumber = "M/001",
          .Info = "Stolarnia, przy ścianie północnej",
          .Year = 2015,
          .BuyDate = ToDay(2015, 4, 20),
          .Price = 38'500 * Zloty,
          .StakeL = 45 * Zloty},
         {},
         {"06-01-01-CIECIE"}},
        {{.Code = "SPAWARKA",
          .Name = "Spawarka półautomatyczna",
          .Manufacturer = "Spaw-Tech Gliwice",
          .SerialNumber = "MIG-250-0934",
          .InventoryNumber = "M/002",
          .UDTNumber = "UDT-31/2019",
          .Year = 2019,
          .BuyDate = ToDay(2019, 9, 2),
          .UDTDate = ToDay(2025, 3, 12),
          .Price = 6'900 * Zloty,
          .StakeL = 52 * Zloty},
         {},
         {"06-01-01-SPAWANIE"}},
        {{.Code = "PRASA",
          .Name = "Prasa do okleinowania",
          .Manufacturer = "Zakłady Mechaniczne Bydgoszcz",
          .InventoryNumber = "M/003",
          .Year = 2021,
          .BuyDate = ToDay(2021, 11, 15),
          .Price = 24'300 * Zloty,
          .StakeL = 60 * Zloty},
         {"06-01-01-MONTAZ"},
         {"06-01-01-WYKONCZ"}},
        {{.Code = "STRUGARKA",
          .Name = "Strugarka grubościowa",
          .InventoryNumber = "M/000",
          .Info = "Czeka na części",
          .Year = 1998,
          .StakeL = 30 * Zloty,
          .Enabled = false},
         {"06-01-01-CIECIE"},
         {}},
    };
    for (const auto& [row, operations, defaults] : machines) {
        const TId machine = OrThrow(InsertEngine(row));
        for (const QString& mask : operations)
            OrThrow(AssignOperations({TResourceKind::Engine, machine}, mask));
        for (const QString& mask : defaults)
            OrThrow(MakeDefaultEngine(machine, OrThrow(AssignOperations({TResourceKind::Engine, machine}, mask))));
    }
    for (const auto& [employee, masks] :
         std::vector<std::pair<QString, std::vector<QString>>>{{"KOWAL", {"06-01-01-CIECIE", "06-01-01-MONTAZ"}},
                                                               {"NOWAK", {"06-01-01-WYKONCZ", "06-01-01-MONTAZ"}},
                                                               {"SIKORA", {"06"}},
                                                               {"MAZUR", {"06-01-01-SPAWANIE"}}}) {
        for (const QString& mask : masks)
            OrThrow(AssignOperations({TResourceKind::Employer, EmployeeCoded(employee)}, mask));
    }
}

void AddReasonCodes()
{
    for (const ReasonCode& code :
         std::vector<ReasonCode>{{.Code = "B1", .Name = "Wymiar poza tolerancją", .Flag = true},
                                 {.Code = "B2", .Name = "Pęknięcie materiału"},
                                 {.Code = "B3", .Name = "Uszkodzenie powłoki", .Flag = true},
                                 {.Code = "B9", .Name = "Inne (nie używać)", .Enabled = false}})
        OrThrow(InsertDefect(code));
    for (const ReasonCode& code : std::vector<ReasonCode>{{.Code = "W1", .Name = "Ścinki z rozkroju", .Flag = true},
                                                          {.Code = "W2", .Name = "Błąd cięcia"},
                                                          {.Code = "W3", .Name = "Wada materiału"}})
        OrThrow(InsertWaste(code));
    for (const ReasonCode& code : std::vector<ReasonCode>{{.Code = "D1", .Name = "Poprawka po kontroli"},
                                                          {.Code = "D2", .Name = "Zmiana rysunku"}})
        OrThrow(InsertOprRepeat(code));
    for (const ReasonCode& code : std::vector<ReasonCode>{{.Code = "P1", .Name = "Przerwa śniadaniowa"},
                                                          {.Code = "AWARIA", .Name = "Awaria maszyny"},
                                                          {.Code = "BRAK-MAT", .Name = "Brak materiału"},
                                                          {.Code = "SZKOLENIE", .Name = "Szkolenie BHP"}})
        OrThrow(InsertBreakCode(code));
}

// The order still in the making has its operations planned on one PPN, a machine on each that needs one.
TId PlanLabour()
{
    const TId order = SelectValue("select max(Id) from commision where Doc=0 and CloseDate=0");
    TPRList lines = LoadCardOperationsOf({.CommisionIds = {order}});
    for (TPRItem& line : lines) {
        if (line.Pmr & PmrEngine)
            line.EngineId = GetDefaultEngine(line.VocabularyId);
    }
    OrThrow(RegisterPR({.StockId = FindStockByType(TStockType::OPR),
                        .Info = "Plan na bieżący tydzień",
                        .CommisionId = order,
                        .Lines = lines}));
    return order;
}

// Half of the first material of the order in the making went to the shop floor this morning, bought the same week.
// Gives the RW, or 0 when there was none to issue.
TId IssueMaterials(TId order)
{
    const TId stock = FindStockByType(TStockType::SUR);
    for (const CommisionRequestRow& row : LoadCommisionRequests(order)) {
        const TLimitItem& line = row.Content.Line;
        const TQuantity half = line.Count / 2;
        if (line.Pmr != TPmr::Material ||
            SelectValue<qint64>("select ifnull(sum(Count),0) from content where StockId=%d and VocabularyId=%d", stock,
                                line.VocabularyId) < half)
            continue;
        return OrThrow(RegisterRW({.DocType = TDocType::RW,
                                   .StockId = stock,
                                   .CommisionId = order,
                                   .Lines = {{.VocabularyId = line.VocabularyId,
                                              .Count = half,
                                              .RequestId = line.Id,
                                              .RequirementItemId = line.VocabularyId,
                                              .ConvertedCount = half}}}))
            .Id;
    }
    return 0;
}

// Of this morning's material a twentieth came back as scraps of the cutting, a fortieth spoilt by a wrong cut and a
// fiftieth not yet explained; one piece came out with a cracked board and went to the rejects, booked to Sikora.
void TakeInWasteAndRejects(TId order, TId issue)
{
    const TFlowItem issued = LoadDocumentFlowList({issue}, TFlowMode::Disposed).at(0);
    for (const auto& [share, code] : {std::pair(20, "W1"), std::pair(40, "W2"), std::pair(50, "")}) {
        TFlowItem line = ReturnLine(issued);
        line.Count = issued.Count / share;
        OrThrow(RegisterZW({.DocType = TDocType::PO,
                            .StockId = FindStockByType(TStockType::ODP),
                            .CommisionId = order,
                            .WasteId = SelectValue("select Id from waste where Code='%s'", QString(code)),
                            .Lines = {line}}));
    }
    OrThrow(
        RegisterPPW({.DocType = TDocType::PW,
                     .StockId = FindStockByType(TStockType::BRA),
                     .Info = "Pęknięty blat",
                     .CommisionId = order,
                     .EmployerId = EmployeeCoded("SIKORA"),
                     .DefectId = SelectValue("select Id from defect where Code='B2'"),
                     .Lines = {{.VocabularyId = SelectValue("select VocabularyId from commision where Id=%d", order),
                                .Count = QuantityScale,
                                .Price = 150 * Zloty}}}));
}

// A customer sent two of the firm's products back under guarantee; both went to repair on an order for complaints, and
// one is back already.
void RepairComplaint()
{
    const TId complaints = FindStockByType(TStockType::REK);
    const TId product = SelectValue("select min(VocabularyId) from commision where VocabularyId>0");
    const TId key = OrThrow(InsertCommCode({.Code = "ZR", .Name = "Reklamacje", .CommType = TCommType::NonProduct}));
    const TId repair = OrThrow(InsertCommision({.CommCodeId = key, .Code = "R", .Info = "Naprawy gwarancyjne"}, false));
    OrThrow(RegisterPZ({.DocType = TDocType::PZ,
                        .StockId = complaints,
                        .Info = "Reklamacja klienta",
                        .AgentId = SelectValue("select min(Id) from agent"),
                        .Lines = {{.VocabularyId = product, .Count = 2 * QuantityScale, .Price = 420 * Zloty}}}));
    const TId issue = OrThrow(RegisterRW({.DocType = TDocType::RW,
                                          .StockId = complaints,
                                          .Info = "Do naprawy",
                                          .CommisionId = repair,
                                          .Lines = {{.VocabularyId = product, .Count = 2 * QuantityScale}}}))
                          .Id;
    TFlowItem back = ReturnLine(LoadDocumentFlowList({issue}, TFlowMode::Disposed).at(0));
    back.Count = QuantityScale;
    OrThrow(RegisterZW({.DocType = TDocType::PWR,
                        .StockId = complaints,
                        .Info = "Po naprawie",
                        .CommisionId = repair,
                        .Lines = {back}}));
}

// Sikora, who does every operation, has done half of the order's first planned operation this morning, again after the
// inspection had sent it back, with one cracked piece in ten.
void BookLabour(TId order)
{
    const TPRList planned = LoadPlannedOperationList({.CommisionId = order, .Standing = true});
    const auto first = std::ranges::find_if(planned, [](const TPRItem& line) { return (line.Pmr & PmrEmployer) != 0; });
    if (first == planned.end())
        return;
    TPRItem line = *first;
    line.Count = line.DisposedCount / 2;
    line.EmployerId = EmployeeCoded("SIKORA");
    line.TimeStart = 7 * 3'600;
    line.Time = MulDiv(line.Count, line.UnitTime, 1'000);
    line.WorkPrice = SelectValue("select StakeL from employer where Id=%d", line.EmployerId);
    line.DefectCount = line.Count / 10;
    line.DefectId = SelectValue("select Id from defect where Code='B2'");
    line.OprRepeatId = SelectValue("select Id from oprrepeat where Code='D1'");
    OrThrow(RegisterRR({.DocType = TDocType::RPN,
                        .StockId = FindStockByType(TStockType::OPR),
                        .Info = "Zmiana ranna",
                        .CommisionId = order,
                        .Lines = {line}}));
}

// Kowal booked the first shift on the terminal: an hour and a half of a quarter of what is left of his first
// operation, then half an hour's break.
void BookShift(TId order)
{
    const TId kowal = EmployeeCoded("KOWAL");
    const TPRList offered = LoadTerminalOperations(kowal, order);
    const auto first = std::ranges::find_if(offered, [](const TPRItem& line) { return line.Pmr == PmrEmployer; });
    if (first == offered.end())
        return;
    const ShiftKey key{kowal, 1, GetSystemDate()};
    const TSeconds start = GetShiftStart(1);
    TPRItem operation = *first;
    operation.Count = std::max<TQuantity>(1, operation.DisposedCount / 4);
    operation.EmployerTime = 5'400;
    OrThrow(RegisterShiftInterval({.Key = key,
                                   .StockId = FindStockByType(TStockType::OPR),
                                   .Start = start,
                                   .Time = 5'400,
                                   .Entries = {operation}}));
    const TId lunch = SelectValue("select min(Id) from breakcode");
    OrThrow(RegisterShiftInterval(
        {.Key = key,
         .Start = start + 5'400,
         .Time = 1'800,
         .Entries = {{.Id = -1, .BreakId = lunch, .EmployerTime = 1'800, .Pmr = PmrEmployer, .RowKind = NewBreak}}}));
}

} // namespace

void EquipWorkshop()
{
    const TId foreman = OrThrow(
        InsertUser({.Name = "piotr",
                    .PersonName = "Piotr Sikora",
                    .Rights = {TRight::TechnologyCardsEdit, TRight::PriceCosting, TRight::InvoiceSymbols,
                               TRight::DocumentsView, TRight::DocumentsEdit, TRight::OperationIssue, TRight::WorkCards,
                               TRight::FastProduction, TRight::OrderGeneration, TRight::ShiftWork, TRight::Costing,
                               TRight::QualityVerification, TRight::ProductionReports, TRight::ProductionAnalyses,
                               TRight::BatchAnalyses, TRight::QualityAnalyses, TRight::Complaints}},
                   SamplePassword));
    const TId administrator = std::exchange(CurrentUserId, foreman);
    AddMachines();
    AddReasonCodes();
    OrThrow(InsertRecalcConst({.Code = "MAR", .Name = "Narzut na koszt wytworzenia", .Value = 115}));
    OrThrow(InsertRecalcConst({.Code = "VAT", .Name = "Podatek w cenie detalicznej", .Value = 123}));
    const TId furniture = OrThrow(InsertAlgoritm({.Code = "MEBLE",
                                                  .Info = "Koszt wytworzenia z narzutem",
                                                  .FormulaE = "!MAT+!OPR",
                                                  .FormulaM = "!CE*MAR",
                                                  .FormulaH = "!CM*1,1",
                                                  .FormulaD = "!CH*VAT",
                                                  .Expand = true,
                                                  .Average = true}));
    OrThrow(AssignAlgoritmItems(furniture, {.Mask = "02"}));
    const TId planned = PlanLabour();
    if (const TId issue = IssueMaterials(planned))
        TakeInWasteAndRejects(planned, issue);
    RepairComplaint();
    BookLabour(planned);
    BookShift(planned);
    AddCardVariants();
    CurrentUserId = administrator;
}
