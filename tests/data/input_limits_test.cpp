// The writers refuse what their windows would never let through, whoever calls them, in the words of the window's
// own limits, and store nothing; a value at the edge of each limit is still stored.
#include "core/dates.h"
#include "core/input_limits.h"
#include "data/admin/state.h"
#include "data/admin/working_date.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/price_lists.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "data/finance/cash_reports.h"
#include "data/finance/payment_sources.h"
#include "data/finance/payments.h"
#include "data/finance/purchase_invoices.h"
#include "data/finance/ue_invoices.h"
#include "data/items/trade_conditions.h"
#include "data/orders/customer_order_lines.h"
#include "data/orders/customer_orders.h"
#include "data/orders/offer_lines.h"
#include "data/orders/offer_requests.h"
#include "data/orders/offers.h"
#include "data/orders/order_generator.h"
#include "data/orders/reservation_list.h"
#include "data/orders/supplier_order_lines.h"
#include "data/orders/supplier_orders.h"
#include "data/production/labour_documents.h"
#include "data/production/order_editing.h"
#include "data/sales/invoice_writes.h"
#include "data/stocktaking/stocktaking.h"
#include "support/database.h"
#include "support/items.h"
#include "support/master_data.h"
#include "support/orders.h"
#include "support/production.h"

namespace {

const QString RecordDays = " musi mieścić się między 1990-01-01 a 2099-12-31";
constexpr TMoney LargestPayment = 999'999'999'900; // 99 999 999,99

// Ids of what the records below refer to.
struct Firm {
    TId Agent = 0;
    TId Euro = 0;
    TId Bank = 0;
    TId Item = 0;
    TId Vat = 0;
    TId Event = 0;
    TId Order = 0;
    TId ExOrder = 0;
    TId Offer = 0;
    TId Request = 0;
    TId Stock = 0;
    TDay Day = ToDay(2026, 3, 10);
    TId Stored = 0; // the good record that an update spoils

    Payment GoodPayment() const
    {
        return {.Kind = TPaymentKind::CashIn,
                .SrcDate = Day,
                .PayDate = Day,
                .CodeId = Bank,
                .AgentId = Agent,
                .ValutId = GetBaseValutId(),
                .Value = 100'000};
    }

    UeInvoice GoodUeInvoice() const
    {
        return {.AgentId = Agent,
                .Code = "RE-1",
                .RegDate = Day,
                .GetDate = Day,
                .VatDate = Day,
                .PayDate = Day + 30,
                .ValutId = Euro,
                .Recount = 4'285'000,
                .Lines = {{.ToBe = {.VocabularyId = Item, .Count = 1'000, .Price = 10'000, .VatId = Vat}}}};
    }

    InvoiceEx GoodPurchaseInvoice() const
    {
        return {.AgentId = Agent,
                .Code = "F/1",
                .RegDate = Day,
                .VatDate = Day,
                .IncDate = Day,
                .PayDate = Day,
                .ValutId = GetBaseValutId()};
    }

    BookEntry GoodBookEntry() const
    {
        return {.Month = 3, .Year = 2026, .DocDate = Day, .BookEventId = Event, .Amounts = {.P10 = 100'000}};
    }

    CustomerOrderLine GoodOrderLine(TId orderId) const
    {
        return {.OrderId = orderId, .ItemId = Item, .Count = 1'000, .Price = 10'000, .VatId = Vat, .DoneDate = Day};
    }

    SupplierOrderLine GoodExOrderLine() const
    {
        return {.OrderId = ExOrder, .ItemId = Item, .UnitId = UnitId("szt"), .Count = 1'000, .Price = 10'000};
    }

    // A pro forma invoice of one line, made out on the working date.
    NewInvoice GoodInvoice() const
    {
        return {.Header = {.Type = TInvoiceType::FP,
                           .RegDate = GetSystemDate(),
                           .DocDate = Day,
                           .BuyerId = Agent,
                           .ReceiverId = Agent},
                .Lines = {{.Item = {.Id = Item},
                           .ToBe = {.Terms = {.Price = 10'000, .VatId = Vat}, .Count = 1'000, .Gross = 12'300}}}};
    }

    OfferRequestLine GoodRequestLine() const
    {
        return {.OrderId = Request, .ItemId = Item, .Count = 1'000, .Price = 10'000, .UnitId = UnitId("szt")};
    }
};

// A record made good and then spoilt in one field.
struct BadValue {
    QString Writer;
    QString Field;
    std::function<Result<>(const Firm&)> Write;
    QString Refusal;
    std::function<TId(const Firm&)> Prepare = {}; // stores the good record that an update spoils
};

template <class T>
Result<> Done(const Result<T>& result)
{
    return result ? Result<>{} : Refuse(result.error());
}

std::vector<BadValue> BadDays()
{
    const TDay bad[] = {-5, 0, ToDay(1900, 1, 1), ToDay(2200, 1, 1)};
    std::vector<BadValue> rows;
    for (const TDay day : bad) {
        const QString shown = day <= 0 ? QString::number(day) : FormatDate(day);
        const auto row = [&](const QString& writer, const QString& caption, auto write) {
            rows.push_back({writer, caption + " = " + shown, write, caption + RecordDays});
        };
        row("InsertPayment", "Z dnia", [day](const Firm& firm) {
            Payment payment = firm.GoodPayment();
            payment.SrcDate = day;
            return Done(InsertPayment(payment));
        });
        row("InsertPayment", "Data operacji", [day](const Firm& firm) {
            Payment payment = firm.GoodPayment();
            payment.PayDate = day;
            return Done(InsertPayment(payment));
        });
        for (const auto& [caption, field] :
             {std::pair{"Data wystawienia", &UeInvoice::RegDate}, std::pair{"Data dokumentu", &UeInvoice::GetDate},
              std::pair{"Obowiązek VAT", &UeInvoice::VatDate}, std::pair{"Termin płatności", &UeInvoice::PayDate}})
            row("InsertUeInvoice", caption, [day, field](const Firm& firm) {
                UeInvoice invoice = firm.GoodUeInvoice();
                invoice.*field = day;
                return Done(InsertUeInvoice(invoice));
            });
        row("InsertBookEntry", "Data zdarzenia", [day](const Firm& firm) {
            BookEntry entry = firm.GoodBookEntry();
            entry.DocDate = day;
            return Done(InsertBookEntry(entry));
        });
        row("MoveWorkingDate", "Nowa data", [day](const Firm&) {
            return MoveWorkingDate({.From = GetSystemDate(), .To = day, .AdminPassword = "tajne1"});
        });
        row("RegisterCashReport", "Do dnia",
            [day](const Firm& firm) { return Done(RegisterCashReport(firm.Bank, day, firm.Day)); });
        // The rest may leave the date empty.
        if (day == 0)
            continue;
        row("InsertPaymentCode", "Z dnia",
            [day](const Firm&) { return Done(InsertPaymentCode({.Code = "BANK2", .Date = day}, {}, 1)); });
        row("InsertCustomerOrder", "Termin realizacji", [day](const Firm& firm) {
            return Done(
                InsertCustomerOrder({.Code = "Z", .AgentId = firm.Agent, .PayAgentId = firm.Agent, .DoneDate = day}));
        });
        row("UpdateOffer", "Termin realizacji",
            [day](const Firm& firm) { return UpdateOffer({.Id = firm.Offer, .DoneDate = day}); });
        row("InsertSupplierOrder", "Wysłano", [day](const Firm& firm) {
            return Done(InsertSupplierOrder({.Code = "D", .AgentId = firm.Agent, .SendDate = day}));
        });
        row("UpdateOfferRequest", "Realizacja", [day](const Firm& firm) {
            return UpdateOfferRequest({.Id = firm.Request, .AgentId = firm.Agent, .AcceptDate = day});
        });
        row("InsertCommision", "Termin realizacji", [day](const Firm& firm) {
            return Done(InsertCommision({.CommCodeId = CommCodeOf(TCommType::Product),
                                         .Code = "A",
                                         .VocabularyId = firm.Item,
                                         .Count = 1'000,
                                         .EndDate = day},
                                        false));
        });
        row("InsertCustomerOrderLine", "Termin realizacji", [day](const Firm& firm) {
            CustomerOrderLine line = firm.GoodOrderLine(firm.Order);
            line.DoneDate = day;
            return InsertCustomerOrderLine(line);
        });
        row("InsertOfferLine", "Termin realizacji", [day](const Firm& firm) {
            OfferLine line = firm.GoodOrderLine(firm.Offer);
            line.DoneDate = day;
            return InsertOfferLine(line);
        });
    }
    return rows;
}

std::vector<BadValue> BadFigures()
{
    const auto payment = [](TMoney value, TMoney settled = 0) {
        return [=](const Firm& firm) {
            Payment payment = firm.GoodPayment();
            payment.Value = value;
            if (settled != 0)
                payment.Lines = {NewSettlement(TSettledInvoice::Sales, 1, settled)};
            return Done(InsertPayment(payment));
        };
    };
    const auto ueInvoice = [](std::function<void(UeInvoice&)> spoil) {
        return [=](const Firm& firm) {
            UeInvoice invoice = firm.GoodUeInvoice();
            spoil(invoice);
            return Done(InsertUeInvoice(invoice));
        };
    };
    const auto bookEntry = [](std::function<void(BookEntry&)> spoil) {
        return [=](const Firm& firm) {
            BookEntry entry = firm.GoodBookEntry();
            spoil(entry);
            return Done(InsertBookEntry(entry));
        };
    };
    const auto orderLine = [](std::function<void(CustomerOrderLine&)> spoil) {
        return [=](const Firm& firm) {
            CustomerOrderLine line = firm.GoodOrderLine(firm.Order);
            spoil(line);
            return InsertCustomerOrderLine(line);
        };
    };
    const QString value = "Wartość musi mieścić się między 0,00 a 99 999 999,99";
    const QString settled = "Wartość rozliczenia musi mieścić się między -99 999 999,99 a 99 999 999,99";
    const QString rate = "Kurs waluty musi mieścić się między 0,000001 a 999 999,999999";
    const QString ueCount = "Ilość musi mieścić się między 0,000 a 99 999 999,999";
    const QString orderedCount = "Ilość musi mieścić się między 0,001 a 999 999,999";
    const QString month = "Miesiąc musi mieścić się między 1 a 12";
    const QString year = "Rok musi mieścić się między 1990 a 2099";
    return {
        {"InsertPayment", "Wartość = -0,01", payment(-100), value},
        {"InsertPayment", "Wartość = 100 000 000,00", payment(LargestPayment + 100), value},
        {"InsertPayment", "Wartość = 2^63-1", payment(std::numeric_limits<qint64>::max()), value},
        {"InsertPayment", "rozliczenie = 100 000 000,00", payment(100'000, LargestPayment + 100), settled},
        {"InsertPayment", "rozliczenie = -100 000 000,00", payment(100'000, -LargestPayment - 100), settled},
        {"UpdatePayment", "Wartość = 2^63-1",
         [](const Firm& firm) {
             Payment payment = firm.GoodPayment();
             payment.Id = firm.Stored;
             payment.Value = std::numeric_limits<qint64>::max();
             return UpdatePayment(payment);
         },
         value, [](const Firm& firm) { return OrThrow(InsertPayment(firm.GoodPayment())); }},
        {"InsertUeInvoice", "Kurs waluty = 0", ueInvoice([](UeInvoice& i) { i.Recount = 0; }), rate},
        {"InsertUeInvoice", "Kurs waluty = -1", ueInvoice([](UeInvoice& i) { i.Recount = -RateScale; }), rate},
        {"InsertUeInvoice", "Ilość = -1", ueInvoice([](UeInvoice& i) { i.Lines[0].ToBe.Count = -1'000; }), ueCount},
        {"InsertUeInvoice", "Ilość = 100 000 000",
         ueInvoice([](UeInvoice& i) { i.Lines[0].ToBe.Count = 100'000'000'000; }), ueCount},
        {"InsertUeInvoice", "Cena = -0,01", ueInvoice([](UeInvoice& i) { i.Lines[0].ToBe.Price = -100; }),
         "Cena musi mieścić się między 0,00 a 999 999 999,99"},
        {"UpdateUeInvoice", "Kurs waluty = 0",
         [](const Firm& firm) {
             UeInvoice invoice = *LoadUeInvoice(firm.Stored);
             invoice.Recount = 0;
             return UpdateUeInvoice(invoice);
         },
         rate, [](const Firm& firm) { return OrThrow(InsertUeInvoice(firm.GoodUeInvoice())); }},
        {"InsertBookEntry", "Miesiąc = 0", bookEntry([](BookEntry& e) { e.Month = 0; }), month},
        {"InsertBookEntry", "Miesiąc = 13", bookEntry([](BookEntry& e) { e.Month = 13; }), month},
        {"InsertBookEntry", "Rok = 0", bookEntry([](BookEntry& e) { e.Year = 0; }), year},
        {"InsertBookEntry", "Rok = 99999", bookEntry([](BookEntry& e) { e.Year = 99'999; }), year},
        {"InsertBookEntry", "kolumna 10 = 1 000 000,00",
         bookEntry([](BookEntry& e) { e.Amounts.P10 = 10'000'000'000; }),
         "Kwota kolumny 10 musi mieścić się między -999 999,99 a 999 999,99"},
        {"UpdateBookEntry", "Miesiąc = 13",
         [](const Firm& firm) {
             BookEntry entry = *LoadBookEntry(firm.Stored);
             entry.Month = 13;
             return UpdateBookEntry(entry);
         },
         month, [](const Firm& firm) { return OrThrow(InsertBookEntry(firm.GoodBookEntry())); }},
        {"CloseBookMonth", "Miesiąc = 13",
         [](const Firm&) {
             return CloseBookMonth({2026, 13}, "tajne1");
         },
         month},
        {"InsertCustomerOrderLine", "Ilość = -1", orderLine([](CustomerOrderLine& l) { l.Count = -1'000; }),
         orderedCount},
        {"InsertCustomerOrderLine", "Ilość = 0", orderLine([](CustomerOrderLine& l) { l.Count = 0; }), orderedCount},
        {"InsertCustomerOrderLine", "Ilość = 1 000 000",
         orderLine([](CustomerOrderLine& l) { l.Count = 1'000'000'000; }), orderedCount},
        {"InsertCustomerOrderLine", "Cena = 10 000 000,00",
         orderLine([](CustomerOrderLine& l) { l.Price = 100'000'000'000; }),
         "Cena musi mieścić się między 0,00 a 9 999 999,99"},
        {"InsertCustomerOrderLine", "Rabat = 100,0", orderLine([](CustomerOrderLine& l) { l.Discount = 1'000; }),
         "Rabat musi mieścić się między 0,0 a 99,9"},
        {"UpdateCustomerOrderLine", "Ilość = -1",
         [](const Firm& firm) {
             CustomerOrderLine line = firm.GoodOrderLine(firm.Order);
             line.Count = -1'000;
             return UpdateCustomerOrderLine(line);
         },
         orderedCount,
         [](const Firm& firm) {
             OrThrow(InsertCustomerOrderLine(firm.GoodOrderLine(firm.Order)));
             return TId(0);
         }},
        {"InsertOfferLine", "Ilość = -1",
         [](const Firm& firm) {
             OfferLine line = firm.GoodOrderLine(firm.Offer);
             line.Count = -1'000;
             return InsertOfferLine(line);
         },
         orderedCount},
        {"InsertExOrderLine", "Ilość = -1",
         [](const Firm& firm) {
             SupplierOrderLine line = firm.GoodExOrderLine();
             line.Count = -1'000;
             return InsertExOrderLine(line);
         },
         orderedCount},
        {"UpdateExOrderLine", "Ilość = 0",
         [](const Firm& firm) {
             SupplierOrderLine line = firm.GoodExOrderLine();
             line.Count = 0;
             return UpdateExOrderLine(line, {});
         },
         orderedCount,
         [](const Firm& firm) {
             OrThrow(InsertExOrderLine(firm.GoodExOrderLine()));
             return TId(0);
         }},
        {"InsertPaymentCode", "BO = -0,01",
         [](const Firm&) { return Done(InsertPaymentCode({.Code = "BANK2", .Value = -100}, {}, 1)); },
         "BO musi mieścić się między 0,00 a 999 999 999,99"},
        {"InsertCommision", "Ilość = 1 000 000",
         [](const Firm& firm) {
             return Done(InsertCommision({.CommCodeId = CommCodeOf(TCommType::Product),
                                          .Code = "A",
                                          .VocabularyId = firm.Item,
                                          .Count = 1'000'000'000},
                                         false));
         },
         "Ilość musi mieścić się między 0,000 a 999 999,999"},
        {"InsertCommision", "Ilość = -1",
         [](const Firm& firm) {
             return Done(InsertCommision({.CommCodeId = CommCodeOf(TCommType::Product),
                                          .Code = "A",
                                          .VocabularyId = firm.Item,
                                          .Count = -1'000},
                                         false));
         },
         "Ilość musi mieścić się między 0,000 a 999 999,999"},
        {"InsertInvoiceEx", "Do zapłaty = 100 000 000,00",
         [](const Firm& firm) {
             InvoiceEx invoice = firm.GoodPurchaseInvoice();
             invoice.Brutto = LargestPayment + 100;
             return Done(InsertInvoiceEx(invoice));
         },
         "Do zapłaty musi mieścić się między 0,00 a 99 999 999,99"},
        {"InsertInvoiceEx", "Kurs waluty = 0",
         [](const Firm& firm) {
             InvoiceEx invoice = firm.GoodPurchaseInvoice();
             invoice.Reprice = 0;
             return Done(InsertInvoiceEx(invoice));
         },
         rate},
        {"InsertInvoiceEx", "Netto = -0,01 na fakturze",
         [](const Firm& firm) {
             InvoiceEx invoice = firm.GoodPurchaseInvoice();
             invoice.Lines = {{.ToBe = {.Netto = -100}}};
             return Done(InsertInvoiceEx(invoice));
         },
         "Netto musi mieścić się między 0,00 a 99 999 999,99"},
        {"InsertOfferRequestLine", "Ilość = -1",
         [](const Firm& firm) {
             OfferRequestLine line = firm.GoodRequestLine();
             line.Count = -1'000;
             return InsertOfferRequestLine(line);
         },
         orderedCount},
    };
}

// What the writers' windows never let through together, though each value alone would pass.
std::vector<BadValue> BadRelations()
{
    const auto payment = [](TPaymentKind kind, TMoney value, TPaymentList lines, TDay payDateAfter = 0) {
        return [=](const Firm& firm) {
            Payment payment = firm.GoodPayment();
            payment.Kind = kind;
            payment.Value = value;
            payment.Lines = lines;
            payment.PayDate += payDateAfter;
            return Done(InsertPayment(payment));
        };
    };
    const auto sales = [](TMoney value) { return NewSettlement(TSettledInvoice::Sales, 1, value); };
    const auto purchase = [](TMoney value) { return NewSettlement(TSettledInvoice::Purchase, 1, value); };
    const auto ueInvoice = [](std::function<void(UeInvoice&)> spoil) {
        return [=](const Firm& firm) {
            UeInvoice invoice = firm.GoodUeInvoice();
            spoil(invoice);
            return Done(InsertUeInvoice(invoice));
        };
    };
    const QString settled = "Rozliczono musi mieścić się między 0,00 a 10,00";
    const QString newDate = "Nowa data musi być późniejsza niż data systemu";
    return {
        {"InsertPayment", "Data operacji po Z dnia", payment(TPaymentKind::CashIn, 100'000, {}, 1),
         "Data operacji nie może być późniejsza niż data \"Z dnia\""},
        {"UpdatePayment", "Data operacji po Z dnia",
         [](const Firm& firm) {
             Payment payment = firm.GoodPayment();
             payment.Id = firm.Stored;
             payment.PayDate = payment.SrcDate + 1;
             return UpdatePayment(payment);
         },
         "Data operacji nie może być późniejsza niż data \"Z dnia\"",
         [](const Firm& firm) { return OrThrow(InsertPayment(firm.GoodPayment())); }},
        {"InsertPayment", "wpływ rozlicza więcej niż wartość", payment(TPaymentKind::CashIn, 100'000, {sales(100'100)}),
         settled},
        {"InsertPayment", "wpływ rozlicza same zobowiązania",
         payment(TPaymentKind::CashIn, 100'000, {purchase(50'000)}), settled},
        {"InsertPayment", "wypływ rozlicza więcej niż wartość",
         payment(TPaymentKind::CashOut, 100'000, {purchase(60'000), purchase(50'000)}), settled},
        {"InsertPayment", "kompensata z wartością", payment(TPaymentKind::Unnumbered, 100'000, {}),
         "Kompensata nie może mieć wartości"},
        {"InsertPayment", "kompensata 100,00 wobec 80,00",
         payment(TPaymentKind::Unnumbered, 0, {sales(1'000'000), purchase(800'000)}),
         "Kompensata musi rozliczać należności i zobowiązania w tej samej kwocie"},
        {"InsertUeInvoice", "Data wystawienia przed datą dokumentu",
         ueInvoice([](UeInvoice& i) { i.RegDate = i.GetDate - 1; }),
         "Data wystawienia nie może poprzedzać daty dokumentu"},
        {"InsertUeInvoice", "Obowiązek VAT przed datą dokumentu",
         ueInvoice([](UeInvoice& i) { i.VatDate = i.GetDate - 1; }),
         "Obowiązek VAT nie może poprzedzać daty dokumentu"},
        {"RegisterCashReport", "Do dnia = data systemu",
         [](const Firm& firm) { return Done(RegisterCashReport(firm.Bank, GetSystemDate(), firm.Day)); },
         "Raport kasowy może obejmować tylko dni przed datą systemu",
         [](const Firm& firm) {
             OrThrow(InsertPayment(firm.GoodPayment()));
             return TId(0);
         }},
        {"MoveWorkingDate", "Nowa data = data systemu",
         [](const Firm&) {
             return MoveWorkingDate({.From = GetSystemDate(), .To = GetSystemDate(), .AdminPassword = "tajne1"});
         },
         newDate},
        {"MoveWorkingDate", "Nowa data przed datą systemu",
         [](const Firm&) {
             return MoveWorkingDate({.From = GetSystemDate(), .To = GetSystemDate() - 1, .AdminPassword = "tajne1"});
         },
         newDate},
    };
}

// The writers that came after the first table, each given what its window refuses.
std::vector<BadValue> MoreBadFigures()
{
    const auto freeEntry = [](TQuantity count, TMoney price) {
        return [=](const Firm& firm) {
            return Done(InsertRemanentEntry(
                {.StockId = firm.Stock, .VocabularyId = firm.Item, .Count = count, .Price = price}));
        };
    };
    const auto exPrice = [](std::function<void(ExPrice&)> spoil) {
        return [=](const Firm& firm) {
            ExPrice price{.AgentId = firm.Agent,
                          .VocabularyId = firm.Item,
                          .UnitId = UnitId("szt"),
                          .Price = 10'000,
                          .MinValue = 1'000,
                          .DivValue = 1'000,
                          .DelayDay = 14};
            spoil(price);
            return SaveExPrice(price);
        };
    };
    const auto invoice = [](std::function<void(NewInvoice&)> spoil) {
        return [=](const Firm& firm) {
            NewInvoice invoice = firm.GoodInvoice();
            spoil(invoice);
            return Done(RegisterInvoice(invoice));
        };
    };
    const auto reservation = [](TQuantity count) {
        return [=](const Firm& firm) {
            return Done(InsertReservation(
                {.OrderId = firm.Order, .ExStockId = firm.Stock, .VocabularyId = firm.Item, .Count = count}));
        };
    };
    const auto generated = [](TQuantity count, TMoney price) {
        return [=](const Firm& firm) {
            return Done(InsertGeneratedOrders(
                {{.AgentId = firm.Agent, .ValutId = GetBaseValutId(), .Lines = {{firm.Item, count, price, 1}}}},
                "GEN"));
        };
    };
    const QString countedCount = "Ilość musi mieścić się między 0,001 a 999 999,999";
    const QString countedPrice = "Cena musi mieścić się między 0,0000 a 9 999 999,9999";
    const QString discount = "Rabat musi mieścić się między 0,0 a 99,9";
    const QString factor = "Przelicznik kopiowania musi mieścić się między 0,000000 a 999 999,999999";
    return {
        {"InsertRemanentEntry", "Ilość = 0", freeEntry(0, 10'000), countedCount},
        {"InsertRemanentEntry", "Ilość = -1", freeEntry(-1'000, 10'000), countedCount},
        {"InsertRemanentEntry", "Ilość = 1 000 000", freeEntry(1'000'000'000, 10'000), countedCount},
        {"InsertRemanentEntry", "Cena = -0,0001", freeEntry(1'000, -1), countedPrice},
        {"InsertRemanentEntry", "Cena = 10 000 000", freeEntry(1'000, 100'000'000'000), countedPrice},
        {"UpdateRemanentEntry", "Ilość = -1",
         [](const Firm& firm) { return UpdateRemanentEntry({.Id = firm.Stored, .Count = -1'000, .Price = 10'000}); },
         countedCount,
         [](const Firm& firm) {
             return OrThrow(InsertRemanentEntry(
                 {.StockId = firm.Stock, .VocabularyId = firm.Item, .Count = 2'000, .Price = 10'000}));
         }},
        {"SaveAgentIndexConditions", "Cena = 100 000 000,00",
         [](const Firm& firm) {
             return SaveAgentIndexConditions({firm.Agent, firm.Item}, {.Price = LargestPayment + 100});
         },
         "Cena musi mieścić się między 0,00 a 99 999 999,99"},
        {"SaveAgentIndexConditions", "Rabat = 100,0",
         [](const Firm& firm) {
             return SaveAgentIndexConditions({firm.Agent, firm.Item}, {.Discount = 1'000});
         },
         discount},
        {"SetAgentDiscounts", "Rabat = 100,0",
         [](const Firm& firm) { return SetAgentDiscounts(firm.Agent, {firm.Item}, 1'000); }, discount},
        {"SaveExPrice", "Cena = 10 000 000,00", exPrice([](ExPrice& p) { p.Price = 100'000'000'000; }),
         "Cena musi mieścić się między 0,00 a 9 999 999,99"},
        {"SaveExPrice", "Cena = -0,01", exPrice([](ExPrice& p) { p.Price = -100; }),
         "Cena musi mieścić się między 0,00 a 9 999 999,99"},
        {"SaveExPrice", "Pak. = 10 000", exPrice([](ExPrice& p) { p.DivValue = 10'000'000; }),
         "Pak. musi mieścić się między 0,000 a 9 999,999"},
        {"SaveExPrice", "Min. Ilość = -1", exPrice([](ExPrice& p) { p.MinValue = -1'000; }),
         "Min. Ilość musi mieścić się między 0,000 a 9 999,999"},
        {"SaveExPrice", "Dni = 100", exPrice([](ExPrice& p) { p.DelayDay = 100; }),
         "Dni musi mieścić się między 0 a 99"},
        {"InsertPriceList", "Przelicznik = -1,5",
         [](const Firm&) {
             return Done(InsertPriceList({.Name = "Hurt 2", .ValutId = GetBaseValutId()},
                                         {.SourceId = RetailPriceList, .Factor = -1'500'000}));
         },
         factor},
        {"UpdatePriceList", "Przelicznik = 1 000 000",
         [](const Firm&) {
             return UpdatePriceList({.Id = RetailPriceList, .Name = "Detal", .ValutId = GetBaseValutId()},
                                    {.SourceId = WholesalePriceList, .Factor = 1'000'000 * RateScale});
         },
         factor},
        {"InsertReservation", "Ilość = 0", reservation(0), countedCount},
        {"InsertReservation", "Ilość = -1", reservation(-1'000), countedCount},
        {"UpdateReservation", "Ilość = -1", [](const Firm&) { return UpdateReservation({.Id = 1, .Count = -1'000}); },
         countedCount},
        {"InsertGeneratedOrders", "Ilość = 0", generated(0, 10'000), countedCount},
        {"InsertGeneratedOrders", "Cena = -0,01", generated(1'000, -100),
         "Cena musi mieścić się między 0,00 a 9 999 999,99"},
        {"RegisterInvoice", "Cena = -0,0001", invoice([](NewInvoice& i) { i.Lines[0].ToBe.Terms.Price = -1; }),
         "Cena musi mieścić się między 0,0000 a 999 999 999,9999"},
        {"RegisterInvoice", "Cena = 1 000 000 000 EUR po 4,00", invoice([](NewInvoice& i) {
             i.Valut = InvoiceValut{.Rate = 4 * RateScale, .Code = "EUR"};
             i.Lines[0].ToBe.Terms.Price = 4 * 10'000'000'000'000;
         }),
         "Cena musi mieścić się między 0,0000 a 999 999 999,9999"},
        {"RegisterInvoice", "Rabat = 100,1", invoice([](NewInvoice& i) { i.Lines[0].ToBe.Terms.Discount = 1'001; }),
         "Rabat musi mieścić się między 0,0 a 100,0"},
        {"RegisterInvoice", "Ilość = -1", invoice([](NewInvoice& i) { i.Lines[0].ToBe.Count = -1'000; }),
         "Ilość musi mieścić się między 0,000 a 99 999 999,999"},
        {"RegisterInvoice", "Kurs waluty = 0", invoice([](NewInvoice& i) { i.Valut = InvoiceValut{.Rate = 0}; }),
         "Kurs waluty musi mieścić się między 0,000001 a 999 999,999999"},
        {"RegisterInvoiceCorrection", "Ilość = -1",
         [](const Firm& firm) {
             TInvoiceData line = firm.GoodInvoice().Lines[0];
             line.Was = line.ToBe;
             line.ToBe.Count = -1'000;
             return Done(RegisterInvoiceCorrection(
                 {.CorrectedId = firm.Stored, .RegDate = GetSystemDate(), .DocDate = firm.Day, .Lines = {line}}));
         },
         "Ilość musi mieścić się między 0,000 a 99 999 999,999",
         [](const Firm& firm) { return OrThrow(RegisterInvoice(firm.GoodInvoice())).Id; }},
        {"RegisterPR", "Norma = -1",
         [](const Firm& firm) {
             return Done(RegisterPR(
                 {.StockId = firm.Stock, .CommisionId = 1, .Lines = {{.VocabularyId = firm.Item, .Count = -1'000}}}));
         },
         "Przynajmniej jedna pozycja ma ujemną ilość"},
    };
}

// The tables that the writers below write; the headers that the lines refer to stay, and so do the price lists.
constexpr const char* WrittenTables[] = {
    "payment",         "paymentcontent", "ueinvoice",      "ueinvoicecontent", "bookcontent", "orderrequest",
    "emorderrequest",  "exorderrequest", "imorderrequest", "cashboxrpt",       "exinvoice",   "exinvoicecontent",
    "remanent",        "othervat",       "discount",       "agprice",          "sign",        "exprice",
    "reservationwait", "invoice",        "invoicecontent", "document",         "flow"};
constexpr const char* HeaderTables[] = {"ordercard", "emordercard", "exordercard", "imordercard",
                                        "commision", "paymentcode", "pricelist",   "catalogue"};

// Every row of what the writers write, with the counters and the closed month.
QStringList StoredRows()
{
    QStringList rows = Rows("select * from state order by 1,2");
    for (const char* table : WrittenTables)
        rows += Rows(Sql("select * from %s order by 1", Sql::Trusted(table)));
    for (const char* table : HeaderTables)
        rows += Rows(Sql("select * from %s order by 1", Sql::Trusted(table)));
    return rows;
}

class WriterLimits : public DatabaseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        SetSystemDate(ToDay(2026, 3, 12));
        m_firm.Agent = AddAgent("STAL");
        m_firm.Euro = AddValut("EUR");
        m_firm.Bank = OrThrow(InsertPaymentCode({.Code = "KASA", .ValutId = GetBaseValutId()}, {}, 1));
        m_firm.Item = AddItem();
        m_firm.Vat = VatId("23%");
        m_firm.Event = OrThrow(InsertBookEvent({.Code = "ZAK", .Kind = TBookEventKind::Purchase}));
        m_firm.Order = AddOrder(m_firm.Agent, {});
        m_firm.ExOrder = AddExOrder(m_firm.Agent, {});
        m_firm.Offer = OrThrow(InsertOffer({.Code = "OF", .AgentId = m_firm.Agent, .PayAgentId = m_firm.Agent}));
        m_firm.Request = OrThrow(InsertOfferRequest({.Code = "ZAP", .AgentId = m_firm.Agent}));
        m_firm.Stock = StockOf(TStockType::HAN);
    }

    Firm m_firm;
};

TEST_F(WriterLimits, EachWriterRefusesWhatItsWindowRefusesAndStoresNothing)
{
    std::vector<BadValue> rows = BadDays();
    std::ranges::move(BadFigures(), std::back_inserter(rows));
    std::ranges::move(BadRelations(), std::back_inserter(rows));
    std::ranges::move(MoreBadFigures(), std::back_inserter(rows));
    for (const BadValue& row : rows) {
        SCOPED_TRACE((row.Writer + ", " + row.Field).toStdString());
        m_firm.Stored = row.Prepare ? row.Prepare(m_firm) : 0;
        const QStringList before = StoredRows();
        const Result<> written = row.Write(m_firm);
        EXPECT_EQ(written ? QString("stored") : QString(written.error()).replace(QChar::Nbsp, ' '), row.Refusal);
        EXPECT_EQ(StoredRows(), before);
        for (const char* table : WrittenTables)
            Execute("delete from %s", Sql::Trusted(table));
    }
}

// The edges of every limit above are still stored.
TEST_F(WriterLimits, TheEdgesOfEachLimitAreStored)
{
    Payment payment = m_firm.GoodPayment();
    payment.SrcDate = payment.PayDate = LastRecordDay();
    payment.Value = LargestPayment;
    EXPECT_TRUE(InsertPayment(payment));

    UeInvoice invoice = m_firm.GoodUeInvoice();
    invoice.RegDate = invoice.GetDate = invoice.VatDate = invoice.PayDate = FirstRecordDay();
    invoice.Recount = 1;
    invoice.Lines[0].ToBe.Count = 99'999'999'999;
    invoice.Lines[0].ToBe.Price = 9'999'999'999'900;
    EXPECT_TRUE(InsertUeInvoice(invoice));

    EXPECT_TRUE(InsertBookEntry({.Month = 12,
                                 .Year = 2099,
                                 .DocDate = LastRecordDay(),
                                 .BookEventId = m_firm.Event,
                                 .Amounts = {.P10 = 9'999'999'900, .P11 = -9'999'999'900}}));
    EXPECT_TRUE(InsertBookEntry({.Month = 1, .Year = 1990, .DocDate = FirstRecordDay(), .BookEventId = m_firm.Event}));

    CustomerOrderLine line = m_firm.GoodOrderLine(m_firm.Order);
    line.Count = 999'999'999;
    line.Price = 99'999'999'900;
    line.Discount = 999;
    line.DoneDate = 0;
    EXPECT_TRUE(InsertCustomerOrderLine(line));
    SupplierOrderLine exLine = m_firm.GoodExOrderLine();
    exLine.Count = 1;
    EXPECT_TRUE(InsertExOrderLine(exLine));

    EXPECT_EQ(Rows("select Value from payment"), QStringList{"999999999900"});
    EXPECT_EQ(Rows("select Recount from ueinvoice"), QStringList{"1"});
    EXPECT_EQ(Rows("select Count,Price from ueinvoicecontent"), QStringList{"99999999999|9999999999900"});
    EXPECT_EQ(Rows("select Year,Month from bookcontent order by Year"), (QStringList{"1990|1", "2099|12"}));
    EXPECT_EQ(Rows("select Count,DoneDate from orderrequest"), QStringList{"999999999|0"});
    EXPECT_EQ(Rows("select Count from exorderrequest"), QStringList{"1"});
}

// What the windows take at the edges of the rules between fields, and what a caller stores beyond the window's rule.
TEST_F(WriterLimits, TheEdgesOfEachRelationAreStored)
{
    Payment payment = m_firm.GoodPayment();
    payment.PayDate = payment.SrcDate - 1;
    EXPECT_TRUE(InsertPayment(payment));
    payment.Kind = TPaymentKind::Unnumbered;
    payment.Value = 0;
    EXPECT_TRUE(InsertPayment(payment)) << "an offset that settles nothing balances";

    // The goods receipt counts the payment term from the supplier's document, which may come before the issue.
    UeInvoice invoice = m_firm.GoodUeInvoice();
    invoice.PayDate = invoice.RegDate - 1;
    EXPECT_TRUE(InsertUeInvoice(invoice));

    EXPECT_TRUE(InsertRemanentEntry({.StockId = m_firm.Stock, .VocabularyId = m_firm.Item, .Count = 1, .Price = 0}));
    EXPECT_TRUE(InsertRemanentEntry(
        {.StockId = m_firm.Stock, .VocabularyId = m_firm.Item, .Count = 999'999'999, .Price = 99'999'999'999}));
    // Bare terms, as the tests of the generators store them: a pack of 0 is none.
    EXPECT_TRUE(SaveExPrice({.AgentId = m_firm.Agent, .VocabularyId = m_firm.Item, .DelayDay = 99}));
    EXPECT_TRUE(SetAgentDiscounts(m_firm.Agent, {m_firm.Item}, 999));
    NewInvoice given = m_firm.GoodInvoice();
    given.Lines[0].ToBe.Terms.Discount = 1'000;
    EXPECT_TRUE(RegisterInvoice(given)) << "a sales invoice may give its goods away";
    EXPECT_TRUE(
        InsertPriceList({.Name = "Zerowy", .ValutId = GetBaseValutId()}, {.SourceId = RetailPriceList, .Factor = 0}));

    EXPECT_EQ(Rows("select Kind,SrcDate-PayDate,Value from payment order by Id"), (QStringList{"0|1|100000", "2|1|0"}));
    EXPECT_EQ(Rows("select RegDate-PayDate from ueinvoice"), QStringList{"1"});
    EXPECT_EQ(Rows("select Count,Price from remanent order by Id"), (QStringList{"1|0", "999999999|99999999999"}));
    EXPECT_EQ(Rows("select DivValue,DelayDay from exprice"), QStringList{"0|99"});
}

// What failed with a sum beyond 64 bits: a cash box full of the largest payments still reports.
TEST_F(WriterLimits, ACashReportSumsTheLargestPayments)
{
    const TId box = OrThrow(InsertPaymentCode({.Code = "KASA2", .ValutId = GetBaseValutId()}, {.CashReport = 1}, 1));
    constexpr int Count = 40;
    for (int number = 0; number < Count; ++number) {
        Payment payment = m_firm.GoodPayment();
        payment.CodeId = box;
        payment.Value = LargestPayment;
        OrThrow(InsertPayment(payment));
    }
    const CashReportProposal proposal = GetCashReportProposal(box, m_firm.Day);
    EXPECT_EQ(proposal.Count, Count);
    EXPECT_EQ(proposal.Sum, Count * LargestPayment);
    EXPECT_TRUE(RegisterCashReport(box, m_firm.Day, proposal.FromDate));
    EXPECT_EQ(SelectValue("select count(*) from payment where CashBoxRptId<>0"), Count);
}

} // namespace
