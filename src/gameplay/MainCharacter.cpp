#include "gameplay/MainCharacter.h"

void MainCharacter::Move(strikeline::Vector3 direction) { direction_ = strikeline::Vec3::Normalized(direction); }
