#pragma once
#include <QString>

namespace ui {

// Qt keeps its per-session files in XDG_RUNTIME_DIR and, when that is not
// set (a root session, a service, a bare terminal), prints a warning and
// makes a folder of its own. Before the application object exists this sets
// XDG_RUNTIME_DIR to a private folder of the user's under the temporary
// folder: made with mode 0700, or an existing one that is a real folder (no
// link) owned by the user, its mode set back to 0700. A variable already set
// is left as it is. Returns the folder in use ("" when none could be made:
// Qt then falls back to its own).
QString prepararCarpetaEjecucion();

}  // namespace ui
