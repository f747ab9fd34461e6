// The key of the cross-section analyses: up to four components, in an order that the user chooses, packed two bits
// each into one number (component n holds its position 1-4 in bits 2(n-1) and 2(n-1)+1, 0 when unused); and the rows
// that the sums by such a key make, their key parts aligned in columns.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <vector>

enum class KeyPart { Buyer = 1, Receiver, Employer, Item, Property };

// Which components a key may hold: the cross-section offers buyer, receiver, salesperson and item; the sales by
// property groups salesperson, item and property.
enum class KeyKind { CrossSection, PropertyGroups };

using AgregateKey = int;

// Buyer 1, salesperson 2, item 3; and the property alone.
inline constexpr AgregateKey CrossSectionKey = 225;
inline constexpr AgregateKey PropertyGroupsKey = 256;

QString KeyPartName(KeyPart part);
std::vector<KeyPart> KeyParts(KeyKind kind);

// 0 when unused.
int KeyPosition(AgregateKey key, KeyPart part);
// The components in position order, stopping at the first position that none holds.
std::vector<KeyPart> KeyOrder(AgregateKey key, KeyKind kind);
AgregateKey KeyOf(const std::vector<KeyPart>& order);
// "Nabywca Handlowiec Indeks".
QString AgregateKeyText(AgregateKey key, KeyKind kind);

// What the user did to the key's list, made to keep its rules: in the cross-section the receiver and the salesperson
// exclude each other (the one just joined stays), and the item is never left out, keeping its place.
std::vector<KeyPart> KeepKeyRules(KeyKind kind, const std::vector<KeyPart>& before, const std::vector<KeyPart>& after);

// The level at which the item is taken.
enum class AgregateLevel { Types, Level1, Level2, Level3, Whole };
QStringList AgregateLevelNames();

// A sum of the query: the item's code levels as far as the level goes, the name, the key's other values.
struct AgregateSum {
    TIndexKind Kind{};
    QString A, B, C, D; // the catalogue codes, empty below the level
    QString Name;       // of the group or item at the level
    QString Employer, Buyer, Receiver, Property;
    TMoney Netto = 0;
    TMoney StockValue = 0;
};

struct TSellAgregateItem {
    TId Id = 0; // the running number of the row, from 1
    QString KeyText;
    QString Name;
    TMoney Netto = 0;
    TMoney StockValue = 0;
};

// Whether a row of the level passes the mask (22 characters, blanks match anything). A row coarser than the mask passes
// where its code agrees with the mask's; at the whole item the code must fit the mask itself.
bool PassesItemMask(AgregateLevel level, const QString& code, const QString& mask);

// The rows in the order of the sums, those that the mask refuses left out, their key parts aligned.
std::vector<TSellAgregateItem> BuildAgregateRows(const std::vector<AgregateSum>& sums, AgregateKey key, KeyKind kind,
                                                 AgregateLevel level, const QString& mask);
