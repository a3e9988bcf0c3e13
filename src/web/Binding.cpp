// The page's form for JavaScript (embind): `new Module.PageForm()` and its
// methods, named as JavaScript names them. The module's file system
// (Module.FS) holds the files the page hands the form.
#include <emscripten/bind.h>

#include "web/PageForm.h"

// Runs as the module starts, before the page's script can call `new Module.PageForm()`. The
// block's name only has to be unique among the module's binding blocks.
EMSCRIPTEN_BINDINGS(tolvane) {
  using tolvane::web::PageForm;
  // Only the default constructor is exposed, because PageForm's copy is deleted. Each string on
  // the left is the name the page's script calls, so renaming one breaks the script with no
  // compile error. Strings and bools cross over as JavaScript strings and booleans. An object made
  // with `new` lives in the module's heap until the script calls its delete().
  emscripten::class_<PageForm>("PageForm")
      .constructor<>()
      .function("load", &PageForm::Load)
      .function("report", &PageForm::Report)
      .function("changes", &PageForm::Changes)
      .function("controlState", &PageForm::ControlState)
      .function("html", &PageForm::Html)
      .function("pageSection", &PageForm::PageSection)
      .function("typedEdits", &PageForm::TypedEdits)
      .function("typedCombos", &PageForm::TypedCombos)
      .function("clickHeader", &PageForm::ClickHeader)
      .function("selectRows", &PageForm::SelectRows)
      .function("openRow", &PageForm::OpenRow)
      .function("selectItem", &PageForm::SelectItem)
      .function("setEditText", &PageForm::SetEditText)
      .function("exitEdit", &PageForm::ExitEdit)
      .function("typeComboText", &PageForm::TypeComboText)
      .function("clickCheckBox", &PageForm::ClickCheckBox)
      .function("clickButton", &PageForm::ClickButton)
      .function("moveSlider", &PageForm::MoveSlider)
      .function("worldScale", &PageForm::WorldScale)
      .function("pointAt", &PageForm::PointAt)
      .function("timelapseInterval", &PageForm::TimelapseInterval)
      .function("tick", &PageForm::Tick)
      .function("openSavesFolder", &PageForm::OpenSavesFolder)
      .function("startReading", &PageForm::StartReading)
      .function("readRow", &PageForm::ReadRow)
      .function("showRows", &PageForm::ShowRows)
      .function("cancelReading", &PageForm::CancelReading)
      .function("openRules", &PageForm::OpenRules)
      .function("savesTableJson", &PageForm::SavesTableJson)
      .function("savesGamesJson", &PageForm::SavesGamesJson)
      .function("export", &PageForm::Export);
}
