#include "production/cards/card_window.h"

#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "core/texts.h"
#include "data/production/requirements.h"
#include "data/technology/card_editing.h"
#include "production/cards/card_dialogs.h"
#include "production/cards/card_items.h"
#include "production/cards/card_replacements.h"
#include "production/cards/line_editor.h"
#include "production/technology/card_marks.h"
#include "production/technology/card_tree.h"
#include "ui/attached_files/attached_files.h"
#include "ui/colors.h"
#include "ui/containers.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

namespace {

// A technology card names the work centre of its labour alone.
constexpr TIndexKinds CentredKinds{TIndexKind::Operation};

constexpr char SelectionKey[] = "Id";
constexpr char UpdateOrdersHint[] = "Aktualizacja będzie dotyczyła wszystkich otwartych zleceń bez dokumentów.";
constexpr int ExportedColumns = 11;

ColumnsOf<CardNode> Columns()
{
    return CardCol::LeadingThen({
        CardCol::Waste("Odpady"),
        CardCol::Assignment(),
        CardCol::WorkCentre(CentredKinds),
        Col::Text("Nr rysunku", [](const CardNode& node) { return node.Content.PicNumber; }).Tight(),
        CardCol::Info(),
    });
}

QString ExportedLine(const CardNode& node)
{
    const TLimitItem& line = node.Line();
    const QString step = QString::number(line.Weight);
    const QString mark = line.IsLabour()     ? OperationMark(node.Content)
                         : line.IsMaterial() ? NoMulMark(node.Content)
                                             : "";
    const auto plain = [](QString figure) { return figure.remove(ThousandsSeparator); };
    return QStringList{node.IsOperation() ? step : "",
                       node.IsOperation() ? "" : step,
                       node.Item().Code,
                       node.Item().Name,
                       node.Item().UnitCode,
                       mark,
                       plain(FormatDecimal3(line.Count)),
                       plain(FormatDecimal3OrEmpty(line.Waste)),
                       AssignmentMark(line.Pmr),
                       CentredKinds.Has(node.Item().Kind) ? node.Content.GroupName : "",
                       node.Content.PicNumber,
                       node.Content.CatNumber}
        .join('\t');
}

class TALimitContain : public Window {
public:
    static constexpr TRights RequiredRights = CardEditRights;

    TALimitContain(const Item& product, bool isTemplate)
        : Window("TALimitContain", "Składniki karty technologicznej ...", {800, 230}), m_product(product),
          EKind(NewViewChoice(isTemplate))
    {
        SetFirstSize({1040, 520});
        LayOut();
        EKind->OnChange += [this] { Reload(); };
        BtnCommisionSave->OnChange += [this] {
            if (BtnCommisionSave->Value() && !Confirm(UpdateOrdersHint + QString("\r\rJesteś pewien?")))
                BtnCommisionSave->SetValue(false);
        };
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        VList->AcceptDropsFrom(*VList, [this](int target) { MoveMaterials(target); });
        OnClose += [this] { Stored().Set(SelectionKey, IdArrayToText(SelectedLines())); };
        Reload();
        Select(TextToIdArray(Stored().Text(SelectionKey)));
        FocusControl(VList);
    }

private:
    void LayOut()
    {
        auto* unit = new TLabel("CUnit");
        ShowUnit(unit, m_product.Unit);
        ECount->AddButton({[this] { ChangeCount(); }, Icon::Edit});
        // A template stands out in red bold, lest its lines be taken for the card's.
        const auto isTemplate = [this] { return EKind->Value() != 0; };
        const FormItem view = Captioned("&Widok", EKind).Warn(isTemplate, Qt::red);
        QLabel* viewCaption = static_cast<TGroupCaption*>(view.Widget())->Label();
        AddRule(viewCaption, [viewCaption, isTemplate] {
            QFont font = viewCaption->font();
            font.setBold(isTemplate());
            viewCaption->setFont(font);
        });
        SetLayout(Column{
            Row{Column{GContain, CHeader}.Grow(), Captioned("&Ilość tech.", Row{ECount, unit}), view},
            FormItem(VList).Grow(),
            Row{"Po zamknięciu:", FormItem(BtnCommisionSave).Hint(UpdateOrdersHint), Stretch{}},
            Buttons{BtnAdd, BtnCopy, BtnDelete, BtnEdit, BtnMul, BtnReplacement, BtnExpand, BtnExport, BtnShortcut,
                    Stretch{}},
        });
        SetPopupMenu(VList, {BtnCopy, BtnAdd, BtnDelete, BtnEdit, BtnMul, BtnExpand,
                             AddCommand(RefreshCommand([this] { Reload(); })), BtnShortcut, nullptr, BtnReplacement});
    }

    Limit Card() const { return {m_limitId, m_product.Id, EKind->Value() != 0, ECount->Value()}; }

    // Until the first line creates the card, its quantity is typed in place.
    // The card's count and its lines of one moment, so that a card rescaled meanwhile shows its lines for the count
    // shown.
    void Reload(std::optional<TId> focus = {})
    {
        auto [stored, lines] = ReadAtOneMoment([product = m_product.Id, isTemplate = EKind->Value() != 0] {
            std::optional<Limit> stored = FindLimitWithCount(product, isTemplate);
            return std::pair(stored, LoadLimitContent(stored ? stored->Id : 0));
        });
        m_limitId = stored ? stored->Id : 0;
        if (stored)
            ECount->SetValue(stored->Count);
        ECount->SetReadOnly(stored.has_value());
        ECount->Button()->setEnabled(stored.has_value());
        for (TLabel* label : {GContain, CHeader})
            SetTextColor(label, stored ? Qt::darkBlue : Qt::darkRed);

        const TDatabaseIdArray selected = SelectedLines();
        VList->SetLines(std::move(lines), focus);
        if (!focus)
            Select(selected);
    }

    void Select(const TDatabaseIdArray& ids)
    {
        std::vector<int> rows;
        for (const TId id : ids) {
            if (const int row = VList->IndexOfId(id); row != NoRow)
                rows.push_back(row);
        }
        if (rows.empty())
            return;
        // The list focuses the first row that it is given: here that is the lowest of them.
        std::rotate(rows.begin(), rows.end() - 1, rows.end());
        VList->Select(rows);
    }

    TDatabaseIdArray SelectedLines() const
    {
        TDatabaseIdArray ids = VList->SelectedIds();
        std::erase(ids, CardNode::GroupId);
        return ids;
    }

    const CardNode* OnlyLine() const
    {
        const TDatabaseIdArray ids = SelectedLines();
        return ids.size() == 1 ? &VList->At(VList->IndexOfId(ids.front())) : nullptr;
    }

    TId ParentForNewLine() const
    {
        const CardNode* node = VList->FocusedLine();
        if (!node)
            return 0;
        return node->Line().IsLabour() ? node->Id : node->Line().ParentId;
    }

    void Add()
    {
        while (const auto id = ExecuteLimitEdit(Card(), 0, ParentForNewLine()))
            Reload(id);
    }

    void Edit()
    {
        if (const auto id = ExecuteLimitEdit(Card(), OnlyLine()->Id))
            Reload(id);
    }

    void Copy()
    {
        if (ExecuteLimitCopy(Card()))
            Reload();
    }

    void Delete()
    {
        if (!TACheckRights::Check(CardEditRights) || !Confirm())
            return;
        CheckResult(DeleteLimitLines(m_limitId, SelectedLines()));
        Reload();
    }

    void Multiply()
    {
        if (const auto factor = ExecuteLimitMultiply(Card())) {
            CheckResult(MultiplyLimitLines(m_limitId, SelectedLines(), *factor));
            Reload();
        }
    }

    void Expand()
    {
        if (!TACheckRights::Check(CardEditRights) || !Confirm("Rozwinięcie jest nieodwracalne.\rRozwinąć?"))
            return;
        CheckResult(ExpandLimitLines(m_limitId, SelectedLines()));
        Reload(CardNode::GroupId);
    }

    void ChangeCount()
    {
        if (const auto stored = GetLimit(m_limitId))
            ExecuteLimitCountEdit(*stored);
        Reload();
    }

    void MoveMaterials(int target)
    {
        const auto isTopLevel = [this](int row) { return VList->ParentOf(row) == NoRow; };
        if (target == NoRow || !isTopLevel(target) || std::ranges::any_of(VList->SelectedIndexes(), isTopLevel))
            return;
        CheckResult(SetLimitLinesParent(SelectedLines(), VList->At(target).Line().Id));
        Reload();
    }

    void Export()
    {
        QString text = m_product.Code + '\t' + m_product.Name + "\r\n";
        for (int column = 0; column < ExportedColumns; ++column)
            text += VList->ColumnAt(column).Title + '\t';
        text += "Numer katalogowy\r\n";
        for (const CardNode& node : VList->SortedRows()) {
            if (node.IsLine())
                text += ExportedLine(node) + "\r\n";
        }
        ExportToClipboard(text);
    }

    QStringList FileValues() const
    {
        const CardNode* node = OnlyLine();
        return node ? QStringList{QString::number(node->Item().Id), node->Item().Code, node->Item().Name}
                    : QStringList();
    }

    bool CanClose() override
    {
        return !BtnCommisionSave->Value() || CheckResult(RebuildCommisionRequestsForItem(m_product.Id));
    }

    const Item m_product;
    TId m_limitId = 0;
    Predicate m_anySelected = [this] { return !SelectedLines().empty(); };

    TLabel* GContain = new TLabel("GContain", m_product.Code, LabelStyle::Heading);
    TLabel* CHeader = new TLabel("CHeader", m_product.Name, LabelStyle::Bold);
    TIntegerEdit* ECount = new TIntegerEdit(
        "ECount", {.Value = 1,
                   .Min = 1,
                   .Max = HighestTechCount,
                   .Hint = "Ilość (pół)wyrobów, dla jakiej zdefiniowane są normy przy składnikach karty"});
    TComboBox* EKind;
    CardTree* VList = Remember(new CardTree(Columns(), true));
    TCheckBox* BtnCommisionSave = new TCheckBox("BtnCommisionSave", "&Aktualizuj karty zleceniowe");
    Command* BtnAdd = AddCommand(AddRecordCommand({}, [this] { Add(); }));
    Command* BtnCopy = AddCommand({.Name = "BtnCopy",
                                   .Caption = "Wstaw",
                                   .Key = Qt::CTRL | Qt::Key_Insert,
                                   .Icon = Icon::Insert,
                                   .KeyCaption = "<Ctrl-Ins>",
                                   .Run = [this] { Copy(); }});
    Command* BtnDelete = AddCommand(DeleteCommand(m_anySelected, [this] { Delete(); }));
    Command* BtnEdit = AddCommand({.Name = "BtnEdit",
                                   .Caption = "Edytuj",
                                   .Key = Qt::Key_Space,
                                   .Icon = Icon::Edit,
                                   .Enabled = m_anySelected,
                                   .Visible = [this] { return SelectedLines().size() < 2; },
                                   .Run = [this] { Edit(); }});
    Command* BtnMul = AddCommand({.Name = "BtnMul",
                                  .Caption = "Mnóż",
                                  .Key = Qt::Key_Space,
                                  .Icon = Icon::Calculator,
                                  .Visible = [this] { return SelectedLines().size() >= 2; },
                                  .Run = [this] { Multiply(); }});
    Command* BtnReplacement = AddCommand({.Name = "BtnReplacement",
                                          .Caption = "Zamienniki",
                                          .Key = Qt::Key_F11,
                                          .Icon = Icon::Replace,
                                          .Enabled = [this] { return OnlyLine() && OnlyLine()->Line().IsMaterial(); },
                                          .Run = [this] { ExecuteLimitReplacements(OnlyLine()->Id); }});
    Command* BtnExpand = AddCommand({.Name = "BtnExpand",
                                     .Caption = "Rozwiń",
                                     .Key = Qt::SHIFT | Qt::Key_Insert,
                                     .Icon = Icon::Split,
                                     .KeyCaption = "<Shift-Ins>",
                                     .Enabled = m_anySelected,
                                     .Run = [this] { Expand(); }});
    Command* BtnExport = AddCommand(ExportCommand({}, [this] { Export(); }));
    Command* BtnShortcut = AddAttachedFiles(this, TShortcutGroup::Item, [this] { return FileValues(); });
};

} // namespace

void ExecuteLimitContain(TId productId, bool isTemplate)
{
    if (const auto product = GetItem(productId))
        RunModal<TALimitContain>(*product, isTemplate);
}
