/*
 * Writes a typed level number into the save and reloads the lane at once, so the level controller
 * picks its configuration from the new number. Awake shows or hides the button and its field
 * together, and CheatLevel ignores text that does not parse.
 */
#include "gameplay/CheatBtn.h"

#include <charconv>
#include <optional>

#include "_Core/Scripts/Features/ConstantDefine.h"
#include "engine/core/FieldCodec.h"
#include "gameplay/GameBroker.h"
#include "gameplay/UserSaveData.h"

namespace {
// A whole number, blanks around it allowed; anything else is none.
std::optional<int> ParseWholeNumber(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const auto end = text.find_last_not_of(" \t") + 1;
  const char* first = text.data() + begin;
  // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over: " +7 "
  // gives 7.
  if (*first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
  // Leftover text ("3a") or a number too large for int gives none.
  if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
  return value;
}
}  // namespace

void CheatBtn::Awake() {
  const bool on = ConstantDefine::Ins()->cheatEnabled;
  gameObject().SetActive(on);
  if (levelInputField) levelInputField->gameObject().SetActive(on);
}

void CheatBtn::CheatLevel() {
  const std::string text = levelInputField ? levelInputField->text : "";
  if (text.empty()) return;
  const auto level = ParseWholeNumber(text);
  if (!level) return;
  UserSaveData::InsOrThrow().level = *level;
  UserSaveData::InsOrThrow().SaveAndNotify();
  GameBroker::InsOrThrow().LoadLevel();
}

void CheatBtn::Reflect(strikeline::TypeBuilder<CheatBtn>& t) { t.Field("levelInputField", &CheatBtn::levelInputField); }
