// The window's state as JSON after the report contract
// (docs/report-contract.md): every page's tab, every control's state under
// its window name, and the messages shown. tolvane-report --json prints it;
// the web page reads it to draw the pages.
#pragma once

#include <string>

namespace tolvane::form {

class Control;
class Form;

// {"tabs": {caption: visible}, "controls": {name: state}, "messages": [...]},
// indented by two blanks, ending in a line break: tolvane-report's --json.
std::string FormJson(const Form& form);
// One control's state as FormJson writes it under its name, on one line.
std::string ControlStateJson(const Control& control);

}  // namespace tolvane::form
