#include "HeadlessGame.h"

#include <stdexcept>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/ProfileTools.h"
#include "_Core/Scripts/UserData/QuitSignal.h"
#include "engine/core/DataDirLock.h"
#include "engine/core/Paths.h"
#include "engine/core/RuntimeModule.h"
#include "engine/save/SaveSettings.h"

namespace strikeline::app {
namespace {
// Ends the run at the end of the frame in which a quit signal arrived.
class QuitSignalWatch : public RuntimeModule {
 public:
  void EndFrame() override {
    if (QuitRequested()) throw Interrupted{QuitSignalNumber()};
  }
};
}  // namespace

HeadlessGame::HeadlessGame(const CommonOptions& options, RuntimeSettings settings) : runtime_(settings) {
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  // A run that writes holds the profile alone; a listing writes nothing, so it
  // may read beside a running game.
  if (!Paths::dataDirReadOnly()) DataDirLock::Acquire(Paths::DataDir());
  if (const std::optional<std::string> refusal = ProfileRefusal(Paths::DataDir(), SaveSettings::Default()))
    throw std::runtime_error(*refusal);
  // Headless frames advance the clock by their own time from the start; a window
  // follows the real clock unless a start is pinned, then advances from there.
  if (settings.headless || options.now) runtime_.wallClock.UseVirtualClock(options.ClockStart());
  RegisterGameTypes();
  InstallQuitSignalHandlers();
  runtime_.Module<QuitSignalWatch>();
}

HeadlessGame::~HeadlessGame() { runtime_.Quit(); }

}  // namespace strikeline::app
