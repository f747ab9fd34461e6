#include "orders/offers/offer_editor.h"

#include "core/session.h"
#include "orders/customer/order_editor.h"
#include "ui/controls.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/open_window.h"

namespace {

class TASignatureEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights{};

    TASignatureEdit() : EditDialog("TASignatureEdit", "Edycja stopki ofert ...", {420, 240})
    {
        SetForm(Column{Captioned("&Stopka ofert", ESignature).Grow()});
        if (CurrentUserId == AdministratorId) {
            ESignature->SetValue("Administrator nie powinien mieć podpisu");
            ESignature->SetReadOnly(true);
        } else {
            ESignature->SetValue(GetUserSignature(CurrentUserId));
        }
        Watch(ESignature);
    }

protected:
    Result<> Save() override
    {
        if (CurrentUserId == AdministratorId)
            return {};
        return SetUserSignature(CurrentUserId, ESignature->Value());
    }

private:
    Memo* ESignature = new Memo("ESignature", {.Lines = 6, .LineBreak = "\r\n"});
};

const OrderHeaderShape OfferHeader{.Name = "TAEmOrderEdit",
                                   .Caption = "Edycja zapytania ...",
                                   .Writes = {InsertOffer, UpdateOffer},
                                   .Read = GetOffer,
                                   .Footer = [] { ExecuteSignatureEdit(); }};

} // namespace

std::optional<TId> EditEmOrder(TId id)
{
    return EditOrderHeader(OfferHeader, id);
}

std::optional<TId> EditEmOrderPreset(const Offer& preset)
{
    return EditOrderHeader(OfferHeader, 0, preset);
}

bool ExecuteSignatureEdit()
{
    return RunModal<TASignatureEdit>() != nullptr;
}
