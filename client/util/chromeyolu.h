#pragma once

#include <QString>

// Full path of an installed Chrome or Chromium; empty when there is none.
QString ChromeYolu();
