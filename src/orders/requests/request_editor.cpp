#include "orders/requests/request_editor.h"

#include "orders/customer/order_editor.h"

namespace {

const SupplierHeaderShape OfferRequestHeader{.Name = "TAImOrderEdit",
                                             .Caption = "Edycja zapytania ...",
                                             .Rights = OfferRequestEditRights,
                                             .Writes = {InsertOfferRequest, UpdateOfferRequest},
                                             .Read = GetOfferRequest,
                                             .NoValutWithoutSupplierOwn = true};

} // namespace

std::optional<TId> EditImOrder(TId id)
{
    return EditSupplierHeader(OfferRequestHeader, id);
}

std::optional<TId> EditImOrderPreset(const OfferRequest& preset)
{
    return EditSupplierHeader(OfferRequestHeader, 0, preset);
}
