// Registers the reflected types of the saved profile (local data store, constants,
// currency and item settings) and the record kinds the profile tools know, and
// hands the layers below the profile what they reach of it: the sound switches
// (MusicController), the cheat switch (FPSDisplay) and the paying of rewards
// (UserAchievement). Safe to call more than once.
#pragma once

void RegisterProfileTypes();
