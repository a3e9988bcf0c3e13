/*
 * Decides how much of each slot a save lets the lists show, from slot 0's password, the
 * restricted-view flag and which teams the first team has met.
 */
#include "analysis/Visibility.h"

namespace tolvane {

bool NotAvailable(const Analysis& a) { return !a.slots[0].password.empty(); }

bool MetByFirstTeam(const Analysis& a, int slot) {
  const int32_t team = a.GetTeam(slot);
  return Analysis::ValidTeam(team) && a.hasMet[0][size_t(team)] != 0;
}

bool SeenByFirstTeam(const Analysis& a, int slot) { return !a.restrictedView || slot == 0 || MetByFirstTeam(a, slot); }

Detail DetailOf(const Analysis& a, int slot) {
  // A hidden course in the restricted view shows every slot by name only, met or not.
  if (NotAvailable(a) && a.restrictedView) return Detail::NameOnly;
  if (a.restrictedView && !MetByFirstTeam(a, slot)) return Detail::Nothing;
  return a.slots[size_t(slot)].leaderType >= 0 ? Detail::Everything : Detail::NameOnly;
}

bool Listed(const Analysis& a, int slot) {
  return DetailOf(a, slot) != Detail::Nothing && !a.slots[size_t(slot)].leaderName.empty();
}

}  // namespace tolvane
