#include "platform/TTSidebarManager.h"
