// How much of a save may be shown.
//
// A save whose first slot has a password is not available: the game's
// course is hidden. In the restricted view (an administrator's password on
// a running game) only the players whose team the first team has met are
// shown.
#pragma once

#include "analysis/Model.h"

namespace tolvane {

bool NotAvailable(const Analysis& a);

// The first team has met the slot's team (a team outside the team tables
// was met by nobody).
bool MetByFirstTeam(const Analysis& a, int slot);

// Whether the slot's player may be shown in a game the first team plays:
// always outside the restricted view, and in it the first player and the
// players the first team has met.
bool SeenByFirstTeam(const Analysis& a, int slot);

// How much of a slot the lists of players show.
enum class Detail { Nothing, NameOnly, Everything };
Detail DetailOf(const Analysis& a, int slot);

// Whether the lists of players name the slot: a slot with a leader's name
// whose detail is not Nothing.
bool Listed(const Analysis& a, int slot);

}  // namespace tolvane
