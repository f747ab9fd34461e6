#include "data/documents/document_header.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/documents/document_links.h"
#include "data/documents/document_number.h"

namespace {

TId GetLink(DocumentLink link, TId documentId)
{
    const LinkTable& table = LinkTableOf(link);
    return SelectValue("select %s from %s where DocumentId=%d", Sql::Trusted(table.Column), Sql::Trusted(table.Table),
                       documentId);
}

// Refuses, by raising, a date that no document may bear.
void WriteEdit(const DocumentEdit& edit)
{
    OrThrow(CheckRecordDay(edit.DocDate, DocumentDateCaption));
    Execute("update document set DocDate=%d, Info=nullif('%s','') where Id=%d", edit.DocDate, edit.Info, edit.Id);
}

Result<> UpdateWithLinks(const DocumentEdit& edit, std::initializer_list<std::pair<DocumentLink, TId>> links)
{
    Sql locks("document write");
    for (const auto& [link, targetId] : links)
        locks +=
            Sql(",%s write,%s write", Sql::Trusted(LinkTableOf(link).Table), Sql::Trusted(LinkTableOf(link).Target));

    return LockedWrite(locks, [&]() -> Result<> {
        for (const auto& [link, targetId] : links) {
            if (targetId > 0)
                OrThrow(CheckLinkTarget(LinkTableOf(link), targetId));
            SetDocumentLink(link, edit.Id, targetId);
        }
        WriteEdit(edit);
        return {};
    });
}

} // namespace

QString DocumentHeader::NumberText() const
{
    return FormatDocumentNumber(Corect, DocType, Number, StockCode);
}

// No aliases: a correction reads this under the ledger's lock.
std::optional<DocumentHeader> GetDocumentHeader(TId id)
{
    Sql joins;
    for (const LinkTable& link : DocumentLinkTables())
        joins += Sql(" left join %s on %0:s.DocumentId=document.Id", Sql::Trusted(link.Table));

    const auto row = SelectOne<bool, qint64, QString, TStockType, TDocument>(
        "select Corect,Number,stock.Code,StockType,DocType,document.StockId,RegDate,DocDate,Info,AgentId,OrderId,"
        "CommisionId,EmployerId,DefectId,WasteId,documentstock.StockId,ReferenceId,Extention,Valut,Reprice "
        "from document left join stock on stock.Id=document.StockId%s "
        "left join documentextention on documentextention.DocumentId=document.Id "
        "left join documentvalut on documentvalut.DocumentId=document.Id where document.Id=%d",
        joins, id);
    if (!row)
        return std::nullopt;
    const auto& [isCorrection, number, stockCode, stockType, document] = *row;
    return DocumentHeader{document, id, isCorrection, number, stockCode, stockType};
}

std::optional<TDocType> GetDocumentType(TId id)
{
    return SelectOne<TDocType>("select DocType from document where Id=%d", id);
}

QString GetDocumentNumber(TId id)
{
    const auto header = GetDocumentHeader(id);
    return header ? header->NumberText() : QString();
}

QString GetDocumentOrigin(TId id)
{
    const auto header = GetDocumentHeader(id);
    return header ? FormatDocumentNumber(false, header->DocType, header->Number, header->StockCode) : QString();
}

QString GetDocumentAuthor(TId id)
{
    return SelectValue<QString>("select U.PersonName from document Q join user U on U.Id=Q.UserId where Q.Id=%d", id);
}

TId GetDocumentAgent(TId id)
{
    return GetLink(DocumentLink::Agent, id);
}

TId GetDocumentEmployer(TId id)
{
    return GetLink(DocumentLink::Employer, id);
}

TId GetDocumentCommision(TId id)
{
    return GetLink(DocumentLink::Commision, id);
}

TId GetDocumentCommisionAgent(TId id)
{
    return SelectValue(
        "select M.AgentId from documentcommision L join commision M on M.Id=L.CommisionId where L.DocumentId=%d", id);
}

TId GetDocumentReference(TId id)
{
    return GetLink(DocumentLink::Reference, id);
}

TId GetTransferPartner(TId id)
{
    return SelectValue("select P.Id from document Q join document P on P.Id=Q.Id+if(Q.DocType=%d,1,-1) "
                       "where Q.Id=%2:d and P.Number=Q.Number and (Q.DocType,P.DocType) in ((%0:d,%1:d),(%1:d,%0:d))",
                       TDocType::MMMinus, TDocType::MMPlus, id);
}

Result<> UpdateDocumentHeader(const DocumentEdit& edit)
{
    return UpdateWithLinks(edit, {});
}

Result<> UpdateTransferHeader(const DocumentEdit& edit)
{
    return LockedWrite("document write,document Q write,document P write", [&]() -> Result<> {
        const TId partnerId = GetTransferPartner(edit.Id);
        if (partnerId == 0)
            return Refuse("Błąd danych");
        WriteEdit(edit);
        WriteEdit({partnerId, edit.DocDate, edit.Info});
        return {};
    });
}

Result<> UpdateDocumentAgent(const DocumentEdit& edit, TId agentId)
{
    return UpdateWithLinks(edit, {{DocumentLink::Agent, agentId}});
}

Result<> UpdateDocumentEmployer(const DocumentEdit& edit, TId employerId)
{
    return UpdateWithLinks(edit, {{DocumentLink::Employer, employerId}});
}

Result<> UpdateDocumentEmployerDefect(const DocumentEdit& edit, TId employerId, TId defectId)
{
    return UpdateWithLinks(edit, {{DocumentLink::Employer, employerId}, {DocumentLink::Defect, defectId}});
}

Result<> UpdateDocumentHeaderWaste(const DocumentEdit& edit, TId wasteId)
{
    return UpdateWithLinks(edit, {{DocumentLink::Waste, wasteId}});
}

Result<> UpdateDocumentExtention(const DocumentEdit& edit, const QString& extention)
{
    return LockedWrite("document write,documentextention write", [&]() -> Result<> {
        WriteEdit(edit);
        SetDocumentExtention(edit.Id, extention);
        return {};
    });
}
