// The note on how much of a save the pages show (analysis/Visibility.h),
// and which slot a player selector stands for.
#pragma once

#include <string>
#include <vector>

#include "analysis/Model.h"
#include "analysis/Visibility.h"
#include "form/Controls.h"

namespace tolvane::form {

// The line above the pages for a save that is not available or seen in the
// restricted view: what is hidden and why; "" for any other save.
// `hiddenPages` are the captions of the tabs the save hides.
std::string ViewNote(const Analysis& a, const std::vector<std::string>& hiddenPages);

// Fills a player selector with the names of the named slots in slot order
// and selects the player the user picked (ComboBox::Picked) when the save
// has one of that name, or else the first.
void FillPlayerSelector(ComboBox& selector, const Analysis& a);

// The slot that the selected item of a player selector stands for: the
// position-th named slot, 18 when there is none. No selection counts as
// position `noSelection`.
int SlotOf(const ComboBox& selector, const Analysis& a, int noSelection);

}  // namespace tolvane::form
