#include "data/documents/document_links.h"

#include "core/definitions/fixed_texts.h"
#include "core/sql/sql.h"

#include <algorithm>

namespace {

const QString AgentGone = QStringLiteral("Kontrahent został skasowany");
const QString DefectGone = QStringLiteral("Kod przyczyny braku został skasowany");
const QString WasteGone = QStringLiteral("Kod przyczyn odpadów został skasowany");

using enum DocumentLink;

const LinkTable LinkTables[] = {
    {TargetStock, &TDocument::TargetStockId, "documentstock", "StockId", "stock", &StockDeletedText},
    {Employer, &TDocument::EmployerId, "documentemployer", "EmployerId", "employer", &EmployeeDeletedText},
    {Agent, &TDocument::AgentId, "documentagent", "AgentId", "agent", &AgentGone},
    {Order, &TDocument::OrderId, "documentorder", "OrderId"},
    {Commision, &TDocument::CommisionId, "documentcommision", "CommisionId", "commision", &CommisionDeletedText},
    {Defect, &TDocument::DefectId, "documentdefect", "DefectId", "defect", &DefectGone},
    {Waste, &TDocument::WasteId, "documentwaste", "WasteId", "waste", &WasteGone},
    {Reference, &TDocument::ReferenceId, "documentreference", "ReferenceId"},
};

} // namespace

std::span<const LinkTable> DocumentLinkTables()
{
    return LinkTables;
}

const LinkTable& LinkTableOf(DocumentLink link)
{
    return *std::ranges::find(LinkTables, link, &LinkTable::Link);
}

Result<> CheckLinkTarget(const LinkTable& link, TId targetId)
{
    if (link.Target && !Exists("select 1 from %s where Id=%d", Sql::Trusted(link.Target), targetId))
        return Refuse(*link.TargetGone);
    return {};
}

void SetDocumentLink(DocumentLink link, TId documentId, TId targetId)
{
    const LinkTable& table = LinkTableOf(link);
    if (targetId > 0)
        Execute("replace into %s set DocumentId=%d, %s=%d", Sql::Trusted(table.Table), documentId,
                Sql::Trusted(table.Column), targetId);
    else
        Execute("delete from %s where DocumentId=%d", Sql::Trusted(table.Table), documentId);
}

void SetDocumentExtention(TId documentId, const QString& extention)
{
    if (extention.isEmpty())
        Execute("delete from documentextention where DocumentId=%d", documentId);
    else
        Execute("replace into documentextention set DocumentId=%d, Extention='%s'", documentId, extention);
}
