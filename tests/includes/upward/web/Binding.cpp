#include <emscripten/bind.h>
#include <QObject>

#include "cli/SaveReport.h"
#include "form/Form.h"
#include "gui/Binder.h"
#include "web/PageForm.h"
