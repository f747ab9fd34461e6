#include "warehouse/internal/internal_issues.h"

#include "data/dictionaries/warehouses.h"
#include "data/production/order_card.h"
#include "data/production/requirements.h"
#include "warehouse/frame/correction_window.h"
#include "warehouse/frame/order_field.h"
#include "warehouse/internal/card_issue_queries.h"
#include "warehouse/internal/issue_line_dialogs.h"

namespace {

using enum TDocType;

constexpr TStockTypes AutomaticStockTypes =
    TStockTypes::Range(TStockType::SUR, TStockType::NAR) | TStockTypes{TStockType::SOC, TStockType::DEP};

CommisionLookupFilter OrdersFor(const DocumentHeader& document)
{
    if (document.DocType == RZ)
        return {.WithoutAgent = false, .Kinds = {TCommType::Product, TCommType::Service}};
    return {.WithAgent = document.DocType == RU};
}

DocumentShape IssueShape(const QString& name, LineFunction editLine)
{
    return {.Name = name,
            .MinimumSize = {640, 480},
            .Header = {OpenOrClosedOrderField(OrdersFor, LineTie::EmptiesLines)},
            .Add = {editLine, TFlowKind::Issue},
            .LoadLines = LoadCommisionFlowList,
            .Check = StockCheck::ByItem,
            .ShortageHints = false,
            .Register = RegisterRW};
}

DocumentShape CardIssueShape()
{
    DocumentShape shape = IssueShape("TADocRW", ExecuteContentRW);
    shape.OtherCaption = "I&ndeksy do dyspozycji";
    shape.CardHints = shape.MarksLines = shape.Exports = true;
    return shape;
}

class TADocRW : public DocumentWindow {
public:
    // With an order it starts filled by "Automat".
    TADocRW(const DocumentRequest& request, const DocumentShape& shape, TId commisionId = 0)
        : DocumentWindow(request, shape)
    {
        SetOtherList(VOther);
        const auto isNew = [this] { return IsNew(); };
        AddToHeader(Captioned("&Etap", EStep).Visible(isNew));
        AddToHeader(Captioned("&Gniazdo", ESlot).Visible(isNew));
        AddToHeader(
            AddCommand({.Name = "BtnAuto",
                        .Caption = "&Automat",
                        .Icon = Icon::Generate,
                        .Enabled = [this] { return m_orderHasCard; },
                        .Visible = [this] { return IsNew() && m_stockType && AutomaticStockTypes.Has(*m_stockType); },
                        .Run = [this] { FillAutomatically(); }}));
        if (commisionId != 0) {
            OnFirstShow += [=, this] {
                EditOf(&TDocument::CommisionId)->SetValue(commisionId);
                FillAutomatically();
            };
        }
    }

private:
    TAutoAdjust* NewFilter(const QString& name, LookupList (*load)(TId), int chars)
    {
        auto* edit = new TAutoAdjust(
            name, {.Load = [=, this] { return load(Record.CommisionId); }, .Glyph = Icon::DropDown, .Chars = chars});
        LockWhen(edit, [this] { return Record.CommisionId == 0; });
        edit->OnChange += [this] { ReloadOther(); };
        return edit;
    }

    ListView<TAddInfo>* NewCardList()
    {
        const auto isTaken = [this](const TAddInfo& line) {
            return CellStyle{.Bold = FindIssueOf(Record.Lines, line).has_value()};
        };
        const auto place = [](const TAddInfo& line) {
            return line.Item.Code + "\rEtap: " + FormatStep(line.ParentWeight, line.ParentExt) +
                   "\rPozycja: " + FormatStep(line.Weight, line.Ext);
        };
        return Remember(new ListView<TAddInfo>(
            "VOther",
            {
                Col::Code("Indeks", [](const TAddInfo& line) { return line.Item.Code; }),
                Col::Text("Nazwa", [](const TAddInfo& line) { return line.Item.Name; }),
                Col::Text("J.m.", [](const TAddInfo& line) { return line.Item.UnitCode; }).Tight(),
                Col::Quantity("Nie pobrano", &TAddInfo::Need),
                Col::Quantity("Stan", &TAddInfo::StockHere),
                Col::Quantity("Depozyt", &TAddInfo::Deposit).OnlyIf([](const TAddInfo& line) {
                    return line.Deposit > 0;
                }),
            },
            {.ByIndex = true, .Style = isTaken, .Hint = place, .SortColumn = Unsorted}));
    }

    void HeaderChanged() override
    {
        m_stockType = GetStockType(Record.StockId);
        m_orderHasCard = GetCommisionTypeOrDefault(Record.CommisionId) == TCommType::Product;
        EStep->SelectById(0, true);
        ESlot->SelectById(0, true);
        ReloadOther();
    }

    void ReloadOther() override
    {
        VOther->SetRows(FilterCardLines(LoadOpenCardLines(Record.CommisionId, Record.StockId), int(EStep->Value()),
                                        ESlot->Item().Short));
    }

    void TakeOther() override
    {
        const TAddInfo cardLine = *VOther->Focused();
        if (!ChangeLine(FindIssueOf(Record.Lines, cardLine).value_or(NewLine), ProposedIssue(cardLine)))
            VOther->setFocus();
    }

    void FillAutomatically()
    {
        ReloadOther();
        Record.Lines = AutomaticIssue(VOther->Rows(), m_stockType == TStockType::DEP);
        LinesChanged(0);
    }

    void DescribeLines(std::vector<ShownLine>& rows) const override
    {
        const std::vector<CardLineState> states = CardLineStates(Record.Lines);
        for (size_t index = 0; index < rows.size(); ++index) {
            ShownLine& row = rows[index];
            const bool isSurplus = states[index] == CardLineState::Surplus;
            if (IsNew() && states[index] != CardLineState::AsOnCard) {
                row.Mark = isSurplus ? Icon::Up : Icon::Down;
                row.Hint += isSurplus ? "\rnadmiar" : "\rniedomiar";
            }
            if (row.Line.RequestId == 0)
                row.Hint = CardHint({});
        }
    }

    ListView<TAddInfo>* const VOther = NewCardList();
    TAutoAdjust* const EStep = NewFilter("EStep", LoadCommisionOperationLookup, 5);
    TAutoAdjust* const ESlot = NewFilter("ESlot", LoadCommisionOperationGroups, 9);
    std::optional<TStockType> m_stockType;
    bool m_orderHasCard = false;
};

void BindIssueCorrection(TDocType docType, const QString& caption, LineFunction addLine)
{
    CorrectionShape shape = IssueCorrection("TADocRWQ", docType, caption, RegisterRWQ);
    shape.Document.Add.Execute = addLine;
    shape.Document.LoadLines = LoadReturnCommisionFlowList;
    shape.Document.LoadOther = LoadCommisionFlowList;
    shape.Document.CardHints = true;
    shape.Document.ShortageHints = false;
    BindCorrection(docType, shape);
}

} // namespace

void BindInternalIssues()
{
    for (const TDocType docType : {RW, RU, RZ})
        BindDocument<TADocRW>(docType, CardIssueShape());
    BindDocument(RWD, IssueShape("TADocRWD", ExecuteContentRWD));
    BindIssueCorrection(RW, "Korekta rozchodu wewnętrznego", ExecuteContentRW);
    BindIssueCorrection(RWD, "Korekta rozchodu wewnętrznego dodatkowego", ExecuteContentRWD);
    BindIssueCorrection(RU, "Korekta rozchodu usług obcych", nullptr);
    BindIssueCorrection(RZ, "Korekta rozchodu zewnętrznego", nullptr);
}

bool EditDocRWForCommision(TId stockId, TId commisionId, TDocType docType)
{
    return RunEditor<TADocRW>(DocumentRequest{docType, stockId}, CardIssueShape(), commisionId).has_value();
}
