// Replaces all tables at one stroke. A change of structure commits on its own, so no transaction could guard a
// restore: it fills a second set of tables, and keeps the replaced ones until it is sure of the new.
#pragma once

inline constexpr char StagedPrefix[] = "staged_";
inline constexpr char ReplacedPrefix[] = "replaced_";

// The staged tables become the live ones, and the live ones the replaced.
void SwapInStagedTables();
void SwapBackReplacedTables();

// Puts the replaced tables back if a workstation died between swapping in an old backup and converting it.
void UndoInterruptedSwap();

// At the start of a workstation: what an interrupted restore, or one whose last drop failed, left behind is put back
// or dropped. Does nothing while another workstation restores or upgrades.
void DropLeftoverTables();
