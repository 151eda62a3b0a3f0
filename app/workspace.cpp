#include "app/workspace.h"

namespace tarvone {

Workspace::Workspace() : mainWindow_(DocumentCommands{}) {}

}  // namespace tarvone
