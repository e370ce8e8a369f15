#include "platform/TiktokLogin.h"
