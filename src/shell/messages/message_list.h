// The list of the messages that the user has received.
#pragma once

#include <functional>

// What the main window wants to hear from the list.
struct MessageListHooks {
    std::function<void(bool anyWaiting)> SetMessageBlink = {}; // after every reload
    std::function<void()> CheckMessages = {};                  // when the list closes
};

void ShowReceivedMessages(const MessageListHooks& hooks = {});
// False when the list is not open. A database error is thrown.
bool ReloadReceivedMessages();
