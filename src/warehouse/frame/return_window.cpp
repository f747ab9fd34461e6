#include "warehouse/frame/return_window.h"

namespace {

constexpr int ReloadDelayMs = 300;
constexpr int SourceWidth = 16;
const QString SourceCaption = "Do&kument";

DocumentShape WithOtherList(DocumentShape shape)
{
    if (shape.OtherCaption.isEmpty())
        shape.OtherCaption = "I&ndeksy do dyspozycji";
    return shape;
}

} // namespace

QString SourceFilterHint(TDocType sourceType)
{
    return QString("Pole do wprowadzenia symbolu dokumentu %1\r\n(wprowadzenie %1- ograniczy listę Indeksów do "
                   "dyspozycji)\r\n* działa wyłącznie jako filtr")
        .arg(DocInfoTable[sourceType].Symbol);
}

ReturnWindow::ReturnWindow(const DocumentRequest& request, const ReturnShape& shape)
    : DocumentWindow(request, WithOtherList(shape.Document)), m_sourceIsLink(shape.SourceIsLink)
{
    EDocument = MakeSourceEdit(shape);
    if (m_sourceIsLink) {
        AddField({.Caption = SourceCaption,
                  .Link = &TDocument::ReferenceId,
                  .MakeEdit = [this](const DocumentHeader&) { return EDocument; },
                  .Required = true,
                  .Tie = LineTie::EmptiesLines,
                  .Dependent = true});
        return;
    }
    LockWhen(EDocument, [this] { return !CanAddLines(); });
    EDocument->OnChange += [this] { m_reload->Start(ReloadDelayMs); };
    AddToHeader(Captioned(SourceCaption, EDocument).Visible([this] { return IsNew(); }));
}

TAutoAdjust* ReturnWindow::MakeSourceEdit(const ReturnShape& shape)
{
    const auto load = [this, loadSources = shape.LoadSources] {
        return m_sourceIsLink || CanAddLines() ? loadSources(Record) : LookupList();
    };
    const auto loadOwn = [this] { return LookupList{{Record.ReferenceId, GetDocumentNumber(Record.ReferenceId)}}; };
    return new TAutoAdjust("EDocument",
                           {.Load = load, .LoadAll = loadOwn, .Chars = SourceWidth, .Hint = shape.SourceHint});
}

void ReturnWindow::HeaderChanged()
{
    if (!m_sourceIsLink)
        EDocument->SelectById(EDocument->Value(), true);
    ReloadOther();
}

TFlowList ReturnWindow::LoadOther()
{
    TDatabaseIdArray sources;
    for (const LookupItem& source : EDocument->List()) {
        if (EDocument->Value() == 0 || EDocument->Value() == source.Id)
            sources.push_back(source.Id);
    }
    return Shape.LoadOther(sources, TFlowMode::Disposed);
}
