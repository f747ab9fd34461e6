#include "masterdata/partners/employee_editor.h"

#include "core/bar_code_payload.h"
#include "core/numbers.h"
#include "entries/production.h"
#include "masterdata/partners/person_list.h"
#include "report/code39.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"
#include "ui/record_editor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr int SurnameLength = 48;
constexpr int GivenNameLength = 32;
constexpr int PinLength = 8;
constexpr TMoney HighestRate = 999'999'99 * Hundredth;
constexpr int BadgeDigits = 9;
constexpr QSize BadgeSize{460, 110};

// In the order of the radio buttons.
const QList<TEmployerKind> OfferedKinds{TEmployerKind::Sales, TEmployerKind::Production, TEmployerKind::Other};

class BadgeImage : public QLabel {
public:
    BadgeImage()
    {
        setObjectName("EBadge");
        setAlignment(Qt::AlignCenter);
        SetHint(this, "Podwójny klik - kopiuj do schowka");
    }

private:
    void mouseDoubleClickEvent(QMouseEvent*) override { QGuiApplication::clipboard()->setPixmap(pixmap()); }
};

class TAEmployerEdit : public RecordEditor<Employer> {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::Invoicing};

    TAEmployerEdit(TId id, TEmployerKind kindOfNew)
        : RecordEditor("TAEmployerEdit", "Edycja pracownika ...", {},
                       GetEmployer(id).value_or(Employer{.Id = id, .Code = "NOWY", .PIN = EmployerPinFor(kindOfNew)}),
                       {InsertEmployer, UpdateEmployer})
    {
        EKind->SetValue(int(OfferedKinds.indexOf(Record.Kind())));
        if (IsWorker()) {
            EPin->SetValue(Record.PIN);
            EPinAgain->SetValue(Record.PIN);
        }
        SetHeading(&Employer::Code);
        SetForm(Tabs(PageControl, {{"Ogólne", GeneralPage()},
                                   {"Dane osobowe", NamesPage()},
                                   {"Adres", AddressPage()},
                                   {"Informacje", Captioned("&Informacje", Bind(EContact, Record.Contact))},
                                   {"Kod kreskowy", BadgePage(), [this] { return !IsNew(); }}}),
                {BtnOperations});
        ECode->SetReadOnly(!IsNew());
        AddRule(EName, [this] { EName->SetReadOnly(Record.PersonId != 0); });
        AddRule(EFirstName, [this] { EFirstName->SetReadOnly(Record.PersonId != 0); });
        EPerson->OnChange += [this] { CopyPersonName(); };
        EKind->OnChange += [this] { DropPinFromBadge(); };
        BtnWithPIN->OnChange += [this] { DrawBadge(); };
        BtnWithText->OnChange += [this] { DrawBadge(); };
        DropPinFromBadge();
        DrawBadge();
        Remember(PageControl);
        if (IsNew())
            FocusControl(ECode);
    }

private:
    TEmployerKind Kind() const { return OfferedKinds.at(EKind->Value()); }
    bool IsWorker() const { return Kind() == TEmployerKind::Production; }

    FormItem GeneralPage()
    {
        return Column{
            Row{Captioned("&Symbol", Bind(ECode, Record.Code)).Valid([this] { return !Record.Code.isEmpty(); }),
                Captioned("S&tawka godz.", Bind(EStakeL, Record.StakeL))},
            Framed("Pracownik", Watch(EKind)),
            Row{Captioned("&Kod PIN", Watch(EPin)).Valid([this] {
                    return !IsWorker() || !EPin->Value().trimmed().isEmpty();
                }),
                Captioned("&PIN powt.", Watch(EPinAgain)).Valid([this] {
                    return !IsWorker() || EPinAgain->Value().trimmed() == EPin->Value();
                }),
                Stretch{}}
                .Visible([this] { return IsWorker(); }),
            Stretch{},
        };
    }

    FormItem NamesPage()
    {
        return Column{
            Captioned("&Osoba", Bind(EPerson, Record.PersonId)),
            Captioned("&Nazwisko", Bind(EFirstName, Record.FirstName)).Valid([this] {
                return !Record.FirstName.isEmpty();
            }),
            Captioned("I&mię", Bind(EName, Record.Name)).Valid([this] { return !Record.Name.isEmpty(); }),
            Stretch{},
        };
    }

    FormItem AddressPage()
    {
        return Column{
            Row{Captioned("&Kod", Bind(EPostal, Record.Postal)), Captioned("&Miasto", Bind(ECity, Record.City))},
            Captioned("&Ulica", Bind(EStreet, Record.Street)),
            Stretch{},
        };
    }

    FormItem BadgePage()
    {
        return Column{
            FormItem(EBadge).Grow(),
            Row{FormItem(Remember(BtnWithPIN)).Enabled([this] { return IsWorker(); }), Remember(BtnWithText),
                Stretch{}},
        };
    }

    void CopyPersonName()
    {
        if (Record.PersonId == 0)
            return;
        const QString fullName = EPerson->Item().Short;
        EName->SetValue(fullName.section(' ', 0, 0).left(GivenNameLength));
        EFirstName->SetValue(fullName.section(' ', 1).left(SurnameLength));
    }

    void DropPinFromBadge()
    {
        if (!IsWorker())
            BtnWithPIN->SetValue(false);
    }

    void DrawBadge()
    {
        const bool withPin = BtnWithPIN->Value();
        const QString payload = EncodeBarCodePayload(ZeroPadInt(Record.Id, BadgeDigits),
                                                     withPin ? BarCodeKind::EmployeeWithPin : BarCodeKind::Employee);
        const Code39Options options{.ShowText = BtnWithText->Value(),
                                    .Caption = Record.Code + (withPin ? " (PIN)" : "")};
        EBadge->setPixmap(QPixmap::fromImage(DrawCode39(BadgeSize, payload, options).Image));
    }

    Result<> Save() override
    {
        Record.PIN = EmployerPinFor(Kind(), EPin->Value());
        return RecordEditor::Save();
    }

    TPageControl* PageControl = new TPageControl("PageControl");
    TextEdit* ECode = new TextEdit("ECode", {.MaxLength = 16, .Case = LetterCase::Upper});
    PriceEdit* EStakeL = new PriceEdit("EStakeL", {.Max = HighestRate});
    TRadioGroup* EKind = new TRadioGroup("EKind", {"&Handlowy", "P&rodukcyjny", "&Inny"}, Qt::Horizontal);
    TextEdit* EPin = new TextEdit("EPin", {.MaxLength = PinLength, .Password = true, .Chars = 10});
    TextEdit* EPinAgain = new TextEdit("EPinAgain", {.MaxLength = PinLength, .Password = true, .Chars = 10});
    TAutoAdjust* EPerson = new TAutoAdjust("EPerson", StaffLookup(Record.PersonId));
    TextEdit* EFirstName = new TextEdit("EFirstName", {.MaxLength = SurnameLength});
    TextEdit* EName = new TextEdit("EName", {.MaxLength = GivenNameLength});
    MaskEdit* EPostal = new MaskEdit("EPostal", {.Mask = "99\\-999;1; "});
    TextEdit* ECity = new TextEdit("ECity", {.MaxLength = 32});
    TextEdit* EStreet = new TextEdit("EStreet", {.MaxLength = 48});
    Memo* EContact = new Memo("EContact", {.MaxLength = TinyTextLength});
    BadgeImage* EBadge = new BadgeImage;
    TCheckBox* BtnWithPIN = new TCheckBox("BtnWithPIN", "Razem z PIN");
    TCheckBox* BtnWithText = new TCheckBox("BtnWithText", "Dodaj tekst");
    Command* BtnOperations =
        AddCommand({.Name = "BtnOperations",
                    .Caption = "Op&eracje",
                    .Icon = Icon::Operation,
                    .Hint = "Iindywidualnie przypisanie listy wykonywanych operacji.",
                    .Enabled = [] { return bool(ExecuteEngineConnection); },
                    .Visible = [this] { return !IsNew(); },
                    .Run = [this] { ExecuteEngineConnection(Record.Id, TResourceKind::Employer); }});
};

} // namespace

std::optional<TId> EditEmployer(TId id, TEmployerKind kindOfNew)
{
    return RunEditor<TAEmployerEdit>(id, kindOfNew);
}
