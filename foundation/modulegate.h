#pragma once

class QWidget;

// True when the logged-in role may use the module (PermissionModule id);
// otherwise the user is told so in a "Module Permission" box.
bool checkModulePermission(QWidget* parent, int module);
