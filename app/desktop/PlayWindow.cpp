#include "app/desktop/PlayWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/desktop/AudioDevice.h"
#include "app/desktop/FrameTimeStats.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/PassTimes.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/SceneScale.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace strikeline::desktop {
namespace {

using Clock = std::chrono::steady_clock;
// One frame in this many of a --report run is timed pass by pass.
constexpr int kPassSampleEvery = 10;
double MillisBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct EventState {
  const Runtime& rt;
  const PlayOptions& options;
  GlWindow& window;
  bool quit = false;
  bool mouseDown = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  // The window library's time (ms) when the last frame stepped the runtime;
  // none before the first. The coming frame steps the real time since then.
  std::optional<Uint32> lastStepTicks;
  InputMoment at;  // the moment of the event being handled

  // When an event of that time came, on the physics steps' clock.
  InputMoment MomentOf(Uint32 ticks) const {
    if (!lastStepTicks) return std::nullopt;
    return rt.FixedTimeIn(SecondsBetweenTicks(*lastStepTicks, ticks, options.maxFrameDelta));
  }

  void Pointer(Vector2 screen, PointerPhase phase) const {
    if (options.onPointer) options.onPointer(screen.x, screen.y, static_cast<int>(phase), at);
  }
  Vector2 FromWindow(float x, float y) const {
    return WindowToScreen({x, y}, window.WindowSize(), window.DrawableSize());
  }
  Vector2 FromTouch(float nx, float ny) const {  // SDL touch: 0..1 across the window, origin top-left
    const Vector2 d = window.DrawableSize();
    return {nx * d.x, (1 - ny) * d.y};
  }
  void Key(const SDL_KeyboardEvent& k, bool pressed) {
    if (k.repeat) return;
    const char* key = KeyName(k.keysym.sym);
    if (!key) return;
    const bool handled = options.onKey && options.onKey(key, pressed, at);
    if (pressed && !handled && std::string(key) == "Escape") quit = true;
  }

  static const char* KeyName(SDL_Keycode sym) {
    switch (sym) {
      case SDLK_SPACE:
        return "Space";
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return "Return";
      case SDLK_ESCAPE:
      case SDLK_AC_BACK:
        return "Escape";
      case SDLK_r:
        return "R";
      case SDLK_COMMA:
        return "Comma";
      case SDLK_SLASH:
        return "Slash";
      default:
        return nullptr;
    }
  }

  void Handle(const SDL_Event& e) {
    at = MomentOf(e.common.timestamp);
    switch (e.type) {
      case SDL_QUIT:
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          const Vector2 d = window.DrawableSize();
          Camera::SetScreenSize(static_cast<int>(d.x), static_cast<int>(d.y));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown = true;
        Pointer(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), PointerPhase::Began);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        Pointer(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), PointerPhase::Moved);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        Pointer(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), PointerPhase::Ended);
        break;
      case SDL_FINGERDOWN:
        if (fingerDown) break;  // one finger plays
        fingerDown = true;
        finger = e.tfinger.fingerId;
        Pointer(FromTouch(e.tfinger.x, e.tfinger.y), PointerPhase::Began);
        break;
      case SDL_FINGERMOTION:
        if (fingerDown && e.tfinger.fingerId == finger)
          Pointer(FromTouch(e.tfinger.x, e.tfinger.y), PointerPhase::Moved);
        break;
      case SDL_FINGERUP:
        if (!fingerDown || e.tfinger.fingerId != finger) break;
        fingerDown = false;
        Pointer(FromTouch(e.tfinger.x, e.tfinger.y), PointerPhase::Ended);
        break;
      case SDL_KEYDOWN:
        Key(e.key, true);
        break;
      case SDL_KEYUP:
        Key(e.key, false);
        break;
      default:
        break;
    }
  }
};

// Whether the window is in the background: minimised, or without the focus.
struct Background {
  bool minimised = false;
  bool unfocused = false;
  bool Away() const { return minimised || unfocused; }
  // True for the events that change it.
  bool Take(const SDL_Event& e) {
    switch (e.type) {
      case SDL_WINDOWEVENT:
        return TakeWindowEvent(e.window.event);
      // A key or a button press reaching the window shows it has the player's
      // attention, whatever the focus events said: some desktops report the
      // focus lost and never report it back (X with the focus on the root
      // window and the pointer over the game: the keys come here, no focus event does).
      case SDL_KEYDOWN:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN:
        if (!unfocused) return false;
        unfocused = false;
        return true;
      default:
        return false;
    }
  }

 private:
  bool TakeWindowEvent(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        return true;
      case SDL_WINDOWEVENT_RESTORED:
        minimised = false;
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        unfocused = true;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        unfocused = false;
        return true;
      default:
        return false;
    }
  }
};

// Frames at the display's refresh: with vsync the swap waits for it, but where
// it does not (no vsync from the driver, a virtual display) the loop would spin;
// then the rest of the refresh period is slept. A frame whose process CPU time
// (every thread's) is longer than the refresh waits as long as that time, so
// the window takes one core at most: a software renderer on many cores then
// draws fewer frames rather than every core's worth of them.
class FramePacer {
 public:
  FramePacer(const GlWindow& window, bool on) : on_(on) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.window());
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    period_ = std::chrono::microseconds(1000000 / std::clamp(hz, 24, 360));
  }
  double periodMs() const { return static_cast<double>(period_.count()) / 1000.0; }
  // `cpuMs`: the process's CPU time spent on the frame so far.
  void Wait(Clock::time_point frameStart, double cpuMs) {
    if (!on_) return;
    // Smoothed over about ten frames, so one slow frame does not halve the next.
    cpuMs_ = cpuMs_ < 0 ? cpuMs : cpuMs_ + 0.1 * (cpuMs - cpuMs_);
    const auto budget = std::chrono::microseconds(static_cast<long long>(std::min(cpuMs_, kMaxWaitMs) * 1000));
    const auto until = frameStart + std::max(std::chrono::microseconds(period_), budget);
    const auto now = Clock::now();
    if (now < until) std::this_thread::sleep_for(until - now);
  }

 private:
  static constexpr double kMaxWaitMs = 100;  // 10 frames a second at the least
  bool on_;
  std::chrono::microseconds period_{16667};
  double cpuMs_ = -1;
};

// "PAUSED" over the game while the window is in the background, so that a
// player who comes back sees why nothing moves. A canvas of its own above
// every other (the ads' included), kept across the scene change.
GameObject* MakePausedPanel() {
  GameObject* root = GameObject::Create("(window) Paused");
  DontDestroyOnLoad(*root);
  root->AddComponent<Canvas>()->sortingOrder = 2000;
  auto child = [root](const char* name, Vector2 position, Vector2 size, bool stretch) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetParent(&root->transform(), false);
    auto* rect = g->AddComponent<RectTransform>();
    if (stretch) {
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
    }
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return g;
  };
  child("Shade", {0, 0}, {0, 0}, true)->AddComponent<Image>()->color = Color{0.02f, 0.03f, 0.08f, 0.72f};
  auto* title = child("Title", {0, 40}, {500, 110}, false)->AddComponent<Text>();
  title->text = "PAUSED";
  title->fontSize = 80;
  title->bold = true;
  title->color = Color{1, 1, 1, 1};
  auto* hint = child("Hint", {0, -50}, {500, 50}, false)->AddComponent<Text>();
  hint->text = "CLICK OR PRESS A KEY TO GO ON";
  hint->fontSize = 24;
  hint->bold = true;
  hint->color = Color{1, 1, 1, 0.8f};
  root->SetActive(false);
  return root;
}

}  // namespace

struct PlaySession::State {
  State(Runtime& runtime, const PlayOptions& opts)
      : rt(runtime),
        options(opts),
        window(WindowSettings(opts)),
        events{runtime, options, window},
        pacer(window, opts.vsync) {}
  static GlWindowSettings WindowSettings(const PlayOptions& options) {
    GlWindowSettings settings;
    settings.title = options.title;
    settings.width = options.width;
    settings.height = options.height;
    settings.vsync = options.vsync;
    settings.resizable = options.resizable;
    settings.samples = options.samples;
    return settings;
  }
  Runtime& rt;
  const PlayOptions& options;
  GlWindow window;
  SceneRenderer renderer;
  std::optional<AudioDevice> speakers;
  Vector2 drawable;
  EventState events;
  Background away;
  bool hidden = false;  // the host says the game is out of sight (a hidden page)
  FramePacer pacer;
  SceneScale sceneScale;
  FrameTimeStats stats;
  PassTimes passTimes;  // on every kPassSampleEvery-th frame of a --report run
  Clock::time_point last = Clock::now();
  double frameCpu = 0;  // the process's CPU time (ms) at the start of the frame
  bool firstFrame = true;
  int frame = 0;
  int framesDrawn = 0;  // the others were the frame before, still on the screen
  bool over = false;

  Ref<GameObject> pausedPanel;

  void UpdatePause() {
    const bool wanted = away.Away() || hidden;
    if (wanted == rt.paused()) return;
    rt.SetPaused(wanted);
    if (!pausedPanel) pausedPanel = MakePausedPanel();
    pausedPanel->SetActive(wanted);
    if (wanted) {  // the one frame that shows it: a paused window draws no other
      renderer.ForgetShownFrame();
      if (Draw()) window.Swap();
    }
  }
  // Draws the frame unless the window already shows it; true when it drew.
  bool Draw() {
    drawable = window.DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool drew = renderer.RenderIfChanged(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    framesDrawn += drew ? 1 : 0;
    return drew;
  }
};

PlaySession::PlaySession(Runtime& rt, const PlayOptions& options) {
  if (!Runtime::HasCurrent() || &Runtime::Current() != &rt)
    throw std::runtime_error("the runtime to play is not the current one");
  state_ = std::make_unique<State>(rt, options);
  State& s = *state_;
  for (const auto& pass : options.overlays) s.renderer.AddOverlay(pass);
  if (options.sound) {
    s.speakers.emplace(AudioSystem::Get());
    if (!s.speakers->open()) Log::Warning(s.speakers->problem() + "; playing on without sound");
  }
  s.drawable = s.window.DrawableSize();
  Camera::SetScreenSize(static_cast<int>(s.drawable.x), static_cast<int>(s.drawable.y));
}

PlaySession::~PlaySession() = default;

bool PlaySession::Frame() {
  State& s = *state_;
  Runtime& rt = s.rt;
  const PlayOptions& options = s.options;
  if (s.over || (options.frames > 0 && s.frame >= options.frames)) return false;
  ++s.frame;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Minimising or losing the focus is the desktop's going to the background:
    // the game is paused (the store's pause save runs, the reminders are
    // planned) until the window is both shown and focused again (or pressed in).
    if (s.away.Take(e)) s.UpdatePause();
    // Shown again, uncovered or resized, the window may have lost its picture.
    if (e.type == SDL_WINDOWEVENT) s.renderer.ForgetShownFrame();
    s.events.Handle(e);
  }
  if (s.events.quit || rt.quitting()) return !(s.over = true);
  if (rt.paused()) {
    if (options.beforeStep) options.beforeStep();
    if (options.vsync) SDL_WaitEventTimeout(nullptr, 10);  // a host that paces the frames does not wait here
    return true;
  }
  if (options.beforeStep) options.beforeStep();

  // A few frames of a reported run are drawn pass by pass, each waited for.
  const bool sampled = options.report && s.frame % kPassSampleEvery == 0;
  s.renderer.SetPassTimes(sampled ? &s.passTimes : nullptr);
  if (sampled) s.passTimes.Begin();
  const Clock::time_point stepStart = Clock::now();
  s.frameCpu = ProcessCpuMs();
  float delta = s.firstFrame ? Runtime::kHeadlessFrame : static_cast<float>(MillisBetween(s.last, stepStart) / 1000.0);
  delta = std::clamp(delta, 0.0f, std::max(options.maxFrameDelta, 0.001f));
  s.last = stepStart;
  s.events.lastStepTicks = SDL_GetTicks();
  s.firstFrame = false;
  rt.Step(delta);
  if (sampled) s.passTimes.End("step");
  if (rt.quitting()) return !(s.over = true);

  const Clock::time_point drawStart = Clock::now();
  const bool drew = s.Draw();
  const Clock::time_point drawEnd = Clock::now();
  if (drew) {
    s.window.Swap();
    if (sampled) s.passTimes.End("swap");
  }
  s.pacer.Wait(stepStart, ProcessCpuMs() - s.frameCpu);
  // The frame's whole cost: the swap (where a software renderer rasterises) and the pacer's sleep included.
  const double cpuNow = ProcessCpuMs();
  const Clock::time_point now = Clock::now();
  s.stats.Add(MillisBetween(stepStart, drawStart), MillisBetween(drawStart, drawEnd), cpuNow - s.frameCpu,
              MillisBetween(stepStart, now));
  s.renderer.SetSceneScale(s.sceneScale.Measure(cpuNow - s.frameCpu, s.pacer.periodMs()));
  return true;
}

void PlaySession::SetHidden(bool hidden) {
  State& s = *state_;
  s.hidden = hidden;
  // The time spent hidden is not played: the next frame steps one frame's time.
  if (!hidden) s.firstFrame = true;
  s.UpdatePause();
}

void PlaySession::PrintReport(std::ostream& out) const {
  const State& s = *state_;
  // A software renderer rasterises on the CPU and blocks inside the draw calls; say which one ran.
  const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  out << "renderer: " << (glRenderer ? glRenderer : "unknown") << "\n";
  s.stats.Print(out, static_cast<int>(s.drawable.x), static_cast<int>(s.drawable.y));
  out << "frames drawn: " << s.framesDrawn << " of " << s.stats.frames()
      << " (the others had not changed and were left on the screen)\n";
  out << "scene drawn at " << std::lround(s.renderer.sceneScale() * 100)
      << " % of the window's width and height at the end (fewer where frames outlast the refresh)\n";
  if (s.passTimes.frames() > 0) s.passTimes.Print(out);
}

int RunPlayWindow(Runtime& rt, const PlayOptions& options) {
  PlaySession session(rt, options);
  while (session.Frame()) {
  }
  if (options.report) session.PrintReport(std::cout);
  return 0;
}

}  // namespace strikeline::desktop
