#include "data/schema/upgrade_steps.h"

#include "data/schema/migrations.h"
#include "data/schema/seed.h"
#include "data/schema/structure.h"

namespace {

constexpr auto V = PackVersion;

// An interrupted upgrade resumes by position, so steps are only ever appended.
// clang-format off
constexpr UpgradeStep Steps[] = {
    {V(1, 1, 176), "alter table document add UserId int not null default 0 after DocDate"},
    {V(1, 1, 176), "update document set UserId=1"},

    {V(1, 2, 0), "alter table invoice add InvoiceCodeId int not null default 0 after CorectedId"},
    {V(1, 2, 0), "update invoice set InvoiceCodeId=0"},
    {V(1, 2, 0), "drop table if exists invoicecode"},
    {V(1, 2, 0), "create table invoicecode ( Id int auto_increment primary key, Code char(12) not null unique key, "
        "Name tinytext ) engine=InnoDB"},

    {V(1, 2, 1), "update invoicecontent set Count=1000 where VocabularyId<=0 and Count=1"},
    {V(1, 2, 1), "alter table commision add EndDate int not null default 0 after RegDate, "
        "add Info tinytext after CompaundCode"},

    {V(1, 2, 2), nullptr, MigrateInvoiceChains},

    {V(2, 0, 1), "alter table limitcontent add ConstT tinyint not null default 0 after Weight, "
        "add ConstC tinyint not null default 0 after Weight"},

    {V(2, 0, 2), "drop table if exists limits"},
    {V(2, 0, 2), "create table limits ( VocabularyId bigint not null default 0 primary key, "
        "Count int not null default 0 ) engine=InnoDB"},

    {V(2, 0, 3), "drop table if exists ueinvoice"},
    {V(2, 0, 3), "create table ueinvoice ( Id int auto_increment primary key, Number int not null default 0, "
        "AgentId int not null default 0, Code char(32) not null, RegDate int not null default 0, "
        "GetDate int not null default 0, VatDate int not null default 0, PayDate int not null default 0, "
        "PayStyle tinyint not null default 0, ValutId int not null default 0, Recount bigint not null default 0, "
        "Info tinytext, unique key (AgentId,Code) ) engine=InnoDB"},
    {V(2, 0, 3), "drop table if exists ueinvoicecontent"},
    {V(2, 0, 3), "create table ueinvoicecontent ( Id int auto_increment primary key, "
        "UeinvoiceId int not null default 0, VocabularyId int not null default 0, Count bigint not null default 0, "
        "Price bigint not null default 0, VatId int not null default 0 ) engine=InnoDB"},
    {V(2, 0, 3), "drop table if exists intrastat"},
    {V(2, 0, 3), "create table intrastat ( Id int auto_increment primary key, UeinvoiceId int not null default 0, "
        "Shipping int not null default 0, TCondition int not null default 0, Transaction int not null default 0, "
        "Goods int not null default 0, Transport int not null default 0, Origin int not null default 0, "
        "Weight int not null default 0, Count int not null default 0, Netto bigint not null default 0, "
        "Value bigint not null default 0 ) engine=InnoDB"},
    {V(2, 0, 3), "drop table if exists intrastatcode"},
    {V(2, 0, 3), "create table intrastatcode ( Id int auto_increment primary key, Kind tinyint not null default 0, "
        "Code char(8) not null, Info tinytext, unique key (Kind,Code) ) engine=InnoDB"},
    {V(2, 0, 3), "alter table agent add CountryId int not null default 0 after L, "
        "add H tinyint unsigned not null default 0 after L"},
    {V(2, 0, 3), "alter table invoice add VatDate int not null default 0 after PayDate"},
    {V(2, 0, 3), "update invoice set VatDate=RegDate"},

    {V(2, 0, 4), "drop table if exists exinvoice"},
    {V(2, 0, 4), "create table exinvoice ( Id int auto_increment primary key, Cor tinyint not null default 0, "
        "AgentId int not null default 0, Code char(32), RegDate int not null default 0, "
        "VatDate int not null default 0, PayDate int not null default 0, ValutId int not null default 0, "
        "Brutto bigint not null default 0, PayPart bigint not null default 0, Info tinytext ) engine=InnoDB"},
    {V(2, 0, 4), "drop table if exists exinvoicecode"},
    {V(2, 0, 4), "create table exinvoicecode ( Id int auto_increment primary key, Code char(8), "
        "Info tinytext ) engine=InnoDB"},
    {V(2, 0, 4), "drop table if exists exinvoicecontent"},
    {V(2, 0, 4), "create table exinvoicecontent ( Id int auto_increment primary key, "
        "ExInvoiceId int not null default 0, CodeId int not null default 0, R tinyint not null default 0, "
        "VatId int not null default 0, Netto bigint not null default 0, PayVat bigint not null default 0, "
        "BackVat bigint not null default 0 ) engine=InnoDB"},
    {V(2, 0, 4), "drop table if exists payment"},
    {V(2, 0, 4), "create table payment ( Id int auto_increment primary key, PayDate int not null default 0, "
        "SrcDate int not null default 0, CodeId int not null default 0, AgentId int not null default 0, "
        "Kind tinyint not null default 0, ValutId int not null default 0, Value bigint not null default 0, "
        "Info tinytext ) engine=InnoDB"},
    {V(2, 0, 4), "drop table if exists paymentcode"},
    {V(2, 0, 4), "create table paymentcode ( Id int auto_increment primary key, Code char(8), "
        "Info tinytext ) engine=InnoDB"},
    {V(2, 0, 4), "drop table if exists paymentcontent"},
    {V(2, 0, 4), "create table paymentcontent ( Id int auto_increment primary key, PaymentId int not null default 0, "
        "Which tinyint not null default 0, InvoiceId int not null default 0, Value bigint not null default 0, "
        "unique key (PaymentId,Id), unique key (InvoiceId,Id) ) engine=InnoDB"},
    {V(2, 0, 4), "alter table agent add Email tinytext after Adress"},
    {V(2, 0, 4), "alter table content add index StockId (StockId,VocabularyId)"},

    {V(2, 0, 5), "alter table user add MsgNeed bigint not null default 0 after Rights"},
    {V(2, 0, 5), "update user set MsgNeed=1"},
    {V(2, 0, 5), "drop table if exists message"},
    {V(2, 0, 5), "create table message ( Id int auto_increment primary key, UserId int not null default 0, "
        "SendDate integer not null, Kind tinyint not null default 0, Data mediumtext) engine=InnoDB"},
    {V(2, 0, 5), "drop table if exists messagesend"},
    {V(2, 0, 5), "create table messagesend ( MessageId int not null default 0, UserId int not null default 0, "
        "unique key (MessageId,UserId) ) engine=InnoDB"},

    {V(2, 0, 6), "alter table agent add PersonName tinytext after Email"},
    {V(2, 0, 6), "alter table user add Phone tinytext after Passwd, add PersonName tinytext after Passwd"},

    {V(2, 0, 7), "drop table if exists imordercard"},
    {V(2, 0, 7), "create table imordercard ( Id int auto_increment primary key, "
        "Number int unsigned not null default 0 unique key, Code char(12) not null, AgentId int not null default 0, "
        "ValutId int not null default 0, SendDate int not null default 0, AcceptDate int not null default 0, "
        "Info tinytext ) engine=InnoDB"},
    {V(2, 0, 7), "drop table if exists imorderrequest"},
    {V(2, 0, 7), "create table imorderrequest ( OrderId int not null default 0, VocabularyId int not null default 0, "
        "Count bigint not null default 0, Price bigint not null default 0, UnitId int not null default 0, "
        "primary key (OrderId,VocabularyId) ) engine=InnoDB"},
    {V(2, 0, 7), "alter table commisionrequest add Weight int not null default 0 after VocabularyId"},
    {V(2, 0, 7), "alter table commision add AgentId int not null default 0 after VocabularyId"},
    {V(2, 0, 7), "alter table vocabulary1 add unique index (WordType,Code)"},
    {V(2, 0, 7), "alter table documentreference add unique index (ReferenceId,DocumentId)"},
    {V(2, 0, 7), "alter table documentinvoice add unique index (InvoiceId,DocumentId)"},
    {V(2, 0, 7), "alter table documentagent add unique index (AgentId,DocumentId)"},
    {V(2, 0, 7), "alter table documentorder add unique index (OrderId,DocumentId)"},
    {V(2, 0, 7), "alter table documentemployer add unique index (EmployerId,DocumentId)"},
    {V(2, 0, 7), "alter table documentcommision add unique index (CommisionId,DocumentId)"},
    {V(2, 0, 7), "alter table documentstock add unique index (StockId,DocumentId)"},
    {V(2, 0, 7), "alter table flow add unique key (DocumentId,Id), add unique key (DoqumentId,Id), "
        "add unique key (ReferenceId,Id)"},
    {V(2, 0, 7), "alter table document add unique key (StockId,DocType,Id), add unique key (DocType,StockId,Id)"},
    {V(2, 0, 7), "alter table myaccount add Address tinytext after Account, add Name tinytext after Account, "
        "add Swift tinytext after Account"},
    {V(2, 0, 7), "alter table orderrequest drop primary key"},
    {V(2, 0, 7), "alter table orderrequest add UseValut tinyint not null default 0 after Price, "
        "add Id int auto_increment primary key first, add unique key (OrderId,VocabularyId)"},
    {V(2, 0, 7), "alter table ordercontent add UseValut tinyint not null default 0 after Price"},
    {V(2, 0, 7), "drop table if exists agprice"},
    {V(2, 0, 7), "create table agprice ( VocabularyId int not null default 0, AgentId int not null default 0, "
        "Price bigint not null default 0, primary key (VocabularyId,AgentId) ) engine=InnoDB"},
    {V(2, 0, 7), nullptr, MigrateKindNumbers},

    {V(2, 1, 0), "drop table if exists bookcontent"},
    {V(2, 1, 0), "create table bookcontent ( Id int auto_increment primary key, Month tinyint not null default 0, "
        "Year int not null default 0, DocDate int not null default 0, AgentId int not null default 0, "
        "BookEventId int not null default 0, InvoiceId int not null default 0, P7 bigint not null default 0, "
        "P8 bigint not null default 0, P10 bigint not null default 0, P11 bigint not null default 0, "
        "P12 bigint not null default 0, P13 bigint not null default 0, P15 bigint not null default 0, Code tinytext, "
        "Info tinytext, unique key (Year,Month,Id), unique key (Year,Month,DocDate,Id) ) engine=InnoDB"},
    {V(2, 1, 0), "drop table if exists bookevent"},
    {V(2, 1, 0), "create table bookevent ( Id int auto_increment primary key, Code char(8) not null, "
        "Kind tinyint not null default 0, Info tinytext ) engine=InnoDB"},
    {V(2, 1, 0), "alter table exinvoicecontent add BookPos tinyint not null default 0 after BackVat"},

    {V(2, 2, 0), "alter table orderrequest add DoneDate int not null default 0, add Info tinytext after VatId"},

    {V(2, 2, 1), "drop table if exists emordercard"},
    {V(2, 2, 1), "create table emordercard ( Id int auto_increment primary key, "
        "Number int unsigned not null default 0 unique key, Code char(12) not null, AgentId int not null default 0, "
        "AgentCode char(24) not null, RegDate int not null default 0, DoneDate int not null default 0, "
        "Info tinytext ) engine=InnoDB"},
    {V(2, 2, 1), "drop table if exists emorderrequest"},
    {V(2, 2, 1), "create table emorderrequest ( Id int auto_increment primary key, OrderId int not null default 0, "
        "VocabularyId int not null default 0, Count bigint not null default 0, Price bigint not null default 0, "
        "UseValut tinyint not null default 0, Discount smallint not null default 0, VatId int not null default 0, "
        "DoneDate int not null default 0, Info tinytext, unique key (OrderId,VocabularyId) ) engine=InnoDB"},

    {V(2, 3, 0), "alter table limitcontent drop primary key, add Id bigint auto_increment primary key first, "
        "add Pmr tinyint not null default 0 after Weight, change ConstC NoMul tinyint not null default 0, "
        "change ConstT Waste bigint not null default 0, change Template ParentId bigint not null default 0, "
        "add key (LimitId,VocabularyId)"},
    {V(2, 3, 0), "alter table limits drop primary key, add Id int auto_increment primary key first, "
        "add Template tinyint not null default 0 after VocabularyId"},
    {V(2, 3, 0), "drop table if exists engine"},
    {V(2, 3, 0), "create table engine ( Id int auto_increment primary key, Code char(16) not null unique key, "
        "Name tinytext, Manufacturer tinytext, SerialNumber tinytext, InventoryNumber tinytext, "
        "Year int unsigned not null default 0, BuyDate int unsigned not null default 0, "
        "Price bigint not null default 0, UDTNumber char(16) not null, UDTDate int unsigned not null default 0, "
        "Info tinytext, StakeL bigint not null default 0, StakeM bigint not null default 0, "
        "StakeH bigint not null default 0, Enabled tinyint unsigned not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), "drop table if exists employeroperation"},
    {V(2, 3, 0), "create table employeroperation ( EmployerId int not null default 0, "
        "VocabularyId int not null default 0, primary key (EmployerId,VocabularyId), "
        "unique key (VocabularyId,EmployerId) ) engine=InnoDB"},
    {V(2, 3, 0), "drop table if exists engineoperation"},
    {V(2, 3, 0), "create table engineoperation ( EngineId int not null default 0, "
        "VocabularyId int not null default 0, primary key (EngineId,VocabularyId), "
        "unique key (VocabularyId,EngineId) ) engine=InnoDB"},
    {V(2, 3, 0), "alter table employer add StakeH bigint not null default 0 after Contact,add StakeM bigint not null "
        "default 0 after Contact,add StakeL bigint not null default 0 after Contact"},
    {V(2, 3, 0), "alter table vocabulary4 add Char3 tinytext after Deposit, add Char2 tinytext after Deposit, "
        "add Char1 tinytext after Deposit, add Info tinytext after Deposit, add PicNumber tinytext after Deposit, "
        "add CatNumber char(32) not null after Deposit"},
    {V(2, 3, 0), "alter table commisionrequest drop primary key, add Id int auto_increment primary key first, "
        "add ParentId int not null default 0 after VocabularyId, add NoMul tinyint not null default 0 after Weight, "
        "add Pmr tinyint not null default 0 after Weight, add Ext int not null default 0 after Weight, "
        "add Waste bigint not null default 0 after Count, add DoneWaste bigint not null default 0 after Done, "
        "add key (CommisionId,VocabularyId)"},
    {V(2, 3, 0), "alter table commisioncontent change VocabularyId RequestId int not null default 0, "
        "add key (CommisionId,RequestId)"},
    {V(2, 3, 0), "alter table unit add Time bigint not null default 0 after Name"},
    {V(2, 3, 0), nullptr, SetUnitTimes},
    {V(2, 3, 0), "drop table if exists operationflow"},
    {V(2, 3, 0), "create table operationflow ( FlowId int not null default 0 primary key, "
        "EmployerId int not null default 0, EngineId int not null default 0, OprNominator bigint not null default 0, "
        "OprDenominator bigint not null default 0, NoMul tinyint not null default 0, Pmr tinyint not null default 0, "
        "OprRepeatId int not null default 0, DefaultTime int not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), "drop table if exists operationout"},
    {V(2, 3, 0), "create table operationout ( FlowId int not null default 0 primary key, "
        "CommisionId int not null default 0, RequestId int not null default 0, EmployerId int not null default 0, "
        "EngineId int not null default 0, OprNominator bigint not null default 0, "
        "OprDenominator bigint not null default 0, NoMul tinyint not null default 0, Pmr tinyint not null default 0, "
        "TimeStart int not null default 0, Time bigint not null default 0, WorkPrice bigint not null default 0, "
        "DefectCount bigint not null default 0, DefectId int not null default 0, "
        "OprRepeatId int not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), nullptr, MigrateTechnologyCards},
    {V(2, 3, 0), "drop table if exists defect"},
    {V(2, 3, 0), "create table defect ( Id int auto_increment primary key, Code char(4) unique key, Name tinytext, "
        "Flag tinyint unsigned not null default 0, Enabled tinyint unsigned not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), "drop table if exists waste"},
    {V(2, 3, 0), "create table waste ( Id int auto_increment primary key, Code char(4) unique key, Name tinytext, "
        "Flag tinyint unsigned not null default 0, Enabled tinyint unsigned not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), "drop table if exists oprrepeat"},
    {V(2, 3, 0), "create table oprrepeat ( Id int auto_increment primary key, Code char(4) unique key, Name tinytext, "
        "Enabled tinyint unsigned not null default 0 ) engine=InnoDB"},
    {V(2, 3, 0), nullptr, MigrateOperationRecords},

    {V(2, 3, 1), nullptr, MigrateOperationRecords},
    {V(2, 3, 1), "alter table ordercontent add unique key (OrderId,FlowId)"},
    {V(2, 3, 1), "drop table if exists documentwaste"},
    {V(2, 3, 1), "create table documentwaste ( DocumentId int not null default 0 primary key, "
        "WasteId int not null default 0, unique key (WasteId,DocumentId) ) engine=InnoDB"},
    {V(2, 3, 1), "drop table if exists documentdefect"},
    {V(2, 3, 1), "create table documentdefect ( DocumentId int not null default 0 primary key, "
        "DefectId int not null default 0, unique key (DefectId,DocumentId) ) engine=InnoDB"},
    {V(2, 3, 1), "drop table if exists reservationwait"},
    {V(2, 3, 1), "create table reservationwait ( Id int auto_increment primary key, "
        "Priority tinyint not null default 0, OrderId int not null default 0, CommisionId int not null default 0, "
        "ExOrderId int not null default 0, ExCommisionId int not null default 0, ExStockId int not null default 0, "
        "VocabularyId int not null default 0, UserId int not null default 0, Count bigint not null default 0, "
        "Info tinytext ) engine=InnoDB"},

    {V(3, 0, 0), nullptr, WidenCommisionNumbers},

    {V(3, 0, 1), "alter table flow add Kind tinyint not null default 2 after Difference, "
        "add PartId bigint not null default 0 after Difference, "
        "add DetailId bigint not null default 0 after Difference, add key (DetailId,Kind)"},
    {V(3, 0, 1), "drop table if exists part"},
    {V(3, 0, 1), "create table part ( Id bigint auto_increment primary key, VocabularyId int not null default 0, "
        "Code char(96) not null, UseTerm int not null default 0, PartName tinytext, SerialNumber tinytext, "
        "Barcode tinytext, unique key (VocabularyId,Code) ) engine=InnoDB"},
    {V(3, 0, 1), "drop table if exists detail"},
    {V(3, 0, 1), "create table detail ( Id bigint auto_increment primary key, ContentId int not null default 0, "
        "FlowId int not null default 0, VocabularyId int not null default 0, Count bigint not null default 0, "
        "Kind tinyint not null default 0, unique key (FlowId,Kind,Id), unique key (ContentId,Id) ) engine=InnoDB"},
    {V(3, 0, 1), "alter table remanent add Id bigint auto_increment primary key first, "
        "add PartId bigint not null default 0 after Price, add LocalizationId int not null default 0 after Price, "
        "add FlowId int not null default 0 after Price, add DetailId bigint not null default 0 after Price, "
        "add unique key(StockId,VocabularyId,Id)"},
    {V(3, 0, 1), "alter table invoice change Info Info mediumtext"},
    {V(3, 0, 1), "alter table static change Value Value mediumtext"},
    {V(3, 0, 1), "alter table commisioncontent add key (RequestId,CommisionId)"},
    {V(3, 0, 1), nullptr, CreateStockDetailRows},

    {V(3, 1, 0), "drop table if exists limitreplacement"},
    {V(3, 1, 0), "create table limitreplacement ( ContentId bigint not null default 0, "
        "VocabularyId int not null default 0, Base tinyint not null default 0, Nominator bigint not null default 0, "
        "Denominator bigint not null default 0, primary key (ContentId,VocabularyId) ) engine=InnoDB"},
    {V(3, 1, 0), "drop table if exists commisionreplacement"},
    {V(3, 1, 0), "create table commisionreplacement ( ContentId bigint not null default 0, "
        "VocabularyId int not null default 0, Base tinyint not null default 0, Nominator bigint not null default 0, "
        "Denominator bigint not null default 0, primary key (ContentId,VocabularyId) ) engine=InnoDB"},
    {V(3, 1, 0), "alter table invoicecontent add AltName tinytext after Brutto"},
    {V(3, 1, 0), "alter table ordercontent add AltName tinytext after VatId"},
    {V(3, 1, 0), nullptr, MoveInvoiceTextLines},

    {V(3, 1, 1), "drop table if exists breakcode"},
    {V(3, 1, 1), "create table breakcode ( Id int auto_increment primary key, Code char(12) not null unique key, "
        "Name tinytext ) engine=InnoDB"},
    {V(3, 1, 1), "alter table operationout add BreakId int not null default 0 after OprRepeatId, "
        "add Shift tinyint not null default 0 after Time, add EmployerTime bigint not null default 0 after Time, "
        "drop primary key, add primary key (FlowId,EmployerId,RequestId,TimeStart), add key (FlowId), "
        "add key (EmployerId,TimeStart,Shift)"},
    {V(3, 1, 1), "alter table operationflow add EmployerCount bigint not null default 0 after OprDenominator"},
    {V(3, 1, 1), "alter table engineoperation add DefaultEngine tinyint not null default 0 after VocabularyId"},
    {V(3, 1, 1), nullptr, SetOperationWaste},

    {V(3, 2, 0), "drop table if exists pricelist"},
    {V(3, 2, 0), "create table pricelist ( Id tinyint not null primary key, Name char(32) not null unique key, "
        "ValutId int not null ) engine=InnoDB"},
    {V(3, 2, 0), "alter table invoice add unique key (RegDate,Id), add unique key (InvoiceType,RegDate,Id)"},
    {V(3, 2, 0), "alter table invoicecontent add unique key (InvoiceId,Id)"},
    {V(3, 2, 0), "alter table catalogue add Price01 bigint not null default 0 after Pkwiu, "
        "add Price02 bigint not null default 0 after Pkwiu, add Price03 bigint not null default 0 after Pkwiu, "
        "add Price04 bigint not null default 0 after Pkwiu, add Price05 bigint not null default 0 after Pkwiu, "
        "add Price06 bigint not null default 0 after Pkwiu, add Price07 bigint not null default 0 after Pkwiu, "
        "add Price08 bigint not null default 0 after Pkwiu, add Price09 bigint not null default 0 after Pkwiu, "
        "add Price10 bigint not null default 0 after Pkwiu, add Price11 bigint not null default 0 after Pkwiu, "
        "add Price12 bigint not null default 0 after Pkwiu, add Price13 bigint not null default 0 after Pkwiu, "
        "add Price14 bigint not null default 0 after Pkwiu, add Price15 bigint not null default 0 after Pkwiu, "
        "add Price16 bigint not null default 0 after Pkwiu"},
    {V(3, 2, 0), nullptr, SeedPriceLists},

    {V(3, 2, 1), "alter table paymentcode add Date int not null after Code, add Value bigint not null after Code"},
    {V(3, 2, 1), "alter table payment add unique key (SrcDate,Id), add unique key (CodeId,SrcDate,Id), "
        "add unique key (ValutId,Id)"},

    {V(3, 2, 2), "drop table if exists userarea"},
    {V(3, 2, 2), "create table userarea ( UserId int not null, AreaId int not null, Kind tinyint unsigned not null, "
        "primary key (UserId,AreaId,Kind), unique key (Kind,AreaId,UserId) ) engine=InnoDB"},
    {V(3, 2, 2), "alter table limitcontent add Info mediumtext"},
    {V(3, 2, 2), "alter table commisionrequest add Info mediumtext"},
    {V(3, 2, 2), "alter table exprice add DelayDay int not null default 0"},
    {V(3, 2, 2), nullptr, GrantUserAreas},

    {V(3, 2, 3), "drop table if exists fisprn"},
    {V(3, 2, 3), "create table fisprn ( Id int auto_increment primary key, Code char(16) not null unique key, "
        "Kind tinyint not null, Driver int not null, Port char(8) not null, Info tinytext ) engine=InnoDB"},
    {V(3, 2, 3), "alter table invoicecode add FisPrnId int not null default 0, add Port char(8) not null default '', "
        "add AgentId int not null default 0, add PayCodeId int not null default 0, add unique key (FisPrnId,Id)"},
    {V(3, 2, 3), "alter table vat add FisCode char(1) not null default '' after Percent"},
    {V(3, 2, 3), "alter table unit add ExtCode char(4) not null default '' after Code"},
    {V(3, 2, 3), "alter table paymentcode add CashBox tinyint not null default 0, add StorId int not null default 0, "
        "add ValutId int not null default 0"},
    {V(3, 2, 3), "alter table payment add Number int not null default 0 after Id, add Fis tinyint not null default 0, "
        "add CashBoxRptId int not null default 0"},
    {V(3, 2, 3), "drop table if exists cashboxrpt"},
    {V(3, 2, 3), "create table cashboxrpt ( Id int auto_increment primary key, CodeId int not null, "
        "Number int not null, BegDate int not null, EndDate int not null, unique key (CodeId,BegDate) ) engine=InnoDB"},
    {V(3, 2, 3), nullptr, SetFiscalAndExternalCodes},

    {V(3, 3, 0), "drop table if exists accountplan"},
    {V(3, 3, 0), "create table accountplan ( Id int auto_increment primary key, Parent int not null, "
        "Kind tinyint unsigned not null default 0, NodeOption tinyint unsigned not null default 0, "
        "Code char(8) not null, Name tinytext not null, unique key (Parent,Code), "
        "unique key (Parent,Id) ) engine=InnoDB"},
    {V(3, 3, 0), "alter table document add BookContentId int not null default 0 after UserId"},
    {V(3, 3, 0), "drop table if exists documentexinvoice"},
    {V(3, 3, 0), "create table documentexinvoice ( DocumentId int not null default 0 primary key, "
        "InvoiceId int not null default 0, unique key (InvoiceId,DocumentId) ) engine=InnoDB"},
    {V(3, 3, 0), "alter table exinvoice add IncDate int not null default 0 after VatDate, "
        "add Reprice bigint not null default 1000000 after ValutId, "
        "add BookContentId int not null default 0 after PayPart"},
    {V(3, 3, 0), "alter table invoice add BookContentId int not null default 0 after VatDate"},
    {V(3, 3, 0), "alter table stock add AccountId int not null default 0"},
    {V(3, 3, 0), "alter table exinvoicecontent add Kind tinyint not null default 0, "
        "add AccountId int not null default 0, add CommisionId int not null default 0, add Info tinytext"},
    {V(3, 3, 0), "alter table commcode add AccountId int not null default 0"},
    {V(3, 3, 0), "alter table agent add Conn tinyint unsigned not null default 0 after H"},
    {V(3, 3, 0), "drop table if exists accountscheme"},
    {V(3, 3, 0), "create table accountscheme ( Id int auto_increment primary key, Kind tinyint not null default 0, "
        "ParamA tinyint not null default 0, ParamB tinyint not null default 0, ParamC tinyint not null default 0, "
        "ParamD tinyint not null default 0, ParamE tinyint not null default 0, Sign tinyint not null default 0, "
        "What tinyint not null default 0, Account1Id int not null default 0, Account2Id int not null default 0, "
        "unique key (Kind,ParamA,ParamB,ParamC,ParamD,ParamE,Id) ) engine=InnoDB"},
    {V(3, 3, 0), nullptr, SetPurchaseIncomeDates},

    {V(3, 4, 0), "alter table commision add PartId bigint not null default 0 after CloseDate"},

    {V(3, 4, 1), "alter table user add Signature mediumtext after Info"},
    {V(3, 4, 1), "alter table emordercard change Info Info mediumtext"},
    {V(3, 4, 1), "alter table ordercard change Info Info mediumtext"},

    {V(3, 4, 2), "drop table if exists person"},
    {V(3, 4, 2), "create table person ( Id int auto_increment primary key, AgentId int not null default 0, "
        "FirstName tinytext, Name tinytext, EMail tinytext, Phone1 tinytext, Phone2 tinytext, Fax tinytext, "
        "Position tinytext, Info mediumtext, Enabled tinyint unsigned not null default 1 ) engine=InnoDB"},
    {V(3, 4, 2), "drop table if exists tagcards"},
    {V(3, 4, 2), "create table tagcards ( Id int auto_increment primary key, UsableMask bigint unsigned not null, "
        "MultiplyMask bigint unsigned not null, Code char(32) not null unique key ) engine=InnoDB"},
    {V(3, 4, 2), "drop table if exists tagnames"},
    {V(3, 4, 2), "create table tagnames ( Id int auto_increment primary key, TagCardsId int not null, "
        "Code char(64) not null, Info tinytext, unique key (TagCardsId,Id), unique key (TagCardsId,Code), "
        "unique key (Code,TagCardsId) ) engine=InnoDB"},
    {V(3, 4, 2), "drop table if exists tagconnect"},
    {V(3, 4, 2), "create table tagconnect ( TagNamesId int not null, Kind tinyint unsigned not null, "
        "ObjectId int not null, unique key (Kind,TagNamesId,ObjectId), "
        "unique key (Kind,ObjectId,TagNamesId) ) engine=InnoDB"},
    {V(3, 4, 2), "alter table user add PersonId int not null default 0 after Id, add unique key (PersonId,Id)"},
    {V(3, 4, 2), "alter table employer add PersonId int not null default 0 after Id, add unique key (PersonId,Id)"},
    {V(3, 4, 2), "alter table exordercard change Info Info mediumtext"},
    {V(3, 4, 2), "alter table imordercard change Info Info mediumtext"},
    {V(3, 4, 2), "alter table imordercard change Info Info mediumtext"},
    {V(3, 4, 2), "alter table sign change Sign Sign char(64) not null"},
    {V(3, 4, 2), "alter table agent add Enabled tinyint unsigned not null default 1 after Discount, "
        "change Info Info mediumtext"},
    {V(3, 4, 2), "update agent set Enabled=1"},
    {V(3, 4, 2), nullptr, SeedPropertyCards},

    {V(3, 4, 3), "alter table operationout add key (RequestId,CommisionId)"},
    {V(3, 4, 3), "alter table commisionrequest add key (Pmr,CommisionId)"},

    {V(3, 4, 4), "alter table ordercard add PayAgentId int not null default 0 after AgentId, "
        "add unique key(AgentId,Id), add unique key(PayAgentId,Id)"},
    {V(3, 4, 4), "alter table emordercard add PayAgentId int not null default 0 after AgentId, "
        "add unique key(AgentId,Id), add unique key(PayAgentId,Id)"},
    {V(3, 4, 4), nullptr, SetOrderPayers},
    {V(3, 4, 4), "alter table agent change Code Code char(20) not null unique key"},

    {V(3, 4, 5), "drop table if exists _moment"},
    {V(3, 4, 5), "create table _moment ( Id int primary key ) engine=InnoDB"},
};
// clang-format on

} // namespace

std::span<const UpgradeStep> UpgradeSteps()
{
    return Steps;
}
