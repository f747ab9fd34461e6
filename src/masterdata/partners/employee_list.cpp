#include "masterdata/partners/employee_list.h"

#include "masterdata/partners/address.h"
#include "masterdata/partners/employee_editor.h"
#include "ui/controls.h"
#include "ui/lists/list_window.h"

namespace {

constexpr int SearchDelayMs = 300;

QString KindLetter(const Employer& employee)
{
    return QString("PHI").at(int(employee.Kind()));
}

std::optional<RowDetails> ReadEmployeeDetails(const Employer& row)
{
    const std::optional<Employer> employee = GetEmployer(row.Id);
    if (!employee)
        return {};
    QStringList address{(employee->Postal + ' ' + employee->City).trimmed(), employee->Street};
    address.removeAll(QString());
    return RowDetails{QString("%1 (%2 %3)").arg(row.Code, row.FirstName, row.Name),
                      {AsDetail(employee->Contact), address.join(", ")}};
}

class TAEmployers : public ListWindow<Employer> {
public:
    static constexpr TRights RequiredRights{TRight::SalesAnalyses, TRight::Tools, TRight::Operations,
                                            TRight::DocumentsEdit, TRight::Invoicing};

    // Without kinds the filters are as they were left.
    explicit TAEmployers(TEmployerKinds shown = {})
        : ListWindow({
              .Name = "TAEmployers",
              .Caption = "Pracownicy ...",
              .MinimumSize = {620, 380},
              .Columns = {Col::Code("Symbol", &Employer::Code), Col::Text("Nazwisko", &Employer::FirstName),
                          Col::Text("Imię", &Employer::Name),
                          Col::Code("Rodzaj", KindLetter).Centered().SortBy(&Employer::Kind)},
              .Load = [this] { return LoadEmployerList(ShownKinds()); },
              .Actions = {.Edit = [this](TId id) { return Edit(id); }, .Delete = DeleteEmployer},
          })
    {
        for (const auto& [kind, box] : m_filters) {
            ReloadOn(Remember(box));
            if (!shown.empty())
                box->SetValue(shown.Has(kind));
            connect(box, &QCheckBox::clicked, this, [this, clicked = box] { KeepOneKind(clicked); });
        }
        AddHeader(Framed("&Filtr", Row{BtnSales, BtnProduction, BtnOther}));
        AddSearch({.Fields = {{"Symbolu", 0}, {"Nazwisku", 1}, {"Imieniu", 2}},
                   .MovesFocus = true,
                   .DelayMs = SearchDelayMs});
        AddDetails({{"Kontakt", "Adres"}, {0, 1}}, ReadEmployeeDetails);
        SetFirstSize({680, 500});
    }

private:
    TEmployerKinds ShownKinds() const
    {
        TEmployerKinds kinds;
        for (const auto& [kind, box] : m_filters)
            kinds.Set(kind, box->Value());
        return kinds;
    }

    void KeepOneKind(TCheckBox* clicked)
    {
        std::erase(m_byLastClick, clicked);
        m_byLastClick.push_back(clicked);
        if (ShownKinds().empty())
            m_byLastClick.front()->SetValue(true);
    }

    std::optional<TId> Edit(TId id)
    {
        const std::optional<TId> saved = EditEmployer(id, *ShownKinds().begin());
        if (const std::optional<Employer> employee = saved ? GetEmployer(*saved) : std::nullopt)
            m_filters.at(employee->Kind())->SetValue(true);
        return saved;
    }

    TCheckBox* BtnSales = new TCheckBox("BtnSales", "Handlowi", true);
    TCheckBox* BtnProduction = new TCheckBox("BtnProduction", "Produkcyjni", true);
    TCheckBox* BtnOther = new TCheckBox("BtnOther", "Inni", true);
    const std::map<TEmployerKind, TCheckBox*> m_filters{
        {TEmployerKind::Production, BtnProduction}, {TEmployerKind::Sales, BtnSales}, {TEmployerKind::Other, BtnOther}};
    std::vector<TCheckBox*> m_byLastClick{BtnSales, BtnProduction, BtnOther};
};

} // namespace

void ShowEmployers()
{
    ShowSingle<TAEmployers>();
}

std::optional<Employer> PickEmployer(const PickEmployerOptions& options)
{
    return PickFrom<TAEmployers>(options.Current, options.Accept, options.Shown);
}

std::optional<TId> PickWorker(TId current)
{
    return PickedId(
        PickEmployer({.Current = current, .Shown = TEmployerKind::Production, .Accept = [](const Employer& employee) {
                          return employee.Kind() == TEmployerKind::Production;
                      }}));
}

LookupOptions EmployerLookup(TEmployerKinds kinds, const QString& hint)
{
    const auto isOffered = [kinds](const Employer& employee) { return kinds.Has(employee.Kind()); };
    return {
        .Load = [kinds] { return LoadEmployerLookup(kinds); },
        .LoadAll = [] { return LoadEmployerLookup(); },
        .Pick = [=](TId id) { return PickedId(PickEmployer({.Current = id, .Shown = kinds, .Accept = isOffered})); },
        .Open = [](TId id) { EditEmployer(id); },
        .Hint = hint};
}
