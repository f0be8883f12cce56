// Registers the reflected types of the saved profile (local data store, constants,
// currency and item settings) and the record kinds the profile tools know.
// Safe to call more than once.
#pragma once

void RegisterProfileTypes();
