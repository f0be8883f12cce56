/*
 * Checks which observers ObserverProvider reaches, in what order, and what happens when they
 * throw, resubscribe or die during delivery. Recorder observers append each notification to one
 * log held by the fixture, and tests subscribe them, call Notify and compare the log. A Recorder
 * can also run a hook from inside OnNotify, which is how a test interferes with a delivery under
 * way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/ObserverProvider.h"

namespace {

using Scopes = std::vector<std::string>;

// The defaulted comparison compares data by address, so equal calls carried the very same
// observable.
struct Call {
  std::string who;
  IObservable* data;
  Scopes scopes;
  friend bool operator==(const Call&, const Call&) = default;
};

class Recorder : public IObserver {
 public:
  Recorder(std::string name, std::vector<Call>& log) : name_(std::move(name)), log_(log) {}
  // The entry is logged before the hook runs, so an observer that throws still shows up in the
  // log.
  void OnNotify(IObservable* data, const Scopes& scopes) override {
    log_.push_back({name_, data, scopes});
    if (onNotify) onNotify();
  }
  std::function<void()> onNotify;

 private:
  std::string name_;
  std::vector<Call>& log_;
};

class ObserverProviderTest : public ::testing::Test {
 protected:
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const Call& c : log) names.push_back(c.who);
    return names;
  }
  // Recorders are locals of the test bodies and keep a reference to this log, which outlives them
  // as a fixture member.
  std::vector<Call> log;
  IObservable data;
  ObserverProvider provider;
};

TEST_F(ObserverProviderTest, NoScopesMeansTheDefaultScope) {
  Recorder o("o", log);
  provider.Subcribe(&o, {});
  provider.Notify(&data, {"level"});
  EXPECT_EQ(log, (std::vector<Call>{{"o", &data, {"level"}}}));
}

TEST_F(ObserverProviderTest, EachScopeInOrderThenTheDefaultScope) {
  Recorder o("o", log), all("all", log), other("other", log);
  provider.Subcribe(&all, {});
  provider.Subcribe(&o, {"a", "b"});
  provider.Subcribe(&other, {"c"});
  // The walk goes "a" to o, "b" to o, then the default scope to all. The observer of "c" hears
  // nothing, since that scope was not named.
  provider.Notify(&data, {"a", "b"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"o", "o", "all"}));
  for (const Call& c : log) EXPECT_EQ(c.scopes, (Scopes{"a", "b"}));  // the caller's scopes, no ""

  // "" given explicitly is not walked twice.
  log.clear();
  provider.Notify(&data, {"", "c"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"all", "other"}));
}

TEST_F(ObserverProviderTest, DuplicateSubscribeKeepsOneEntryAndUnsubscribeClearsAll) {
  Recorder o("o", log), p("p", log);
  provider.Subcribe(&o, {"a"});
  provider.Subcribe(&p, {"a"});
  // The repeated "a" neither adds a second entry nor moves o behind p; "b" and "" are new entries
  // for o.
  provider.Subcribe(&o, {"a", "b", ""});
  provider.Notify(&data, {"a"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"o", "p", "o"}));  // "a" in subscription order, then ""

  log.clear();
  provider.Unsubcribe(&o);
  provider.Notify(&data, {"a", "b"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"p"}));
}

TEST_F(ObserverProviderTest, AnExceptionStopsDeliveryAndReachesTheCaller) {
  Recorder first("first", log), thrower("thrower", log), later("later", log), all("all", log);
  thrower.onNotify = [] { throw std::runtime_error("boom"); };
  provider.Subcribe(&first, {"a"});
  provider.Subcribe(&thrower, {"a"});
  provider.Subcribe(&later, {"a"});
  provider.Subcribe(&all, {});
  // Delivery ends at the throw: neither the later observer of "a" nor the default scope is
  // reached.
  EXPECT_THROW(provider.Notify(&data, {"a"}), std::runtime_error);
  EXPECT_EQ(Order(), (std::vector<std::string>{"first", "thrower"}));
}

TEST_F(ObserverProviderTest, ChangesFromInsideOnNotifyApplyFromTheNextScope) {
  Recorder a("a", log), b("b", log), late("late", log);
  // The observer a is subscribed to "x" alone, so this hook runs once. It takes b out of the
  // default scope too, which is why b is logged a single time.
  a.onNotify = [&] {
    provider.Unsubcribe(&b);
    provider.Subcribe(&late, {"x"});
    provider.Subcribe(&late, {});
  };
  provider.Subcribe(&a, {"x"});
  provider.Subcribe(&b, {"x", ""});
  provider.Notify(&data, {"x"});
  // "x" was copied before a ran: b still gets it, late does not; "" is read afresh.
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(ObserverProviderTest, AnObserverDestroyedWithoutUnsubscribingIsSkipped) {
  Recorder stays("stays", log);
  auto gone = std::make_unique<Recorder>("gone", log);
  auto victim = std::make_unique<Recorder>("victim", log);
  // The victim dies while "a" is being delivered and is next in line, so checking for dead
  // observers once at the start would not be enough. The one named gone covers the simpler case of
  // dying before Notify.
  stays.onNotify = [&] { victim.reset(); };
  provider.Subcribe(gone.get(), {"a"});
  provider.Subcribe(&stays, {"a"});
  provider.Subcribe(victim.get(), {"a"});
  gone.reset();
  provider.Notify(&data, {"a"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"stays"}));
}

}  // namespace
