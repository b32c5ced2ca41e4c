#include "input/selection/clickable.h"
