// The look-up edit: picks an object by the start of its short text, with a list under it and a picker button.
#pragma once

#include "core/types.h"
#include "ui/edits/panel_edit.h"

#include <functional>
#include <optional>

class TAutoAdjustForm;

struct LookupOptions {
    // Called at first use and at every reload.
    std::function<LookupList()> Load;
    // Where Load leaves out disabled objects: a list with them, to name the one that a record still holds.
    std::function<LookupList()> LoadAll;
    // Run by the button and F2 with the current id; gives the chosen one. Without it the button drops the list.
    std::function<std::optional<TId>(TId)> Pick;
    // Run by the button and F2 in place of Pick while the edit is read-only, to show the chosen object. Without it,
    // or without an object chosen, a read-only edit's button is disabled.
    std::function<void(TId)> Open;
    // The ways of picking; Pick reads the current one from Button()->Value().
    std::vector<ButtonMode> Modes;
    bool RadioModes = false; // the current way checked in the menu
    bool NoModeYet = false;  // none of the ways is current until one is chosen
    Icon Glyph = Icon::Search;
    // The width in characters; 0 stretches.
    int Chars = 0;
    int DropDownCount = 8;
    bool FixedPitch = false;
    bool ReadOnly = false;
    // Shown while no chosen entry gives its long text.
    QString Hint;
    // Of the button, whatever is chosen.
    QString ButtonHint;
    // Says why a text that names no entry of the list was not taken, when the edit is left; an empty text clears it
    // without a word.
    std::function<QString(const QString& typed)> Refusal;
    // The text itself is the value, as a pattern that the entries only propose: a text that names no entry stays
    // when the edit is left. Read it with `text()`; OnTyped tells of its changes.
    bool FreeText = false;
};

// The entry of the list whose short text is `typed`, whatever its case; null when none is.
const LookupItem* FindTyped(const LookupList& items, const QString& typed);

// OnChange fires whenever IdValue() changes, by typing or by code.
class TAutoAdjust : public TPanelEdit {
public:
    static constexpr TId NoMatch = -1;

    explicit TAutoAdjust(const QString& name, LookupOptions options = {});

    // The chosen id, or 0.
    TId Value() const { return std::max<TId>(m_chosen.Id, 0); }
    // For the id that a record holds: it is kept and offered even when the list does not have it.
    void SetValue(TId id);
    // As Value(), but NoMatch while the text is not empty and names no entry.
    TId IdValue() const { return m_chosen.Id; }
    // The chosen entry; its texts are empty when there is none.
    const LookupItem& Item() const { return m_chosen; }

    // For ids that count only while they are offered: any other empties the edit.
    void SelectById(TId id, bool reload = false);
    // Shows and offers an entry that need not be in the list, without loading the list.
    void SetItem(const LookupItem& item);
    // Off, the edit is read-only but its button still picks.
    void SetTyped(bool typed);
    // The button stays enabled while the edit is read-only and empty, for a click handler of the owner's own.
    void KeepButtonEnabled();
    void SetReadOnly(bool readOnly) override;
    void ReloadList();
    const LookupList& List();
    void DropDown();
    void CloseUp();

    // The chooser of the button or F2 was confirmed; fired after OnChange, also when the same entry was chosen again.
    Event<> OnPicked;
    // The button or F2 of a read-only edit showed its entry's card, which may have changed the entry.
    Event<> OnOpened;

private:
    enum class ListWish {
        Hidden,
        Shown,
    };

    void TextTyped(const TextChange& change) override;
    void FinishTyping() override;
    bool WantsKey(const QKeyEvent& key) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void PressButton();
    // Disables the button of a read-only edit that has nothing to open.
    void ShowWhetherButtonWorks();
    TAutoAdjustForm& Popup();
    bool IsListShown() const;
    bool CompleteText();
    void Match(ListWish wish);
    void TakeFromList(qsizetype row);
    void Show(const LookupItem& item);
    void Choose(const LookupItem& item);
    void OfferHeldItem();

    LookupOptions m_options;
    LookupList m_items;
    bool m_loaded = false;
    bool m_onlyPicked = false;
    // The button is disabled for a read-only edit that has nothing to open.
    bool m_buttonIdle = false;
    bool m_buttonKept = false;
    // Offered beside the loaded entries; its id is 0 when there is none.
    LookupItem m_held{};
    LookupItem m_chosen{};
    TAutoAdjustForm* m_popup = nullptr;
};

// The entries in the alphabetical order of their short texts.
LookupList SortList(LookupList items);
