#include "controller/common/session.h"
