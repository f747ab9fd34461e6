#include "finance/accounts/account_scheme_window.h"

#include "data/finance/account_plan.h"
#include "data/finance/account_scheme_rules.h"
#include "finance/accounts/account_scheme_editor.h"
#include "ui/controls.h"
#include "ui/lists/list_window.h"

#include <QHash>

namespace {

constexpr int CategoryCount = 6;

struct SchemeRow {
    TId Id = 0;
    QString Debit;
    QString Credit;
    QString What;
    bool Reversed = false;
};

QString SideText(TId side, const QHash<TId, QString>& paths)
{
    if (side > 0)
        return paths.value(side);
    for (const TAnalyticKind kind :
         {TAnalyticKind::Warehouse, TAnalyticKind::Purchase, TAnalyticKind::ProductionOrder}) {
        if (SideValue({kind}) == side)
            return AnalyticKindNames[kind];
    }
    return {};
}

std::vector<SchemeRow> LoadSchemeRows(TSchemeKind kind, const SchemeParams& params)
{
    const AccountSchemeList schemes = LoadAccountSchemesOf(kind, params);
    QHash<TId, QString> paths;
    if (!schemes.empty()) {
        for (const TPlanData& account : BuildAccountTree(LoadAccountPlan()))
            paths.insert(account.Id, account.FullCode);
    }
    std::vector<SchemeRow> rows;
    rows.reserve(schemes.size());
    for (const AccountScheme& scheme : schemes) {
        rows.push_back({.Id = scheme.Id,
                        .Debit = SideText(scheme.Account1Id, paths),
                        .Credit = SideText(scheme.Account2Id, paths),
                        .What = ValueKindNames[scheme.What],
                        .Reversed = scheme.Sign});
    }
    return rows;
}

class TAAccountScheme : public ListWindow<SchemeRow> {
public:
    TAAccountScheme()
        : ListWindow({
              .Name = "TAAccountScheme",
              .Caption = "Schematy księgowania ...",
              .MinimumSize = {535, 430},
              .Columns = {Col::Code("Winien", &SchemeRow::Debit), Col::Code("Ma", &SchemeRow::Credit),
                          Col::Text("Wartość", &SchemeRow::What),
                          Col::Text("Znak", [](const SchemeRow& row) { return row.Reversed ? "odwrotny" : ""; })},
              .List = {.SortColumn = Unsorted},
              .MarkedColumns = 0,
              .Load = [this] { return LoadSchemeRows(Kind(), m_params); },
              .Actions = {.Edit = [](TId id) { return EditAccountScheme(id) ? std::optional(id) : std::nullopt; },
                          .Add = [this] { return NewAccountScheme(Kind(), m_params); },
                          .Delete = DeleteAccountScheme,
                          .EditBeforeDelete = true},
          })
    {
        FormItems radios;
        for (int category = 0; category < CategoryCount; ++category) {
            auto* radio = new TRadioButton(QString("GParamA%1").arg(category + 1),
                                           SchemeCategoryNames[TSchemeCategory(category)]);
            radio->OnChange += [this, radio, category] {
                if (radio->Value())
                    ChooseCategory(category);
            };
            m_categories.push_back(radio);
            radios.push_back(FormItem(radio).Visible([this, category] { return Offers(category); }));
        }
        FormItems boxes;
        for (int param = 0; param < int(SchemeParamNames.size()); ++param) {
            auto* box = new TCheckBox(m_paramNames[param], SchemeParamNames[param]);
            box->OnChange += [this] { ReadParams(); };
            m_boxes.push_back(box);
            boxes.push_back(FormItem(box).Visible([this, param] { return Uses(param); }));
        }
        AddHeader(Column{
            Row{Captioned("&Schemat dla", ESchemeKind).Width(30), Stretch{}},
            Row{Framed("&Kategoria", Column(radios)).Name("GParamA").Visible([this] { return HasCategories(); }),
                Framed("&Parametry", Column(boxes)).Name("GParamBCDE").Visible([this] {
                    return !SchemeParamsUsed(Kind()).empty();
                }),
                Stretch{}},
        });
        for (const TAccountSchemeRecord& row : AccountSchemeTable)
            ESchemeKind->addItem(row.Name);
        ESchemeKind->setMaxVisibleItems(int(AccountSchemeTable.size()));
        ESchemeKind->SetValue(0);
        ESchemeKind->OnChange += [this] { ChooseKind(); };
        ChooseKind();
    }

private:
    TSchemeKind Kind() const { return TSchemeKind(std::max(ESchemeKind->Value(), 0)); }
    bool HasCategories() const { return !AccountSchemeTable[Kind()].Categories.empty(); }
    bool Offers(int category) const { return AccountSchemeTable[Kind()].Categories.Has(TSchemeCategory(category)); }
    bool Uses(int param) const { return std::ranges::count(SchemeParamsUsed(Kind()), param) > 0; }

    // The first category of the row is chosen; the boxes it does not offer are cleared.
    void ChooseKind()
    {
        m_choosing = true;
        int first = -1;
        for (int category = 0; category < CategoryCount; ++category) {
            if (Offers(category) && first < 0)
                first = category;
        }
        if (first >= 0)
            m_categories[first]->SetValue(true);
        m_params.ParamA = std::max(first, 0);
        for (int param = 0; param < int(m_boxes.size()); ++param) {
            if (!Uses(param))
                m_boxes[param]->SetValue(false);
        }
        m_choosing = false;
        ReadParams();
    }

    void ChooseCategory(int category)
    {
        m_params.ParamA = category;
        if (!m_choosing)
            Reload();
    }

    void ReadParams()
    {
        if (m_choosing)
            return;
        const auto ticked = [this](int param) { return Uses(param) && m_boxes[param]->Value(); };
        m_params.ParamB = ticked(0);
        m_params.ParamC = ticked(1);
        m_params.ParamD = ticked(2);
        m_params.ParamE = ticked(3);
        Reload();
    }

    const QStringList m_paramNames{"EParamB", "EParamC", "EParamD", "EParamE"};
    SchemeParams m_params;
    bool m_choosing = false;
    std::vector<TRadioButton*> m_categories;
    std::vector<TCheckBox*> m_boxes;
    TComboBox* ESchemeKind = new TComboBox("ESchemeKind");
};

} // namespace

void ShowAccountSchemes()
{
    RunModal<TAAccountScheme>();
}
