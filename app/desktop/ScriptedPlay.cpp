/*
 * Plays a turn script through the headless player and shows every frame it steps in a window. The
 * player owns the loop and calls the frame hook, which polls events, draws, swaps and records the
 * times. The hook ends a run early by throwing, and the catch round Play lets the report and the
 * frame count follow either way.
 */
#include "app/desktop/ScriptedPlay.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "app/desktop/FrameTimeStats.h"
#include "app/desktop/Gl.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/PassTimes.h"
#include "app/desktop/SceneRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace strikeline::desktop {
namespace {
using Clock = std::chrono::steady_clock;
double Millis(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}
// One frame in this many of a reported run is timed pass by pass.
constexpr int kPassSampleEvery = 10;
// Thrown from the player's frame hook to stop the run early.
struct StopPlaying {};
}  // namespace

int PlayScriptedInWindow(Runtime& rt, const std::vector<TurnScript>& script, const ScriptedWindowOptions& options) {
  if (!Runtime::HasCurrent() || &Runtime::Current() != &rt)
    throw std::runtime_error("the runtime to play is not the current one");
  GlWindowSettings settings;
  settings.title = "Strikeline";
  settings.width = options.width;
  settings.height = options.height;
  settings.vsync = false;  // the player steps game time itself; the figures are the CPU's
  // Declared before the renderer, so the GL context exists first and is destroyed last.
  GlWindow window(settings);
  SceneRenderer renderer;
  for (const auto& pass : options.overlays) renderer.AddOverlay(pass);
  Vector2 drawable = window.DrawableSize();
  Camera::SetScreenSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));

  FrameTimeStats stats;
  PassTimes passTimes;  // every kPassSampleEvery-th frame of a reported run, pass by pass
  int shown = 0;
  // Both baselines start before Play, so the first frame's step time includes whatever Play does
  // ahead of its first hook.
  Clock::time_point stepStart = Clock::now();
  double stepCpu = ProcessCpuMs();
  PlayOptions play;
  play.level = options.level;
  play.onFrame = [&] {
    const Clock::time_point drawStart = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
        throw StopPlaying{};
    drawable = window.DrawableSize();
    // With shown starting at 0, this picks the 10th, 20th and later tenth frames, which keeps the
    // first frame out of the sample.
    const bool sampled = options.report && shown % kPassSampleEvery == kPassSampleEvery - 1;
    renderer.SetPassTimes(sampled ? &passTimes : nullptr);
    if (sampled) passTimes.Begin();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.Render(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    // Taken before the swap: the draw figure leaves the swap out, while the whole-frame figure
    // includes it.
    const Clock::time_point drawEnd = Clock::now();
    window.Swap();
    if (sampled) passTimes.End("swap");
    const Clock::time_point frameEnd = Clock::now();
    const double cpu = ProcessCpuMs();
    stats.Add(Millis(stepStart, drawStart), Millis(drawStart, drawEnd), cpu - stepCpu, Millis(stepStart, frameEnd));
    stepStart = frameEnd;
    stepCpu = cpu;
    // shown is at least 1 here, so a budget of 0 never matches. A frame cut short by closing the
    // window is not counted.
    if (++shown == options.frames) throw StopPlaying{};
  };
  // Stays empty after an early stop, which is how the report tells the two endings apart. Other
  // exceptions still reach the caller.
  std::optional<PlayReport> report;
  try {
    report = HeadlessPlayer::Play(script, play);
  } catch (const StopPlaying&) {
  }
  if (options.report) {
    const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::cout << "renderer: " << (glRenderer ? glRenderer : "unknown") << "\n";
    if (report)
      std::cout << "played: level " << report->configLevel << ", " << report->turns.size() << " turns, "
                << report->result << "\n";
    else
      std::cout << "played: stopped after " << shown << " frames\n";
    stats.Print(std::cout, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    // A run of fewer than ten frames has no sampled frame to print.
    if (passTimes.frames() > 0) passTimes.Print(std::cout);
  }
  return shown;
}

}  // namespace strikeline::desktop
