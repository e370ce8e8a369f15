#include "tools/platform/TiktokLogin.h"
