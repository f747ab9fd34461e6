#include "core/definitions/fixed_texts.h"

const QString ConfirmText = "Jesteś pewien?";
const QString UnknownErrorText = "Nieznany błąd";
const QString SystemDateChangedText = "Data systemowa została przestawiona";
const QString NoLinesText = "Dokument nie zawiera żadnej pozycji";
const QString StockDeletedText = "Magazyn został skasowany";
const QString ReceiverDeletedText = "Odbiorca został skasowany";
const QString SupplierDeletedText = "Dostawca został skasowany";
const QString EmployeeDeletedText = "Pracownik został skasowany";
const QString DefectDeletedText = "Symbol defektu został skasowany";
const QString OprRepeatDeletedText = "Kod przyczyny operacji dodatkowej został skasowany";
const QString OrderDeletedText = "Zamówienie zostało skasowane";
const QString CommisionDeletedText = "Zlecenie zostało skasowano";
const QString IndexDeletedText = "Przynajmniej jeden indeks został skasowany";
const QString LocationDeletedText = "Przynajmniej jedna lokalizacja została skasowana";
const QString BatchDeletedText = "Przynajmniej jedna partia została skasowana";
const QString StockShortageText =
    "Przynajmniej dla jednego indeksu wydanie nie jest możliwe z powodu braku w magazynie lub rezerwacji";
const QString IndicationOrderText = "Przynajmniej dla jednego indeksu niepoprawna kolejność konkretnych wskazań";
const QString IndicationSumExceededText = "Przynajmniej dla jednego indeksu przekroczona suma konkretnych wskazań";
const QString TotalQuantityExceededText =
    "Przynajmniej dla jednego indeksu przekroczona sumaryczna ilość (NIE MOŻLIWE)";
const QString CommisionChangedText = "Karta zleceniowa została zmieniona";
const QString UnissuedQuantityExceededText = "Przynajmniej dla jednego indeksu przekroczono ilość niewydaną";
const QString CommisionQuantityExceededText = "Przekroczona ilość na zleceniu";
const QString CommisionQuantityFarExceededText = "Przekroczona ilość na zleceniu ponad 25%";
const QString DisposableValueExceededText = "Przynajmniej dla jednego indeksu przekroczono wartość dysponowaną";
const QString StocktakingInProgressText =
    "Przynajmniej dla jednego indeksu zliczona ilość w trakcie remanentu/inwentaryzacji";
const QString HighPriorityOperationText = "System wykonuje działanie o wysokim priorytecie ...";
