#pragma once

class QCoreApplication;

// Loads Qt's own Turkish texts (standard dialogs, context menus, buttons) from the system's Qt
// translations and installs them; false when they are not installed.
bool QtCevirileriniYukle(QCoreApplication &app);
