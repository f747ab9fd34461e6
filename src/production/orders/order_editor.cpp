#include "production/orders/order_editor.h"

#include "core/numbers.h"
#include "data/admin/messages.h"
#include "data/admin/state.h"
#include "data/items/batches.h"
#include "data/production/order_editing.h"
#include "data/production/order_rules.h"
#include "data/technology/couplings.h"
#include "entries/production.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/stock/item_selector.h"
#include "production/batches/batch_list.h"
#include "production/cards/card_window.h"
#include "production/orders/key_list.h"
#include "production/orders/order_card_window.h"
#include "ui/colors.h"
#include "ui/edits/edits.h"
#include "ui/fonts.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr int NumberDigits = 7;
constexpr int OtherOrdersDelayMs = 300;
constexpr int HeadingPoints = 19;

LookupOptions KeyLookup()
{
    LookupOptions options = CommCodeLookup();
    options.Hint = "Rodzaj i symbol - decyduje o funkcjach obsługowych, \nfiltrowaniu i grupowaniu w analizach.";
    return options;
}

// On the colour of a tip as a whole, rows and the room below them.
ListView<CommisionInfo>* NewOtherOrdersList()
{
    auto* list = new ListView<CommisionInfo>(
        "EOther",
        {Col::Text("Zlecenie", [](const CommisionInfo& order) { return order.Number.Text(); }),
         Col::Quantity("Ilość", &CommisionInfo::Count), Col::Date("Data", &CommisionInfo::RegDate).Dotted().Left()},
        {.Style = [](const CommisionInfo&) { return CellStyle{.Background = InfoBackground}; },
         .Hint =
             [](const CommisionInfo& order) {
                 return order.Number.Text() + "\nPozostało do realizacji: " + FormatDecimal3(order.Remainder());
             },
         .SortColumn = Unsorted,
         .Header = false,
         .GridWithoutHeader = true});
    QPalette colors = list->palette();
    colors.setColor(QPalette::Base, InfoBackground);
    list->setPalette(colors);
    return list;
}

QToolButton* NewMultiplicityLabel()
{
    auto* label = new QToolButton;
    label->setObjectName("LDiv");
    label->setAutoRaise(true);
    label->setFocusPolicy(Qt::NoFocus);
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    SetHint(label, "Klikinj aby dopasować ilość do sprzężenia,\njeżeli zaznaczone \"Korzystaj ze sprzężenia\"");
    return label;
}

class TACommisionEdit : public RecordEditor<Commision> {
public:
    static constexpr TRights RequiredRights = CommisionEditRights;

    TACommisionEdit(const Commision& order, bool offersCard)
        : RecordEditor(
              "TACommisionEdit", " Edycja zlecenia ...", {326, 174}, order,
              {[this](const Commision& stored) { return Insert(stored); },
               [this](const Commision& stored) { return UpdateCommision(Counted(stored), BtnUseCompaund->Value()); }}),
          m_offersCard(offersCard), m_lastBatchId(order.PartId), m_heldProductId(order.VocabularyId),
          m_heldCount(order.Count)
    {
        if (IsNew())
            Record.RegDate = GetSystemDate();
        SetFirstSize({583, 444});
        BuildForm();
        LockFixedFields();
        Connect();
        FollowKey();
        FollowProduct();
        if (IsNew() && Record.VocabularyId != 0)
            MarkModified();
    }

private:
    void BuildForm()
    {
        ENumber->SetValue(IsNew() ? QString(NumberDigits, '#') : ZeroPadInt(Record.Number, NumberDigits));
        BtnClose->SetValue(m_storedCloseDate > 0);
        SetHeading(IsNew(), [this] { return EKey->text() + '-' + ENumber->Value() + '-' + Record.Code; });
        ShowHeadingInFixedPitch();
        const auto hasKey = [this] { return Record.CommCodeId != 0; };
        const auto hasProduct = [this] { return !CarriesProduct() || Record.VocabularyId != 0; };
        SetForm(
            Column{
                Row{Captioned("&Klucz", Bind(EKey, Record.CommCodeId)).Valid(hasKey), Captioned("Numer", ENumber),
                    Captioned("&Opis", Bind(EInfo, Record.Code)),
                    Captioned("Koop&erant", Bind(ESupplier, Record.AgentId)).Grow()},
                Captioned("(Pół) &Wyrób",
                          Row{Bind(EIndex, Record.VocabularyId), FormItem(EIndex->NewNameLabel()).Grow()})
                    .Name("GIndex")
                    .Valid(hasProduct),
                Row{Captioned("&Ilość", Row{Bind(ECount, Record.Count), CUnit,
                                            FormItem(LDiv).Visible([this] { return m_multiplicity > 0; }),
                                            Watch(BtnUseCompaund), Stretch{}})
                        .Name("GCount")
                        .Grow()
                        .Valid([this] { return IsCountValid(); })},
                Row{Captioned("&Termin realizacji", Bind(EEndDate, Record.EndDate)), Watch(BtnClose),
                    Captioned("z &datą", Bind(ECloseDate, Record.CloseDate)).Valid([this] { return IsCloseValid(); }),
                    Captioned("Domyślna &partia", Bind(EBasePart, Record.PartId)).Grow().Valid([this] {
                        return EBasePart->IdValue() != TAutoAdjust::NoMatch;
                    })},
                Captioned("&Uwagi / Informacje dodatkowe", Bind(EExInfo, Record.Info)),
                Captioned("Aktywne zlecenia na podany wyrób", FormItem(EOther).MinLines(4)).Grow(),
            },
            {BtnShow});
        SetHint(EBasePart->Button(), "Wskaż/utwórz symbolikę partii/serii produkcyjnej dla zlecenia");
    }

    // The order's number stands out in large fixed-pitch type.
    void ShowHeadingInFixedPitch()
    {
        auto* heading = findChild<QLabel*>("Heading");
        QFont font = heading->font();
        SetCourierFont(font);
        font.setPointSize(HeadingPoints);
        heading->setFont(font);
    }

    void LockFixedFields()
    {
        EKey->SetReadOnly(!IsNew());
        EInfo->SetReadOnly(!IsNew());
        ESupplier->SetReadOnly(IsSettled());
        ECloseDate->SetReadOnly(true);
    }

    void Connect()
    {
        EKey->OnChange += [this] { FollowKey(); };
        EIndex->OnChange += [this] { FollowProduct(); };
        BtnClose->OnChange += [this] { FollowClosing(); };
        EBasePart->OnChange += [this] {
            if (Record.PartId != 0)
                m_lastBatchId = Record.PartId;
        };
        EBasePart->OnTyped += [this] { m_lastBatchId = Record.PartId; };
        EOther->OnActivate += [this] {
            Record.Id = EOther->FocusedId();
            accept();
        };
        connect(LDiv, &QToolButton::clicked, this, [this] {
            if (BtnUseCompaund->Value())
                ECount->SetClampedValue(RoundUpToRuns(ECount->Value(), m_multiplicity));
        });
    }

    // The quantity and the subcontractor can no longer change.
    bool IsSettled() const { return m_storedCloseDate > 0 || Record.HasDocuments; }
    bool CarriesProduct() const { return CommTypesWithProduct.Has(m_kind); }

    bool IsCountValid() const
    {
        if (ECount->isReadOnly())
            return Record.CommCodeId != 0;
        const bool wholeRuns = !BtnUseCompaund->Value() || Record.Count % (m_multiplicity * QuantityScale) == 0;
        return Record.Count > 0 && wholeRuns;
    }

    bool IsCloseValid() const { return ECloseDate->isReadOnly() || Record.CloseDate >= Record.RegDate; }

    // A new order gets its product and quantity back when the user returns to a kind that has them.
    void FollowKey()
    {
        if (CarriesProduct()) {
            m_heldProductId = Record.VocabularyId;
            m_heldCount = Record.Count;
        }
        m_kind = GetCommCodeType(Record.CommCodeId).value_or(TCommType::NonProduction);
        EIndex->SetReadOnly(!IsNew() || !CarriesProduct());
        EIndex->Button()->setEnabled(CarriesProduct());
        ECount->SetReadOnly(IsSettled() || !CarriesProduct());
        EIndex->SetValue(CarriesProduct() ? m_heldProductId : 0);
        ECount->SetValue(CarriesProduct() ? m_heldCount : 0);
        // Without a product there is no quantity to show, not even none.
        if (!CarriesProduct())
            ECount->setText({});
        OfferCoupling();
    }

    void FollowProduct()
    {
        CUnit->SetValue(EIndex->Chosen().Unit.Code);
        SetHint(CUnit, EIndex->Chosen().Unit.Name);
        OfferCoupling();
        EBasePart->SelectById(m_lastBatchId, true);
        EBasePart->setEnabled(Record.VocabularyId != 0);
        m_otherOrders->Start(OtherOrdersDelayMs);
    }

    void OfferCoupling()
    {
        const auto coupling = m_kind == TCommType::Product ? GetIndexCompaund(Record.VocabularyId) : std::nullopt;
        m_multiplicity = coupling ? coupling->Count : 0;
        LDiv->setText("krotność: " + QString::number(m_multiplicity));
        BtnUseCompaund->SetValue(m_multiplicity > 0);
        BtnUseCompaund->setEnabled(m_multiplicity > 0);
    }

    void FollowClosing()
    {
        const bool closingNow = BtnClose->Value() && m_storedCloseDate == 0;
        ECloseDate->SetReadOnly(!closingNow);
        ECloseDate->SetValue(closingNow ? GetSystemDate() : BtnClose->Value() ? m_storedCloseDate : 0);
    }

    void ShowCard()
    {
        if (IsNew())
            ExecuteLimitContain(Record.VocabularyId);
        else
            ShowCommisionContain(Record.Id);
        BtnClose->setFocus();
    }

    // A quantity that the order cannot have is stored as none.
    Commision Counted(Commision order) const
    {
        if (ECount->isReadOnly())
            order.Count = 0;
        return order;
    }

    Result<TId> Insert(const Commision& order) const
    {
        const Result<TId> inserted = InsertCommision(Counted(order), BtnUseCompaund->Value());
        if (inserted) {
            // The order stands even when the message cannot be sent.
            RunGuarded([id = *inserted] {
                NotifyUsers(TMessageKind::ProductionOrderStarted, QString("%1|%2").arg(id).arg(GetSystemYear()));
            });
        }
        return inserted;
    }

    bool CanClose() override { return true; }

    const bool m_offersCard;
    const TDay m_storedCloseDate = Record.CloseDate;
    TId m_lastBatchId;
    TId m_heldProductId;
    TQuantity m_heldCount;
    TCommType m_kind = TCommType::NonProduction;
    qint64 m_multiplicity = 0; // of the product in its coupling; 0 without one

    TAutoAdjust* EKey = new TAutoAdjust("EKey", KeyLookup());
    TextEdit* ENumber = new TextEdit(
        "ENumber", {.Chars = 8, .ReadOnly = true, .Hint = "Nadawany automatycznie numer kolejny - w aktualnym roku"});
    TextEdit* EInfo = new TextEdit(
        "EInfo",
        {.MaxLength = 12, .Case = LetterCase::Upper, .Chars = 14, .Hint = "Dodatkowe oznaczenie symbolu zlecenia"});
    TAutoAdjust* ESupplier = new TAutoAdjust(
        "ESupplier", AgentLookup({.Role = AgentRole::Supplier,
                                  .ActiveOnly = false,
                                  .Hint = "Pole do wprowadzenia symbolu zewnętrznego wykonawcy realizującego "
                                          "zlecenia.\nObróbka zewnętrzna."}));
    ItemEdit* EIndex =
        new ItemEdit("EIndex", {.Kinds = {TIndexKind::SemiProduct, TIndexKind::Product}, .CatalogueOnly = true});
    QuantityEdit* ECount = new QuantityEdit("ECount");
    TLabel* CUnit = new TLabel("CUnit");
    QToolButton* LDiv = NewMultiplicityLabel();
    TCheckBox* BtnUseCompaund = new TCheckBox("BtnUseCompaund", "Korzystaj ze &sprzężenia");
    DateEdit* EEndDate = new DateEdit("EEndDate");
    TCheckBox* BtnClose = new TCheckBox("BtnClose", "&Zamknięte");
    DateEdit* ECloseDate = new DateEdit("ECloseDate");
    TAutoAdjust* EBasePart =
        new TAutoAdjust("EBasePart", {.Load = [this] { return LoadPartLookup(Record.VocabularyId); },
                                      .Pick =
                                          [this](TId id) {
                                              return PickFromBaseParts({Record.VocabularyId, id});
                                          },
                                      .Glyph = Icon::Batch});
    TextEdit* EExInfo = new TextEdit("EExInfo");
    ListView<CommisionInfo>* EOther = NewOtherOrdersList();
    Command* BtnShow = AddCommand({.Name = "BtnShow",
                                   .Caption = "&Pokaż kartę T/Z",
                                   .Icon = Icon::Technology,
                                   .Hint = "Pokaż:\n- Kartę technologiczną - dla zlecenia w trakcie tworzonia\n"
                                           "- Kartę zleceniowa - dla zlecenia uruchomionego ",
                                   .Enabled = [this] { return Record.VocabularyId != 0; },
                                   .Visible = [this] { return m_offersCard; },
                                   .Run = [this] { ShowCard(); }});
    Timer* m_otherOrders =
        AddTimer([this] { EOther->SetRows(LoadActiveCommisionsForIndex(Record.VocabularyId, Record.Id), 0); });
};

std::optional<TId> Edit(TId id, bool offersCard)
{
    return RunEditor<TACommisionEdit>(GetCommisionHeader(id).value_or(Commision()), offersCard);
}

} // namespace

std::optional<TId> ExecuteCommisionEdit(TId id)
{
    return Edit(id, true);
}

std::optional<TId> EditCommisionHeader(TId id)
{
    return Edit(id, false);
}

std::optional<Commision> EditNewCommision(const Commision& preset)
{
    const auto editor = RunModal<TACommisionEdit>(preset, true);
    return editor ? std::optional(editor->Record) : std::nullopt;
}
