// The browser's entry: the game in the page's canvas, one frame per display
// refresh (the page's animation frames), on the profile the page keeps in
// IndexedDB (mounted at kProfileDir and read in before main, see shell/pre.js).
#include <SDL.h>
#include <emscripten.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "HeadlessGame.h"
#include "app/desktop/GameInput.h"
#include "app/desktop/PlayWindow.h"
#include "app/desktop/TestAdOverlay.h"
#include "app/desktop/UiPass.h"
#include "app/web/WebState.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using namespace strikeline;

constexpr const char* kProfileDir = "/profile";
constexpr size_t kKeptLogLines = 40;

struct WebGame {
  std::unique_ptr<app::HeadlessGame> game;
  desktop::PlayOptions options;
  std::unique_ptr<desktop::PlaySession> session;
  std::unique_ptr<LogListening> logListening;
  std::deque<std::string> log;  // the latest lines, for the state
  std::string state;            // the last state handed to the page
  bool over = false;
};
WebGame* page = nullptr;  // made once in main, lives as long as the page

// The page's own hooks (shell/pre.js).
// `text` for the player; `detail`, when given, the game's own line for whoever helps them.
EM_JS(void, PageNoticeWithDetail, (const char* heading, const char* text, const char* detail),
      { Module.strikelineNotice(UTF8ToString(heading), UTF8ToString(text), UTF8ToString(detail)); });
void PageNotice(const char* heading, const char* text) { PageNoticeWithDetail(heading, text, ""); }
EM_JS(void, PageFrameDone, (), { Module.strikelineFrameDone(); });
EM_JS(int, PageFitWidth, (), { return Module.strikelineFit()[0]; });
EM_JS(int, PageFitHeight, (), { return Module.strikelineFit()[1]; });
EM_JS(double, PageDevicePixelRatio, (), { return window.devicePixelRatio || 1; });

// What a saved record keeps, in a player's words.
std::string WhatItKeeps(std::string_view record) {
  static const std::pair<std::string_view, const char*> kRecords[] = {
      {"UserCurrency", "your Cash"},          {"UserSaveData", "your level and look"},
      {"UserInventory", "the items you own"}, {"UserAchievement", "your achievements"},
      {"UserTimer", "your timers"},           {"BasicUserData", "your settings"}};
  for (const auto& [name, what] : kRecords)
    if (record == name) return what;
  return "part of your progress";
}

// A damaged record, a save that failed: the player is told on the page, not only in the console.
void TellThePlayer(const std::string& line) {
  constexpr std::string_view kPrefix = "LocalData: ";
  if (line.rfind(kPrefix, 0) != 0) return;
  const size_t colon = line.find(':', kPrefix.size());
  const std::string what = WhatItKeeps(
      colon == std::string::npos ? "" : std::string_view(line).substr(kPrefix.size(), colon - kPrefix.size()));
  const bool damaged = line.find("kept it as") != std::string::npos || line.find("afresh") != std::string::npos;
  const std::string text = damaged ? "The file that keeps " + what +
                                         " could not be read, so that part starts afresh. The damaged file is kept: "
                                         "nothing was deleted."
                                   : "Saving " + what + " did not work; the game goes on and tries again.";
  PageNoticeWithDetail("Your saved progress had a problem", text.c_str(), line.c_str());
}

void KeepLogLine(const LogLine& line) {
  const char* level = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
  page->log.push_back(level + line.text);
  if (page->log.size() > kKeptLogLines) page->log.pop_front();
  if (line.level == LogLevel::Error) TellThePlayer(line.text);
}

void EndSession() {
  page->over = true;
  emscripten_cancel_main_loop();
  page->session.reset();
  if (page->game) page->game->runtime().Quit();  // the quit save
  PageFrameDone();                               // stores it
}

void Frame() {
  if (page->over) return;
  try {
    if (!page->session->Frame()) {
      EndSession();
      PageNotice("Strikeline has stopped", "Reload the page to play again.");
      return;
    }
  } catch (const std::exception& e) {
    EndSession();
    PageNotice("Strikeline has stopped", e.what());
    return;
  }
  PageFrameDone();
}

}  // namespace

extern "C" {

// The page hidden (another tab, the phone's home screen) or shown again.
EMSCRIPTEN_KEEPALIVE void strikeline_set_hidden(int hidden) {
  if (page && page->session && !page->over) page->session->SetHidden(hidden != 0);
}

// The page's size changed (a turned phone, a resized desktop window): CSS pixels.
EMSCRIPTEN_KEEPALIVE void strikeline_resize(int width, int height) {
  if (!page || !page->session || page->over) return;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowSize(window, width, height);
}

// The game's state for the page (WebState.h), as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* strikeline_state() {
  if (!page || !page->session || page->over) return "null";
  page->state = web::StateJson(Runtime::Current().paused(), page->log);
  return page->state.c_str();
}

}  // extern "C"

int main() {
  page = new WebGame;
  page->logListening = std::make_unique<LogListening>(KeepLogLine);
  app::CommonOptions common;
  common.dataDir = kProfileDir;
  RuntimeSettings settings;
  settings.headless = false;
  try {
    page->game = std::make_unique<app::HeadlessGame>(common, settings);
  } catch (const std::exception& e) {
    // A profile that does not open with the save password is left as it is.
    PageNotice("Your saved progress cannot be opened", e.what());
    return 1;
  }
  Runtime& rt = page->game->runtime();
  const bool hasBoot = std::filesystem::exists(Resources::FileFor("Scenes/Boot"));
  if (!Resources::LoadSceneInto(hasBoot ? "Boot" : "Game")) {
    PageNotice("Strikeline cannot start", "the first scene does not load");
    return 1;
  }
  desktop::TestAdOverlay::Install();

  desktop::PlayOptions& options = page->options;
  options.width = PageFitWidth();
  options.height = PageFitHeight();
  options.vsync = false;      // the page's animation frames pace the loop
  options.resizable = false;  // the page sizes the canvas (strikeline_resize)
  // Screens of two device pixels to the CSS pixel and more show no stair steps
  // worth four samples a pixel (a phone's GPU pays for them in battery).
  options.samples = PageDevicePixelRatio() >= 2 ? 0 : 4;
  auto ui = std::make_shared<desktop::UiPass>();
  options.overlays.push_back(ui);
  desktop::WireGameInput(options, ui);
  // A page cannot close itself: Escape with nothing to go back from does nothing.
  options.onKey = [play = options.onKey](const std::string& key, bool pressed, desktop::InputMoment at) {
    const bool handled = play && play(key, pressed, at);
    return handled || key == "Escape";
  };
  try {
    page->session = std::make_unique<desktop::PlaySession>(rt, options);
  } catch (const std::exception& e) {
    PageNotice("Strikeline cannot start", e.what());
    return 1;
  }
  SDL_StopTextInput();  // keys are game keys: Space must not reach the page as text
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
