#include "data/documents/register.h"

#include "data/documents/ledger/registration.h"

namespace {

using enum TDocType;

constexpr TDocTypes IssuesToProduction{RW, RWD, RU, RZ};
constexpr TDocTypes ReturnsFromProduction{ZW, ZWR, PO, PWR, PB};
constexpr TDocTypes ProductionReceipts{PP, PW, ZPP, ZPW};

} // namespace

Result<RegisteredDocument> RegisterPZ(const TDocument& document)
{
    return RegisterDocument(document, {PZ, ZU});
}

Result<RegisteredDocument> RegisterWZZ(const TDocument& document)
{
    return RegisterDocument(document, WZZ);
}

Result<RegisteredDocument> RegisterWZ(const TDocument& document)
{
    return RegisterDocument(document, {WZ, SU});
}

Result<RegisteredDocument> RegisterPZZ(const TDocument& document)
{
    return RegisterDocument(document, PZZ);
}

Result<RegisteredDocument> RegisterPK(const TDocument& document)
{
    return RegisterDocument(document, PK);
}

Result<RegisteredDocument> RegisterRW(const TDocument& document)
{
    return RegisterDocument(document, IssuesToProduction);
}

Result<RegisteredDocument> RegisterZW(const TDocument& document)
{
    return RegisterDocument(document, ReturnsFromProduction);
}

Result<RegisteredDocument> RegisterPPW(const TDocument& document)
{
    return RegisterDocument(document, ProductionReceipts);
}

Result<RegisteredDocument> RegisterRWN(const TDocument& document)
{
    return RegisterDocument(document, RWN);
}

Result<RegisteredDocument> RegisterZWN(const TDocument& document)
{
    return RegisterDocument(document, ZWN);
}

Result<RegisteredDocument> RegisterMW(const TDocument& document)
{
    return RegisterDocument(document, {MW, PZL});
}

Result<RegisteredDocument> RegisterMP(const TDocument& document)
{
    return RegisterDocument(document, MP);
}

Result<RegisteredDocument> RegisterMM(const TDocument& document)
{
    return RegisterDocument(document, MMMinus);
}

Result<RegisteredDocument> RegisterPZQ(const TDocument& correction)
{
    return RegisterCorrection(correction, {PZ, ZU, PK});
}

Result<RegisteredDocument> RegisterWZZQ(const TDocument& correction)
{
    return RegisterCorrection(correction, WZZ);
}

Result<RegisteredDocument> RegisterWZQ(const TDocument& correction)
{
    return RegisterCorrection(correction, {WZ, SU});
}

Result<RegisteredDocument> RegisterPZZQ(const TDocument& correction)
{
    return RegisterCorrection(correction, PZZ);
}

Result<RegisteredDocument> RegisterRWQ(const TDocument& correction)
{
    return RegisterCorrection(correction, IssuesToProduction);
}

Result<RegisteredDocument> RegisterZWQ(const TDocument& correction)
{
    return RegisterCorrection(correction, ReturnsFromProduction);
}

Result<RegisteredDocument> RegisterPPWQ(const TDocument& correction)
{
    return RegisterCorrection(correction, ProductionReceipts);
}

Result<RegisteredDocument> RegisterMWQ(const TDocument& correction)
{
    return RegisterCorrection(correction, {MW, PZL, RWN});
}

Result<RegisteredDocument> RegisterMPQ(const TDocument& correction)
{
    return RegisterCorrection(correction, {MP, ZWN});
}
