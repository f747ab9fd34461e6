#include "sales/editors/attach_dialog.h"

#include "data/sales/advances.h"
#include "data/sales/invoice_number.h"
#include "sales/invoices/invoice_windows.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"

namespace {

ColumnsOf<Advance> AdvanceColumns()
{
    return {
        Col::Code("Dokument", &Advance::Number),
        Col::Date("Data Rej.", &Advance::RegDate),
        Col::Money("Brutto", &Advance::Gross),
        Col::Text("Rodzaj", [](const Advance& advance) { return GetInvoiceTitle(advance.Type, false); })
            .SortBy([](const Advance& advance) { return qint64(advance.Type); }),
    };
}

class TAInvoiceAttach : public Window {
public:
    explicit TAInvoiceAttach(const InvoiceAttachOptions& options)
        : Window("TAInvoiceAttach", "Faktury dołączone ...", {360, 190}), m_options(options)
    {
        Command* show = AddCommand({.Name = "MnuShow",
                                    .Caption = "Pokaż",
                                    .Key = Qt::Key_Return,
                                    .Icon = Icon::Show,
                                    .Scope = VList,
                                    .Enabled = [this] { return VList->HasFocusedRow(); },
                                    .Run = [this] { EditInvoiceById(VList->FocusedId()); }});
        Command* refresh = AddCommand(
            {.Name = "MnuRefresh", .Caption = "Odśwież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
                 Load(VList->TickedIds());
             }});
        SetFirstSize({580, 300});
        SetLayout(Column{Captioned("Lista", VList), IsNew() ? Buttons{Stretch{}, AddAccept()} : FormItem()});
        SetPopupMenu(VList, {show, refresh});
        VList->OnActivate += [show] { show->Execute(); };
        VList->OnTick += [this] {
            if (!IsNew())
                VList->SetTickedIds(m_options.AttachedIds);
        };
        Load(options.AttachedIds);
    }

    ListView<Advance>* VList = Remember(new ListView<Advance>("VList", AdvanceColumns(), {.Ticks = TickMode::Plain}));

private:
    bool IsNew() const { return m_options.InvoiceId == 0; }

    Command* AddAccept()
    {
        return AddCommand(
            {.Name = "BtnAccept", .Caption = "Akceptuj", .Key = Qt::Key_Return, .Icon = Icon::Accept, .Run = [this] {
                 accept();
             }});
    }

    void Load(const TDatabaseIdArray& ticked)
    {
        Advances rows = IsNew() ? LoadAttachableInvoices(m_options.AgentId, m_options.ValutCode)
                                : LoadAttachedInvoices(m_options.InvoiceId);
        if (!m_options.AllKinds)
            std::erase_if(rows, [](const Advance& advance) { return advance.Type != TInvoiceType::FP; });
        VList->SetRows(std::move(rows));
        VList->SetTickedIds(ticked);
    }

    InvoiceAttachOptions m_options;
};

} // namespace

std::optional<TDatabaseIdArray> ExecuteInvoiceAttach(const InvoiceAttachOptions& options)
{
    const auto dialog = RunModal<TAInvoiceAttach>(options);
    return dialog ? std::optional(dialog->VList->TickedIds()) : std::nullopt;
}
