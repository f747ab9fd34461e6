#include "warehouse/output/output_window.h"

#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "data/admin/messages.h"
#include "data/costing/order_cost.h"
#include "data/dictionaries/reason_codes.h"
#include "data/dictionaries/warehouses.h"
#include "data/items/items.h"
#include "data/production/order_card.h"
#include "entries/analyses.h"
#include "entries/shopfloor.h"
#include "masterdata/partners/employee_list.h"
#include "ui/colors.h"
#include "ui/standard_commands.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/frame/order_field.h"
#include "warehouse/output/output_correction.h"
#include "warehouse/output/output_line.h"
#include "warehouse/output/output_rules.h"

namespace {

// In milliseconds. The card is not read for every order that the user passes while typing.
constexpr int ShortagesDelay = 1500;
constexpr int ShortageLines = 5;
constexpr int CodeWidth = 18;

DocumentShape OutputShape(TDocType docType)
{
    const auto filterOf = [](const DocumentHeader& document) {
        const bool withAgent = IsSubcontracted(document.DocType);
        return CommisionLookupFilter{.WithoutAgent = !withAgent, .WithAgent = withAgent};
    };
    return {.Name = "TADocPPW",
            .MinimumSize = {620, 500},
            .Header = {ProductionOrderField(filterOf, LineTie::FixedByLines, OutputKindOf(docType))},
            .Add = {ExecuteContentPPW, TFlowKind::Receipt},
            .ConfirmsSum = true,
            .Register = RegisterPPW,
            .Update = [](const DocumentEdit& edit, const TDocument& document) {
                return UpdateDocumentEmployerDefect(edit, document.EmployerId, document.DefectId);
            }};
}

LookupOptions DefectLookup()
{
    LookupOptions options{.Load = [] { return LoadDefectLookup(true); },
                          .LoadAll = [] { return LoadDefectLookup(false); },
                          .Hint = "Kod przyczyny braku"};
    if (PickDefect)
        options.Pick = [](TId current) { return PickDefect(current); };
    return options;
}

ListView<CommisionShortage>* MakeShortageList()
{
    using Shortage = CommisionShortage;
    auto* list =
        new ListView<Shortage>("VOther",
                               {
                                   Col::Code("Indeks", [](const Shortage& row) { return row.Item.Code; }),
                                   Col::Text("Nazwa", [](const Shortage& row) { return row.Item.Name; }),
                                   Col::Text("J.m.", [](const Shortage& row) { return row.Item.UnitCode; }).Tight(),
                                   Col::Quantity("Ilość", &Shortage::Missing),
                               },
                               {.ByIndex = true, .Header = false});
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, InfoBackground);
    list->setPalette(palette);
    return list;
}

class TADocPPW : public DocumentWindow {
public:
    explicit TADocPPW(const DocumentRequest& request, TId commisionId = 0)
        : DocumentWindow(request, OutputShape(request.DocType))
    {
        AddToHeader(Captioned(" ", EItemName).Grow());
        AddToHeader(Captioned("na", Row{EMaxCount, LMaxCount}).Name("GMaxCount"));
        AddRow(Row{EmployerFields(), ToleranceBox(), Stretch{}});
        AddRow(ShortagesPane());
        OnFirstShow += [this, commisionId] {
            if (!IsNew())
                ShowOrder();
            else if (commisionId != 0)
                PrepareFor(commisionId);
        };
    }

private:
    FormItem EmployerFields()
    {
        if (IsSubcontracted(Record.DocType))
            return {};
        auto* EEmployer =
            new TAutoAdjust("EEmployer", EmployerLookup(AllEmployerKinds, "Pole do wprowadzenia symbolu pracownika"));
        EDefect = new TAutoAdjust("EDefect", DefectLookup());
        const FormItem defect = Captioned("&Kod braku", Bind(EDefect, Record.DefectId)).Width(CodeWidth);
        return Row{Captioned("&Pracownik", Bind(EEmployer, Record.EmployerId)).Width(CodeWidth),
                   defect.Visible([this] { return Record.StockType == TStockType::BRA; })}
            .Name("LEmployerHeader");
    }

    FormItem ToleranceBox()
    {
        auto* box = new TCheckBox("BtnLastIncome", "&Pozwól na przekroczenie oraz zamknij zlecenie");
        Bind(box, Record.AllowOver)->OnChange += [box] { SetTextColor(box, box->Value() ? ErrorColor : QColor()); };
        return FormItem(box)
            .Hint("Zezwolenie na przyjęcie większej ilości niż na zleceniu (max o 25%).\r"
                  "Przekroczenie ilości na zleceniu spowoduje jej zaktualizowanie oraz zamknięcie zlecenia.")
            .Visible([this] { return IsNew(); });
    }

    FormItem ShortagesPane()
    {
        Command* BtnPrintList = AddCommand({.Name = "BtnPrintList",
                                            .Caption = "Dr&ukuj",
                                            .Icon = Icon::Print,
                                            .Enabled = [this] { return PrintCommisionNeed && Record.CommisionId != 0; },
                                            .Run = [this] { PrintCommisionNeed(Record.CommisionId); }});
        VOther->OnActivate += [BtnPrintList] { BtnPrintList->Execute(); };
        SetPopupMenu(VOther, {BtnPrintList, BtnSend});
        const auto allowsReceipt = [this, requireAllIssued = GetStaticOption(TStaticKey::RestrictiveReceipts)] {
            return !requireAllIssued || !IsNew() || (!m_shortagesTimer->IsPending() && VOther->IsEmpty());
        };
        const Row list{FormItem(VOther).Lines(ShortageLines), Column{BtnPrintList, Stretch{}}};
        return Captioned("I&ndeksy nie pobrane na zlecenie", list).Name("GOther").Valid(allowsReceipt);
    }

    void CompleteCommands(Command&, CommandList& linesMenu) override { linesMenu.push_back(BtnSend); }

    void HeaderChanged() override
    {
        Record.StockType = GetStock(Record.StockId).value_or(Stock{}).StockType;
        Record.UseCostPrice = Record.StockType != TStockType::REK;
        if (EDefect && Record.StockType != TStockType::BRA)
            EDefect->SetValue(0);
        ShowOrder();
    }

    void ShowOrder()
    {
        m_order = GetCommisionInfo(Record.CommisionId).value_or(CommisionInfo{});
        EItemName->SetValue(m_order.Product.Name);
        EMaxCount->SetValue(m_order.Id != 0 ? FormatDecimal3(m_order.Count) : QString());
        LMaxCount->SetValue(m_order.Product.UnitCode);
        VOther->SetRows({});
        m_shortagesTimer->Start(ShortagesDelay);
    }

    void PrepareFor(TId commisionId)
    {
        EditOf(&TDocument::CommisionId)->SelectById(commisionId);
        if (m_order.Id == 0)
            return;
        TFlowItem line = ProposedLine();
        if (GetStaticOption(TStaticKey::AutomaticReceiptPrices)) {
            if (const auto cost = GetCommisionCost(commisionId))
                line.Price = OutputCostPrice(cost->Cost, m_order.Remainder());
        }
        Record.Lines.push_back(line);
        LinesChanged(0);
        m_shortagesTimer->Flush();
        VList->setFocus();
    }

    TFlowItem ProposedLine() const
    {
        TFlowItem line = OutputLine(m_order, Record.Lines, GetIndexPrice(m_order.Product.Id));
        line.PartId = m_order.PartId;
        return line;
    }

    void AddLines() override { ChangeLine(NewLine, ProposedLine()); }

    std::optional<TFlowItem> EditLine(int index, const TFlowItem& line) override
    {
        return DocumentWindow::EditLine(index, WithOutputLimit(line, m_order, Record.Lines, index, Record.AllowOver));
    }

    void AfterRegistration(const RegisteredDocument&) override
    {
        // Receiving more than was ordered has raised the order's quantity.
        ShowOrder();
        m_shortagesTimer->Flush();
        if (Record.DocType == TDocType::PP && WatchNeedItem)
            WatchNeedItem(m_order.Product.Id);
    }

    void SendShortages()
    {
        NotifyUsersOfRecord(TMessageKind::ItemsNotIssued, Record.CommisionId);
        VList->setFocus();
    }

    CommisionInfo m_order;
    TextEdit* EItemName = new TextEdit("EItemName", {.Info = true});
    TextEdit* EMaxCount = new TextEdit("EMaxCount", {.Chars = 13, .AlignRight = true, .Info = true});
    TLabel* LMaxCount = new TLabel("LMaxCount");
    TAutoAdjust* EDefect = nullptr;
    ListView<CommisionShortage>* VOther = MakeShortageList();
    Timer* m_shortagesTimer = AddTimer([this] { VOther->SetRows(LoadCommisionShortages(Record.CommisionId)); });
    Command* BtnSend = AddButton(SendCommand([this] { return !VOther->IsEmpty(); }, [this] { SendShortages(); }));
};

} // namespace

std::optional<TId> EditDocPPW(const DocumentRequest& request)
{
    return RunEditor<TADocPPW>(request);
}

bool EditDocPPWForCommision(TId stockId, TId commisionId, TDocType docType)
{
    return RunEditor<TADocPPW>(DocumentRequest{docType, stockId}, commisionId).has_value();
}

void BindOutputDocuments()
{
    for (const TDocType docType : {TDocType::PP, TDocType::PW, TDocType::ZPP, TDocType::ZPW}) {
        DocumentKinds[docType].Open = EditDocPPW;
        DocumentKinds[docType].Correct = [docType](TId id, bool isNew) { return EditDocPPWQ(id, isNew, docType); };
    }
}
