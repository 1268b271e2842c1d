#include "../dispatch/dispatcher.h"
