#include "files/short_string.h"
