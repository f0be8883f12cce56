// A player for the browser build, driven from outside the page: it reads
// window.strikelineState() every frame (which view is up, where the buttons
// are, where the swing pointer points, where the character runs) and acts
// through real input events only, by touch or by keyboard. It reacts to what
// the state shows, never to fixed times, so it plays the same at any frame rate.
'use strict';

class RobotTimeout extends Error {}

const SETTLE_FRAMES = 10;  // a person looks before pressing again after a screen changes

const centre = (b) => ({ x: b.x + b.w / 2, y: b.y + b.h / 2 });

// The hands: what a press of each target is with fingers or with keys.
class TouchHand {
  constructor(page) {
    this.page = page;
    this.kind = 'touch';
  }
  async press(target, at) {
    await this.page.touchscreen.touchStart(at.x, at.y);
    return `touch ${target} at ${at.x.toFixed(0)},${at.y.toFixed(0)}`;
  }
  async release() {
    await this.page.touchscreen.touchEnd();
  }
}

// Keys of the desktop window: Enter presses the screen's main button, Space
// stops the pointer and, held, is the run's touch; Escape goes back.
class KeyHand {
  constructor(page) {
    this.page = page;
    this.kind = 'keys';
    this.down = null;
  }
  async press(target) {
    this.down = target === 'button' ? 'Enter' : target === 'back' ? 'Escape' : 'Space';
    await this.page.keyboard.down(this.down);
    return `key ${this.down} down (${target})`;
  }
  async release() {
    if (this.down) await this.page.keyboard.up(this.down);
    this.down = null;
  }
}

class Robot {
  // hand: 'touch' or 'keys'; timeoutMs bounds everything this robot waits for.
  // failWhen() returns why waiting is pointless (the page died), or null.
  constructor(page, { hand = 'touch', timeoutMs = 300_000, echo = null, failWhen = () => null } = {}) {
    this.page = page;
    this.hand = hand === 'keys' ? new KeyHand(page) : new TouchHand(page);
    this.started = Date.now();
    this.deadline = this.started + timeoutMs;
    this.echo = echo;
    this.failWhen = failWhen;
    this.actions = [];
    this.last = null;  // the last state read
    this.lastFrame = -1;
    this.reset();
  }

  reset() {
    this.held = false;
    this.heldZ = null;  // the character's z at the last look while the lane is held
    this.heldFrame = -1;  // the frame of that look
    this.touchFrame = -1;  // the frame looked at when the lane was touched
    this.lag = null;  // frames from that look until the game showed the touch
    this.released = false;  // let go, and how the run ended not noted yet
    this.pressed = null;  // { frame, screen, next } while a click is down
    this.settle = 0;
    this.done = false;
    this.runs = 0;
    this.lastRoll = null;
    this.enabledAt = -1;
  }

  note(what) {
    const entry = { ms: Date.now() - this.started, game: this.last ? this.last.time : null, frame: this.lastFrame, what };
    this.actions.push(entry);
    if (this.echo) this.echo(Robot.formatAction(entry));
  }

  static formatAction(a) {
    const game = a.game === null || a.game === undefined ? '-' : a.game.toFixed(2);
    return `+${(a.ms / 1000).toFixed(3)}s game ${game}s frame ${a.frame}: ${a.what}`;
  }

  actionLog() {
    return this.actions.map(Robot.formatAction).join('\n');
  }

  checkDeadline(waitingFor) {
    const fatal = this.failWhen();
    if (fatal) throw new Error(`${fatal} (while waiting for ${waitingFor})`);
    if (Date.now() > this.deadline) throw new RobotTimeout(`timed out waiting for ${waitingFor}`);
  }

  // The page's state, or null before the game runs.
  async read() {
    const s = await this.page.evaluate(() => (typeof window.strikelineState === 'function' ? window.strikelineState() : null));
    if (s) this.last = s;
    return s;
  }

  // Waits for a frame not seen yet and returns its state. The page checks on
  // each animation frame, so the state is read once a frame, not in a busy loop
  // that would take the game's own main-thread time; a check gives up after
  // 1 s (null) so that the deadline and a dead page are noticed.
  async look(waitingFor = 'a new frame') {
    for (;;) {
      this.checkDeadline(waitingFor);
      const s = await this.page.evaluate(
        (seen) =>
          new Promise((resolve) => {
            const until = performance.now() + 1000;
            const check = () => {
              const st = typeof window.strikelineState === 'function' ? window.strikelineState() : null;
              if (st && st.frame !== seen) resolve(st);
              else if (performance.now() > until) resolve(null);
              else requestAnimationFrame(check);
            };
            check();
          }),
        this.lastFrame,
      );
      if (s) {
        this.last = s;
        this.lastFrame = s.frame;
        return s;
      }
    }
  }

  // Looks every frame until pred(state) holds; returns that state.
  async until(pred, waitingFor) {
    for (;;) {
      const s = await this.look(waitingFor);
      if (pred(s)) return s;
    }
  }

  button(s, name) {
    return (s.buttons || []).find((b) => b.name === name) || null;
  }

  // A click: down now, up once the game has had a frame to see it down.
  async click(s, b, what, { screen = true, next = false } = {}) {
    const how = await this.hand.press('button', centre(b));
    this.pressed = { frame: s.frame, screen, next, at: s };
    this.note(`${what} (${how})`);
  }

  // Presses a button by name once it is offered and lets go after a frame.
  async tap(name, what = name) {
    return this.tapWhere((b) => b.name === name, what, `button ${name}`);
  }

  // Presses the first offered button that pick(button) accepts.
  async tapWhere(pick, what, waitingFor = what) {
    const s = await this.until((st) => !st.adShowing && (st.buttons || []).some(pick), waitingFor);
    await this.click(s, s.buttons.find(pick), what);
    await this.finishClick();
    return s;
  }

  async finishClick() {
    // Two frames: the press may land just after a frame began, and the game must see it down on its own frame.
    const p = this.pressed;
    await this.until((st) => st.frame >= p.frame + 2, 'the press to be seen');
    await this.hand.release();
    this.pressed = null;
    if (p.screen) for (let i = 0; i < SETTLE_FRAMES; ++i) await this.look('the screen to settle');
  }

  // Presses Escape (the keyboard's back), a key tap like a click.
  async back(what = 'back') {
    const s = await this.look('a frame to press back');
    const how = await this.hand.press('back');
    this.pressed = { frame: s.frame, screen: true, next: false };
    this.note(`${what} (${how})`);
    await this.finishClick();
  }

  // Plays from wherever the game is (main menu or level) until a level is won
  // and NEXT pressed. Loses are retried. Returns the state at NEXT.
  // beforeNext(state), when given, runs once as the won end panel offers NEXT.
  // Losing the level more than maxLosses times fails: aiming or touching is off.
  async playLevel({ beforeNext = null, maxLosses = 2 } = {}) {
    this.reset();
    let losses = 0;
    let lastStep = -1;
    let atNext = null;
    while (!this.done) {
      const s = await this.look(this.waiting(this.last));
      this.noteRunEnd(s);
      const step = s.tutorial && s.tutorial.on ? s.tutorial.step : 0;
      if (step !== lastStep && lastStep !== -1) this.note(`tutorial hand ${step}`);
      lastStep = step;
      if (this.pressed) {
        if (s.frame < this.pressed.frame + 2) continue;
        await this.hand.release();
        const p = this.pressed;
        this.pressed = null;
        if (p.next) {
          this.done = true;
          atNext = p.at;
        }
        if (p.screen) this.settle = SETTLE_FRAMES;
        continue;
      }
      if (this.held) {
        await this.actWhileHeld(s);
        continue;
      }
      if (this.settle > 0) {
        --this.settle;
        continue;
      }
      if (s.adShowing) {
        // A full-screen ad waits for the player: its close button once its time is up.
        await this.closeAd(s);
        continue;
      }
      if (s.dialog) {
        // A dialog nobody asked for (a spin offer, say) is closed as a person would.
        await this.closeDialog(s);
        continue;
      }
      if (s.view === 'MainMenu') {
        const start = this.button(s, 'StartButton');
        if (start) await this.click(s, start, 'start');
      } else if (s.view === 'EndGame') {
        const next = this.button(s, 'NextButton');
        const retry = this.button(s, 'RetryButton');
        if (next && beforeNext) await beforeNext(s);
        if (next) await this.click(s, next, 'next', { next: true });
        else if (retry) {
          if (++losses > maxLosses) throw new Error(`lost the level ${losses} times in ${this.runs} runs`);
          await this.click(s, retry, 'retry');
        }
      } else if (s.view === 'Ingame') {
        await this.actInGame(s);
      }
    }
    return atNext;
  }

  async closeAd(s) {
    const close = (s.buttons || []).find((b) => b.path.endsWith('/Close') || b.name === 'Close');
    if (!close) return;  // still counting down
    if (this.hand.kind === 'touch') {
      await this.click(s, close, 'close the ad');
    } else {
      const how = await this.hand.press('button');  // Enter closes an ad whose close button shows
      this.pressed = { frame: s.frame, screen: true, next: false, at: s };
      this.note(`close the ad (${how})`);
    }
  }

  async closeDialog(s) {
    const close = (s.buttons || []).find((b) => /close|back|exit|no ?thanks/i.test(b.name) || /^(close|x|no thanks)$/i.test(b.label || ''));
    if (this.hand.kind === 'touch' && close) {
      await this.click(s, close, `close the ${s.dialog} dialog`);
    } else if (this.hand.kind === 'keys') {
      const how = await this.hand.press('back');
      this.pressed = { frame: s.frame, screen: true, next: false, at: s };
      this.note(`close the ${s.dialog} dialog (${how})`);
    }
  }

  waiting(s) {
    if (!s) return 'the game to start (window.strikelineState)';
    return `the level to be won (view "${s.view}", dialog "${s.dialog}", ad ${s.adShowing})`;
  }

  async actInGame(s) {
    const swing = s.swing;
    if (swing && swing.active) {
      // The pointer sweeps at a steady rate: press when it will cross the
      // middle before the next look, judged by how far it moved since the last.
      // While the tutorial is on, wait for its hand on the swing control (the
      // game slows down for it) as a new player would.
      const roll = swing.roll;
      const fresh = this.lastRoll === null || swing.enabledAt !== this.enabledAt;
      this.enabledAt = swing.enabledAt;
      let step = fresh ? 0 : roll - this.lastRoll;
      if (step > 180) step -= 360;  // the roll wraps at +-180
      if (step < -180) step += 360;
      this.lastRoll = roll;
      if (fresh || (s.tutorial && s.tutorial.on && s.tutorial.step !== 1)) return;
      const crossesNext = roll >= 0 !== roll + step >= 0 || Math.abs(roll) < 0.5;
      if (crossesNext) {
        const how = await this.hand.press('swing', { x: swing.x, y: swing.y });
        this.pressed = { frame: s.frame, screen: false, next: false };
        this.lastRoll = null;
        this.note(`aim at roll ${roll.toFixed(2)} moving ${step.toFixed(2)}/look (${how})`);
      }
      return;
    }
    const c = s.character;
    if (!c || !c.started || c.failed || c.launched || c.touchDown) return;
    if (c.inTapZone) {
      const how = await this.hand.press('lane', s.lane);
      this.held = true;
      this.touchFrame = s.frame;
      this.lag = null;
      this.heldZ = null;
      ++this.runs;
      this.note(`touch the lane at z ${c.z.toFixed(2)} (${how})`);
    }
  }

  // Lets go inside the release zone: when the character will be past the
  // release line by the time the game sees the lift, as a person allows for
  // the hand's delay. The delay is the touch's, measured (frames from the look
  // that touched to the first that showed it down); the speed is how far it
  // ran since the last look. On a slow page the lift lands frames later, and
  // letting go on seeing the line crossed lands it past the zone's end.
  async actWhileHeld(s) {
    const c = s.character;
    const over = !c || c.failed || c.launched;
    if (c && c.touchDown && this.lag === null) this.lag = s.frame - this.touchFrame;
    const perFrame = c && this.heldZ !== null && s.frame > this.heldFrame ? Math.max(0, c.z - this.heldZ) / (s.frame - this.heldFrame) : 0;
    const lag = this.lag === null ? s.frame - this.touchFrame : this.lag;
    const step = lag * perFrame;
    if (c) [this.heldZ, this.heldFrame] = [c.z, s.frame];
    if (over || c.z + step >= c.releaseZ) {
      await this.hand.release();
      this.held = false;
      this.heldZ = null;
      this.released = true;
      this.note(c ? `let go at z ${c.z.toFixed(2)} running ${perFrame.toFixed(2)}/frame, ${lag} frames behind (release z ${c.releaseZ.toFixed(2)}${c.failed ? ', failed' : ''}${c.launched ? ', launched' : ''})` : 'let go (no character)');
    }
  }

  // Notes how a run ended once the game shows it: launched, or failed and why.
  noteRunEnd(s) {
    const c = s.character;
    if (!this.released || !c || !(c.launched || c.failed)) return;
    this.released = false;
    this.note(c.launched ? `launched (z ${c.z.toFixed(2)})` : `failed at z ${c.z.toFixed(2)}: ${c.failHint || 'no reason shown'}`);
  }
}

module.exports = { Robot, RobotTimeout, TouchHand, KeyHand, centre };
