#include "finance/wnt/wnt_invoice_window.h"

#include "core/dates.h"
#include "core/definitions/names.h"
#include "core/definitions/rights.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/ue_invoice_amounts.h"
#include "data/finance/ue_invoices.h"
#include "entries/finance.h"
#include "finance/wnt/intrastat_window.h"
#include "finance/wnt/wnt_line_dialog.h"
#include "finance/wnt/wnt_printout.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/frames/line_commands.h"
#include "sales/frames/total_edit.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr int DaysAhead = 30;
constexpr int LongestTerm = 180;
constexpr QColor WarningColor{0xFF, 0x00, 0x00};
constexpr int CashForm = 1; // "Gotówka"
constexpr int RelistDelayMs = 1500;

// A row of the list stands for the line at Index.
struct UeLineRow {
    int Index = 0;
    UeInvoiceItem Line;
    UeLineAmounts Amounts;
};

class UeLineList : public ListView<UeLineRow> {
public:
    static constexpr int NetInCurrencyColumn = 5;
    static constexpr int NetColumn = 6;
    static constexpr int GrossColumn = 9;

    UeLineList()
        : ListView(
              "EList",
              {
                  Col::Integer("Lp", [](const UeLineRow& row) { return row.Index + 1; }).Style({.FixedPitch = true}),
                  Col::Text("Nazwa", [](const UeLineRow& row) { return row.Line.Item.Name; }),
                  Col::Code("J.m.", [](const UeLineRow& row) { return row.Line.Item.UnitCode; }).ListFont(),
                  Col::Quantity("Ilość", [](const UeLineRow& row) { return row.Line.ToBe.Count; })
                      .Style({.FixedPitch = true}),
                  Col::Money("Cena", [](const UeLineRow& row) { return row.Line.ToBe.Price; })
                      .Style({.FixedPitch = true}),
                  Col::Money("Netto ", [](const UeLineRow& row) { return row.Amounts.NetInCurrency; })
                      .Style({.FixedPitch = true}),
                  Col::Money("Netto ", [](const UeLineRow& row) { return row.Amounts.Net; })
                      .Style({.FixedPitch = true}),
                  Col::Code("VAT%", [](const UeLineRow& row) { return row.Line.VatCode; }).Right(),
                  Col::Money("VAT", [](const UeLineRow& row) { return row.Amounts.Vat; }).Style({.FixedPitch = true}),
                  Col::Money("Brutto ", [](const UeLineRow& row) { return row.Amounts.Gross; })
                      .Style({.FixedPitch = true}),
              },
              {.Id = [](const UeLineRow& row) { return TId(row.Index); }, .MultiSelect = true, .SortColumn = Unsorted})
    {
    }

    std::vector<int> SelectedLines() const
    {
        std::vector<int> lines;
        for (const int row : SelectedIndexes())
            lines.push_back(At(row).Index);
        return lines;
    }

    Command* AddChangeCommand(Predicate isVisible, std::function<void()> run)
    {
        auto* change = new Command(this, {.Name = "BtnEdit",
                                          .Caption = "Edytuj",
                                          .Key = Qt::Key_Space,
                                          .Icon = Icon::Edit,
                                          .Enabled = [this] { return selectionModel()->hasSelection(); },
                                          .Visible = std::move(isVisible),
                                          .Run = std::move(run)});
        OnActivate += [change] { change->Execute(); };
        return change;
    }
};

// A stored invoice with the nets that the purchase register and the Intrastat lines hold of it, of one moment: the
// register's invoice is found by the invoice's supplier and number, so a number changed meanwhile is either both the
// one shown and the one searched for, or neither.
struct StoredUeInvoice {
    UeInvoice Invoice;
    TMoney PurchaseNet = 0;
    TMoney IntrastatNet = 0;
};

std::optional<StoredUeInvoice> LoadStored(TId id)
{
    return ReadAtOneMoment([id]() -> std::optional<StoredUeInvoice> {
        std::optional<UeInvoice> invoice = LoadUeInvoice(id);
        if (!invoice)
            return std::nullopt;
        return StoredUeInvoice{.Invoice = std::move(*invoice),
                               .PurchaseNet = GetUeInvoiceNetto(id),
                               .IntrastatNet = GetUeInvoiceIntrastatNetto(id)};
    });
}

QString WithCode(const QString& caption, const QString& code)
{
    return caption + code;
}

class TAInvoiceUe : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::PurchaseInvoices;

    explicit TAInvoiceUe(TId id)
        : EditDialog("TAInvoiceUe", "Faktura VAT wewnętrzna do WNT ...", {500, 430}),
          m_base(GetBaseValut().value_or(Valut{}))
    {
        LayOut();
        Connect();
        Load(id);
        OnClose += [this] {
            if (Record.Id > 0)
                setResult(Accepted);
        };
        OnFirstShow += [this] { FocusControl(IsStored() ? static_cast<QWidget*>(EList) : ESeller); };
    }

    UeInvoice Record;

protected:
    Result<> Save() override
    {
        if (ShowMsgDialog("Zarejestrować ?", MsgKind::Confirmation, {MsgButton::Yes, MsgButton::Cancel}) !=
            MsgButton::Yes)
            return Refuse({});
        TakeHeader();
        if (!IsStored())
            return KeepId(InsertUeInvoice(Record), Record.Id);
        return UpdateUeInvoice(Record);
    }

    // The invoice stays open, now as a stored one, and its printout is shown.
    void AfterSave() override
    {
        Load(Record.Id);
        // Every reading after the first switches the term to its other entry: after this one, the day count.
        SwitchCaption(*m_termCaption);
        PrintDocInvoiceUe(Record.Id);
    }

private:
    bool IsStored() const { return Record.Id > 0; }

    static LookupOptions SellerLookup()
    {
        LookupOptions options =
            AgentLookup({.Role = AgentRole::Supplier, .Origin = AgentOrigin::Foreign, .TakesOwn = true});
        options.FixedPitch = true;
        return options;
    }

    void LayOut()
    {
        FormItems buttons = AddLineCommands(EList, {.Offered = [] { return true; },
                                                    .Add = [this] { return AddLine(); },
                                                    .Delete = [this](int line) { DeleteLine(line); },
                                                    .Edit = [this](const auto& lines) { return EditLine(lines); },
                                                    .Changed = [this] { LinesChanged(); }});
        auto* print = AddCommand({.Name = "BtnPrint",
                                  .Caption = "Drukuj",
                                  .Key = Qt::Key_F9,
                                  .Icon = Icon::Print,
                                  .Visible = [this] { return IsStored(); },
                                  .Run = [this] { PrintDocInvoiceUe(Record.Id); }});
        const Predicate unchanged = [this] { return IsStored() && !BtnOk->IsEnabled(); };
        auto* purchase = AddCommand({.Name = "BtnExInvoice",
                                     .Caption = "Rejestr",
                                     .Icon = Icon::Open,
                                     .Hint = "Faktura zakupu w rejestrze",
                                     .Enabled = [this, unchanged] { return unchanged() && EditInvoiceEx; },
                                     .Visible = [this] { return IsStored(); },
                                     .Run = [this] { OpenPurchaseInvoice(); }});
        auto* intrastat = AddCommand({.Name = "BtnIntrastat",
                                      .Caption = "Intrastat",
                                      .Icon = Icon::List,
                                      .Enabled = unchanged,
                                      .Visible = [this] { return IsStored(); },
                                      .Run = [this] { OpenIntrastat(); }});
        buttons.insert(buttons.end(), {print, Stretch{}, BtnOk, BtnCancel});
        const auto stored = [this] { return IsStored(); };
        SetLayout(Column{
            Row{Captioned("&Sprzedawca", ESeller).Name("GSeller").Valid([this] { return ESeller->Value() > 0; }).Grow(),
                Captioned("&Numer", ENumber).Name("GNumber"),
                Captioned("Data &Wystawienia", ERegDate).Name("GRegDate").Valid([this] {
                    return ERegDate->Value() > 0 && ERegDate->Value() <= GetSystemDate() + DaysAhead;
                }),
                Captioned("&Data Dokumentu", EGetDate).Name("GGetDate").Valid([this] {
                    return EGetDate->Value() > 0 && ERegDate->Value() >= EGetDate->Value();
                }),
                Captioned("Obowiązek &VAT", EVatDate).Name("GVatDate").Valid([this] {
                    return EVatDate->Value() > 0 && EVatDate->Value() >= EGetDate->Value();
                })},
            Row{Captioned("Do&kument dostawy", ECode).Name("GCode").Valid([this] { return !ECode->Value().isEmpty(); }),
                Captioned("Sp&osób płatności", EKind).Name("GKind").Width(14), TermField(),
                Captioned("Wa&luta", EValut).Name("GValut").Width(9).Valid([this] {
                    return EValut->Value() > 0 && EValut->Value() != m_base.Id;
                }),
                Captioned("Ku&rs waluty", EReprice).Name("GReprice"), Stretch{}},
            Captioned("&Lista pozycji na dokumencie", FormItem(EList).MinLines(8)).Name("GList").Grow(),
            Row{Captioned("Uwa&gi", EInfo).Grow(), Captioned("Razem brutto", Row{ESum, CSum}).Name("GSum")},
            Row{Captioned("Razem netto", Row{ENetto, CNetto}).Name("GNetto"),
                Captioned("Różnica z Rejestrem Zakupu", Row{EExInvoice, purchase})
                    .Name("GExInvoice")
                    .Visible(stored)
                    .Warn([this] { return m_totals.Net != m_purchaseNet; }),
                Captioned("Różnica z Intrastatem", Row{EIntrastat, intrastat})
                    .Name("GIntrastat")
                    .Visible(stored)
                    .Warn([this] { return m_totals.Net != m_intrastatNet; }),
                Stretch{}},
            Buttons(buttons),
        });
        BtnOk->SetCaption("Rejestruj");
        AddRule(EReprice, [this] { SetTextColor(EReprice, EReprice->Value() == RateScale ? WarningColor : QColor()); });
        SetFirstSize({800, 600});
    }

    FormItem TermField()
    {
        EPayDays->hide();
        const FormItem caption =
            SwitchingCaption("&Termin płatności", "Dni do &zapłaty", Row{EPayDate, EPayDays},
                             [this](bool days) {
                                 EPayDate->setVisible(!days);
                                 EPayDays->setVisible(days);
                                 FocusControl(days ? static_cast<QWidget*>(EPayDays) : EPayDate);
                             })
                .Name("GPayDate")
                .Valid([this] { return EPayDate->Value() > 0 && EPayDate->Value() >= ERegDate->Value(); });
        m_termCaption = caption.Widget();
        return caption;
    }

    void Connect()
    {
        Watch(ESeller)->OnChange += [this] { FollowSeller(); };
        Watch(EKind)->OnChange += [this] {
            if (EKind->Value() == CashForm)
                EPayDays->SetValue(0);
            else
                FollowSeller();
        };
        Watch(EPayDays)->OnChange += [this] { FollowDays(); };
        Watch(EPayDate)->OnChange += [this] { FollowPayDate(); };
        Watch(EGetDate)->OnChange += [this] {
            EVatDate->SetValue(EGetDate->Value());
            FollowDays();
        };
        Watch(ERegDate)->OnChange += [this] { FollowDays(); };
        Watch(EVatDate);
        Watch(EValut)->OnChange += [this] { ShowCaptions(); };
        // The sums follow a typed rate at once, the lines once the typing has stopped.
        Watch(EReprice)->OnChange += [this] {
            m_totals = LinesTotal();
            ShowTotals();
            m_relist->Start(RelistDelayMs);
        };
        Watch(ENumber);
        Watch(ECode);
        Watch(EInfo);
    }

    void Load(TId id)
    {
        m_focusLine = EList->FocusedIndex() >= 0 ? EList->Focused()->Index : -1;
        CSum->SetValue(m_base.Code);
        SetHint(CSum, m_base.Name);
        CNetto->SetValue(m_base.Code);
        const std::optional<StoredUeInvoice> stored = id > 0 ? LoadStored(id) : std::nullopt;
        stored ? ShowStored(*stored) : ShowNew();
        ShowCaptions();
        ShowLines();
        ResetModified();
    }

    void ShowStored(const StoredUeInvoice& stored)
    {
        const UeInvoice& invoice = stored.Invoice;
        Record = invoice;
        m_lines = invoice.Lines;
        ENumber->SetValue(QString::number(invoice.Number).rightJustified(5, '0'));
        EReprice->SetValue(invoice.Recount);
        ESeller->SetValue(invoice.AgentId);
        ESeller->SetReadOnly(true);
        ERegDate->SetValue(invoice.RegDate);
        EGetDate->SetValue(invoice.GetDate);
        EVatDate->SetValue(invoice.VatDate);
        EPayDate->SetValue(invoice.PayDate);
        ECode->SetValue(invoice.Code);
        EInfo->SetValue(invoice.Info);
        EKind->SetValue(invoice.PayStyle);
        EValut->SetValue(invoice.ValutId);
        m_purchaseNet = stored.PurchaseNet;
        m_intrastatNet = stored.IntrastatNet;
    }

    void ShowNew()
    {
        const TDay today = GetSystemDate();
        EReprice->SetValue(RateScale);
        for (DateEdit* edit : {ERegDate, EGetDate, EVatDate, EPayDate})
            edit->SetValue(today);
        EKind->SetValue(0);
        EValut->SetValue(m_base.Id);
    }

    // New invoices take the supplier's terms; cash is paid on the day.
    void FollowSeller()
    {
        if (IsStored() || ESeller->Value() <= 0)
            return;
        if (EKind->Value() != CashForm)
            EPayDays->SetValue(GetAgentPaymentDays(ESeller->Value()));
        const std::optional<Valut> valut = GetAgentValut(ESeller->Value());
        EValut->SetValue(valut ? valut->Id : m_base.Id);
    }

    void FollowDays()
    {
        EPayDate->SetValue(ERegDate->Value() + EPayDays->Value());
        SetHint(EPayDays, "Termin płatności: " + FormatDate(EPayDate->Value()));
    }

    void FollowPayDate()
    {
        if (EPayDate->Value() < ERegDate->Value()) {
            SetHint(EPayDate, {});
            return;
        }
        EPayDays->SetValue(EPayDate->Value() - ERegDate->Value());
        SetHint(EPayDate, "Dni do zapłaty: " + QString::number(EPayDays->Value()));
    }

    void ShowCaptions()
    {
        const QString code = EValut->Value() > 0 ? EValut->Item().Short : QString();
        EList->SetColumnTitle(UeLineList::NetInCurrencyColumn, WithCode("Netto ", code));
        EList->SetColumnTitle(UeLineList::NetColumn, WithCode("Netto ", m_base.Code));
        EList->SetColumnTitle(UeLineList::GrossColumn, WithCode("Brutto ", m_base.Code));
    }

    // Lines

    TRate Rate() const { return EReprice->Value(); }

    bool AddLine()
    {
        if (!ExecuteInvoiceUeEdit(m_lines, -1, Rate(), EValut->Value(), m_items))
            return false;
        m_focusLine = int(m_lines.size()) - 1;
        return true;
    }

    bool EditLine(const std::vector<int>& lines)
    {
        if (lines.empty() || !ExecuteInvoiceUeEdit(m_lines, lines.front(), Rate(), EValut->Value(), m_items))
            return false;
        m_focusLine = lines.front();
        return true;
    }

    // A stored line is only emptied, and registration deletes it.
    void DeleteLine(int line)
    {
        if (m_lines[line].Id > 0)
            m_lines[line].ToBe.Count = 0;
        else
            m_lines.erase(m_lines.begin() + line);
        m_focusLine = std::min(line, int(m_lines.size()) - 1);
    }

    void LinesChanged()
    {
        ShowLines();
        MarkModified();
        FocusControl(EList);
    }

    UeLineAmounts LinesTotal() const
    {
        std::vector<UeLineFigures> figures;
        for (const UeInvoiceItem& line : m_lines)
            if (line.ToBe.Count != 0)
                figures.push_back({.Count = line.ToBe.Count, .Price = line.ToBe.Price, .Percent = line.Percent});
        return UeInvoiceTotals(figures, Rate());
    }

    void ShowLines()
    {
        m_relist->Stop();
        m_totals = {};
        std::vector<UeLineRow> rows;
        for (int index = 0; index < int(m_lines.size()); ++index) {
            const UeInvoiceItem& line = m_lines[index];
            if (line.ToBe.Count == 0)
                continue;
            const UeLineAmounts amounts = UeLineAmountsOf(line.ToBe.Count, line.ToBe.Price, Rate(), line.Percent);
            m_totals += amounts;
            rows.push_back({.Index = index, .Line = line, .Amounts = amounts});
        }
        int focus = -1;
        for (const UeLineRow& row : rows) {
            if (row.Index <= m_focusLine)
                focus = row.Index;
        }
        focus >= 0 ? EList->SetRows(std::move(rows), focus) : EList->SetRows(std::move(rows));
        if (EList->FocusedIndex() < 0 && !EList->IsEmpty())
            EList->FocusIndex(0);
        m_focusLine = -1;
        ShowTotals();
    }

    void ShowTotals()
    {
        ENetto->SetValue(m_totals.Net);
        ESum->SetValue(m_totals.Gross);
        EExInvoice->SetValue(m_totals.Net - m_purchaseNet);
        EIntrastat->SetValue(m_totals.Net - m_intrastatNet);
    }

    // The purchase register

    void OpenPurchaseInvoice()
    {
        if (const TId purchaseId = FindUeInvoiceExInvoice(Record.Id); purchaseId > 0) {
            EditInvoiceEx(purchaseId);
        } else if (EditInvoiceExPreset) {
            EditInvoiceExPreset({.SellerId = ESeller->Value(),
                                 .Info = EInfo->Value(),
                                 .Number = ECode->Value(),
                                 .Gross = MulDiv(m_totals.Net, RateScale, Rate()),
                                 .PayDate = EPayDate->Value(),
                                 .IncDate = EGetDate->Value(),
                                 .VatDate = EVatDate->Value(),
                                 .DocDate = EGetDate->Value(),
                                 .ValutId = EValut->Value()});
        }
        m_purchaseNet = GetUeInvoiceNetto(Record.Id);
        ShowTotals();
    }

    void OpenIntrastat()
    {
        ExecuteIntrastat(Record.Id);
        m_intrastatNet = GetUeInvoiceIntrastatNetto(Record.Id);
        ShowTotals();
    }

    void TakeHeader()
    {
        Record.Number = ENumber->Value().toLongLong();
        Record.AgentId = ESeller->Value();
        Record.Code = ECode->Value().trimmed();
        Record.RegDate = ERegDate->Value();
        Record.GetDate = EGetDate->Value();
        Record.VatDate = EVatDate->Value();
        Record.PayDate = EPayDate->Value();
        Record.PayStyle = EKind->Value();
        Record.ValutId = EValut->Value();
        Record.Recount = Rate();
        Record.Info = EInfo->Value().trimmed();
        Record.Lines = m_lines;
    }

    const Valut m_base;
    UeInvoiceItems m_lines;
    UeLineAmounts m_totals;
    TMoney m_purchaseNet = 0;
    TMoney m_intrastatNet = 0;
    int m_focusLine = -1;
    Timer* m_relist = AddTimer([this] { ShowLines(); });
    const SharedOfferedItems m_items = NewUeInvoiceItems();

    TAutoAdjust* ESeller = new TAutoAdjust("ESeller", SellerLookup());
    MaskEdit* ENumber = new MaskEdit("ENumber", {.Mask = "99999;1;0"});
    DateEdit* ERegDate = new DateEdit("ERegDate");
    DateEdit* EGetDate = new DateEdit("EGetDate");
    DateEdit* EVatDate = new DateEdit("EVatDate");
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 32, .Chars = 16});
    TComboBox* EKind = new TComboBox("EKind", {PaymentFormNames.begin(), PaymentFormNames.end()});
    QWidget* m_termCaption = nullptr;
    DateEdit* EPayDate = new DateEdit("EPayDate");
    TIntegerEdit* EPayDays = new TIntegerEdit("EPayDays", {.Max = LongestTerm});
    TAutoAdjust* EValut = new TAutoAdjust("EValut", {.Load = LoadValutLookup,
                                                     .Pick = [](TId id) -> std::optional<TId> {
                                                         const auto valut = PickValut(id);
                                                         return valut ? std::optional(valut->Id) : std::nullopt;
                                                     },
                                                     .Chars = 6});
    RateEdit* EReprice = new RateEdit("EReprice", {.Value = RateScale, .Min = 1, .Max = 999'999'999'999});
    UeLineList* EList = Remember(new UeLineList);
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255});
    MoneyEdit* ESum = new MoneyEdit("ESum", {.Signed = true, .Info = true});
    TLabel* CSum = new TLabel("CSum");
    MoneyEdit* ENetto = new MoneyEdit("ENetto", {.Signed = true, .Info = true});
    TLabel* CNetto = new TLabel("CNetto");
    MoneyEdit* EExInvoice = new MoneyEdit("EExInvoice", {.Signed = true, .Info = true});
    MoneyEdit* EIntrastat = new MoneyEdit("EIntrastat", {.Signed = true, .Info = true});
};

} // namespace

std::optional<TId> EditInvoiceUe(TId id)
{
    return RunEditor<TAInvoiceUe>(id);
}
