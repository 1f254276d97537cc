#include "sim/meter.h"

void update_meter() {}
