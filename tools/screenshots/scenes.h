#pragma once

#include <QString>

class frmMain;
struct Session;

// The windows of the user guide, each brought about by the operations a collector uses and drawn into
// `folder`/<name>.png. The main window is shown and holds a small Standard-mode collection.
namespace guideScenes {

void drawAll(frmMain& window, Session& session, const QString& folder);

} // namespace guideScenes
