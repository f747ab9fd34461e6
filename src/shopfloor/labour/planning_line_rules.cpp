#include "shopfloor/labour/planning_line_rules.h"

#include "core/numbers.h"
#include "data/production/labour_rules.h"

void PlanningLine::Load(const TPRItem& line, const std::optional<PlanningCardLine>& card)
{
    m_itemId = line.VocabularyId;
    m_unitTime = line.UnitTime;
    m_repeatId = line.OprRepeatId;
    if (card) {
        LinkCard(*card);
    } else {
        DropCard();
        m_noMul = line.NoMul;
        m_pmr = line.Pmr;
        m_products = line.OprNominator;
    }
    // The line's own quantities win over what the card still has open.
    SetCount(line.Count);
    m_share = line.EmployerCount;
    m_price = line.Price;
    m_acceptZeroPrice = line.AcceptZeroPrice;
}

void PlanningLine::LinkCard(const PlanningCardLine& card)
{
    m_card = card;
    m_itemId = card.ItemId;
    m_noMul = card.NoMul;
    m_pmr = card.Pmr;
    SetCount(card.Open());
    m_share = EmployerShareOfOpen(card.Waste, card.Open(), card.Count);
}

void PlanningLine::DropCard()
{
    m_card.reset();
    m_noMul = false;
    m_pmr = PmrEmployer;
}

void PlanningLine::SetItem(TId itemId, TSeconds unitTime)
{
    if (m_card && m_card->ItemId != itemId)
        DropCard();
    m_itemId = itemId;
    m_unitTime = unitTime;
}

void PlanningLine::SetDetailOperations(TQuantity products)
{
    m_products = products;
    if (!m_card)
        return;
    m_count = MulDiv(m_card->Count, products, Multiplier());
    m_share = MulDiv(products, m_card->Waste, Multiplier());
}

void PlanningLine::SetCount(TQuantity count)
{
    m_count = count;
    if (m_card)
        m_products = m_card->Count == 0 ? 0 : MulDiv(Multiplier(), count, m_card->Count);
}

void PlanningLine::SetEmployerCount(TQuantity share)
{
    m_share = share;
}

void PlanningLine::SetNoMul(bool noMul)
{
    if (!m_card)
        m_noMul = noMul;
}

TSeconds PlanningLine::Time() const
{
    return WorkTime(m_count, m_unitTime);
}

std::optional<TSeconds> PlanningLine::EmployerLoad(std::optional<TSeconds> others) const
{
    if (!others || m_employerId == 0)
        return std::nullopt;
    if (m_pmr == PmrEmployer)
        return *others + Time();
    if (m_pmr == PmrEngine)
        return *others;
    return *others + WorkTime(m_share, m_unitTime);
}

std::optional<TSeconds> PlanningLine::EngineLoad(std::optional<TSeconds> others) const
{
    if (!others || m_engineId == 0)
        return std::nullopt;
    return *others + Time();
}

bool PlanningLine::CanSave() const
{
    return ItemValid() && CountValid() && ProductsValid() && PriceValid() && EmployerValid() && EngineValid() &&
           RepeatValid();
}

void PlanningLine::SaveTo(TPRItem& line) const
{
    const bool both = m_pmr == (PmrEmployer | PmrEngine);
    line.RequestId = m_card ? m_card->RequestId : 0;
    line.VocabularyId = m_itemId;
    line.Count = m_count;
    line.EmployerCount = both ? m_share : 0;
    line.Price = m_price;
    line.OprNominator = m_card ? Multiplier() : m_products;
    line.OprDenominator = m_card ? m_card->Count : m_count;
    line.NoMul = m_noMul;
    line.Pmr = m_pmr;
    line.EmployerId = m_employerId;
    line.EngineId = m_engineId;
    line.OprRepeatId = m_card ? 0 : m_repeatId;
    line.Edited = true;
    line.AcceptZeroPrice = m_acceptZeroPrice;
    line.DisposedCount = m_card ? m_card->Open() : 0;
    line.UnitTime = m_unitTime;
    if (m_card) {
        line.StepText = m_card->StepText;
        line.SlotName = m_card->SlotName;
    }
}
