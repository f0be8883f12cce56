#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/Features/Currencies/PriceConfig.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class UserCurrencyTest : public ProfileTest {};

// Builds one configuration entry. In these tests type 0 gives a plain Currency and type 1 a
// BigCurrency; 7 is neither.
json CurrencyEntry(int id, const char* name, int type, int initValue) {
  return {{"id", id}, {"name", name}, {"type", type}, {"initValue", initValue}};
}

TEST_F(UserCurrencyTest, AConfigurationWithoutCurrenciesGivesOneCashBalance) {
  WriteCurrencies({});
  NewRun();
  UserCurrency* record = UserCurrency::Ins();
  ASSERT_EQ(record->list.size(), 1u);
  Currency* cash = record->Cash();
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(cash->name, "Cash");
  EXPECT_EQ(cash->Value(), 0);
  EXPECT_EQ(dynamic_cast<BigCurrency*>(cash), nullptr);
  ASSERT_NE(cash->Config(), nullptr);
  EXPECT_EQ(cash->Config()->type, CurrencyType::Currency);
}

TEST_F(UserCurrencyTest, NewDeviceGetsEveryConfiguredBalanceAndLaterCurrenciesJoinAtTheirStart) {
  WriteCurrencies({CurrencyEntry(1, "Cash", 0, 30), CurrencyEntry(2, "Gems", 1, 5), CurrencyEntry(3, "Odd", 7, 9)});
  NewRun();
  UserCurrency* record = UserCurrency::Ins();
  EXPECT_EQ(record->Get("Cash")->Value(), 30);
  EXPECT_EQ(record->Get("Gems")->ValueString(), "5");
  EXPECT_NE(dynamic_cast<BigCurrency*>(record->Get("Gems")), nullptr);
  EXPECT_EQ(record->Get("Odd"), nullptr) << "a type that is no CurrencyType gets no balance";
  record->Get("Cash")->AddValue(-10, true);

  // Cash keeps its saved 30 - 10 = 20 and does not return to the configured 30. Stars is not in
  // the save yet, so it joins with its initValue of 3.
  WriteCurrencies({CurrencyEntry(1, "Cash", 0, 30), CurrencyEntry(2, "Gems", 1, 5), CurrencyEntry(4, "Stars", 0, 3)});
  NewRun();
  record = UserCurrency::Ins();
  EXPECT_EQ(record->Get("Cash")->Value(), 20);
  EXPECT_EQ(record->Get("Stars")->Value(), 3);
}

TEST_F(UserCurrencyTest, SpendingPastTheBalanceStopsAtZeroNotifiesByNameThenWrites) {
  WriteCurrencies({CurrencyEntry(1, "Cash", 0, 30), CurrencyEntry(2, "Gold", 0, 0)});
  NewRun();
  Currency* cash = UserCurrency::Ins()->Cash();
  CountingObserver ofCash, ofGold, ofAll;
  cash->Subscibe(&ofCash);
  EXPECT_EQ(ofCash.calls, 1) << "subscribing draws the current state at once";
  EXPECT_THAT(ofCash.lastScopes, ElementsAre("Cash"));
  UserCurrency::Ins()->Get("Gold")->Subscibe(&ofGold);
  UserCurrency::Ins()->Subcribe(&ofAll, {});
  // Puts the starting 30 on disk, so the callback below has a known value to read.
  UserCurrency::Ins()->Save();
  nlohmann::json onDiskWhenNotified;
  // Reading the file inside the callback captures what the disk held at that moment: 30 if the
  // write is still to come, 0 if it had already happened.
  ofCash.onNotify = [&] { onDiskWhenNotified = OnDisk("UserCurrency")["list"]["Cash"]["value"]; };

  cash->AddValue(-50, true);
  EXPECT_EQ(cash->Value(), 0);
  EXPECT_EQ(cash->LastValue(), 30);
  // 30 - 50 would be -20, but the balance stops at 0, so the difference is the -30 really taken
  // and not the -50 asked for.
  EXPECT_EQ(cash->DiffFromLastValue(), -30);
  EXPECT_EQ(ofCash.calls, 2);
  EXPECT_THAT(ofCash.lastScopes, ElementsAre("Cash"));
  EXPECT_EQ(ofAll.calls, 2) << "the default scope hears every currency";
  EXPECT_THAT(ofAll.lastScopes, ElementsAre("Cash"));
  EXPECT_EQ(ofGold.calls, 1);
  EXPECT_EQ(onDiskWhenNotified, 30) << "observers are called before the write";
  EXPECT_EQ(OnDisk("UserCurrency")["list"]["Cash"]["value"], 0);

  const std::optional<std::string> before = FileText("UserCurrency");
  cash->AddValue(20, false);
  EXPECT_EQ(cash->Value(), 20);
  EXPECT_EQ(cash->LastValue(), 0);
  EXPECT_EQ(ofCash.calls, 2);
  EXPECT_EQ(FileText("UserCurrency"), before) << "without saveAndNotify nothing is written";

  // Unsubscribing through one currency leaves every scope of the record.
  Currency* gold = UserCurrency::Ins()->Get("Gold");
  gold->Subscibe(&ofCash);
  // One call each from subscribing to Cash, the spending and subscribing to Gold; the silent
  // AddValue in between added none.
  EXPECT_EQ(ofCash.calls, 3);
  ofCash.onNotify = nullptr;
  cash->Unsubcribe(&ofCash);
  cash->AddValue(BigNumber(5), true);
  gold->AddValue(1, true);
  // 20 + 5: a plain currency accepts a BigNumber amount as well.
  EXPECT_EQ(cash->Value(), 25);
  EXPECT_EQ(ofCash.calls, 3);
}

TEST_F(UserCurrencyTest, BigCurrencyReadsBackExactlyAsItWasWritten) {
  WriteCurrencies({CurrencyEntry(1, "Cash", 0, 0), CurrencyEntry(2, "Gems", 1, 5)});
  // Thirty digits are far more than the 15 to 17 a double can hold, so any detour through one
  // would spoil the last digits. Added to the starting 5, the ending 890 must become 895.
  const std::string huge = "123456789012345678901234567890";
  NewRun();
  Currency* gems = UserCurrency::Ins()->Get("Gems");
  CountingObserver observer;
  gems->Subscibe(&observer);
  gems->AddValue(BigNumber::Parse(huge), true);
  EXPECT_EQ(gems->ValueString(), "123456789012345678901234567895") << "added exactly, not through a double";
  EXPECT_EQ(observer.calls, 2);
  EXPECT_DOUBLE_EQ(gems->Value(), 1.23456789012345678901234567895e29);
  // "$type" records which class to build when the file is read, and the value is saved as text so
  // that no digit is lost to a JSON number.
  EXPECT_EQ(OnDisk("UserCurrency")["list"]["Gems"],
            (json{{"$type", "BigCurrency"}, {"id", 2}, {"name", "Gems"}, {"value", "123456789012345678901234567895"}}));
  // More than the whole balance of about 1.2e29, so it stops at 0 and the next line leaves exactly
  // huge.
  gems->AddValue(-1e40, false);
  EXPECT_EQ(gems->ValueString(), "0");
  gems->AddValue(BigNumber::Parse(huge), false);

  // The last change was neither saved nor announced; it reaches the disk because ending the run
  // writes every record.
  NewRun();
  gems = UserCurrency::Ins()->Get("Gems");
  ASSERT_NE(dynamic_cast<BigCurrency*>(gems), nullptr);
  EXPECT_EQ(gems->ValueString(), huge);
  EXPECT_EQ(dynamic_cast<BigCurrency*>(UserCurrency::Ins()->Cash()), nullptr);
}

TEST_F(UserCurrencyTest, PriceFindsItsCurrencyByName) {
  WriteCurrencies({CurrencyEntry(1, "Cash", 0, 0)});
  NewRun();
  PriceConfig price;
  EXPECT_EQ(price.value, 10);
  EXPECT_EQ(price.Currency(), nullptr);
  // The currency is looked up when asked for, so setting the name on an existing price is enough.
  price.currency = "Cash";
  ASSERT_NE(price.Currency(), nullptr);
  EXPECT_EQ(price.Currency()->id, 1);
}

}  // namespace
}  // namespace strikeline::test
