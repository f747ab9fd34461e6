#include "masterdata/items/catalogue_window.h"

#include "core/item_code.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "masterdata/items/catalogue_printout.h"
#include "masterdata/items/catalogue_queries.h"
#include "masterdata/items/catalogue_tree.h"
#include "masterdata/items/group_editor.h"
#include "masterdata/items/item_editor.h"
#include "ui/attached_files/attached_files.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/details_pane.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <QApplication>
#include <QSplitter>

namespace {

constexpr int FilterDelayMs = 200;
const QString ExpandedKey = "TreePos/Expanded";
const QString BranchKey = "TreePos/Branch";
const QString ItemKey = "TreePos/Item";

const DetailSet ItemDetailSet{
    {"J.m.", "Cena D.", "Cena H.", "Cena M.", "VAT", "PKWiU", "Kod Kresk.", "Karty Mag.", "Międz."}, {0, 7}};

RowDetails DetailsOf(const CatalogueItem& item)
{
    const ItemDetails details = GetItemDetails(item.Id);
    return {item.Code,
            {details.UnitCode, FormatDecimal4(details.RetailPrice), FormatDecimal4(details.WholesalePrice),
             FormatDecimal4(details.MinimumPrice), details.VatCode, details.Pkwiu, details.BarCode, details.StockCodes,
             details.AlterName}};
}

QString BranchTitle(const CatalogueGroup& branch)
{
    if (branch.Key.Level == CatalogueTree::RootLevel)
        return {};
    return branch.Key.Level == 0 ? branch.Name : DefIndexTable[branch.Kind].Name + ": " + branch.Name;
}

class TAIndexes : public Window {
public:
    explicit TAIndexes(std::optional<PickIndexOptions> pick = {})
        : Window("TAIndexes", "Słownik Indeksów ...", {800, 350}), m_pick(std::move(pick))
    {
        SetFirstSize({800, 600});
        BuildForm();
        ConnectFilters();
        VTree->OnFocus += [this] { FollowTree(); };
        VTree->OnActivate += [this] { BtnEdit->Execute(); };
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        connect(qApp, &QApplication::focusChanged, VTree, [this](QWidget* from, QWidget* to) { NoteFocus(from, to); });
        OnFirstShow += [this] { RestorePosition(); };
        OnClose += [this] { StorePosition(); };
    }

    ~TAIndexes() override { disconnect(qApp, nullptr, VTree, nullptr); }

    CatalogueItem FocusedItem() const { return *VList->Focused(); }

private:
    void BuildForm()
    {
        const FormItem list = Column{
            Row{new TLabel("CList", "&Lista dla >>>"), FormItem(CBranch).Grow()},
            Row{Captioned("Filtr indeksów", ESymbolFilter), Captioned("Filtr nazw", ENameFilter).Grow(2),
                Captioned("Filtr numerów", ENumberFilter).Grow()},
            Remember(VList),
        };
        list.Widget()->findChild<QLabel*>("CList")->setBuddy(VList);
        const FormItem panes = Split(Qt::Horizontal, {Captioned("&Poziomy", VTree).MinWidth(37),
                                                      Remember(GDetail)->Below(list.Name("GList")).Grow()});
        SetHint(static_cast<QSplitter*>(panes.Widget())->handle(1), "Regulacja podziału okna");
        SetLayout(Column{panes.Grow(), Buttons{BtnAdd, BtnCopy, BtnEdit, BtnDelete, BtnExport, BtnPrint, BtnShortcut,
                                               Stretch{}, BtnOk}});
        SetPopupMenu(VTree, {BtnAdd, BtnEdit, BtnDelete, nullptr, MnuRefresh});
        SetPopupMenu(VList, {BtnCopy, BtnEdit, BtnDelete, nullptr, BtnShortcut});
        SetTextColor(CBranch, HeadingColor);
        CBranch->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        AddRule(CBranch, [this] { CBranch->SetValue(BranchTitle(VTree->Branch())); });
    }

    // Only one filter is in force at a time.
    void ConnectFilters()
    {
        ESymbolFilter->OnTyped += [this] { UseFilter(ESymbolFilter, !ESymbolFilter->IsBlank()); };
        for (TextEdit* filter : {ENameFilter, ENumberFilter})
            filter->OnTyped += [this, filter] { UseFilter(filter, !filter->text().isEmpty()); };
    }

    void UseFilter(const QWidget* filter, bool filled)
    {
        if (filled)
            ClearFiltersBut(filter);
        m_filterDelay->Start(FilterDelayMs);
    }

    void ClearFiltersBut(const QWidget* kept)
    {
        if (kept != ESymbolFilter)
            ESymbolFilter->SetValue({});
        for (TextEdit* filter : {ENameFilter, ENumberFilter}) {
            if (filter != kept)
                filter->SetValue({});
        }
    }

    void NoteFocus(const QWidget* from, const QWidget* to)
    {
        if (to != VTree && to != VList)
            return;
        m_inList = to == VList;
        m_filterDelay->Flush();
        const bool filtersTexts = !ENameFilter->text().isEmpty() || !ENumberFilter->text().isEmpty();
        if (!m_inList && filtersTexts && from && from->window() == this)
            EnterBranch();
    }

    void FollowTree()
    {
        if (!m_loaded)
            return;
        if (VTree->FocusedId() == m_branchId)
            FillList();
        else
            EnterBranch();
    }

    void EnterBranch()
    {
        m_branchId = VTree->FocusedId();
        ESymbolFilter->SetBranch(VTree->Branch().BranchCode());
        ClearFiltersBut(ESymbolFilter);
        FillList();
    }

    void Reload()
    {
        m_items = LoadCatalogueItems();
        VTree->Reload();
    }

    void FillList()
    {
        m_filterDelay->Stop();
        const CatalogueGroup branch = VTree->Branch();
        const QString branchCode = branch.BranchCode();
        const QString mask = ESymbolFilter->Value().replace(u'•', ' ');
        const QString name = ENameFilter->text();
        const QString number = ENumberFilter->text();
        const TId keptId = VList->HasFocusedRow() ? VList->FocusedId() : m_wantedId;

        std::vector<CatalogueItem> listed;
        bool branchHasItems = false;
        for (const CatalogueItem& item : m_items) {
            const bool inKind = branch.Key.Level == CatalogueTree::RootLevel || item.Kind == branch.Kind;
            if (!inKind || !item.Code.startsWith(branchCode))
                continue;
            branchHasItems = true;
            if (MatchCodeMask(mask, item.Code) && item.Name.contains(name, Qt::CaseInsensitive) &&
                item.CatNumber.contains(number, Qt::CaseInsensitive))
                listed.push_back(item);
        }
        MarkFilters(branchHasItems && listed.empty());
        VList->SetRows(std::move(listed), keptId);
        if (!VList->HasFocusedRow() && !VList->IsEmpty())
            VList->FocusIndex(VList->ChildrenOf(NoRow).front());
    }

    void MarkFilters(bool nothingPasses)
    {
        const auto mark = [=](QWidget* filter, bool inForce) {
            SetTextColor(filter, nothingPasses && inForce ? QColor(Qt::red) : QColor());
        };
        mark(ENameFilter, !ENameFilter->text().isEmpty());
        mark(ENumberFilter, !ENumberFilter->text().isEmpty());
        mark(ESymbolFilter, ENameFilter->text().isEmpty() && ENumberFilter->text().isEmpty());
    }

    // Widens the view until the item is in it.
    void FocusItem(TId id)
    {
        if (VList->FocusId(id))
            return;
        ClearFiltersBut(nullptr);
        FillList();
        if (VList->FocusId(id))
            return;
        VTree->FocusRoot();
        VList->FocusId(id);
    }

    void RestorePosition()
    {
        const TId askedId = m_pick ? m_pick->Current : 0;
        m_wantedId = askedId > 0 ? askedId : Stored().Number(ItemKey);
        Reload();
        VTree->ExpandIds(TextToIdArray(Stored().Text(ExpandedKey)));
        VTree->FocusId(Stored().Number(BranchKey));
        m_loaded = true;
        EnterBranch();
        if (askedId > 0)
            FocusItem(askedId);
        m_inList = VList->HasFocusedRow();
        FocusPane();
    }

    void StorePosition()
    {
        Stored().Set(ExpandedKey, IdArrayToText(VTree->ExpandedIds()));
        Stored().Set(BranchKey, VTree->FocusedId());
        Stored().Set(ItemKey, VList->FocusedId());
    }

    void FocusPane() { (m_inList ? static_cast<QWidget*>(VList) : VTree)->setFocus(); }

    // Whether there is an item or a group for "Edytuj" and "Usuń".
    bool HasTarget() const { return m_inList ? VList->HasFocusedRow() : VTree->Branch().Key.Level > 0; }

    bool Accepts(const CatalogueItem& item) const
    {
        return (!m_pick->Kinds || m_pick->Kinds->Has(item.Kind)) && (!m_pick->WithUnitOnly || item.UnitId > 0) &&
               (!m_pick->Accept || m_pick->Accept(item));
    }

    bool CanAccept() const { return VList->HasFocusedRow() && Accepts(*VList->Focused()); }

    CellStyle StyleOf(const CatalogueItem& item) const
    {
        const bool restricted = m_pick && (m_pick->Kinds || m_pick->WithUnitOnly || m_pick->Accept);
        return restricted ? AcceptanceStyle(Accepts(item)) : CellStyle();
    }

    void Accept()
    {
        m_filterDelay->Flush();
        if (CanAccept())
            accept();
    }

    void Add()
    {
        const CatalogueKey parent = VTree->Branch().Key;
        if (parent.Level == ItemLevel - 1)
            return ShowNewItem(AddIndex(parent.Id));
        if (AddCatalogueGroup(parent)) {
            Reload();
            VTree->ExpandRow(VTree->FocusedIndex());
        }
        FocusPane();
    }

    void ShowNewItem(std::optional<TId> id)
    {
        if (id) {
            Reload();
            FocusItem(*id);
        }
        FocusPane();
    }

    void Edit()
    {
        if (m_inList ? EditIndex({.ItemId = VList->FocusedId()}).has_value() : EditCatalogueGroup(VTree->Branch().Key))
            Reload();
        FocusPane();
    }

    void Delete()
    {
        const CatalogueGroup branch = VTree->Branch();
        const CatalogueKey key = m_inList ? CatalogueKey{ItemLevel, VList->FocusedId()} : branch.Key;
        const QString question = m_inList ? "Skasować indeks \"" + FocusedItem().Code
                                          : "Skasować całą gałąź pod \"" + branch.Prefix + branch.Code;
        if (!TACheckRights::Check(IndexEditRights) || !Confirm(question + "\"?"))
            return;
        CheckResult(DeleteCatalogueNode(key));
        Reload();
        FocusPane();
    }

    std::optional<PickIndexOptions> m_pick;
    std::vector<CatalogueItem> m_items;
    TId m_wantedId = 0;
    TId m_branchId = 0;
    bool m_loaded = false;
    bool m_inList = false; // of the list and the tree, the list had the focus last
    Timer* m_filterDelay = AddTimer([this] { FillList(); });

    CatalogueTree* VTree = new CatalogueTree("VTree");
    TLabel* CBranch = new TLabel("CBranch", {}, LabelStyle::Bold);
    IndexMaskEdit* ESymbolFilter = new IndexMaskEdit("ESymbolFilter", {.Hint = "Filtr na symbol indeksu"});
    TextEdit* ENameFilter = new TextEdit("ENameFilter", {.Hint = "Filtr na nazwę indeksu"});
    TextEdit* ENumberFilter = new TextEdit("ENumberFilter");
    ListView<CatalogueItem>* VList = new ListView<CatalogueItem>(
        "VList",
        {Col::Code("Indeks", &CatalogueItem::Code).Width(IndexCodeLength), Col::Text("Nazwa", &CatalogueItem::Name),
         Col::Text("Numer katalogowy", &CatalogueItem::CatNumber)},
        {.Style = [this](const CatalogueItem& item) { return StyleOf(item); }});
    DetailsPane* GDetail = new DetailsPane(*VList, ItemDetailSet, [this] { return DetailsOf(FocusedItem()); });

    // clang-format off
    Command* BtnAdd = AddCommand({
        .Name = "BtnAdd", .Caption = "Nowy", .Key = Qt::Key_Insert, .Icon = Icon::Add, .MenuCaption = "Dodaj",
        .Scope = VTree, .Enabled = [this] { return VTree->Branch().Key.Level != CatalogueTree::RootLevel; },
        .Visible = [this] { return !m_inList; }, .Run = [this] { Add(); }});
    Command* BtnCopy = AddCommand({
        .Name = "BtnCopy", .Caption = "Powiel", .Key = Qt::Key_Insert, .Icon = Icon::Duplicate,
        .Hint = "Utwórz nowy indeks kopiując symbol i nazwę", .Scope = VList,
        .Enabled = [this] { return HasTarget(); }, .Visible = [this] { return m_inList; },
        .Run = [this] { ShowNewItem(CopyIndex(VList->FocusedId())); }});
    Command* BtnEdit = AddCommand(EditCommand([this] { return HasTarget(); }, [this] { Edit(); }));
    Command* BtnDelete = AddCommand(DeleteCommand([this] { return HasTarget(); }, [this] { Delete(); }));
    Command* BtnExport = AddCommand({
        .Name = "BtnExport", .Caption = "Eksportuj", .Key = Qt::Key_F8, .Icon = Icon::Export,
        .Hint = "Kopiuj do schowka", .Visible = [this] { return !m_pick; }, .Run = [this] { VList->Export(); }});
    Command* BtnPrint = AddCommand(PrintCommand({}, PrintIndexes));
    Command* BtnOk = AddCommand({
        .Name = "BtnOk", .Caption = "Akceptuj", .Key = Qt::Key_Return, .Icon = Icon::Accept,
        .Enabled = [this] { return m_filterDelay->IsPending() || CanAccept(); },
        .Visible = [this] { return m_pick.has_value(); }, .Run = [this] { Accept(); }});
    Command* MnuRefresh = AddCommand(RefreshCommand([this] { Reload(); }));
    // clang-format on
    Command* BtnShortcut = AddAttachedFiles(this, TShortcutGroup::Item, [this] {
        const CatalogueItem* item = VList->Focused();
        return item ? QStringList{QString::number(item->Id), item->Code, item->Name} : QStringList();
    });
};

} // namespace

void ShowIndexes()
{
    ShowSingle<TAIndexes>();
}

std::optional<CatalogueItem> PickIndex(const PickIndexOptions& options)
{
    const auto picker = RunModal<TAIndexes>(options);
    return picker ? std::optional(picker->FocusedItem()) : std::nullopt;
}
