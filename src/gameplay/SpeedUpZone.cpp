#include "gameplay/SpeedUpZone.h"

void SpeedUpZone::UpdateHighlight(MainCharacter* /*character*/) {}
