// The main menu and the topic menu as tables. An item names its command by a tag, and so do the speed bar's buttons.
#pragma once

#include "entries/menu.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The commands that the shell carries out itself.
enum class TShellItem {
    About,
    Backup,
    ChangeDate,
    ChangePassword,
    CloseMonth,
    Customize,
    Exit,
    FirmData,
    FirstSteps,
    LoginShortcut,
    Logout,
    OpenYear,
    ReceiveMessages,
    Restore,
    SendMessage,
    Server,
    ServiceFile,
    Users,
    Wallpaper,
};

using MenuTag = std::variant<TMenuItem, TShellItem>;

struct MenuNode;
using MenuNodes = std::vector<MenuNode>;

// A separator, a command or a submenu.
struct MenuNode {
    MenuNode() = default;
    MenuNode(const char* caption, MenuTag tag) : Caption(caption), Tag(tag) {}
    MenuNode(const char* caption, MenuNodes items) : Caption(caption), Items(std::move(items)) {}

    QString Caption;
    std::optional<MenuTag> Tag;
    MenuNodes Items;
};

// The commands by kind of window.
MenuNodes MainMenu();
// The same commands by business topic, one submenu for each.
MenuNodes TopicMenu();
