#include "masterdata/partners/contractor_list.h"

#include "core/numbers.h"
#include "data/documents/document_lists.h"
#include "entries/sales.h"
#include "masterdata/partners/address.h"
#include "masterdata/partners/contractor_card.h"
#include "masterdata/partners/contractor_hub.h"
#include "masterdata/partners/property_panes.h"
#include "ui/attached_files/attached_files.h"
#include "ui/controls.h"
#include "ui/lists/list_window.h"

#include <QSet>

namespace {

enum AgentColumn { CodeColumn, NameColumn, KindColumn, CityColumn, NipColumn };

constexpr int FinderWidth = 150;

QString KindLetters(const AgentListRow& row)
{
    return QString(row.Supplier ? "D" : "—") + (row.Receiver ? "O" : "—") + (row.Domestic ? "k" : "z");
}

QString CityOf(const AgentListRow& row)
{
    return row.Domestic ? SplitAddress(row.Adress).City : QString();
}

DetailSet AgentDetailSet()
{
    return {{"Regon", "Adres", "Kontakt", "Uwagi", "Bank", "Konto", "Dni zapłaty", "Rabat", "Email", "Osoba"},
            {2, 1, 6}};
}

std::optional<RowDetails> ReadAgentDetails(const AgentListRow& row)
{
    const std::optional<Agent> agent = LoadAgent(row.Id);
    if (!agent)
        return {};
    return RowDetails{row.Code,
                      {agent->Regon, AsDetail(agent->Adress), AsDetail(agent->Contact), agent->Info, agent->Bank,
                       agent->Account, QString::number(agent->Days), FormatDecimal1(agent->Discount) + '%',
                       agent->Email, agent->PersonName}};
}

class TAAgents : public ListWindow<AgentListRow> {
public:
    static constexpr TRights RequiredRights =
        AgentEditRights |
        TRights{TRight::ContractorsView, TRight::OrderAnalysis, TRight::ContractorTurnover, TRight::SalesAnalyses};

    TAAgents() : ListWindow(Setup(this))
    {
        AddFilters();
        AddSearching();
        AddDetails(AgentDetailSet(), ReadAgentDetails);
        AddButton({.Name = "BtnInvoice",
                   .Caption = "Fakturuj",
                   .Key = Qt::Key_F4,
                   .Icon = Icon::Invoice,
                   .Enabled = WithRow([this] { return CanInvoice(*VList->Focused()); }),
                   .Run = [this] { Invoice(); }});
        AddButton({.Name = "BtnService",
                   .Caption = "Obsługa",
                   .Key = Qt::Key_F7,
                   .Icon = Icon::Contractor,
                   .Hint = "Szybka obsługa kontrahenta:\n- ustawienia parametrów\n- analizy",
                   .Enabled = WithRow(),
                   .Visible = [this] { return !IsPicker(); },
                   .Run = [this] { Service(); }});
        AddCommand(
            {.Name = "MnuService", .Key = Qt::Key_F7, .Enabled = WithRow([this] { return IsPicker(); }), .Run = [this] {
                 Service();
             }});
        AddButton(AddAttachedFiles(this, TShortcutGroup::Contractor, [this] {
            const AgentListRow* row = VList->Focused();
            return row ? QStringList{QString::number(row->Id), row->Code} : QStringList();
        }));
        SetFirstSize({960, 600});
    }

    explicit TAAgents(const PickAgentOptions& options) : TAAgents()
    {
        const bool neither = !options.Suppliers && !options.Receivers;
        BtnS->SetValue(options.Suppliers || neither);
        BtnR->SetValue(options.Receivers || neither);
        BtnRetail->SetValue(options.Retail);
    }

private:
    static ListSetup<AgentListRow> Setup(TAAgents* self)
    {
        const auto awaits = [self](const AgentListRow& row) { return self->m_awaitingInvoice.contains(row.Id); };
        return {
            .Name = "TAAgents",
            .Caption = "Kontrahenci ...",
            .MinimumSize = {800, 435},
            .Columns = {Col::Code("Symbol", &AgentListRow::Code), Col::Text("Nazwa", &AgentListRow::Name),
                        Col::Code("Rodzaj", KindLetters).SortBy(), Col::Code("Miasto", CityOf),
                        Col::Code("NIP", &AgentListRow::NIP),
                        Col::Code("FV", [awaits](const AgentListRow& row) { return awaits(row) ? "*" : ""; })
                            .Hint("Oczekujący na fakturę")
                            .Centered()},
            .List = {.Hint =
                         [awaits](const AgentListRow& row) { return awaits(row) ? "Oczekuje na fakturowanie" : ""; }},
            .AlwaysMarked = true,
            .Load = [self] { return self->LoadAgents(); },
            .Actions = {.Edit = [self](TId id) { return self->Edit(id); },
                        .Delete = DeleteAgent,
                        .DeleteRights = AgentEditRights},
        };
    }

    void AddFilters()
    {
        AddHeader(Framed("&Filtry", Grid{
                                        {ReloadOn(Remember(BtnR)), ReloadOn(BtnDomestic), ReloadOn(BtnActive)},
                                        {ReloadOn(Remember(BtnS)), ReloadOn(BtnForeign), ReloadOn(BtnInactive)},
                                        {FormItem(ReloadOn(BtnRetail)).Span(3)},
                                    }));
        KeepOneChecked(BtnR, BtnS);
        KeepOneChecked(BtnDomestic, BtnForeign);
        KeepOneChecked(BtnActive, BtnInactive);
    }

    void AddSearching()
    {
        ListSearch* search = AddSearch({
            .Fields = {{"Symbolu", CodeColumn, SearchMatch::AsciiText},
                       {"Nazwie", NameColumn, SearchMatch::AsciiText},
                       {"Mieście", CityColumn, SearchMatch::AsciiText},
                       {"NIPie", NipColumn, SearchMatch::Digits}},
            .MissColor = ErrorColor,
            .AlsoApplies = [this] { return EFinder->HasChecked(); },
            .Also = [this](int row) { return EFinder->Matches(m_tags.value(VList->IdAt(row))); },
        });
        EFinder->OnChecked += [search] { search->Restart(); };
        EFinder->setMinimumWidth(FinderWidth);
        SetSidePane(EFinder);
    }

    std::vector<AgentListRow> LoadAgents()
    {
        const TDatabaseIdArray awaiting = LoadAgentsAwaitingInvoice();
        m_awaitingInvoice = {awaiting.begin(), awaiting.end()};
        m_tags.clear();
        for (const TagConnection& connection : LoadTagConnections(TTagKind::Agent))
            m_tags[connection.ObjectId].push_back(connection.TagNamesId);
        return LoadAgentList({.Suppliers = BtnS->Value(),
                              .Receivers = BtnR->Value(),
                              .Domestic = BtnDomestic->Value(),
                              .Foreign = BtnForeign->Value(),
                              .Active = BtnActive->Value(),
                              .Inactive = BtnInactive->Value(),
                              .Retail = BtnRetail->Value()});
    }

    std::optional<TId> Edit(TId id)
    {
        const std::optional<TId> saved = EditAgent(id, {.Supplier = BtnS->Value(),
                                                        .Receiver = BtnR->Value(),
                                                        .Domestic = BtnDomestic->Value(),
                                                        .Retail = BtnRetail->Value()});
        if (const std::optional<Agent> agent = saved ? LoadAgent(*saved) : std::nullopt)
            WidenFiltersTo(*agent);
        EFinder->Reload();
        return saved;
    }

    void WidenFiltersTo(const Agent& agent)
    {
        BtnS->SetValue(BtnS->Value() || agent.Supplier);
        BtnR->SetValue(BtnR->Value() || agent.Receiver);
        (agent.Domestic ? BtnDomestic : BtnForeign)->SetValue(true);
        (agent.Enabled ? BtnActive : BtnInactive)->SetValue(true);
        BtnRetail->SetValue(agent.Retail);
    }

    static const Entry<bool(TId)>& NewInvoice(bool domestic) { return domestic ? NewInvoiceLocal : NewInvoiceExport; }
    bool CanInvoice(const AgentListRow& row) const { return !IsPicker() && row.Receiver && NewInvoice(row.Domestic); }

    void Invoice()
    {
        const TId id = VList->FocusedId();
        const Entry<bool(TId)>& newInvoice = NewInvoice(GetAgentDomestic(id));
        if (newInvoice && newInvoice(id))
            Reload(id);
    }

    void Service()
    {
        const TId id = VList->FocusedId();
        ExecuteAgentService(id);
        Reload(id);
    }

    TCheckBox* BtnR = new TCheckBox("BtnR", "Odbiorcy", true);
    TCheckBox* BtnS = new TCheckBox("BtnS", "Dostawcy", true);
    TCheckBox* BtnDomestic = new TCheckBox("BtnDomestic", "Krajowi", true);
    TCheckBox* BtnForeign = new TCheckBox("BtnForeign", "Zagraniczni", true);
    TCheckBox* BtnActive = new TCheckBox("BtnActive", "Aktywny", true);
    TCheckBox* BtnInactive = new TCheckBox("BtnInactive", "Nieaktywny");
    TCheckBox* BtnRetail = new TCheckBox("BtnRetail", "Kontrahent d&etaliczny");
    TATagFinder* EFinder = new TATagFinder("EFinder", TTagKind::Agent);
    QSet<TId> m_awaitingInvoice;
    QHash<TId, TDatabaseIdArray> m_tags; // the property names of each contractor
};

bool Suits(const AgentListRow& row, const AgentLookupOptions& wanted)
{
    const bool origin = wanted.Origin == AgentOrigin::Any || row.Domestic == (wanted.Origin == AgentOrigin::Domestic);
    return PlaysRole(row, wanted.Role) && origin && (row.Enabled || !wanted.ActiveOnly);
}

// What the edit takes, as in "Kontrahent X nie jest dostawcą zagranicznym"; empty when it takes every contractor.
QString WantedAgent(const AgentLookupOptions& options)
{
    static const QString roles[] = {"kontrahentem", "dostawcą", "odbiorcą"};
    static const QString origins[] = {"", " krajowym", " zagranicznym"};
    if (options.Role == AgentRole::Any && options.Origin == AgentOrigin::Any)
        return {};
    return roles[static_cast<int>(options.Role)] + origins[static_cast<int>(options.Origin)];
}

} // namespace

void ShowAgents()
{
    ShowSingle<TAAgents>();
}

std::optional<AgentListRow> PickAgent(const PickAgentOptions& options)
{
    return PickFrom<TAAgents>(options.Current, options.Accept, options);
}

LookupOptions AgentLookup(const AgentLookupOptions& options)
{
    const AgentFilter filter{.Suppliers = options.Role != AgentRole::Receiver,
                             .Receivers = options.Role != AgentRole::Supplier,
                             .Domestic = options.Origin != AgentOrigin::Foreign,
                             .Foreign = options.Origin != AgentOrigin::Domestic};
    const auto pick = [options](TId id) {
        const AgentRole boxes = options.PickerStartsOn.value_or(options.Role);
        return PickedId(PickAgent({.Current = id,
                                   .Suppliers = boxes != AgentRole::Receiver,
                                   .Receivers = boxes != AgentRole::Supplier,
                                   .Retail = options.Retail,
                                   .Accept = [&](const AgentListRow& row) {
                                       return Suits(row, options) || (options.TakesOwn && id != 0 && row.Id == id);
                                   }}));
    };
    return {.Load = [filter] { return LoadAgentLookup(filter); },
            .LoadAll = [] { return LoadAgentLookup(); },
            .Pick = pick,
            .Open = [](TId id) { EditAgent(id); },
            .Hint = options.Hint,
            // A contractor of another kind is named; a code of none is only cleared.
            .Refusal =
                [wanted = WantedAgent(options)](const QString& typed) {
                    const LookupList all = LoadAgentLookup();
                    const LookupItem* agent = wanted.isEmpty() ? nullptr : FindTyped(all, typed);
                    return agent ? "Kontrahent " + agent->Short + " nie jest " + wanted : QString();
                }};
}
