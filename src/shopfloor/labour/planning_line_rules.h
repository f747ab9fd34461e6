// The rules of the dialog that plans one labour line, without its widgets: how products, quantity, the employee's
// share and time follow each other, what the loads become, and when the line may be saved.
#pragma once

#include "data/production/labour_documents.h"

#include <optional>

// The card line that a planned line is counted against.
struct PlanningCardLine {
    TId RequestId = 0;
    TId ItemId = 0;
    TQuantity Count = 0;
    TQuantity Waste = 0; // The employee's share of `Count`.
    TQuantity Done = 0;
    bool NoMul = false;
    int Pmr = PmrEmployer;
    QString StepText;
    QString SlotName;

    TQuantity Open() const { return Count - Done; }
};

class PlanningLine {
public:
    explicit PlanningLine(TQuantity orderCount) : m_orderCount(orderCount) {}

    // Shows the line for editing; a card line of its own that is gone leaves it outside the card.
    void Load(const TPRItem& line, const std::optional<PlanningCardLine>& card);
    // Counts the line against the card line: its quantity becomes what is still open, and is no longer typed.
    void LinkCard(const PlanningCardLine& card);
    void DropCard();
    bool OnCard() const { return m_card.has_value(); }
    const std::optional<PlanningCardLine>& Card() const { return m_card; }

    void SetItem(TId itemId, TSeconds unitTime);
    void SetDetailOperations(TQuantity products);
    void SetCount(TQuantity count);
    void SetEmployerCount(TQuantity share);
    void SetNoMul(bool noMul);
    void SetPmr(int pmr) { m_pmr = pmr; }
    void SetPrice(TMoney price) { m_price = price; }
    void SetAcceptZeroPrice(bool accept) { m_acceptZeroPrice = accept; }
    void SetEmployer(TId id, bool hasOperation) { m_employerId = id, m_employerFits = id == 0 || hasOperation; }
    void SetEngine(TId id, bool hasOperation) { m_engineId = id, m_engineFits = id > 0 && hasOperation; }
    void SetRepeat(TId id) { m_repeatId = id; }

    TId ItemId() const { return m_itemId; }
    TQuantity DetailOperations() const { return m_products; }
    TQuantity Count() const { return m_count; }
    TQuantity EmployerCount() const { return m_share; }
    TMoney Price() const { return m_price; }
    int Pmr() const { return m_pmr; }
    bool NoMul() const { return m_noMul; }
    TSeconds Time() const;

    // The loads with this line, from those without it; none without the resource.
    std::optional<TSeconds> EmployerLoad(std::optional<TSeconds> others) const;
    std::optional<TSeconds> EngineLoad(std::optional<TSeconds> others) const;

    // What each caption requires.
    bool ItemValid() const { return m_itemId > 0; }
    bool CountValid() const { return m_count > 0; }
    bool ProductsValid() const { return m_products > 0; }
    bool ShareValid() const { return m_share > 0 && m_share <= m_count; }
    bool PriceValid() const { return m_acceptZeroPrice || m_price > 0; }
    bool EmployerValid() const { return m_employerFits; }
    bool EngineValid() const { return (m_pmr & PmrEngine) == 0 || m_engineFits; }
    bool RepeatValid() const { return OnCard() || m_repeatId > 0; }
    // Whether "&Akceptuj niepasującego pracownika" and "Akceptuj niepasującą maszynę" may be ticked.
    bool EmployerMayBeAccepted() const { return m_employerId > 0 && !m_employerFits; }
    bool EngineMayBeAccepted() const { return (m_pmr & PmrEngine) != 0 && m_engineId > 0 && !m_engineFits; }
    void AcceptEmployer() { m_employerFits = true; }
    void AcceptEngine() { m_engineFits = m_engineId > 0; }
    bool CanSave() const;

    // Writes the planned figures into the line; names and codes are the caller's.
    void SaveTo(TPRItem& line) const;

private:
    // The products that one set of the card line stands for.
    qint64 Multiplier() const { return m_noMul ? 1000 : m_orderCount; }
    void CountFromProducts();

    TQuantity m_orderCount;
    std::optional<PlanningCardLine> m_card;
    TId m_itemId = 0;
    TSeconds m_unitTime = 0;
    TQuantity m_products = 0;
    TQuantity m_count = 0;
    TQuantity m_share = 0;
    TMoney m_price = 0;
    bool m_acceptZeroPrice = false;
    bool m_noMul = false;
    int m_pmr = PmrEmployer;
    TId m_employerId = 0;
    bool m_employerFits = true;
    TId m_engineId = 0;
    bool m_engineFits = false;
    TId m_repeatId = 0;
};
