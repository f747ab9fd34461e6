#include "masterdata/partners/contractor_hub.h"

#include "data/dictionaries/contractors.h"
#include "entries/analyses.h"
#include "entries/orders.h"
#include "entries/sales.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/discount_list.h"
#include "masterdata/partners/person_list.h"
#include "ui/controls.h"
#include "ui/open_window.h"

#include <QPushButton>

namespace {

struct HubTarget {
    QString Name;
    QString Caption;
    Icon Glyph;
    AgentRole Role;
    Entry<void(TId agentId)> Open; // empty while its window is not bound
    // Whether the hub looks at the contractor again afterwards, and closes when it is gone.
    bool Refreshes = true;
};

// The entry with its further arguments fixed; as unbound as the entry is.
template <class Signature, class... Args>
Entry<void(TId)> WithArguments(const Entry<Signature>& entry, Args... args)
{
    if (!entry)
        return {};
    return [entry, args...](TId agentId) { entry(agentId, args...); };
}

std::vector<HubTarget> SettingTargets()
{
    using enum AgentRole;
    return {
        {"BtnPersons", "Osoby do kontaktów", Icon::Person, Any, ExecuteAgentPersons},
        {"BtnSupplierPrices", "Parametry indeksów dostawcy - Ceny/Kody", Icon::Purchase, Supplier,
         WithArguments(PickExKwant, 0, false), false},
        {"BtnDiscounts", "Katalog indeksów odbiorcy - Rabaty/Kody", Icon::Percent, Receiver,
         [](TId agentId) { PickAgentDiscount(agentId); }, false},
    };
}

std::vector<HubTarget> AnalysisTargets()
{
    using enum AgentRole;
    return {
        {"BtnPayments", "Faktury zakupu, sprzedaży i Analiza rozliczeń ", Icon::Money, Any, ExecuteAnalizePayments,
         false},
        {"BtnSupplierDocuments", "Dokumenty Dostawcy - obroty / PZ", Icon::Documents, Supplier,
         WithArguments(ExecuteAnalizeAgent, true)},
        {"BtnReceiverDocuments", "Dokumenty Odbiorcy - obroty / WZ", Icon::Documents, Receiver,
         WithArguments(ExecuteAnalizeAgent, false)},
        {"BtnPurchases", "Historia zakupów", Icon::History, Supplier, ExecuteAnalizePrice},
        {"BtnSales", "Historia sprzedaży", Icon::History, Receiver, ExecuteInvoiceHistory},
        {"BtnOrders", "Analiza stanu zamówień odbiorców", Icon::Order, Receiver, ExecuteAnalizeReceivers},
        {"BtnSellDocument", "Analiza sprzedaży - wg dokumentów", Icon::Chart, Receiver, ExecuteAnalizeSellDocument},
        {"BtnSellIndex", "Analiza sprzedaży - struktura", Icon::Chart, Receiver, ExecuteAnalizeSellIndex},
        {"BtnSellAgent", "Analiza sprzedaży - wg kontrahentów", Icon::Chart, Receiver, ExecuteAnalizeSellAgent},
        {"BtnSellAgregate", "Analiza sprzedaży - przekrojowa", Icon::Chart, Receiver, ExecuteAnalizeSellAgregate},
    };
}

class TAAgentService : public Window {
public:
    explicit TAAgentService(TId agentId) : Window("TAAgentService", " Obsługa kontrahenta ..."), m_agent{.Id = agentId}
    {
        SetLayout(Tabs(PageControl, {{"&Ustawienia", Page(SettingTargets())}, {"&Analizy", Page(AnalysisTargets())}}));
        Remember(PageControl);
        OnFirstShow += [this] { Refresh(); };
    }

private:
    FormItem Page(const std::vector<HubTarget>& targets)
    {
        FormItems buttons;
        for (const HubTarget& target : targets) {
            const auto open = [this, target] {
                target.Open(m_agent.Id);
                if (target.Refreshes)
                    Refresh();
            };
            QPushButton* button =
                AddCommand({.Name = target.Name,
                            .Caption = target.Caption,
                            .Icon = target.Glyph,
                            .Enabled = [this, target] { return target.Open && PlaysRole(m_agent, target.Role); },
                            .Run = open})
                    ->Button();
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setStyleSheet("text-align: left; padding: 5px 10px");
            buttons.push_back(button);
        }
        buttons.push_back(Stretch{});
        return Column(buttons);
    }

    void Refresh()
    {
        if (const std::optional<Agent> agent = LoadAgent(m_agent.Id))
            m_agent = *agent;
        else
            reject();
    }

    Agent m_agent;
    TPageControl* PageControl = new TPageControl("PageControl");
};

} // namespace

void ExecuteAgentService(TId agentId)
{
    RunModal<TAAgentService>(agentId);
}
