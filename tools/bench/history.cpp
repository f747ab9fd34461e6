#include "history.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/number_series.h"
#include "data/dictionaries/currencies.h"
#include "data/schema/seed.h"
#include "support/ledger.h"
#include "support/master_data.h"

namespace {

constexpr qint64 Contractors = 1'000;
constexpr qint64 LinesPerDocument = 5;
constexpr qint64 ItemsPerGroup = 100;
constexpr qint64 WorkedDays = 345;

TDay FirstDay()
{
    return ToDay(2026, 1, 2);
}

// The server's table of the numbers from 0, in the column `seq`.
Sql Numbers(qint64 count)
{
    return Sql("seq_0_to_%d", count - 1);
}

// The first id that the table has not given yet.
TId NextId(const char* table)
{
    return SelectValue("select ifnull(max(Id),0)+1 from %s", Sql::Trusted(table));
}

// The first ids not yet given of the tables that an order and its documents fill.
struct ProductionIds {
    TId Order, Document, Line, Lot, Content;
};

ProductionIds NextProductionIds()
{
    return {NextId("commision"), NextId("document"), NextId("flow"), NextId("detail"), NextId("content")};
}

// The value for goods, materials or products, by the item's position from 0.
Sql ByKind(const History& history, const Sql& position, qint64 goods, qint64 materials, qint64 products)
{
    return Sql("if(%s<%d,%d,if(%0:s<%3:d,%d,%d))", position, history.Goods, goods, history.Goods + history.Materials,
               materials, products);
}

Sql StockOfItem(const History& history, const Sql& position)
{
    return ByKind(history, position, StockOf(TStockType::HAN), StockOf(TStockType::SUR), StockOf(TStockType::WYG));
}

void FillCatalogue(const History& history)
{
    // Each in the base currency, as the contractor's card asks for one.
    Execute("insert into agent (Id,S,R,L,Enabled,Code,Name,NIP,Regon,Bank,Account,ValutId)"
            " select seq+1,1,1,1,1,concat('K',seq+1),concat('Kontrahent ',seq+1),'5260001246','','','',%d"
            " from %s",
            GetBaseValutId(), Numbers(Contractors));

    Execute("insert into vocabulary1 (Id,WordType,Code,Name)"
            " values (1,%d,'TO','Towary'),(2,%d,'SU','Surowce'),(3,%d,'WY','Wyroby')",
            TIndexKind::Goods, TIndexKind::RawMaterial, TIndexKind::Product);
    const qint64 groups = history.Items() / ItemsPerGroup;
    Execute(
        "insert into vocabulary2 (Id,Parent,Code,Name) select seq+1,%s,lpad(seq,2,'0'),concat('Dział ',seq) from %s",
        ByKind(history, Sql("seq*10*%d", ItemsPerGroup), 1, 2, 3), Numbers(groups / 10));
    Execute("insert into vocabulary3 (Id,Parent,Code,Name)"
            " select seq+1,seq div 10+1,lpad(seq mod 10,2,'0'),concat('Grupa ',seq) from %s",
            Numbers(groups));
    Execute(
        "insert into vocabulary4 (Id,Parent,Code,Name,AlterName,CatNumber,UnitId,Price)"
        " select seq+1,seq div %d+1,concat('I',lpad(seq,5,'0')),concat('Śruba łożyska ',seq),'','',%d,100000 from %s",
        ItemsPerGroup, UnitId("szt"), Numbers(history.Items()));
    Execute("insert into catalogue (VocabularyId,VatId,Pkwiu) select Id,%d,'' from vocabulary4", VatId("23%"));
    Execute("insert into edge (VocabularyId,StockId) select Id,%s from vocabulary4", StockOfItem(history, Sql("Id-1")));
}

// A round has a PZ for each five items, and then a WZ for each five.
// The first contractor supplies every goods item, at the price of its first receipt; each goods item and material
// has a second supplier too, the first one being the default, and that one's own code of the item.
void FillSupplierTerms(const History& history)
{
    const qint64 supplied = history.Goods + history.Materials;
    Execute("insert into exprice (VocabularyId,AgentId,UnitId,Price,MinValue,DivValue,Weight,DelayDay)"
            " select seq+1,%d,%d,100000,10000,5000,0,7 from %s where seq<%d",
            FirstContractorId, UnitId("szt"), Numbers(supplied), history.Goods);
    Execute("insert into exprice (VocabularyId,AgentId,UnitId,Price,MinValue,DivValue,Weight,DelayDay)"
            " select seq+1,seq mod %d+2,%d,105000,0,1000,1,0 from %s",
            Contractors - 1, UnitId("szt"), Numbers(supplied));
    Execute("insert into sign (VocabularyId,AgentId,Sign) select VocabularyId,AgentId,concat('D-',VocabularyId)"
            " from exprice where Weight=1");
}

void FillDocuments(const History& history)
{
    const qint64 perRound = history.Items() / LinesPerDocument;
    const qint64 total = 2 * perRound * history.Rounds;
    Execute("insert into document (Id,StockId,DocType,Number,RegDate,DocDate,UserId)"
            " select seq+1,%s,if(seq div %d mod 2,%d,%d),seq div (2*%1:d)*%1:d+seq mod %1:d+1,%4:s,%4:s,1 from %s",
            StockOfItem(history, Sql("seq mod %d*%d", perRound, LinesPerDocument)), perRound, TDocType::WZ,
            TDocType::PZ, Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, total), Numbers(total));
    Execute("insert into documentagent (DocumentId,AgentId) select Id,Id mod %d+1 from document", Contractors);
    for (const TDocType type : {TDocType::PZ, TDocType::WZ})
        SetStateValue(DocumentSeries(type), total / 2 + 1);
}

// A lot and its one portion share their id; rows get theirs in the order of insertion.
void FillRound(const History& history, qint64 round)
{
    const qint64 items = history.Items();
    const qint64 perRound = items / LinesPerDocument;
    const auto insertRows = [&](bool isIssue, qint64 lot, qint64 count) {
        return Insert("insert into flow (DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
                      " select %d+seq div %d,seq+1,%d,%2:d,%2:d,%d,%d+seq,%d from %s",
                      (2 * round + isIssue) * perRound + 1, LinesPerDocument, count * QuantityScale,
                      (10 + lot) * MoneyScale, lot * items + 1, isIssue, Numbers(items));
    };
    const TId firstReceipt = insertRows(false, round, 10);
    const qint64 issued = history.Issued;
    for (qint64 lot = issued * round / 10; 10 * lot < issued * (round + 1); ++lot)
        insertRows(true, lot, std::min(issued * (round + 1), 10 * (lot + 1)) - std::max(issued * round, 10 * lot));

    const TQuantity left = std::clamp<qint64>(10 * (round + 1) - issued * history.Rounds, 0, 10) * QuantityScale;
    Execute("insert into detail (Id,ContentId,FlowId,Count) select %d+seq,if(%d,%0:d+seq,0),%2:d+seq,%1:d from %3:s",
            round * items + 1, left, firstReceipt, Numbers(items));
    if (left > 0) {
        Execute("insert into content (Id,StockId,VocabularyId,Count,Price) select %d+seq,%s,seq+1,%d,%d from %s",
                round * items + 1, StockOfItem(history, Sql("seq")), left, (10 + round) * MoneyScale, Numbers(items));
    }
}

void FillSales(const History& history)
{
    Execute("insert into ordercontent (FlowId,AgentId,Price,VatId)"
            " select Id,DocumentId mod %d+1,500000,%d from flow where Kind=1",
            Contractors, VatId("23%"));
    if (!history.Invoiced)
        return;
    Execute("insert into invoice (Id,InvoiceType,Number,Code,RegDate,DocDate,VatDate,PayDate,AgentId,PayAgentId)"
            " select Number,%d,Number,'',RegDate,RegDate,RegDate,RegDate+14,Id mod %d+1,Id mod %1:d+1 from document"
            " where DocType=%d order by Id",
            TInvoiceType::FV, Contractors, TDocType::WZ);
    Execute("insert into documentinvoice (DocumentId,InvoiceId) select Id,Number from document where DocType=%d",
            TDocType::WZ);
    Execute("insert into invoicecontent (InvoiceId,VocabularyId,VatId,Count,Price,Value,Brutto)"
            " select InvoiceId,VocabularyId,%d,sum(Count),500000,sum(Count*Price div 1000),sum(Count)*615"
            " from documentinvoice join flow using (DocumentId) group by InvoiceId,VocabularyId",
            VatId("23%"));
}

// The ledger: an entry for every sales invoice, and as many purchases again as half of them, over the same days.
void FillBooks()
{
    const TId sales = Insert("insert into bookevent set Code='SPR', Kind=0, Info='Sprzedaż towarów'");
    const TId purchases = Insert("insert into bookevent set Code='ZAK', Kind=1, Info='Zakup materiałów'");
    const Sql month("month('1899-12-30'+interval DocDate day)");
    const Sql year("year('1899-12-30'+interval DocDate day)");
    Execute("insert into bookcontent (DocDate,AgentId,BookEventId,InvoiceId,P7,Code)"
            " select RegDate,AgentId,%d,Id,Id mod 1000*10000+10000,concat('FV/',Id) from invoice order by Id",
            sales);
    const qint64 bought = SelectValue<qint64>("select count(*) from invoice") / 2;
    Execute("insert into bookcontent (DocDate,AgentId,BookEventId,InvoiceId,P10,P13,Code)"
            " select %d+seq*%d div %d,seq mod %d+1,%d,seq+1,seq mod 700*10000+10000,seq mod 3*10000,"
            "concat('F/',seq+1) from %s",
            FirstDay(), WorkedDays, std::max<qint64>(bought, 1), Contractors, purchases, Numbers(bought));
    Execute("update bookcontent set Month=%s, Year=%s", month, year);
}

void FillProduction(const History& history)
{
    const TId firstProduct = history.Goods + history.Materials + 1;
    Execute("insert into limits (Id,VocabularyId,Count) select seq+1,%d+seq,1000 from %s", firstProduct,
            Numbers(history.Products));
    Execute("insert into limitcontent (LimitId,VocabularyId,Weight,Count)"
            " select L.Id,%d+(L.Id*5+seq) mod %d,seq+1,2000 from limits L,%s order by L.Id,seq",
            history.Goods + 1, history.Materials, Numbers(5));
    const TId key = Insert("insert into commcode set Code='ZP', Name='Produkcja'");
    Execute("insert into commision (Id,CommCodeId,Number,Code,VocabularyId,Count,RegDate,EndDate)"
            " select seq+1,%d,2600001+seq,'A',%d+seq mod %d,10000,%s,%3:s+7 from %s",
            key, firstProduct, history.Products,
            Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.ProductionOrders),
            Numbers(history.ProductionOrders));
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Weight,Count)"
            " select M.Id,C.VocabularyId,C.Weight,20000 from commision M"
            " join limits L on L.VocabularyId=M.VocabularyId join limitcontent C on C.LimitId=L.Id order by M.Id,C.Id");
}

// The products are priced by one algorithm from their cards, which go three levels deep: each product of the first
// third takes one of the second, and each of the second one of the last, beside its materials.
void FillCosting(const History& history)
{
    const TId firstProduct = history.Goods + history.Materials + 1;
    const qint64 third = history.Products / 3;
    Execute("insert into limitcontent (LimitId,VocabularyId,Weight,Count)"
            " select Id,VocabularyId+%d,10,500 from limits where VocabularyId<%d order by Id",
            third, firstProduct + 2 * third);
    Execute("insert into recalcconst set Code='MAR',Name='Marża',Value=115");
    const TId algorithm = Insert("insert into algoritm set Code='WYROBY',Info='',FormulaE='!MAT+!OPR',"
                                 "FormulaM='!CE*MAR',FormulaH='!CM*1,1',FormulaD='!CH*1,23',Expand=1,Average=1");
    Execute("update vocabulary4 set AlgoritmId=%d where Id>=%d", algorithm, firstProduct);
}

// The machines of a large shop floor, and the codes that explain its rejects, waste, extra work and breaks.
void FillShopFloor()
{
    constexpr qint64 Machines = 60;
    constexpr qint64 Codes = 40;
    Execute("insert into engine (Code,Name,UDTNumber,StakeL,Enabled) select concat('M',lpad(seq,3,'0')),"
            "concat('Maszyna ',seq),'',(40+seq mod 30)*10000,seq mod 7<>0 from %s",
            Numbers(Machines));
    for (const char* table : {"defect", "waste"})
        Execute("insert into %s (Code,Name,Flag,Enabled) select concat('K',seq),concat('Przyczyna ',seq),seq mod 2,1 "
                "from %s",
                Sql::Trusted(table), Numbers(Codes));
    Execute("insert into oprrepeat (Code,Name,Enabled) select concat('D',seq),concat('Poprawka ',seq),1 from %s",
            Numbers(Codes));
    Execute("insert into breakcode (Code,Name) select concat('P',seq),concat('Przerwa ',seq) from %s", Numbers(Codes));
}

// The newest production orders, which are still being worked on.
constexpr qint64 OpenOrders = 1'000;

// Each order plans its operations on machines, on one PPN; all but those of the last thousand orders are executed on
// one RPN, and those last orders leave a fifth of their operations to plan, on employees.
void FillLabour(const History& history)
{
    constexpr qint64 Operations = 25;
    const qint64 perOrder = history.OperationLines / history.ProductionOrders;
    const TId group =
        Insert("insert into vocabulary1 (WordType,Code,Name) values (%d,'OP','Operacje')", TIndexKind::Operation);
    const TId department = Insert("insert into vocabulary2 (Parent,Code,Name) values (%d,'PR','Produkcja')", group);
    const TId firstCentre = NextId("vocabulary3");
    Execute("insert into vocabulary3 (Id,Parent,Code,Name) select %d+seq,%d,lpad(seq+1,2,'0'),concat('Gniazdo ',seq+1)"
            " from %s",
            firstCentre, department, Numbers(5));
    const TId firstOperation = NextId("vocabulary4");
    Execute("insert into vocabulary4 (Id,Parent,Code,Name,AlterName,CatNumber,UnitId,Price)"
            " select %d+seq,%d+seq mod 5,concat('OP',lpad(seq,3,'0')),concat('Operacja ',seq),'','',%d,600000 from %s",
            firstOperation, firstCentre, UnitId("h"), Numbers(Operations));
    const TId lastClosed = history.ProductionOrders - OpenOrders;
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Weight,Pmr,Count,Done)"
            " select M.Id,%d+seq mod %d,100+seq,if(%s,1,2),1000,if(%2:s,0,1000) from commision M,%s"
            " order by M.Id,seq",
            firstOperation, Operations, Sql("M.Id>%d and seq mod 5=4", lastClosed), Numbers(perOrder));
    const TId stock = StockOf(TStockType::OPR);
    for (const TDocType type : {TDocType::PPN, TDocType::RPN}) {
        Execute("insert into document (StockId,DocType,Number,RegDate,DocDate,UserId)"
                " select %d,%d,Id,RegDate,RegDate,1 from commision where %s order by Id",
                stock, type, type == TDocType::PPN ? Sql("1") : Sql("Id<=%d", lastClosed));
        Execute("insert into documentcommision (DocumentId,CommisionId)"
                " select D.Id,D.Number from document D where D.DocType=%d",
                type);
    }
    // The lines follow the card lines in order, and their content pairs the two by rank.
    const TId firstLine = NextId("flow");
    Execute("insert into flow (DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,Kind)"
            " select D.Id,R.VocabularyId,R.Done,R.Done,if(R.CommisionId>%d,R.Done,0),600000,2 from commisionrequest R"
            " join documentcommision C on C.CommisionId=R.CommisionId join document D on D.Id=C.DocumentId"
            " where D.DocType=%d and R.Pmr=2 and R.Done>0 order by R.Id",
            lastClosed, TDocType::PPN);
    Execute("insert into commisioncontent (FlowId,CommisionId,RequestId,Nominator,Denominator)"
            " select F.Id,R.CommisionId,R.Id,F.Count,F.Count"
            " from (select Id,Count,row_number() over (order by Id) n from flow where Id>=%d) F"
            " join (select Id,CommisionId,row_number() over (order by Id) n from commisionrequest"
            " where Pmr=2 and Done>0) R on R.n=F.n",
            firstLine);
    Execute("insert into operationflow (FlowId,EngineId,OprNominator,OprDenominator,Pmr)"
            " select FlowId,(RequestId mod 60)+1,10000,1000,2 from commisioncontent");
    Execute("insert into flow (DocumentId,ReferenceId,VocabularyId,Count,ActualCount,DisposedCount,Price,Kind)"
            " select E.Id,F.Id,F.VocabularyId,F.Count,F.Count,F.Count,F.Price,2 from flow F"
            " join documentcommision C on C.DocumentId=F.DocumentId"
            " join documentcommision CE on CE.CommisionId=C.CommisionId and CE.DocumentId<>C.DocumentId"
            " join document E on E.Id=CE.DocumentId and E.DocType=%d where F.DisposedCount=0 and F.Kind=2"
            " and F.DocumentId in (select Id from document where DocType=%d) order by F.Id",
            TDocType::RPN, TDocType::PPN);
    // Fifty workers with a PIN book the work on the three shifts, an hour each.
    constexpr qint64 Workers = 50;
    const TId firstWorker = NextId("employer");
    Execute("insert into employer (Id,Code,FirstName,Name,Postal,City,Street,Contact,StakeL,PIN)"
            " select %d+seq,concat('PRAC',lpad(seq,3,'0')),'Jan',concat('Pracownik ',seq),'','','','',450000,"
            "lpad(1000+seq,4,'0') from %s",
            firstWorker, Numbers(Workers));
    Execute(
        "insert into operationout (FlowId,CommisionId,RequestId,EmployerId,EngineId,OprNominator,OprDenominator,Pmr,"
        "Shift,TimeStart,Time,EmployerTime,WorkPrice)"
        " select F.Id,K.CommisionId,K.RequestId,%d+F.Id mod %d,P.EngineId,10000,1000,2,1+F.Id mod 3,"
        "21600+(F.Id mod 3)*28800+(F.Id div 3 mod 8)*3600,3600,3600,450000 from flow F"
        " join commisioncontent K on K.FlowId=F.ReferenceId join operationflow P on P.FlowId=F.ReferenceId"
        " where F.DocumentId in (select Id from document where DocType=%d)",
        firstWorker, Workers, TDocType::RPN);
    // The first of them has every fortieth planned operation assigned to him.
    Execute("update operationflow set EmployerId=%d where FlowId mod 40=0", firstWorker);
}

// Every order but the last thousand takes a unit of each material of its card on one RW, from the lot of the last
// round, and receives four of its ten products on one PW, into a lot of their own; so the orders stay open. A material
// stands on at most three cards of products that have two orders each, and so is issued six times at most.
void FillProductionFlows(const History& history)
{
    const qint64 lastClosed = history.ProductionOrders - OpenOrders;
    const qint64 lastLot = (history.Rounds - 1) * history.Items();
    const TMoney lotPrice = (10 + history.Rounds - 1) * MoneyScale;
    constexpr TQuantity Issued = QuantityScale;
    constexpr TQuantity Received = 4 * QuantityScale;
    constexpr TMoney ReceiptPrice = 50 * MoneyScale;
    for (const auto& [type, stock] :
         {std::pair(TDocType::RW, TStockType::SUR), std::pair(TDocType::PW, TStockType::WYG)}) {
        Execute("insert into document (StockId,DocType,Number,RegDate,DocDate,UserId)"
                " select %d,%d,Id,RegDate,RegDate,1 from commision where Id<=%d order by Id",
                StockOf(stock), type, lastClosed);
        Execute(
            "insert into documentcommision (DocumentId,CommisionId) select Id,Number from document where DocType=%d",
            type);
        SetStateValue(DocumentSeries(type), lastClosed + 1);
    }
    const TId firstIssue = NextId("flow");
    Execute("insert into flow (DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select D.Id,R.VocabularyId,%d,%0:d,%0:d,%d,%d+R.VocabularyId,1 from commisionrequest R"
            " join documentcommision C on C.CommisionId=R.CommisionId join document D on D.Id=C.DocumentId"
            " where D.DocType=%d and R.VocabularyId>%d and R.VocabularyId<=%d order by R.Id",
            Issued, lotPrice, lastLot, TDocType::RW, history.Goods, history.Goods + history.Materials);
    Execute("insert into commisioncontent (FlowId,CommisionId,RequestId,Nominator,Denominator)"
            " select F.Id,C.CommisionId,R.Id,F.Count,F.Count from flow F join documentcommision C"
            " on C.DocumentId=F.DocumentId join commisionrequest R on R.CommisionId=C.CommisionId"
            " and R.VocabularyId=F.VocabularyId where F.Id>=%d",
            firstIssue);
    Execute("update commisionrequest R join commisioncontent T on T.RequestId=R.Id join flow F on F.Id=T.FlowId"
            " set R.Done=R.Done+F.Count where F.Id>=%d",
            firstIssue);
    Execute("update detail L join (select DetailId,sum(Count) n from flow where Id>=%d group by DetailId) X"
            " on X.DetailId=L.Id join content T on T.Id=L.ContentId set L.Count=L.Count-X.n, T.Count=T.Count-X.n",
            firstIssue);

    const TId firstLot = NextId("detail");
    const TId firstContent = NextId("content");
    const TId firstReceipt = NextId("flow");
    Execute("insert into flow (DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select D.Id,M.VocabularyId,%d,%0:d,%0:d,%d,%d+M.Id,0 from document D join commision M on M.Id=D.Number"
            " where D.DocType=%d order by D.Id",
            Received, ReceiptPrice, firstLot - 1, TDocType::PW);
    Execute("insert into content (Id,StockId,VocabularyId,Count,Price)"
            " select %d+DetailId-%d,%d,VocabularyId,Count,Price from flow where Id>=%d",
            firstContent, firstLot, StockOf(TStockType::WYG), firstReceipt);
    Execute("insert into detail (Id,ContentId,FlowId,Count) select DetailId,%d+DetailId-%d,Id,Count from flow"
            " where Id>=%d",
            firstContent, firstLot, firstReceipt);
    Execute("update commision set Done=%d, Doc=1 where Id<=%d", Received, lastClosed);
}

// Chains of production five orders deep, in which each order takes what the one before made. The first order of a
// chain takes a unit of a material from a lot that five chains share and that nothing else takes from; every order
// receives two of its semi-product on a PW into a lot of their own, which the next order takes whole on an RW; the
// last order's product is sold, a unit on a WZ not yet invoiced, and the other stays in stock. Every order has received
// all it was opened for and is closed. A chain's five items are products of the catalogue of its own.
void FillProductionChains(const History& history)
{
    constexpr qint64 Levels = 5;
    constexpr qint64 ChainsPerLot = 5;
    constexpr qint64 SharedRound = 5;
    constexpr TQuantity Made = 2 * QuantityScale;
    constexpr TQuantity Sold = QuantityScale;
    const qint64 chains = history.ProductionChains;
    const qint64 orders = chains * Levels;
    const TId firstProduct = history.Goods + history.Materials + 1;
    const auto [firstOrder, firstDocument, firstLine, firstLot, firstContent] = NextProductionIds();

    // Over the orders, `seq` being the order's place: its chain is seq div 5, its level seq mod 5, and its item the
    // product firstProduct+seq. The levels of a chain lie ten days apart, and the chains start over 200 days.
    const Sql level("(seq mod %d)", Levels);
    const Sql day("%d+90+seq div %d mod 50*4+%s*10", FirstDay(), Levels, level);
    const Sql material("%d+seq div %d", history.Goods + 1, Levels * ChainsPerLot);
    const Sql price("(60+10*%s)*%d", level, MoneyScale);
    const Sql firstLevel("%s=0", level);
    const Sql taken("if(%s,%d,%d)", firstLevel, QuantityScale, Made);
    const Sql takenItem("if(%s,%s,%d+seq-1)", firstLevel, material, firstProduct);

    const TId key = SelectValue("select Id from commcode where Code='ZP'");
    Execute("insert into commision (Id,CommCodeId,Number,Code,VocabularyId,Count,Done,Doc,RegDate,EndDate,CloseDate)"
            " select %d+seq,%d,%d+seq,'A',%d+seq,%d,%d,1,%s,%s+7,%s from %s",
            firstOrder, key, SelectValue("select max(Number)+1 from commision"), firstProduct, Made, Made, day, day,
            day, Numbers(orders));
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Weight,Count,Done)"
            " select %d+seq,%s,1,%s,%s from %s order by seq",
            firstOrder, takenItem, taken, taken, Numbers(orders));
    for (const auto& [type, side] : {std::pair(TDocType::RW, 0), std::pair(TDocType::PW, 1)}) {
        const TId number = SelectValue("select max(Number)+1 from document where DocType=%d", type);
        const Sql stock = side == 0
                              ? Sql("if(%s,%d,%d)", firstLevel, StockOf(TStockType::SUR), StockOf(TStockType::WYG))
                              : Sql("%d", StockOf(TStockType::WYG));
        Execute("insert into document (Id,StockId,DocType,Number,RegDate,DocDate,UserId)"
                " select %d+2*seq+%d,%s,%d,%d+seq,%s,%s,1 from %s",
                firstDocument, side, stock, type, number, day, day, Numbers(orders));
        Execute("insert into documentcommision (DocumentId,CommisionId) select %d+2*seq+%d,%d+seq from %s",
                firstDocument, side, firstOrder, Numbers(orders));
        SetStateValue(DocumentSeries(type), number + orders);
    }
    const TId sale = firstDocument + 2 * orders;
    const TId saleNumber = SelectValue("select max(Number)+1 from document where DocType=%d", TDocType::WZ);
    const Sql saleDay("%d+90+seq mod 50*4+%d*10", FirstDay(), Levels);
    Execute("insert into document (Id,StockId,DocType,Number,RegDate,DocDate,UserId)"
            " select %d+seq,%d,%d,%d+seq,%s,%s,1 from %s",
            sale, StockOf(TStockType::WYG), TDocType::WZ, saleNumber, saleDay, saleDay, Numbers(chains));
    Execute("insert into documentagent (DocumentId,AgentId) select Id,Id mod %d+1 from document where Id>=%d",
            Contractors, sale);
    SetStateValue(DocumentSeries(TDocType::WZ), saleNumber + chains);

    // An RW takes from the material's lot or from the lot of the PW before it; a PW makes the lot that follows.
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %d+2*seq,%d+2*seq,%s,%s,%s,%s,if(%s,%d,%s-%d),if(%s,%d+%s,%d+seq-1),1 from %s",
            firstLine, firstDocument, takenItem, taken, taken, taken, firstLevel, (10 + SharedRound) * MoneyScale,
            price, 10 * MoneyScale, firstLevel, SharedRound * history.Items(), material, firstLot, Numbers(orders));
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %d+2*seq+1,%d+2*seq+1,%d+seq,%d,%d,%d,%s,%d+seq,0 from %s",
            firstLine, firstDocument, firstProduct, Made, Made, Made, price, firstLot, Numbers(orders));
    // Over the chains, `seq` being the chain: its last order's place, and the price of that order's product.
    const Sql lastLevel("seq*%d+%d", Levels, Levels - 1);
    constexpr TMoney lastPrice = (60 + 10 * (Levels - 1)) * MoneyScale;
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %d+seq,%d+seq,%d+%s,%d,%d,%d,%d,%d+%s,1 from %s",
            firstLine + 2 * orders, sale, firstProduct, lastLevel, Sold, Sold, Sold, lastPrice, firstLot, lastLevel,
            Numbers(chains));
    Execute("insert into ordercontent (FlowId,AgentId,Price,VatId)"
            " select Id,DocumentId mod %d+1,1500000,%d from flow where DocumentId>=%d",
            Contractors, VatId("23%"), sale);

    const Sql lastOfChain("%s=%d", level, Levels - 1);
    Execute("insert into detail (Id,ContentId,FlowId,Count)"
            " select %d+seq,if(%s,%d+seq div %d,0),%d+2*seq+1,if(%s,%d,0) from %s",
            firstLot, lastOfChain, firstContent, Levels, firstLine, lastOfChain, Made - Sold, Numbers(orders));
    Execute("insert into content (Id,StockId,VocabularyId,Count,Price) select %d+seq,%d,%d+%s,%d,%d from %s",
            firstContent, StockOf(TStockType::WYG), firstProduct, lastLevel, Made - Sold, lastPrice, Numbers(chains));
    Execute(
        "update detail L join (select DetailId,sum(Count) n from flow where Id>=%d and DetailId<%d group by DetailId)"
        " X on X.DetailId=L.Id join content T on T.Id=L.ContentId set L.Count=L.Count-X.n, T.Count=T.Count-X.n",
        firstLine, firstLot);

    Execute("insert into commisioncontent (FlowId,CommisionId,RequestId,Nominator,Denominator)"
            " select F.Id,C.CommisionId,R.Id,F.Count,F.Count from flow F join documentcommision C"
            " on C.DocumentId=F.DocumentId join commisionrequest R on R.CommisionId=C.CommisionId"
            " and R.VocabularyId=F.VocabularyId where F.Id>=%d and F.Kind=1",
            firstLine);
}

// What the shop floor rejects and wastes over the year. Every tenth closed order gives back waste of its first material
// on a PO into the waste warehouse, four in five of them with a cause; every twentieth receives one product as a reject
// on a PW into the rejects' warehouse, made by one of the workers and, but for one in six, with the defect's cause. A
// fiftieth of the work records found defective pieces and a hundredth were extra operations.
void FillRejectsAndWaste(const History& history)
{
    const qint64 lastClosed = history.ProductionOrders - OpenOrders;
    constexpr TQuantity Wasted = 200;
    constexpr TQuantity Rejected = QuantityScale;
    constexpr TMoney RejectPrice = 50 * MoneyScale;
    constexpr qint64 Codes = 40;
    const TId firstDefect = SelectValue("select min(Id) from defect");
    const TId firstWaste = SelectValue("select min(Id) from waste");
    const TId firstRepeat = SelectValue("select min(Id) from oprrepeat");
    const TId firstWorker = SelectValue("select min(Id) from employer where Code like 'PRAC%%'");

    Execute("update operationout set DefectId=%d+FlowId div 50 mod %d, DefectCount=100*(1+FlowId div 50 mod 3)"
            " where FlowId mod 50=0",
            firstDefect, Codes);
    Execute("update operationout set OprRepeatId=%d+FlowId div 100 mod %d where FlowId mod 100=37", firstRepeat, Codes);

    // `k` is the order's place among those that waste, or among those that reject.
    const auto addLots = [&](TId firstLine, TId firstLot, TId firstContent, TId stock) {
        Execute("insert into content (Id,StockId,VocabularyId,Count,Price)"
                " select %d+DetailId-%d,%d,VocabularyId,Count,Price from flow where Id>=%d",
                firstContent, firstLot, stock, firstLine);
        Execute("insert into detail (Id,ContentId,FlowId,Count) select DetailId,%d+DetailId-%d,Id,Count from flow"
                " where Id>=%d",
                firstContent, firstLot, firstLine);
        Execute("insert into edge (VocabularyId,StockId) select distinct VocabularyId,%d from flow where Id>=%d", stock,
                firstLine);
    };
    const auto addDocuments = [&](TDocType type, TId stock, const Sql& chosen, const Sql& k) {
        const TId firstDocument = NextId("document");
        const TId number = SelectValue("select ifnull(max(Number),0)+1 from document where DocType=%d", type);
        Execute("insert into document (Id,StockId,DocType,Number,RegDate,DocDate,UserId)"
                " select %0:d+%1:s,%2:d,%3:d,%4:d+%1:s,RegDate,RegDate,1 from commision M where %5:s order by Id",
                firstDocument, k, stock, type, number, chosen);
        Execute("insert into documentcommision (DocumentId,CommisionId) select %d+%s,Id from commision M where %s",
                firstDocument, k, chosen);
        SetStateValue(DocumentSeries(type), number + SelectValue("select count(*) from commision M where %s", chosen));
        return firstDocument;
    };

    const Sql wasting("M.Id<=%d and M.Id mod 10=3", lastClosed);
    const Sql wasteK("M.Id div 10");
    const TId waste = StockOf(TStockType::ODP);
    const TId wasteDocument = addDocuments(TDocType::PO, waste, wasting, wasteK);
    TId firstLine = NextId("flow");
    TId firstLot = NextId("detail");
    TId firstContent = NextId("content");
    Execute("insert into flow (Id,DocumentId,ReferenceId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,"
            "Kind) select %0:d+%1:s,%2:d+%1:s,F.Id,F.VocabularyId,%3:d,%3:d,%3:d,F.Price,%4:d+%1:s,0 from commision M"
            " join documentcommision C on C.CommisionId=M.Id join document Q on Q.Id=C.DocumentId and Q.DocType=%5:d"
            " join flow F on F.Id=(select min(Id) from flow where DocumentId=Q.Id) where %6:s order by M.Id",
            firstLine, wasteK, wasteDocument, Wasted, firstLot, TDocType::RW, wasting);
    addLots(firstLine, firstLot, firstContent, waste);
    Execute("update flow F join (select ReferenceId,Count from flow where Id>=%d) W on W.ReferenceId=F.Id"
            " set F.DisposedCount=F.DisposedCount-W.Count",
            firstLine);
    Execute("update commisionrequest R join commisioncontent T on T.RequestId=R.Id join (select ReferenceId,Count"
            " from flow where Id>=%d) W on W.ReferenceId=T.FlowId set R.DoneWaste=R.DoneWaste+W.Count",
            firstLine);
    Execute("insert into documentwaste (DocumentId,WasteId) select Id,%d+Number mod %d from document"
            " where DocType=%d and Number mod 5<>0",
            firstWaste, Codes, TDocType::PO);

    const Sql rejecting("M.Id<=%d and M.Id mod 20=7", lastClosed);
    const Sql rejectK("M.Id div 20");
    const TId rejects = StockOf(TStockType::BRA);
    const TId rejectDocument = addDocuments(TDocType::PW, rejects, rejecting, rejectK);
    firstLine = NextId("flow");
    firstLot = NextId("detail");
    firstContent = NextId("content");
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %0:d+%1:s,%2:d+%1:s,VocabularyId,%3:d,%3:d,%3:d,%4:d,%5:d+%1:s,0 from commision M where %6:s "
            "order by Id",
            firstLine, rejectK, rejectDocument, Rejected, RejectPrice, firstLot, rejecting);
    addLots(firstLine, firstLot, firstContent, rejects);
    Execute("update commision M set Done=Done+%d where %s", Rejected, rejecting);
    Execute("insert into documentdefect (DocumentId,DefectId) select %0:d+%1:s,%2:d+%1:s mod %3:d from commision M"
            " where %4:s and %1:s mod 6<>0",
            rejectDocument, rejectK, firstDefect, Codes, rejecting);
    Execute("insert into documentemployer (DocumentId,EmployerId) select %0:d+%1:s,%2:d+%1:s mod 50 from commision M"
            " where %3:s",
            rejectDocument, rejectK, firstWorker, rejecting);
}

// Complaints about products, each an order of its own kind: the product comes into the complaints' warehouse on a PW,
// goes to repair on an RW, and two in three come back repaired on a PWR ten days later, which closes the order.
void FillComplaints(const History& history)
{
    const qint64 complaints = history.ComplaintOrders;
    constexpr TQuantity Count = QuantityScale;
    constexpr TMoney Price = 50 * MoneyScale;
    const TId stock = StockOf(TStockType::REK);
    const TId firstProduct = history.Goods + history.Materials + 1;
    const auto [firstOrder, firstDocument, firstLine, firstLot, firstContent] = NextProductionIds();
    const Sql day("%d+seq*%d div %d", FirstDay(), WorkedDays - 20, complaints);
    const Sql item("%d+seq*7 mod %d", firstProduct, history.Products);
    const Sql repaired("seq mod 3<>0");

    const TId key = Insert("insert into commcode set Code='RK', Name='Reklamacje', CommType=%d", TCommType::NonProduct);
    Execute("insert into commision (Id,CommCodeId,Number,Code,VocabularyId,Count,Done,Doc,RegDate,EndDate,CloseDate)"
            " select %0:d+seq,%1:d,%2:d+seq,'R',%3:s,%4:d,%4:d,1,%5:s,%5:s+14,if(%6:s,%5:s+10,0) from %7:s",
            firstOrder, key, SelectValue("select max(Number)+1 from commision"), item, Count, day, repaired,
            Numbers(complaints));
    Execute("insert into commisionrequest (CommisionId,VocabularyId,Weight,Count,Done)"
            " select %0:d+seq,%1:s,1,%2:d,%2:d from %3:s order by seq",
            firstOrder, item, Count, Numbers(complaints));
    // The three documents of a complaint follow each other, the PWR missing while it is in repair.
    for (const auto& [type, step] :
         {std::pair(TDocType::PW, 0), std::pair(TDocType::RW, 1), std::pair(TDocType::PWR, 2)}) {
        const Sql chosen = step == 2 ? repaired : Sql("true");
        const TId number = SelectValue("select ifnull(max(Number),0)+1 from document where DocType=%d", type);
        const Sql place = step == 2 ? Sql("seq-seq div 3-1") : Sql("seq");
        const Sql date("%s+%d", day, step == 2 ? 10 : step);
        Execute("insert into document (Id,StockId,DocType,Number,RegDate,DocDate,UserId)"
                " select %0:d+3*seq+%1:d,%2:d,%3:d,%4:d+%5:s,%6:s,%6:s,1 from %7:s where %8:s",
                firstDocument, step, stock, type, number, place, date, Numbers(complaints), chosen);
        Execute("insert into documentcommision (DocumentId,CommisionId) select %d+3*seq+%d,%d+seq from %s where %s",
                firstDocument, step, firstOrder, Numbers(complaints), chosen);
        SetStateValue(DocumentSeries(type),
                      number + SelectValue("select count(*) from %s where %s", Numbers(complaints), chosen));
    }
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %0:d+3*seq,%1:d+3*seq,%2:s,%3:d,%3:d,%3:d,%4:d,%5:d+2*seq,0 from %6:s",
            firstLine, firstDocument, item, Count, Price, firstLot, Numbers(complaints));
    Execute("insert into flow (Id,DocumentId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,Kind)"
            " select %0:d+3*seq+1,%1:d+3*seq+1,%2:s,%3:d,%3:d,if(%4:s,0,%3:d),%5:d,%6:d+2*seq,1 from %7:s",
            firstLine, firstDocument, item, Count, repaired, Price, firstLot, Numbers(complaints));
    Execute("insert into flow (Id,DocumentId,ReferenceId,VocabularyId,Count,ActualCount,DisposedCount,Price,DetailId,"
            "Kind) select %0:d+3*seq+2,%1:d+3*seq+2,%0:d+3*seq+1,%2:s,%3:d,%3:d,%3:d,%4:d,%5:d+2*seq+1,0 from %6:s "
            "where %7:s",
            firstLine, firstDocument, item, Count, Price, firstLot, Numbers(complaints), repaired);
    Execute("insert into detail (Id,ContentId,FlowId,Count) select %d+2*seq,0,%d+3*seq,0 from %s", firstLot, firstLine,
            Numbers(complaints));
    Execute("insert into detail (Id,ContentId,FlowId,Count) select %d+2*seq+1,%d+seq,%d+3*seq+2,%d from %s where %s",
            firstLot, firstContent, firstLine, Count, Numbers(complaints), repaired);
    Execute("insert into content (Id,StockId,VocabularyId,Count,Price) select %d+seq,%d,%s,%d,%d from %s where %s",
            firstContent, stock, item, Count, Price, Numbers(complaints), repaired);
    Execute("insert into edge (VocabularyId,StockId) select distinct %s,%d from %s", item, stock, Numbers(complaints));
    Execute("insert into commisioncontent (FlowId,CommisionId,RequestId,Nominator,Denominator)"
            " select F.Id,C.CommisionId,R.Id,F.Count,F.Count from flow F join documentcommision C"
            " on C.DocumentId=F.DocumentId join commisionrequest R on R.CommisionId=C.CommisionId"
            " where F.Id>=%d and F.Kind=1",
            firstLine);
}

// Batches: a product's on each PW into the finished goods' warehouse, named after its order, and a material's on each
// delivery of the second half of the year's rounds, named after the delivery. A batch takes the id of its receipt line.
void FillBatches(const History& history)
{
    const qint64 items = history.Items();
    Execute("insert into part (Id,VocabularyId,Code,UseTerm,PartName,SerialNumber,Barcode)"
            " select F.Id,F.VocabularyId,concat('W',M.Number),Q.RegDate+365,concat('Partia ',M.Number),'',''"
            " from document Q join documentcommision C on C.DocumentId=Q.Id join commision M on M.Id=C.CommisionId"
            " join flow F on F.DocumentId=Q.Id where Q.DocType=%d and Q.StockId=%d",
            TDocType::PW, StockOf(TStockType::WYG));
    Execute("insert into part (Id,VocabularyId,Code,UseTerm,PartName,SerialNumber,Barcode)"
            " select F.Id,F.VocabularyId,concat('D',F.Id),Q.RegDate+730,concat('Dostawa ',Q.Number),'',''"
            " from detail L join flow F on F.Id=L.FlowId join document Q on Q.Id=F.DocumentId"
            " where L.Id>%d and L.Id<=%d and (L.Id-1) mod %d>=%d and (L.Id-1) mod %2:d<%4:d",
            history.Rounds / 2 * items, history.Rounds * items, items, history.Goods,
            history.Goods + history.Materials);
    Execute("update flow F join part P on P.Id=F.Id set F.PartId=P.Id");
}

void FillOrders(const History& history)
{
    constexpr qint64 LinesPerOrder = 10;
    Execute("insert into ordercard (Id,Number,Code,AgentId,PayAgentId,AgentCode,RegDate,DoneDate,Info,Closed)"
            " select seq+1,100000+seq,'ZO',seq mod %d+1,seq mod %0:d+1,'',%s,%1:s+14,'',seq mod 4=0 from %s",
            Contractors, Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.CustomerOrders),
            Numbers(history.CustomerOrders));
    Execute("insert into orderrequest (OrderId,VocabularyId,Count,Done,Price,VatId)"
            " select O.Id,(O.Id*%d+seq) mod %d+1,10000,0,100000,%d from ordercard O,%s"
            " order by O.Id,seq",
            LinesPerOrder, history.Goods, VatId("23%"), Numbers(LinesPerOrder));
    // As many requests for offers, never closed.
    Execute("insert into emordercard (Id,Number,Code,AgentId,PayAgentId,AgentCode,RegDate,DoneDate,Info)"
            " select seq+1,100000+seq,'OF',seq mod %d+1,seq mod %0:d+1,'',%s,%1:s+14,'' from %s",
            Contractors, Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.CustomerOrders),
            Numbers(history.CustomerOrders));
    Execute("insert into emorderrequest (OrderId,VocabularyId,Count,Price,VatId)"
            " select O.Id,(O.Id*%d+seq) mod %d+1,10000,100000,%d from emordercard O,%s order by O.Id,seq",
            LinesPerOrder, history.Goods, VatId("23%"), Numbers(LinesPerOrder));
    Execute("insert into reservationwait (Priority,OrderId,ExStockId,VocabularyId,Count)"
            " select 3,Id,%d,(Id*%d) mod %d+1,2000 from ordercard where Closed=0 and Id mod 5=0",
            StockOf(TStockType::HAN), LinesPerOrder, history.Goods);
}

// Of five materials each, sent a week before delivery; a third are received in part and a seventh in full.
void FillSupplierOrders(const History& history)
{
    constexpr qint64 LinesPerOrder = 5;
    const qint64 materials = history.Materials > 0 ? history.Materials : history.Goods;
    const qint64 firstMaterial = history.Materials > 0 ? history.Goods + 1 : 1;
    Execute("insert into exordercard (Id,Number,Code,AgentId,ValutId,SendDate,AcceptDate,Info)"
            " select seq+1,100000+seq,'ZD',seq mod %d+1,0,%s,%1:s+7,'' from %s",
            Contractors, Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.SupplierOrders),
            Numbers(history.SupplierOrders));
    Execute("insert into exorderrequest (OrderId,VocabularyId,Count,Done,Price,UnitId)"
            " select O.Id,%d+(O.Id*%d+seq) mod %d,10000,if(O.Id mod 7=0,10000,if(O.Id mod 3=0,4000,0)),100000,0"
            " from exordercard O,%s order by O.Id,seq",
            firstMaterial, LinesPerOrder, materials, Numbers(LinesPerOrder));
    // As many requests for offers, of ten materials each; two thirds sent, and of them half answered.
    constexpr qint64 RequestLines = 10;
    Execute("insert into imordercard (Id,Number,Code,AgentId,ValutId,SendDate,AcceptDate,Info)"
            " select seq+1,100000+seq,'ZAP',seq mod %d+1,%d,if(seq mod 3>0,%s,0),if(seq mod 3=2,%2:s+7,0),'' from %s",
            Contractors, GetBaseValutId(), Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.SupplierOrders),
            Numbers(history.SupplierOrders));
    Execute("insert into imorderrequest (OrderId,VocabularyId,Count,Price,UnitId)"
            " select O.Id,%d+(O.Id*%d+seq) mod %d,10000,100000,%d from imordercard O,%s order by O.Id,seq",
            firstMaterial, RequestLines, materials, UnitId("szt"), Numbers(RequestLines));
}

} // namespace

void FillPurchaseInvoices(const History& history)
{
    const Sql date("%d+seq*%d div %d", FirstDay(), WorkedDays, history.PurchaseInvoices);
    Execute("insert into exinvoice (Id,AgentId,Code,RegDate,VatDate,IncDate,PayDate,ValutId,Reprice,Brutto,Info)"
            " select seq+1,seq mod %d+1,concat('F/',seq+1),%s,%1:s,%1:s,%1:s+14,%d,1000000,2460000,'' from %s",
            Contractors, date, GetBaseValutId(), Numbers(history.PurchaseInvoices));
    const TId code = Insert("insert into exinvoicecode set Code='ZK', Info='Zakupy'");
    Execute("insert into exinvoicecontent (ExInvoiceId,CodeId,VatId,Netto,PayVat,BackVat,BookPos,Kind,Info)"
            " select E.Id,%d,%d,1000000,230000,230000,seq,seq,'' from exinvoice E,%s order by E.Id,seq",
            code, VatId("23%"), Numbers(2));
    // A tenth of them are acquisitions from abroad, with their internal invoices of two lines and an Intrastat line.
    const qint64 acquisitions = history.PurchaseInvoices / 10;
    const TId euro = Insert("insert into valut set Code='EUR', Name='Euro'");
    Execute(
        "insert into ueinvoice (Id,Number,AgentId,Code,RegDate,GetDate,VatDate,PayDate,PayStyle,ValutId,Recount,Info)"
        " select seq+1,seq+1,seq mod %d+1,concat('UE/',seq+1),%s,%1:s,%1:s,%1:s+30,0,%d,4300000,'' from %s",
        Contractors, Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, acquisitions), euro, Numbers(acquisitions));
    Execute("insert into ueinvoicecontent (UeinvoiceId,VocabularyId,VatId,Price,Count)"
            " select U.Id,(U.Id*2+seq) mod %d+1,%d,155000,2000 from ueinvoice U,%s order by U.Id,seq",
            history.Goods, VatId("23%"), Numbers(2));
    Execute("insert into intrastatcode (Kind,Code,Info) values (0,'DE','Niemcy'),(1,'EXW',''),(2,'11',''),"
            "(3,'84834023','Koła zębate'),(4,'3','')");
    Execute("insert into intrastat (UeinvoiceId,Shipping,TCondition,Transaction,Goods,Transport,Origin,Weight,Count,"
            "Netto,Value) select Id,1,2,3,4,5,1,12340,4000,2666000,2800000 from ueinvoice");
    const TId payment = Insert("insert into payment set Kind=1, AgentId=1, ValutId=%d, Value=0", GetBaseValutId());
    Execute("insert into paymentcontent (PaymentId,Which,InvoiceId,Value) select %d,1,Id,Brutto from exinvoice"
            " where Id mod 3=0",
            payment);
}

// Money in and out of a cash box and a bank account in turn, spread over the year, every fourth payment an outflow; the
// cash box opens the year with 10 000,00. Each payment settles half of a sales invoice, except the last one, an
// outflow, which settles 200 purchase invoices that nothing else settles.
void FillPayments(const History& history)
{
    constexpr qint64 SettledByLast = 200;
    const TId cashBox = Insert("insert into paymentcode set Code='KASA', Info='Kasa', Value=100000000, Date=%d,"
                               " CashBox=1, ValutId=%d",
                               FirstDay(), GetBaseValutId());
    Execute("insert into paymentcode set Code='BANK', Info='Rachunek', Value=0, Date=0, CashBox=2, ValutId=%d",
            GetBaseValutId());
    Execute("insert into payment (Number,Kind,SrcDate,PayDate,CodeId,AgentId,ValutId,Value,Info)"
            " select seq div 2+1,if(seq mod 4=3,1,0),%s,%0:s,%d+seq mod 2,seq mod %d+1,%d,1000000,'' from %s",
            Sql("%d+seq*%d div %d", FirstDay(), WorkedDays, history.Payments), cashBox, Contractors, GetBaseValutId(),
            Numbers(history.Payments));
    const TId last = SelectValue("select max(Id) from payment");
    if (const qint64 invoices = SelectValue("select count(*) from invoice"); invoices > 0) {
        Execute("insert into paymentcontent (PaymentId,Which,InvoiceId,Value)"
                " select Id,0,Id mod %d+1,Value div 2 from payment where CodeId in (%d,%d) and Id<%d",
                invoices, cashBox, cashBox + 1, last);
    }
    Execute("insert into paymentcontent (PaymentId,Which,InvoiceId,Value)"
            " select %d,1,Id,10000 from exinvoice where Id mod 3=1 order by Id limit %d",
            last, SettledByLast);
}

void FillHistory(const History& history)
{
    CreateDatabase("Administrator", "bench");
    SetSystemDate(FirstDay() + WorkedDays);
    FillCatalogue(history);
    FillSupplierTerms(history);
    FillDocuments(history);
    for (qint64 round = 0; round < history.Rounds; ++round)
        FillRound(history, round);
    FillSales(history);
    if (history.Invoiced)
        FillBooks();
    if (history.Products > 0) {
        FillProduction(history);
        FillShopFloor();
        FillCosting(history);
        if (history.OperationLines > 0) {
            FillLabour(history);
            FillProductionFlows(history);
        }
        if (history.ProductionChains > 0)
            FillProductionChains(history);
        if (history.OperationLines > 0) {
            FillRejectsAndWaste(history);
            FillBatches(history);
        }
        if (history.ComplaintOrders > 0)
            FillComplaints(history);
    }
    if (history.CustomerOrders > 0)
        FillOrders(history);
    if (history.SupplierOrders > 0)
        FillSupplierOrders(history);
    if (history.PurchaseInvoices > 0)
        FillPurchaseInvoices(history);
    if (history.Payments > 0)
        FillPayments(history);

    for (const SchemaTable& table : SchemaTables())
        Execute("analyze table %s", TableName(table));
    if (const QStringList broken = LedgerViolations(); !broken.isEmpty() || !VerifyStateIntegrity())
        throw Error("the history is not sound: " + broken.join('\n').left(1000));
}
