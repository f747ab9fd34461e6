#include "production/cards/structure_window.h"

#include "core/numbers.h"
#include "entries/analyses.h"
#include "production/cards/card_items.h"
#include "production/cards/card_window.h"
#include "production/cards/structure_queries.h"
#include "production/technology/card_marks.h"
#include "production/technology/card_tree.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

constexpr int RebuildDelayMs = 1000;
constexpr char ItemKey[] = "Id";

CellStyle KindStyle(const StructureNode& node)
{
    return ItemKindStyle(node.Content.Item.Kind);
}

QString NodeHint(const StructureNode& node)
{
    return node.Content.CatNumber.isEmpty() ? QString() : node.Content.Item.Code + '\r' + node.Content.CatNumber;
}

ColumnsOf<StructureNode> Columns()
{
    using Node = StructureNode;
    return {Col::Code("Indeks", [](const Node& node) { return node.Content.Item.Code; }).StyleBy(KindStyle),
            Col::Text("Nazwa", [](const Node& node) { return node.Content.Item.Name; }).StyleBy(KindStyle),
            Col::Text("Nr rysunku", [](const Node& node) { return node.Content.PicNumber; }).Tight(),
            Col::Text("J.m.", [](const Node& node) { return node.Content.Item.UnitCode; }).Tight(),
            Col::Quantity("Ilość", [](const Node& node) { return node.Content.Line.Count; }).ListFont(),
            Col::Integer("Ilość tech.", &Node::CardCount),
            Col::Text("Na partię", [](const Node& node) { return NoMulMark(node.Content); }).Tight()};
}

class TALimitTreeShow : public Window {
public:
    TALimitTreeShow(TId productId, bool isTemplate)
        : Window("TALimitTreeShow", "Struktura wyrobu ...", {800, 230}), EKind(NewViewChoice(isTemplate))
    {
        SetFirstSize({900, 520});
        TLabel* itemName = EItem->NewNameLabel();
        itemName->setObjectName("CItemName");
        SetLayout(Column{
            Row{Captioned("&Indeks", Row{EItem, FormItem(itemName).Grow()}).Name("GItem").Grow().Valid([this] {
                    return EItem->Value() != 0;
                }),
                Captioned({}, Row{Remember(BtnMaterials), Remember(BtnServices), Remember(BtnOperations)}),
                Captioned("&Widok", EKind)},
            Captioned("&Struktura", VList).Warn([this] { return m_rebuild->IsPending(); }),
            Buttons{BtnEdit, BtnCalculate, AddCommand(ExportCommand({}, [this] { Export(); })), Stretch{}},
        });
        SetPopupMenu(VList, {BtnEdit, BtnCalculate, AddCommand(RefreshCommand([this] { Rebuild(); }))});
        // The product itself is always open: it has no arrow, and a key that would close it leaves it open.
        VList->setRootIsDecorated(false);
        QObject::connect(VList, &QTreeView::collapsed, VList, [this](const QModelIndex& index) {
            if (!index.parent().isValid())
                VList->expand(index);
        });
        EItem->SelectById(productId != 0 ? productId : Stored().Number(ItemKey));
        for (Event<>* change : {&EItem->OnChange, &EKind->OnChange, &BtnMaterials->OnChange, &BtnServices->OnChange,
                                &BtnOperations->OnChange})
            *change += [this] { m_rebuild->Start(RebuildDelayMs); };
        EItem->OnPicked += [this] { Rebuild(); };
        OnFirstShow += [this] { Rebuild(); };
        OnClose += [this] { Stored().Set(ItemKey, EItem->Value()); };
    }

    ShownStructure Shown() const { return {EItem->Value(), IsTemplate()}; }

private:
    bool IsTemplate() const { return EKind->Value() != 0; }
    bool OnProduct() const { return VList->Focused() && MadeKinds.Has(VList->Focused()->Content.Item.Kind); }
    TId FocusedItemId() const { return VList->Focused()->Content.Item.Id; }

    void Rebuild(TId focusItemId = 0)
    {
        m_rebuild->Stop();
        TIndexKinds kinds = BtnMaterials->Value() ? MaterialKinds : MadeKinds;
        kinds.Set(TIndexKind::ExternalService, BtnServices->Value());
        kinds.Set(TIndexKind::Operation, BtnOperations->Value());
        VList->SetRows({});
        VList->SetRows(LoadProductStructure(EItem->Value(), IsTemplate(), kinds), 0);
        if (VList->IsEmpty())
            return;
        VList->ExpandRow(0);
        VList->FocusWhere([=](const StructureNode& node) { return node.Content.Item.Id == focusItemId; });
    }

    void Edit()
    {
        const TId itemId = FocusedItemId();
        ExecuteLimitContain(itemId, IsTemplate());
        Rebuild(itemId);
    }

    void Export()
    {
        const std::vector<int> columns = VList->ShownColumns();
        QStringList cells{"Lp."};
        for (const int column : columns)
            cells << VList->ColumnAt(column).Title;
        QString text = cells.join('\t');
        for (int row = 0; row < VList->Count(); ++row) {
            text += "\r\n" + VList->At(row).Path;
            for (const int column : columns)
                text += '\t' + VList->TextAt(row, column).remove(ThousandsSeparator);
        }
        ExportToClipboard(text);
    }

    ItemEdit* EItem = NewCatalogueEdit("EItem", MadeKinds);
    TCheckBox* BtnMaterials = new TCheckBox("BtnMaterials", "Z surowcami", true);
    TCheckBox* BtnServices = new TCheckBox("BtnServices", "Z usługami", true);
    TCheckBox* BtnOperations = new TCheckBox("BtnOperations", "Z operacjami", true);
    TComboBox* EKind;
    ListView<StructureNode>* VList = Remember(new ListView<StructureNode>("VList", Columns(),
                                                                          {.ByIndex = true,
                                                                           .Level = &StructureNode::Level,
                                                                           .Hint = NodeHint,
                                                                           .SortColumn = Unsorted,
                                                                           .Sortable = false}));
    Timer* m_rebuild = AddTimer([this] { Rebuild(); });
    Command* BtnEdit =
        AddCommand(EditCommand([this] { return OnProduct(); }, [this] { Edit(); },
                               "Edycja i modyfikacja karty technologicznej \rzaznaczonego wyrobu / półwyrobu"));
    Command* BtnCalculate = AddCommand(
        {.Name = "BtnCalculate",
         .Caption = "Kalkuluj",
         .Key = Qt::Key_F4,
         .Icon = Icon::Calculator,
         .Hint = "Kalkulacja kosztów wytworzenia  \rzaznaczonego wyrobu / półwyrobu",
         .Enabled = [this] { return ExecuteAnalizeProduct && OnProduct() && !IsTemplate() && !m_rebuild->IsPending(); },
         .Run = [this] { ExecuteAnalizeProduct(FocusedItemId()); }});
};

} // namespace

void ShowLimitTree()
{
    ShowSingle<TALimitTreeShow>(0, false);
}

ShownStructure ExecuteLimitTreeShow(TId productId, bool isTemplate)
{
    TALimitTreeShow window(productId, isTemplate);
    window.ShowModal();
    return window.Shown();
}
