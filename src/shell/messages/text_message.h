// Reading and writing a text message.
#pragma once

#include "core/types.h"

void ShowMessageText(TId senderId, const QString& sender, const QString& text);
void ExecuteMessageTextSend(TId recipientId = 0, const QString& text = {});
