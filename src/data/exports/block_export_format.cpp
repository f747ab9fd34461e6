#include "data/exports/block_export_format.h"

#include "core/dates.h"
#include "core/export_file.h"
#include "core/numbers.h"
#include "data/dictionaries/contractors.h"

#include <QDate>

namespace {

// The version the receiving program is told, "3.4.5".
constexpr qint64 ExportedVersion = 197637;

// The templates as the receiving program reads them, line by line.
// clang-format off
const std::vector<QString> InfoLines{
    "INFO{",
    "  Nazwa programu ={$programname}",
    "  Wersja_programu ={$version}",
    "  Wersja szablonu =3.1",
    "  dane_z_oddzialu =1",
    "  Kontrahent{",
    "    id =-12696718",
    "    kod ={$firmdepartment}",
    "    nazwa ={$firmname}",
    "    miejscowosc ={$firmcity}",
    "    ulica ={$firmstreet}",
    "    dom =",
    "    lokal =",
    "    kodpocz ={$firmpostal}",
    "    rejon ={$firmarea}",
    "    nip ={$firmnip}",
    "    tel1 =",
    "    tel2 =",
    "    fax =",
    "    email =",
    "    www =",
    "  }",
    "}",
};

const std::vector<QString> ContractorLines{
    "Kontrahent{",
    "  Notatka_Dl{",
    "    opis ={$agentinfo}",
    "  }",
    "  id ={$agentid}",
    "  guid =",
    "  flag =0",
    "  subtyp =0",
    "  znacznik =",
    "  info =",
    "  osoba =",
    "  kod ={$agentcode}",
    "  nazwa ={$agentname}",
    "  miejscowosc ={$agentcity}",
    "  ulica ={$agentstreet}",
    "  dom =",
    "  lokal =",
    "  kodpocz ={$agentpostal}",
    "  rejon =",
    "  nip ={$agentnip}",
    "  statusUE =0",
    "  regon =",
    "  pesel =",
    "  osfiz =0",
    "  tel1 =",
    "  tel2 =",
    "  fax =",
    "  email =",
    "  www =",
    "  naglowek =",
    "  nazwisko =",
    "  imie =",
    "  bnazwa =",
    "  bkonto =",
    "  typks ={$agentlocal}",
    "  typ_naliczania =",
    "  typ_ceny =",
    "  upust ={$agentdiscount}",
    "  limit =0",
    "  limitkwota =0.00",
    "  limitwaluta =",
    "  stanpl =0.00",
    "  stannl =0.00",
    "  khfk =",
    "  zapas =",
    "  krajKod =",
    "  krajNazwa =",
    "  aktywny =1",
    "  NazwaRodzaju =Kontrahenci",
    "  NazwaKatalogu =\\@Kontrahenci",
    "  poledod1 =",
    "  poledod2 =",
    "  poledod3 =",
    "  poledod4 =",
    "  poledod5 =",
    "  poledod6 =",
    "  poledod7 =",
    "  poledod8 =",
    "}",
};

const std::vector<QString> StockLines{
    "Magazyn{",
    "  kod ={$stockcode}",
    "  nazwa ={$stockname}",
    "  miejscowosc =",
    "  ulica =",
    "  dom =",
    "  lokal =",
    "  kodpocz =",
    "  rejon =",
    "  nip =",
    "  tel1 =",
    "  tel2 =",
    "  fax =",
    "}",
};

const std::vector<QString> VatRateLines{
    "StawkaVAT{",
    "  aktywny ={$vatenabled}",
    "  wartosc ={$vatpart}",
    "  nazwa ={$vatcode}",
    "  opis =Stawka {$vatcode}",
    "  stawka ={$vatpercent}",
    "  dataod =",
    "  datado =",
    "  vatrr =",
    "  long =97700",
    "  subtyp =8",
    "}",
};

const std::vector<QString> PurchaseDocumentLines{
    "Dokument{",
    "  anulowany =0",
    "  rodzaj_dok =zakupu",
    "  naliczenie_VAT =0",
    "  Notatka_Dl{",
    "    opis ={$docinfo}",
    "  }",
    "  kodKH ={$agentcode}",
    "  kodOdKH ={$agentname}",
    "  kodMag ={$stockcode}",
    "  id ={$docid}",
    "  flag =256",
    "  subtypi =68",
    "  typi =202",
    "  znaczniki =0",
    "  rodzaj =3600",
    "  katalog =2600",
    "  info =N",
    "  osoba =",
    "  kod ={$docid}:{$docnumber}",
    "  seria =s{$doctype}",
    "  serianr =",
    "  okres ={$docmnyyyy}",
    "  nazwa =Faktura VAT zakupu",
    "  data ={$docdocdate}",
    "  datasp ={$docdocdate}",
    "  opis =",
    "  khid ={$agentid}",
    "  khkod ={$agentcode}",
    "  khnazwa ={$agentname}",
    "  khadres ={$agentstreet}",
    "  khdom =",
    "  khlokal =",
    "  khmiasto ={$agentcity}",
    "  khkodpocz ={$agentpostal}",
    "  khnip ={$agentnip}",
    "  idkraju =",
    "  odid ={$agentid}",
    "  odkod ={$agentcode}",
    "  odnazwa ={$agentname}",
    "  odadres ={$agentstreet}",
    "  oddom =",
    "  odlokal =",
    "  odmiasto ={$agentcity}",
    "  odkodpocz ={$agentpostal}",
    "  ok =0",
    "  puste =0",
    "  wplaty =0.000000000000",
    "  rabat =0.000000000000",
    "  plattypi =",
    "  plattermin ={$docpaydate}",
    "  netto ={$docnetto}",
    "  vat ={$docvat}",
    "  odebrane =",
    "  typ_dk ={$doctype}",
    "  grupaceni =",
    "  rejestrvati =96",
    "  iddokkoryg =",
    "  wartoscsp ={$docremind}",
    "  idkorekt =",
    "  exp_fki =",
    "  waluta ={$docvalutcode}",
    "  kurs ={$docrecount}",
    "  zyskdod =",
    "  paragon =",
    "  kod_obcy ={$docnumber}",
    "  magazyn =",
    "  rozlmgi =",
    "  dzial =",
    "  formaplatn =",
    "  schemat =ZK",
    "  datarej ={$docincdate}",
    "  datawp ={$docincdate}",
    "  walnetto ={$docvalutnetto}",
    "  walbrutto ={$docvalutbrutto}",
    "  wartprzychod =",
    "  kursdoch =",
    "  guid =",
    "  e_status =0",
    "  oki =0",
    "  dozaplaty ={$docremind}",
    "  wdozaplaty ={$docremind}",
    "  Rozrachunek{",
    "    kwota ={$docremind}",
    "    wkwota ={$docvalutbrutto}",
    "    waluta ={$docvalutcode}",
    "    kurs ={$docrecount}",
    "  }",
    "  Dokument powiązany{",
    "    typ =201",
    "    kod ={$connectdocnumber}",
    "    ok =1",
    "  }",
    "  domyślny rabat =",
    "  khKrajKod ={$agentcountrycode}",
    "  khKrajNazwa ={$agentcountryname}",
    "  Dane sprzedawcy{",
    "    khid ={$agentid}",
    "    fk_ident =",
    "    khkod ={$agentcode}",
    "    khnazwa ={$agentname}",
    "    khadres ={$agentstreet}",
    "    khdom =",
    "    khlokal =",
    "    khmiasto ={$agentcity}",
    "    khkodpocz ={$agentpostal}",
    "    khnip ={$agentnip}",
    "    khKrajKod ={$agentcountrycode}",
    "    khKrajNazwa ={$agentcountryname}",
    "   }",
    "  Dane dostawcy{",
    "    odid ={$agentid}",
    "    odkod ={$agentcode}",
    "    odnazwa ={$agentname}",
    "    odadres ={$agentstreet}",
    "    oddom =",
    "    odlokal =",
    "    odmiasto ={$agentcity}",
    "    odkodpocz ={$agentpostal}",
    "   }",
    "  symbol FK ={$doctype}",
    "  obsluguj jak ={$doctype}",
    "  NazwaKor =[{$doctype}]",
    "  DataKor ={$docdocdate}",
    "  rejestr_vat =rZPV",
    "  nazwa_rejestru_vat =Zakup VAT",
    "  typ_rejestru_vat =0",
    "  rejestr_platnosci =",
    "  forma_platnosci =",
    "  NazwaKatalogu =\\@Dokumenty zakupu",
    "  NazwaRodzaju =Dokumenty zakupu",
    "  FK nazwa ={$docnumber}",
    "  Datawpl ={$docincdate}",
    "  opis FK ={$doccontentindexname}",
    "  wkwota ={$docvalutbrutto}",
    "  kwota ={$docremind}",
    "{$DOCRECORDS}{$DOCREGISTERS}  Transakcja{",
    "    IdDlaRozliczen =-1",
    "    termin ={$docpaydate}",
    "  }",
    "}",
};

const std::vector<QString> SaleDocumentLines{
    "Dokument{",
    "  anulowany =0",
    "  rodzaj_dok =sprzedaży",
    "  metoda_VAT =0",
    "  Rozrachunek{",
    "    kwota ={$docremind}",
    "    wkwota ={$docvalutbrutto}",
    "    waluta ={$docvalutcode}",
    "    kurs ={$docrecount}",
    "  }",
    "  Notatka_Dl{",
    "    opis =",
    "  }",
    "  kodKH ={$buyagentcode}",
    "  kodOdKH ={$buyagentname}",
    "  id ={$docid}",
    "  flag =-30720",
    "  subtypi =40",
    "  typi =0",
    "  znaczniki =0",
    "  rodzaj =3300",
    "  katalog =2300",
    "  info =N",
    "  osoba =",
    "  kod ={$docnumber}",
    "  seria =s{$doctype}",
    "  serianr =",
    "  okres ={$docmnyyyy}",
    "  nazwa =Faktura VAT",
    "  data ={$docdocdate}",
    "  datasp ={$docdocdate}",
    "  opis =",
    "  khid ={$buyagentid}",
    "  khkod ={$buyagentcode}",
    "  khnazwa ={$buyagentname}",
    "  khadres ={$buyagentstreet}",
    "  khdom =",
    "  khlokal =",
    "  khmiasto ={$buyagentcity}",
    "  khkodpocz ={$buyagentpostal}",
    "  khnip ={$buyagentnip}",
    "  idkraju =",
    "  odid ={$agentid}",
    "  odkod ={$agentcode}",
    "  odnazwa ={$agentname}",
    "  odadres ={$agentstreet}",
    "  oddom =",
    "  odlokal =",
    "  odmiasto ={$agentcity}",
    "  odkodpocz ={$agentpostal}",
    "  ok =0",
    "  puste =0",
    "  wplaty =0.000000000000",
    "  rabat =0.000000000000",
    "  plattypi =131",
    "  plattermin ={$docpaydate}",
    "  netto ={$docnetto}",
    "  vat ={$docvat}",
    "  odebrane =",
    "  typ_dk ={$doctype}",
    "  rejestrvati =96",
    "  iddokkoryg =0",
    "  wartoscsp ={$docremind}",
    "  idkorekt =0",
    "  exp_fki =17",
    "  waluta ={$docvalutcode}",
    "  kurs ={$docrecount}",
    "  paragon ={$docisreceipt}",
    "  kod_obcy =",
    "  magazyn =2",
    "  rozlmgi =0",
    "  dzial =0",
    "  formaplatn =",
    "  schemat =SP",
    "  datarej ={$docdocdate}",
    "  datawp =",
    "  walnetto ={$docvalutnetto}",
    "  walbrutto ={$docvalutbrutto}",
    "  wartprzychod ={$docremind}",
    "  kursdoch =",
    "  guid =",
    "  e_status =0",
    "  oki =1",
    "  domyślny rabat =0.00",
    "  rejestr_vat =rSPV",
    "  nazwa_rejestru_vat =Sprzedaż VAT",
    "  typ_rejestru_vat =1",
    "  forma_platnosci ={$docpayform}",
    "  khKrajKod ={$agentcountrycode}",
    "  khKrajNazwa ={$agentcountryname}",
    "  Dane nabywcy{",
    "    khid ={$buyagentid}",
    "    fk_ident =",
    "    khkod ={$buyagentcode}",
    "    khnazwa ={$buyagentname}",
    "    khadres ={$buyagentstreet}",
    "    khdom =",
    "    khlokal =",
    "    khmiasto ={$buyagentcity}",
    "    khkodpocz ={$buyagentpostal}",
    "    khnip ={$buyagentnip}",
    "    khKrajKod ={$agentcountrycode}",
    "    khKrajNazwa ={$agentcountryname}",
    "  }",
    "  Dane odbiorcy{",
    "    odid ={$agentid}",
    "    odkod ={$agentcode}",
    "    odnazwa ={$agentname}",
    "    odadres ={$agentstreet}",
    "    oddom =",
    "    odlokal =",
    "    odmiasto ={$agentcity}",
    "    odkodpocz ={$agentpostal}",
    "  }",
    "  kwota ={$docremind}",
    "  wkwota ={$docvalutbrutto}",
    "  symbol FK ={$doctypecode}",
    "  obsluguj jak ={$doctype}",
    "  NazwaKor ={$doccornumber}",
    "  DataKor ={$doccordate}",
    "  NazwaKatalogu =\\@Dokumenty sprzedaży",
    "  NazwaRodzaju =Dokumenty sprzedaży",
    "  FK nazwa ={$docnumber}",
    "  opis FK ={$doccontentindexname}",
    "{$DOCRECORDS}{$DOCREGISTERS}  Rozliczenie{",
    "    IdDlaRozliczen =-1",
    "    termin ={$docpaydate}",
    "  }",
    "}",
};

const std::vector<QString> StockDocumentLines{
    "Dokument{",
    "  anulowany =0",
    "  rodzaj_dok =magazynowy",
    "  CzyPrzychod ={$docisincome}",
    "  Notatka_Dl{",
    "    opis =",
    "  }",
    "  kodKH ={$agentcode}",
    "  kodMag ={$stockcode}",
    "  id ={$docid}",
    "  flag =256",
    "  subtypi ={$docsubtype}",
    "  typi =201",
    "  znaczniki =0",
    "  rodzaj =3500",
    "  katalog =2500",
    "  info =N",
    "  osoba ={$username}",
    "  kod ={$docnumber}",
    "  seria =s{$doctype}",
    "  serianr =",
    "  okres ={$docmmyyyy}",
    "  nazwa ={$doctypename}",
    "  data ={$docregdate}",
    "  datasp ={$docregdate}",
    "  opis =",
    "  khid ={$agentid}",
    "  khkod ={$agentcode}",
    "  khnazwa ={$agentname}",
    "  khadres ={$agentstreet}",
    "  khmiasto ={$agentcity}",
    "  khkodpocz ={$agentpostal}",
    "  khnip ={$agentnip}",
    "  ok ={$docokval}",
    "  netto ={$docvalue}",
    "  typ_dk ={$doctype}",
    "  iddokkoryg ={$doccorid}",
    "  idkorekt =",
    "  exp_fki =1",
    "  magazyn =",
    "  dzial =",
    "  wartoscwz ={$docvalueADD}",
    "  przychod ={$docvalueIN}",
    "  rozchod ={$docvalueOUT}",
    "  schemat ={$doctype}",
    "  subtyp ={$docsubtype}",
    "  typ =201",
    "  znacznik =0",
    "  exp_fk =1",
    "{$DOCINVOICE}  kwota ={$docvalue}",
    "  symbol FK ={$doctype}",
    "  obsluguj jak =DP",
    "  NazwaKor ={$doccornumber}",
    "  DataKor ={$doccordate}",
    "  nazwa_rejestru_vat =",
    "  NazwaKatalogu =\\@Dokumenty magazynowe",
    "  NazwaRodzaju =Dokumenty magazynowe",
    "  FK nazwa ={$docnumber} {$doccornumber}",
    "  opis FK ={$doccontentindexname}",
    "{$DOCRECORDS}}",
};

const std::vector<QString> LinkedInvoiceLines{
    "  Dokument powiązany{",
    "    typ =202",
    "    kod ={$invoicecode}",
    "    rozlmg =0",
    "    ok =0",
    "  }",
};

const std::vector<QString> PostingLines{
    "  Zapis{",
    "    strona ={$doccontentside}",
    "    kurs ={$docrecount}",
    "    waluta ={$docvalutcode}",
    "    kwota ={$doccontentvalue}",
    "    wkwota ={$doccontentvalutvalue}",
    "    konto ={$doccontentaccount}",
    "    IdDlaRozliczen ={$doccontentlp}",
    "    opis ={$doccontentinfo}",
    "    NumerDok ={$docnumber}",
    "    Pozycja ={$doccontentaccountpairlp}",
    "    ZapisRownolegly ={$doccontentaccountpair}",
    "  }",
};

const std::vector<QString> PurchaseRegisterLines{
    "  Rejestr{",
    "    skrot ={$registercode}",
    "    Nazwa ={$registername}",
    "    Rodzaj =2000",
    "    Naliczony =1",
    "    ABC =1",
    "    datarej ={$docvatdate}",
    "    okres ={$docvatdate}",
    "    stawka ={$registerpercent}",
    "    brutto ={$registerbrutto}",
    "    netto ={$registernetto}",
    "    vat ={$registervat}",
    "  }",
};

const std::vector<QString> SaleRegisterLines{
    "  Rejestr{",
    "    Skrot ={$registercode}",
    "    Nazwa ={$registername}",
    "    Rodzaj =1",
    "    ABC =1",
    "    metoda_VAT =0",
    "    datarej ={$docvatdate}",
    "    okres ={$docvatdate}",
    "    stawka ={$registerpercent}",
    "    brutto ={$registerbrutto}",
    "    netto ={$registernetto}",
    "    vat ={$registervat}",
    "  }",
};
// clang-format on

} // namespace

const std::vector<QString>& ExportTemplateLines(TExportTemplate kind)
{
    switch (kind) {
    case TExportTemplate::Info:
        return InfoLines;
    case TExportTemplate::Contractor:
        return ContractorLines;
    case TExportTemplate::Stock:
        return StockLines;
    case TExportTemplate::VatRate:
        return VatRateLines;
    case TExportTemplate::PurchaseDocument:
        return PurchaseDocumentLines;
    case TExportTemplate::SaleDocument:
        return SaleDocumentLines;
    case TExportTemplate::StockDocument:
        return StockDocumentLines;
    case TExportTemplate::LinkedInvoice:
        return LinkedInvoiceLines;
    case TExportTemplate::Posting:
        return PostingLines;
    case TExportTemplate::PurchaseRegister:
        return PurchaseRegisterLines;
    case TExportTemplate::SaleRegister:
        return SaleRegisterLines;
    }
    return InfoLines;
}

namespace {

// A template cut once at its placeholders: each piece is the text up to a placeholder, then its name; the last piece
// names none.
struct TemplatePiece {
    QString Text;
    QString Name;
};

std::vector<TemplatePiece> CutTemplate(const std::vector<QString>& lines)
{
    std::vector<TemplatePiece> pieces(1);
    for (const QString& line : lines) {
        qsizetype from = 0;
        while (true) {
            const qsizetype open = line.indexOf(u"{$", from);
            const qsizetype close = open < 0 ? -1 : line.indexOf(QChar('}'), open + 2);
            if (close < 0) {
                pieces.back().Text += QStringView(line).mid(from);
                break;
            }
            pieces.back().Text += QStringView(line).mid(from, open - from);
            pieces.back().Name = line.mid(open + 2, close - open - 2);
            pieces.emplace_back();
            from = close + 1;
        }
        pieces.back().Text += u"\r\n";
    }
    return pieces;
}

const std::vector<TemplatePiece>& TemplatePieces(TExportTemplate kind)
{
    static const auto cut = [] {
        std::vector<std::vector<TemplatePiece>> all;
        for (int kind = 0; kind <= int(TExportTemplate::SaleRegister); ++kind)
            all.push_back(CutTemplate(ExportTemplateLines(TExportTemplate(kind))));
        return all;
    }();
    return cut[size_t(kind)];
}

bool HasLineBreak(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

void AppendExportBlock(QString& text, TExportTemplate kind, const TBlockValues& values)
{
    for (const TemplatePiece& piece : TemplatePieces(kind)) {
        text += piece.Text;
        if (piece.Name.isEmpty())
            continue;
        if (const auto lines = values.Lines.constFind(piece.Name); lines != values.Lines.cend()) {
            text += *lines;
        } else if (const auto value = values.Texts.constFind(piece.Name); value != values.Texts.cend()) {
            text += HasLineBreak(*value) ? OnOneLine(*value) : *value;
        }
    }
}

QString FillExportBlock(TExportTemplate kind, const TBlockValues& values)
{
    QString block;
    AppendExportBlock(block, kind, values);
    return block;
}

QString ExportAmount(TMoney value)
{
    return PointFixed(value, 4);
}
QString ExportRate(TRate value)
{
    return PointFixed(value, 6);
}
QString ExportRegisterPercent(TPercent value)
{
    return PointFixed(value, 1);
}
QString ExportVatFraction(TPercent value)
{
    return PointFixed(value * 10, 4);
}
QString ExportVatPercent(TPercent value)
{
    return PointFixed(value * 10, 2);
}
QString ExportDiscount(TPercent value)
{
    return PointFixed(value, 1);
}

namespace {

// The value's last digits, with leading zeros.
void AppendDigits(QString& text, int value, int digits)
{
    const qsizetype end = text.size() + digits;
    text.resize(end);
    for (qsizetype at = end - 1; at >= end - digits; --at, value /= 10)
        text[at] = QChar(u'0' + value % 10);
}

} // namespace

QString ExportDate(TDay day)
{
    if (day == 0)
        return {};
    const QDate date = ToDate(day);
    QString text;
    text.reserve(10);
    AppendDigits(text, date.year(), 4);
    text += u'-';
    AppendDigits(text, date.month(), 2);
    text += u'-';
    AppendDigits(text, date.day(), 2);
    return text;
}

QString ExportPeriod(TDay day)
{
    if (day == 0)
        return {};
    const QDate date = ToDate(day);
    QString text;
    text.reserve(6);
    AppendDigits(text, date.month(), 2);
    AppendDigits(text, date.year(), 4);
    return text;
}

TExportAddress SplitExportAddress(const QString& address, bool domestic)
{
    QString text = address;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    if (text.trimmed() == u"00-000")
        return {};
    if (!domestic) {
        QStringList lines = text.remove(u'\n').split(QChar('\r'));
        for (QString& line : lines)
            line = line.trimmed();
        lines.removeAll(QString());
        return {.Street = lines.join(QStringLiteral(", "))};
    }
    const QStringList parts = text.split(QChar('\r'));
    TExportAddress split;
    split.Postal = parts.value(0);
    split.City = parts.value(1);
    split.Street = parts.value(2);
    return split;
}

TExportAddress SplitExportAddress(const ExportContractor& agent)
{
    // A row without a contractor has no address at all; only a contractor marked domestic keeps the three fields.
    return SplitExportAddress(agent.Adress, agent.L.isEmpty() || agent.L == u"1");
}

QString WriteExportInfo(const ExportFirm& firm)
{
    TBlockValues values;
    values.Texts = {
        {"programname", ProductName},
        {"version", VersionToText(ExportedVersion)},
        {"firmdepartment", firm.Department},
        {"firmarea", firm.Area},
        {"firmname", firm.Name},
        {"firmcity", firm.City},
        {"firmpostal", firm.Postal},
        {"firmstreet", firm.Street},
        {"firmnip", firm.Nip},
    };
    return FillExportBlock(TExportTemplate::Info, values);
}

QString WriteExportContractor(const ExportContractor& agent)
{
    const TExportAddress address = SplitExportAddress(agent);
    TBlockValues values;
    values.Texts = {
        {"agentinfo", agent.Info},
        {"agentid", QString::number(agent.Id)},
        {"agentcode", ShownAgentCode(agent.Code)},
        {"agentname", agent.Name},
        {"agentpostal", address.Postal},
        {"agentcity", address.City},
        {"agentstreet", address.Street},
        {"agentnip", agent.Nip},
        {"agentlocal", agent.L == u"1" ? QStringLiteral("Krajowy") : QString()},
        {"agentdiscount", ExportDiscount(agent.Discount)},
    };
    return FillExportBlock(TExportTemplate::Contractor, values);
}

QString WriteExportStock(const ExportStock& stock)
{
    return FillExportBlock(TExportTemplate::Stock, {.Texts = {{"stockcode", stock.Code}, {"stockname", stock.Name}}});
}

QString WriteExportVatRate(const ExportVatRate& rate)
{
    TBlockValues values;
    values.Texts = {
        {"vatenabled", rate.Enabled},
        {"vatcode", rate.Code},
        {"vatpart", ExportVatFraction(rate.Percent)},
        {"vatpercent", ExportVatPercent(rate.Percent)},
    };
    return FillExportBlock(TExportTemplate::VatRate, values);
}
