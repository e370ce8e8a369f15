#include "tools/platform/TTSidebarManager.h"
