// The window's state as tolvane-report prints it: JSON after the contract,
// or a readable page-by-page text.
#pragma once

#include "form/Form.h"
#include "form/exports/FormJson.h"
#include "form/exports/FormText.h"

namespace tolvane::report {

// {"tabs": {caption: visible}, "controls": {name: state}, "messages": [...]}
// (form/exports/FormJson.h).
using form::FormJson;

// The readable text: the pages in tab order, each control with its caption
// and contents (form/exports/FormText.h).
using form::FormText;
using form::PageText;

}  // namespace tolvane::report
