#pragma once
#include "../../facade/window.h"
