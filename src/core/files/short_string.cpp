#include "core/files/short_string.h"
