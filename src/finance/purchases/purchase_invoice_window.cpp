#include "finance/purchases/purchase_invoice_window.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/definitions/kinds.h"
#include "core/definitions/rights.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "data/finance/purchase_invoices.h"
#include "finance/ledger/book_event_list.h"
#include "finance/purchases/purchase_invoice_queries.h"
#include "finance/purchases/register_line_editor.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/partners/contractor_list.h"
#include "sales/frames/line_commands.h"
#include "ui/colors.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "warehouse/document_kinds.h"

#include <QSet>

namespace {

constexpr TMoney HighestAmount = 999'999'999'900; // 99 999 999,99
constexpr int DaysAhead = 30;
constexpr QColor MismatchColor{0xC0, 0x00, 0x00};
constexpr QColor NegativeColor{0xFF, 0x00, 0x00};

// A row of the list stands for the line at Index.
struct PurchaseLineRow {
    int Index = 0;
    InvoiceExSide Line;
    bool Negative = false; // a negative net on an invoice that is no correction
};

class PurchaseLineList : public LineList<PurchaseLineRow> {
public:
    PurchaseLineList()
        : LineList(
              "VList",
              {
                  Col::Integer("Lp.", [](const PurchaseLineRow& row) { return row.Index + 1; }),
                  Col::Money("Netto", [](const PurchaseLineRow& row) { return row.Line.Netto; })
                      .StyleBy([](const PurchaseLineRow& row) {
                          return CellStyle{.Color = row.Negative ? NegativeColor : QColor()};
                      }),
                  Col::Code("%VAT", [](const PurchaseLineRow& row) { return row.Line.VatCode; }).Right(),
                  Col::Money("VAT naliczony", [](const PurchaseLineRow& row) { return row.Line.PayVat; }),
                  Col::Money("VAT do odliczenia", [](const PurchaseLineRow& row) { return row.Line.BackVat; }),
                  Col::Code("Rejestr Vat", [](const PurchaseLineRow& row) { return row.Line.CodeCode; }).ListFont(),
                  Col::Text("Ś.T.", [](const PurchaseLineRow& row) { return QString(row.Line.R ? "*" : ""); })
                      .Hint("Środek trwały")
                      .Centered(),
                  Col::Text("Treść", [](const PurchaseLineRow& row) { return row.Line.Info; }),
              },
              {.Id = [](const PurchaseLineRow& row) { return TId(row.Index); }, .SortColumn = Unsorted})
    {
    }
};

// An entry of the documents' list: a document, or a kind of which a new document may be made (a negative id).
struct DocumentEntry {
    TId Id = 0;
    QString Text;
    TDocType DocType{};
};

constexpr EnumSet<TBookEventKind> PurchaseEvents{TBookEventKind::Purchase, TBookEventKind::Expense};

constexpr TDocType MadeKinds[] = {TDocType::PZ, TDocType::ZU, TDocType::WZZ};

QString MismatchText(const InvoiceEx& invoice, TMoney lines, const Valut& valut, const Valut& base)
{
    QString text = "Do zapłaty: " + FormatDecimal2(invoice.Brutto) + ' ' + valut.Code + '\n' +
                   "Wprowadzone brutto: " + FormatDecimal2(lines) + ' ' + base.Code + '\n';
    if (valut.Id == base.Id && invoice.Brutto != lines)
        text += "\nNiezgodność: " + FormatDecimal2(invoice.Brutto - lines) + ' ' + base.Code + "\n\n";
    return text + "Zarejestrować ?";
}

class TAInvoiceEx : public EditDialog {
public:
    static constexpr TRights RequiredRights{}; // those of the windows that open it
    TAInvoiceEx(TId id, bool keepSeller, const InvoiceExPreset* preset)
        : EditDialog("TAInvoiceEx", "Faktura zakupu ...", {700, 500}), m_keepSeller(keepSeller),
          m_base(GetBaseValut().value_or(Valut{})), ESeller(new TAutoAdjust("ESeller", Seller(keepSeller))),
          EValut(new TAutoAdjust("EValut", {.Load = LoadValutLookup,
                                            .Pick = [](TId id) -> std::optional<TId> {
                                                const auto valut = PickValut(id);
                                                return valut ? std::optional(valut->Id) : std::nullopt;
                                            },
                                            .Chars = 6}))
    {
        LayOut();
        if (const auto stored = id > 0 ? GetInvoiceEx(id) : std::nullopt)
            ShowStored(*stored);
        else
            ShowNew(preset);
        Connect();
        ResetModified();
        // Lists that opened a stored invoice reload also when nothing was saved.
        OnClose += [this] {
            if (Record.Id > 0)
                setResult(Accepted);
        };
        OnFirstShow += [this] { FocusControl(Record.Id > 0 ? static_cast<QWidget*>(VList) : ESeller); };
    }

    InvoiceEx Record;

protected:
    bool IsProposal() const override { return m_isProposal; }

    Result<> Save() override
    {
        TakeHeader();
        if (HoldsNothing(Record))
            return Refuse(NoLinesText);
        const Valut valut = GetValutOf(Record.ValutId);
        if (ShowMsgDialog(MismatchText(Record, m_sums.Net + m_sums.Pay, valut, m_base), MsgKind::Confirmation,
                          {MsgButton::Yes, MsgButton::Cancel}) != MsgButton::Yes)
            return Refuse({});
        if (Record.Id == 0)
            return KeepId(InsertInvoiceEx(Record), Record.Id);
        return UpdateInvoiceEx(Record);
    }

private:
    struct Sums {
        TMoney Net = 0;
        TMoney Pay = 0;
        TMoney Back = 0;
    };

    static LookupOptions Seller(bool keepSeller)
    {
        LookupOptions options = AgentLookup({.Role = AgentRole::Supplier, .TakesOwn = true});
        options.FixedPitch = true;
        options.ReadOnly = keepSeller;
        return options;
    }

    static Valut GetValutOf(TId id)
    {
        for (const LookupItem& item : LoadValutLookup()) {
            if (item.Id == id)
                return {.Id = id, .Code = item.Short, .Name = item.Long};
        }
        return {};
    }

    bool IsCorrection() const { return ECor->Value() == 1; }
    bool IsStored() const { return Record.Id > 0; }

    void LayOut()
    {
        CUnit->SetValue(m_base.Code);
        SetHint(CUnit, m_base.Name);
        FormItems buttons = AddLineCommands(VList, {.Offered = [] { return true; },
                                                    .Add = [this] { return AddLine(); },
                                                    .Delete = [this](int line) { DeleteLine(line); },
                                                    .Edit = [this](const auto& lines) { return EditLine(lines); },
                                                    .Changed = [this] { LinesChanged(); }});
        buttons.insert(buttons.end(), {Stretch{}, BtnOk, BtnCancel});
        const TDay closed = GetClosedBookDate();
        SetLayout(Column{
            Row{Captioned("&Dostawca", ESeller).Name("GSeller").Valid([this] { return ESeller->Value() > 0; }).Grow(),
                Captioned("&Rodzaj dok.", ECor),
                Captioned("&Numer/Symbol", ECode).Name("GCode").Valid([this] { return !ECode->Value().isEmpty(); }),
                Captioned("Data D&okumentu", EDocDate).Name("GDocDate").Valid([this] {
                    return EDocDate->Value() > 0 && EDocDate->Value() <= GetSystemDate() + DaysAhead;
                }),
                Captioned("Obowiązek &VAT", EVatDate).Name("GVatDate").Valid([this, closed] {
                    return EVatDate->Value() > 0 && EVatDate->Value() >= EDocDate->Value() &&
                           EVatDate->Value() > closed;
                })},
            Row{Captioned("Data wpływ&u", EIncDate).Name("GIncDate").Warn([this] {
                    return EIncDate->Value() < EDocDate->Value();
                }),
                Captioned("Termin &Płatności", EPayDate).Name("GPayDate").Valid([this] {
                    return EPayDate->Value() > 0 && EPayDate->Value() >= EDocDate->Value();
                }),
                Captioned("&Waluta", EValut).Name("GValut").Valid([this] { return EValut->Value() > 0; }),
                Captioned("Kur&s waluty", EReprice).Name("GReprice").Valid([this] { return EReprice->Value() > 0; }),
                Captioned("Do &zapłaty", EBrutto).Name("GBrutto"), Captioned("Z&apłacono", EPayPart).Name("GPayPart"),
                Stretch{}, Captioned("Zdarz&enie KPiR", EEvent).Name("GEvent").Visible([this] { return !m_hasEntry; })},
            Row{Captioned("&Lista", FormItem(VList).MinLines(6))
                    .Name("GList")
                    .Valid([this] { return IsCorrection() || !HasNegativeLine(); })
                    .Grow(3),
                Captioned("Powiązane do&kumenty PZ/ZU/WZZ", FormItem(EBase).MinLines(6))
                    .Hint("Podwójny klik - pokaż i edytuj dokument")
                    .Grow()}
                .Grow(),
            Row{Captioned("Netto", ENetto), Captioned("Val naliczony", EPayVat),
                Captioned("Vat do odliczenia", EBackVat), Captioned("Brutto", ESumBrutto),
                Captioned("Dok. magazynowe", EDocuments), CUnit, Stretch{}},
            Captioned("Op&is faktury", EInfo),
            Buttons(buttons),
        });
        BtnOk->SetCaption("Rejestruj");
        for (MoneyEdit* sum : {ENetto, EPayVat, EBackVat, ESumBrutto, EDocuments}) {
            QFont bold = sum->font();
            bold.setBold(true);
            sum->setFont(bold);
        }
        AddRule(EBrutto, [this] { SetTextColor(EBrutto, GrossAgrees() ? QColor() : MismatchColor); });
        SetFirstSize({960, 620});
    }

    void ShowNew(const InvoiceExPreset* preset)
    {
        const TDay today = GetSystemDate();
        for (DateEdit* edit : {EDocDate, EVatDate, EIncDate, EPayDate})
            edit->SetValue(today);
        EValut->SetValue(m_base.Id);
        FollowKind(); // an invoice takes no negative amount until it is made a correction
        if (preset == nullptr) {
            // Without a purchase event the first expense event stands in.
            const TId purchase = GetDefaultBookEvent(TBookEventKind::Purchase);
            EEvent->SetValue(purchase > 0 ? purchase : GetDefaultBookEvent(TBookEventKind::Expense));
        }
        if (preset != nullptr) {
            m_isProposal = true;
            ESeller->SetValue(preset->SellerId);
            EInfo->SetValue(preset->Info);
            ECode->SetValue(preset->Number);
            EBrutto->SetValue(preset->Gross);
            EPayDate->SetValue(preset->PayDate);
            EIncDate->SetValue(preset->IncDate);
            EVatDate->SetValue(preset->VatDate);
            EDocDate->SetValue(preset->DocDate);
            EValut->SetValue(preset->ValutId);
        }
        FollowSeller();
    }

    void ShowStored(const InvoiceEx& invoice)
    {
        Record = invoice;
        m_lines = invoice.Lines;
        m_linked = invoice.DocumentIds;
        m_hasEntry = HasPurchaseBookEntry(invoice.Id);
        ESeller->SetValue(invoice.AgentId);
        ECor->SetValue(invoice.Cor ? 1 : 0);
        FollowKind();
        ECode->SetValue(invoice.Code);
        EDocDate->SetValue(invoice.RegDate);
        EVatDate->SetValue(invoice.VatDate);
        EIncDate->SetValue(invoice.IncDate);
        EPayDate->SetValue(invoice.PayDate);
        EValut->SetValue(invoice.ValutId);
        EReprice->SetValue(invoice.Reprice);
        EBrutto->SetValue(invoice.Brutto);
        EPayPart->SetValue(invoice.PayPart);
        EInfo->SetValue(invoice.Info);
        FollowRetail();
        ShowDocuments();
        ShowLines();
    }

    void Connect()
    {
        Watch(ESeller)->OnChange += [this] {
            FollowSeller();
            if (!IsStored())
                EValut->SetValue(SellerValut());
        };
        Watch(ECor)->OnChange += [this] {
            FollowKind();
            ShowDocuments();
            ShowLines();
        };
        Watch(EDocDate)->OnChange += [this] {
            if (!IsStored())
                EVatDate->SetValue(EDocDate->Value());
            ShowDocuments();
        };
        for (DateEdit* edit : {EVatDate, EIncDate, EPayDate})
            Watch(edit)->OnChange += [this] { ShowDocuments(); };
        Watch(EBrutto)->OnChange += [this] { FollowRetail(); };
        Watch(ECode);
        Watch(EInfo);
        Watch(EValut);
        Watch(EReprice);
        Watch(EPayPart);
        Watch(EEvent);
        EBase->OnTick += [this](int row) { Ticked(row); };
        EBase->OnActivate += [this] { OpenDocument(); };
    }

    TId SellerValut() const
    {
        if (ESeller->Value() <= 0)
            return 0;
        // A contractor without a currency of his own trades in the base one.
        const auto valut = GetAgentValut(ESeller->Value());
        return valut ? valut->Id : m_base.Id;
    }

    void FollowSeller()
    {
        FollowRetail();
        // The documents of the supplier chosen before are no longer this invoice's.
        m_linked.clear();
        ShowDocuments();
        ShowLines();
    }

    void FollowRetail()
    {
        const bool retail = ESeller->Value() > 0 && GetAgentRetail(ESeller->Value());
        EPayPart->SetReadOnly(retail);
        if (retail)
            EPayPart->SetValue(EBrutto->Value());
    }

    void FollowKind()
    {
        const TMoney lowest = IsCorrection() ? -HighestAmount : 0;
        for (MoneyEdit* edit : {EBrutto, EPayPart}) {
            edit->SetMinValue(lowest);
            if (edit->Value() < lowest)
                edit->SetValue(lowest);
        }
    }

    bool HasNegativeLine() const
    {
        return std::ranges::any_of(m_lines, [](const TInvoiceExData& line) { return line.ToBe.Netto < 0; });
    }

    bool GrossAgrees() const
    {
        const TMoney lines = m_sums.Net + m_sums.Pay;
        if (EValut->Value() == m_base.Id)
            return EBrutto->Value() == lines;
        return lines == 0 || (lines > 0) == (EBrutto->Value() > 0);
    }

    // Lines

    bool AddLine()
    {
        const TMoney uncovered = m_documentsValue - m_sums.Net;
        if (!ExecuteInvoiceExEdit(m_lines, -1, uncovered, IsCorrection()))
            return false;
        m_focusLine = int(m_lines.size()) - 1;
        return true;
    }

    bool EditLine(const std::vector<int>& lines)
    {
        if (lines.empty() || !ExecuteInvoiceExEdit(m_lines, lines.front(), 0, IsCorrection()))
            return false;
        m_focusLine = lines.front();
        return true;
    }

    // A stored line is only emptied, and registration deletes it.
    void DeleteLine(int line)
    {
        if (m_lines[line].Id > 0)
            m_lines[line].ToBe.Netto = 0;
        else
            m_lines.erase(m_lines.begin() + line);
        m_focusLine = -1;
    }

    void LinesChanged()
    {
        ShowLines();
        MarkModified();
        FocusControl(VList);
    }

    void ShowLines()
    {
        m_sums = {};
        std::vector<PurchaseLineRow> rows;
        for (int index = 0; index < int(m_lines.size()); ++index) {
            const InvoiceExSide& line = m_lines[index].ToBe;
            if (line.Netto == 0)
                continue;
            m_sums.Net += line.Netto;
            m_sums.Pay += line.PayVat;
            m_sums.Back += line.BackVat;
            rows.push_back({.Index = index, .Line = line, .Negative = line.Netto < 0 && !IsCorrection()});
        }
        m_focusLine >= 0 ? VList->SetRows(std::move(rows), m_focusLine) : VList->SetRows(std::move(rows));
        m_focusLine = -1;
        ENetto->SetValue(m_sums.Net);
        EPayVat->SetValue(m_sums.Pay);
        EBackVat->SetValue(m_sums.Back);
        ESumBrutto->SetValue(m_sums.Net + m_sums.Pay);
    }

    // Documents

    void ShowDocuments(TId added = 0)
    {
        if (added > 0 && std::ranges::find(m_linked, added) == m_linked.end())
            m_linked.push_back(added);
        std::vector<DocumentEntry> entries;
        if (ESeller->Value() > 0) {
            for (const InvoiceExDocument& document :
                 LoadInvoiceExDocumentCandidates(ESeller->Value(), Record.Id, EDocDate->Value()))
                entries.push_back(
                    {.Id = document.Id,
                     .Text = document.Number + ' ' + FormatDate(document.RegDate) + ' ' + FormatDate(document.DocDate),
                     .DocType = document.DocType});
            for (int index = 0; const TDocType type : MadeKinds)
                entries.push_back(
                    {.Id = -(++index), .Text = DocInfoTable[type].Symbol + " Utwórz nowy dokument", .DocType = type});
        }
        // Only what is on offer stays linked.
        QSet<TId> offered;
        for (const DocumentEntry& entry : entries)
            offered.insert(entry.Id);
        std::erase_if(m_linked, [&](TId id) { return !offered.contains(id); });
        EBase->SetRows(std::move(entries));
        EBase->SetTickedIds(m_linked);
        CountDocuments();
    }

    // A tick on a kind of document makes a new one, which comes back ticked.
    void Ticked(int row)
    {
        if (EBase->At(row).Id > 0)
            return TakeTicks();
        EBase->SetTicked(row, false);
        EBase->FocusId(EBase->At(row).Id);
        OpenDocument();
    }

    void TakeTicks()
    {
        m_linked = EBase->TickedIds();
        CountDocuments();
        ShowLines();
        MarkModified();
    }

    void CountDocuments()
    {
        m_documentsValue = GetInvoiceExDocumentsValue(m_linked);
        EDocuments->SetValue(m_documentsValue);
    }

    void OpenDocument()
    {
        const DocumentEntry* entry = EBase->Focused();
        if (entry == nullptr)
            return;
        if (entry->Id > 0) {
            if (EditDocumentById(entry->Id))
                ShowDocuments();
            return;
        }
        const DocumentKind& kind = DocumentKinds[entry->DocType];
        if (!kind.Open)
            return;
        if (const auto made = kind.Open({.DocType = entry->DocType, .AgentId = ESeller->Value()})) {
            ShowDocuments(*made);
            ShowLines();
            MarkModified();
        }
    }

    void InsertDocumentNumbers()
    {
        QStringList numbers;
        for (const DocumentEntry& entry : EBase->TickedRows())
            numbers << entry.Text.section(' ', 0, 0);
        const QString text = numbers.join(", ");
        if (!text.isEmpty() && !EInfo->Value().contains(text)) {
            QString info = EInfo->text();
            info.insert(EInfo->cursorPosition(), text);
            EInfo->SetValue(info);
        }
        FocusControl(EInfo);
    }

    void TakeHeader()
    {
        Record.Cor = IsCorrection();
        Record.AgentId = ESeller->Value();
        Record.Code = ECode->Value();
        Record.RegDate = EDocDate->Value();
        Record.VatDate = EVatDate->Value();
        Record.IncDate = EIncDate->Value();
        Record.PayDate = EPayDate->Value();
        Record.ValutId = EValut->Value();
        Record.Reprice = EReprice->Value();
        Record.Brutto = EBrutto->Value();
        Record.PayPart = EPayPart->Value();
        Record.Info = EInfo->Value();
        Record.Lines = m_lines;
        Record.DocumentIds = m_linked;
        Record.BookEventId = std::max<TId>(EEvent->Value(), 0);
    }

    const bool m_keepSeller;
    const Valut m_base;
    bool m_isProposal = false;
    bool m_hasEntry = false;
    TInvoiceExList m_lines;
    TDatabaseIdArray m_linked;
    TMoney m_documentsValue = 0;
    Sums m_sums;
    int m_focusLine = -1;

    TAutoAdjust* ESeller;
    TComboBox* ECor = new TComboBox("ECor", {"Faktura", "Korekta"});
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 32, .Chars = 16});
    DateEdit* EDocDate = new DateEdit("EDocDate");
    DateEdit* EVatDate = new DateEdit("EVatDate");
    DateEdit* EIncDate = new DateEdit("EIncDate");
    DateEdit* EPayDate = new DateEdit("EPayDate");
    TAutoAdjust* EValut;
    RateEdit* EReprice = new RateEdit("EReprice", {.Value = RateScale, .Min = 1, .Max = 999'999'999'999});
    MoneyEdit* EBrutto =
        new MoneyEdit("EBrutto", {.Max = HighestAmount,
                                  .Signed = true,
                                  .Button = {.Click = [this] { EBrutto->SetValue(m_sums.Net + m_sums.Pay); },
                                             .Glyph = Icon::Calculator,
                                             .Hint = "Wylicz ze składowych"}});
    MoneyEdit* EPayPart =
        new MoneyEdit("EPayPart", {.Max = HighestAmount,
                                   .Signed = true,
                                   .Button = {.Click = [this] { EPayPart->SetValue(EBrutto->Value()); },
                                              .Glyph = Icon::Accept,
                                              .Hint = "Skopiuj wartość do zapłaty"}});
    TAutoAdjust* EEvent = new TAutoAdjust("EEvent", {.Load = [] { return LoadBookEventLookup(PurchaseEvents); },
                                                     .Pick = [](TId id) { return PickBookEvent(id, PurchaseEvents); },
                                                     .Chars = 8});
    PurchaseLineList* VList = Remember(new PurchaseLineList);
    ListView<DocumentEntry>* EBase =
        new ListView<DocumentEntry>("EBase", {Col::Text("Dokument", &DocumentEntry::Text)},
                                    {.Ticks = TickMode::Plain, .SortColumn = Unsorted, .Header = false});
    MoneyEdit* ENetto = new MoneyEdit("ENetto", {.Signed = true, .Info = true});
    MoneyEdit* EPayVat = new MoneyEdit("EPayVat", {.Signed = true, .Info = true});
    MoneyEdit* EBackVat = new MoneyEdit("EBackVat", {.Signed = true, .Info = true});
    MoneyEdit* ESumBrutto = new MoneyEdit("ESumBrutto", {.Signed = true, .Info = true});
    MoneyEdit* EDocuments = new MoneyEdit("EDocuments", {.Signed = true, .Info = true});
    TLabel* CUnit = new TLabel("CUnit");
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = 255,
                                             .Button = {.Click = [this] { InsertDocumentNumbers(); },
                                                        .Glyph = Icon::Add,
                                                        .Hint = "Wstaw numery zaznaczonych dokumentów"}});
};

} // namespace

std::optional<TId> OpenInvoiceEx(TId id)
{
    return RunEditor<TAInvoiceEx>(id, false, nullptr);
}

std::optional<TId> EditInvoiceExKeepSeller(TId id)
{
    return RunEditor<TAInvoiceEx>(id, true, nullptr);
}

std::optional<TId> OpenInvoiceExPreset(const InvoiceExPreset& preset)
{
    return RunEditor<TAInvoiceEx>(0, false, &preset);
}
