// Internal messages: texts between users and the program's notifications.
#pragma once

#include "core/definitions/kinds.h"
#include "core/definitions/names.h"
#include "core/types.h"

#include <optional>

// `message.SendDate` counts minutes from day 0.
inline constexpr qint64 MinutesPerDay = 24 * 60;

// Inside a locked write, sending needs "user write, message write, messagesend write".

// Stores nothing without recipients. A failure is thrown.
void SendMessage(TId senderId, const TDatabaseIdArray& recipients, TMessageKind kind, const QString& data);
void SendTextMessage(TId senderId, TId recipientId, const QString& text);
void SendTextMessageToMany(TId senderId, const TDatabaseIdArray& recipients, const QString& text);

// The enabled users who asked for this kind.
TDatabaseIdArray FindMessageRecipients(TMessageKind kind);

// Notifications come from the administrator and go to `FindMessageRecipients`.
void NotifyUsers(TMessageKind kind, const QString& text);
void NotifyUsersOfRecord(TMessageKind kind, TId id);
void NotifyUsersOfIds(TMessageKind kind, const TDatabaseIdArray& ids);

std::optional<TMessageKind> DocumentMessageKind(TDocType docType);
// Sends nothing for a document kind without a message kind.
void NotifyDocument(TDocType docType, TId documentId);

// The message itself goes with its last recipient.
void DeleteReceivedMessage(TId messageId, TId userId);

// The same for all that the user holds.
void DeleteReceivedMessages(TId userId);

bool HasReceivedMessages(TId userId);

// "Jan Nowak (jan)" from the login and the part of the description before its first slash.
QString FormatUserLabel(const QString& name, const QString& info);
