// What the message windows read.
#pragma once

#include "core/definitions/names.h"
#include "core/types.h"

#include <vector>

struct ReceivedMessage {
    TId Id = 0;
    TId SenderId = 0;
    qint64 SendDate = 0; // in minutes from day 0
    TMessageKind Kind{};
    QString SenderName;
    QString SenderInfo;
    QString Data;
};

// The newest first.
std::vector<ReceivedMessage> LoadReceivedMessages(TId userId);

// The enabled users who accept text messages, and the administrator.
LookupList LoadTextRecipients();
