#include "analysis/sales/aggregate_key_dialog.h"

#include "analysis/frame/analysis_filters.h"
#include "core/definitions/rights.h"
#include "ui/lists/two_list_mover.h"
#include "ui/open_window.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

class TAAgregateKey : public Window {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    TAAgregateKey(AgregateKey key, KeyKind kind)
        : Window("TAAgregateKey", " Ustawienie kolumny ...", {320, 220}), m_kind(kind), m_parts(KeyParts(kind))
    {
        // It opens as narrow as it may be; the two lists share what a wider one gives.
        SetFirstSize({320, 220});
        QStringList names;
        for (const KeyPart part : m_parts)
            names << KeyPartName(part);
        EKey = new TwoListMover("EKey", {.ChosenCaption = "&Układ kolumny",
                                         .AvailableCaption = "&Dostępne składowe",
                                         .Entries = names,
                                         .Ordered = true,
                                         .Named = TwoListMover::Names{.Chosen = "EDetail",
                                                                      .Available = "EAvailable",
                                                                      .Join = "BtnAdd",
                                                                      .Part = "BtnDelete",
                                                                      .Up = "BtnUp",
                                                                      .Down = "BtnDn"}});
        m_order = KeyOrder(key, kind);
        ShowOrder();
        EKey->OnChange += [this] { FollowRules(); };
        SetKeyCaptionColor(AnalysisKeyColor);
        SetLayout(
            Column{FormItem(EKey).Grow(),
                   Buttons{Stretch{}, AddAcceptCommand([this] { return !m_order.empty(); }), AddCancelCommand()}});
    }

    AgregateKey Key() const { return KeyOf(m_order); }

private:
    void ShowOrder()
    {
        const QScopedValueRollback showing(m_showing, true);
        std::vector<int> chosen;
        for (const KeyPart part : m_order)
            chosen.push_back(int(std::ranges::find(m_parts, part) - m_parts.begin()));
        EKey->SetValue(chosen);
    }

    void FollowRules()
    {
        if (m_showing)
            return;
        std::vector<KeyPart> order;
        for (const int index : EKey->Value())
            order.push_back(m_parts[index]);
        const std::vector<KeyPart> before = std::exchange(m_order, KeepKeyRules(m_kind, m_order, order));
        if (m_order == order)
            return;
        ShowOrder();
        // What the user moved stays selected where it went, and so does what the rules sent back or kept.
        const auto holds = [](const std::vector<KeyPart>& parts, KeyPart part) {
            return std::ranges::find(parts, part) != parts.end();
        };
        std::vector<int> touched;
        for (int index = 0; index < std::ssize(m_parts); ++index) {
            const KeyPart part = m_parts[size_t(index)];
            const bool asked = holds(order, part);
            if (asked != holds(before, part) || asked != holds(m_order, part))
                touched.push_back(index);
        }
        EKey->SelectEntries(touched);
    }

    KeyKind m_kind;
    std::vector<KeyPart> m_parts;
    std::vector<KeyPart> m_order;
    bool m_showing = false;
    TwoListMover* EKey = nullptr;
};

} // namespace

std::optional<AgregateKey> ExecuteAgregateKey(AgregateKey key, KeyKind kind)
{
    const auto dialog = RunModal<TAAgregateKey>(key, kind);
    return dialog ? std::optional(dialog->Key()) : std::nullopt;
}

AgregateKeyButton::AgregateKeyButton(KeyKind kind, AgregateKey key)
    : QPushButton("&Parametry analizy"), m_kind(kind), m_key(key)
{
    setObjectName("BtnOrder");
    setToolTip("Określenie zawartości i kolejności składowych podstawowej kolumny");
    connect(this, &QPushButton::clicked, this, [this] {
        if (const std::optional<AgregateKey> key = ExecuteAgregateKey(m_key, m_kind))
            SetValue(*key);
    });
}

void AgregateKeyButton::SetValue(AgregateKey key)
{
    m_key = key;
    OnChange();
}
