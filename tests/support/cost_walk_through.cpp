#include "support/cost_walk_through.h"

#include "core/sql/sql.h"
#include "data/production/labour_documents.h"
#include "data/production/labour_lines.h"
#include "support/items.h"
#include "support/ledger.h"
#include "support/master_data.h"
#include "support/production.h"

CostWalkThrough MakeCostWalkThrough()
{
    using enum TIndexKind;
    CostWalkThrough walk;
    walk.P = AddItem({.Kind = Product, .Code = "P", .Name = "Wyrób P"});
    walk.M = AddItem({.Code = "M", .Name = "Materiał M", .Unit = "kg"});
    walk.O = AddItem({.Kind = Operation, .Code = "O", .Name = "Operacja O", .Unit = "h", .Price = 400'000});
    AddCard(walk.P, {{.ItemId = walk.O, .Count = 250, .Pmr = TPmr::Employee}, {.ItemId = walk.M, .Count = 2'500}});
    walk.Order = AddCommision({.ProductId = walk.P, .Count = 10'000});
    Receive(StockOf(TStockType::SUR), walk.M, 30'000, 41'000);

    TFlowItem material = LineOf(walk.M, 25'000);
    material.RequestId = RequestOf(walk.Order, walk.M);
    material.RequirementItemId = walk.M;
    material.ConvertedCount = 25'000;
    walk.Issue = Post(
        {.DocType = TDocType::RW, .StockId = StockOf(TStockType::SUR), .CommisionId = walk.Order, .Lines = {material}});

    const TId opr = StockOf(TStockType::OPR);
    const TId planned = OrThrow(RegisterPR(
        {.StockId = opr, .CommisionId = walk.Order, .Lines = LoadCardOperationsOf({.CommisionIds = {walk.Order}})}));
    const TPRItem done{.Id = SelectValue("select max(Id) from flow where DocumentId=%d", planned),
                       .VocabularyId = walk.O,
                       .EmployerId = AddEmployee("P01"),
                       .Count = 2'500,
                       .DefectCount = 250,
                       .Price = 400'000,
                       .WorkPrice = 365'000,
                       .Time = 10'800,
                       .Pmr = 1};
    OrThrow(RegisterRR({.DocType = TDocType::RPN, .StockId = opr, .CommisionId = walk.Order, .Lines = {done}}));

    Post({.DocType = TDocType::PW,
          .StockId = StockOf(TStockType::WYG),
          .CommisionId = walk.Order,
          .Lines = {LineOf(walk.P, 4'000, 200'000)}});
    Issue(StockOf(TStockType::WYG), walk.P, 3'000);
    return walk;
}
