#include "data/orders/supplier_order_status.h"

#include <array>

namespace {

const std::array<const char*, 11> Texts{
    "nieznany",         "niewysłane",          "w toku",       "wysłane",
    "potwierdzone",     "zamknięte",           "puste",        "opóźnione",
    "w toku opóźnione", "zamknięte opóźnione", "potwierdzone",
};

} // namespace

QString SupplierStatusText(TSupplierStatus status)
{
    return Texts.at(static_cast<size_t>(status));
}

TSupplierProgress SupplierProgressOf(const SupplierOrderFacts& facts)
{
    using enum TSupplierProgress;
    if (facts.Ordered == 0)
        return Empty;
    const bool sent = facts.SendDate != 0;
    const bool confirmed = facts.AcceptDate != 0;
    if (facts.Received == 0) {
        if (!sent)
            return confirmed ? ConfirmedNotSend : OpenNotSend;
        return confirmed ? SendConfirmed : OpenSend;
    }
    return facts.Lacking ? InWay : Closed;
}

qint64 SupplierOrderDelay(bool done, TDay acceptDate, TDay lastReceipt, TDay today)
{
    if (acceptDate == 0)
        return 0;
    if (done)
        return lastReceipt != 0 ? lastReceipt - acceptDate : 0;
    return today - acceptDate;
}

TSupplierStatus SupplierStatusOf(TSupplierProgress progress, qint64 delay)
{
    using P = TSupplierProgress;
    using S = TSupplierStatus;
    if (delay < 1) {
        switch (progress) {
        case P::Empty:
            return S::Empty;
        case P::OpenNotSend:
            return S::OpenNotSend;
        case P::InWay:
            return S::InWay;
        case P::OpenSend:
            return S::OpenSend;
        case P::SendConfirmed:
            return S::SendConfirmed;
        case P::Closed:
            return S::Closed;
        case P::ConfirmedNotSend:
            return S::ConfirmedNotSend;
        case P::Unknown:
            return S::Unknown;
        }
    }
    switch (progress) {
    case P::Closed:
        return S::ClosedExpired;
    case P::InWay:
        return S::InWayExpired;
    case P::SendConfirmed:
    case P::ConfirmedNotSend:
        return S::Expired;
    case P::Empty:
        return S::Empty;
    default:
        return S::Unknown;
    }
}
