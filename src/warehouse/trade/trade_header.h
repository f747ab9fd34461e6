// The header that documents with a contractor share: the supplier or receiver, and one of his orders.
#pragma once

#include "warehouse/frame/document_shape.h"
#include "warehouse/trade/order_queries.h"

// A return may name an order that is complete, since it is the delivery that completed it.
std::vector<HeaderField> TradeHeader(TradeSide side, bool isReturn = false);

inline const QString OrderLinesCaption = "I&ndeksy do dyspozycji wg zamówienia";

// The item kinds that the warehouse may hold.
TIndexKinds ItemKindsOfStock(TId stockId);
