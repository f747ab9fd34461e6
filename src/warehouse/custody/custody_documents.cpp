#include "warehouse/custody/custody_documents.h"

#include "data/documents/document_lists.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/employee_list.h"
#include "warehouse/frame/correction_window.h"
#include "warehouse/frame/return_window.h"

namespace {

using enum TDocType;

constexpr int PersonWidth = 20;
constexpr QSize IssueMinimumSize{640, 296};

TAutoAdjust* MakeEmployeeEdit(const DocumentHeader&)
{
    LookupOptions options = EmployerLookup(AllEmployerKinds, "Pole do wprowadzenia symbolu pracownika");
    options.Chars = PersonWidth;
    return new TAutoAdjust("EEmployer", options);
}

TAutoAdjust* MakeContractorEdit(const DocumentHeader&)
{
    LookupOptions options =
        AgentLookup({.Role = AgentRole::Supplier, .Hint = "Pole do wprowadzenia symbolu wykonawcy zlecenia"});
    options.Chars = PersonWidth;
    return new TAutoAdjust("ESupplier", options);
}

HeaderField EmployeeField()
{
    return {.Caption = "&Pracownik", .Link = &TDocument::EmployerId, .MakeEdit = MakeEmployeeEdit};
}

HeaderField ContractorField()
{
    return {.Caption = "&Wykonawca", .Link = &TDocument::AgentId, .MakeEdit = MakeContractorEdit};
}

DocumentShape IssueTo(const QString& name, const HeaderField& person, RegisterFunction save)
{
    return {.Name = name,
            .MinimumSize = IssueMinimumSize,
            .Header = {person},
            .Add = {ExecuteContentWZ, TFlowKind::Issue},
            .Check = StockCheck::ByItem,
            .Register = save};
}

// Shows the contractor of the chosen MW beside it.
class TADocMP : public ReturnWindow {
public:
    TADocMP(const DocumentRequest& request, const ReturnShape& shape) : ReturnWindow(request, shape)
    {
        TAutoAdjust* ESupplier = MakeContractorEdit(Record);
        ESupplier->SetReadOnly(true);
        const auto showContractor = [=, this] { ESupplier->SetValue(GetDocumentAgent(Record.ReferenceId)); };
        EditOf(&TDocument::ReferenceId)->OnChange += showContractor;
        showContractor();
        AddToHeader(Captioned("Wykonawca", ESupplier));
    }
};

void BindTools()
{
    BindDocument(RWN, IssueTo("TADocRWN", EmployeeField(), RegisterRWN));
    BindCorrection(RWN, IssueCorrection("TADocRWNQ", RWN, "Korekta rozchodu wewnętrznego narzędzi", RegisterMWQ));

    HeaderField holder = EmployeeField();
    holder.Required = true;
    holder.Tie = LineTie::EmptiesLines;
    // Tools stay with an employee across the turn of the year.
    const auto loadIssues = [](const TDocument& header) {
        return LoadEmployerSourceList(RWN, header.StockId, header.EmployerId, true);
    };
    BindDocument<ReturnWindow>(ZWN, ReturnShape{.Document = {.Name = "TADocZWN",
                                                             .Header = {holder},
                                                             .Take = {ExecuteContentZW, TFlowKind::IssueReturn},
                                                             .OtherLook = TintedOtherLook,
                                                             .Register = RegisterZWN},
                                                .LoadSources = loadIssues,
                                                .SourceHint = SourceFilterHint(RWN)});

    CorrectionShape correction = ReceiptCorrection("TADocZWNQ", ZWN, "Korekta zwrotu narzędzi", RegisterMPQ);
    correction.Document.Take.Mode = TFlowKind::IssueReturnCorrection;
    correction.HidesUsedUp = true;
    BindCorrection(ZWN, correction);
}

void BindProcessing()
{
    DocumentShape issue = IssueTo("TADocMW", ContractorField(), RegisterMW);
    issue.Header.front().EditableLater = true;
    issue.Update = [](const DocumentEdit& edit, const TDocument& mw) { return UpdateDocumentAgent(edit, mw.AgentId); };
    BindDocument(MW, issue);
    BindCorrection(MW, IssueCorrection("TADocMWQ", MW, "Korekta magazyn wydał", RegisterMWQ));

    const auto loadIssues = [](const TDocument& header) { return LoadDocumentSourceList(MW, header.StockId); };
    BindDocument<TADocMP>(MP, ReturnShape{.Document = {.Name = "TADocMP",
                                                       .Take = {ExecuteContentZW, TFlowKind::Receipt},
                                                       .OtherCaption = "I&ndeksy do dyspozycji wg dokumentu MW",
                                                       .Register = RegisterMP},
                                          .LoadSources = loadIssues,
                                          .SourceHint = "Pole do wprowadzenia symbolu dokumentu MW",
                                          .SourceIsLink = true});
    BindCorrection(MP, ReceiptCorrection("TADocMPQ", MP, "Korekta magazyn przyjął", RegisterMPQ));
}

void BindScrapping()
{
    DocumentShape issue = IssueTo("TADocPZL", EmployeeField(), RegisterMW);
    issue.Header.front().EditableLater = true;
    issue.Update = [](const DocumentEdit& edit, const TDocument& pzl) {
        return UpdateDocumentEmployer(edit, pzl.EmployerId);
    };
    BindDocument(PZL, issue);
    BindCorrection(PZL, IssueCorrection("TADocPZLQ", PZL, "Korekta ptotokół złomowania", RegisterMWQ));
}

} // namespace

void BindCustodyDocuments()
{
    BindTools();
    BindProcessing();
    BindScrapping();
}
