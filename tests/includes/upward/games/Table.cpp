// A games file that reaches up into the form.
#include "analysis/Model.h"
#include "form/Form.h"
