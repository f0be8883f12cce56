#include "_Core/Scripts/UserData/ProfileTools.h"

#include <algorithm>
#include <cctype>

#include "_Core/Scripts/UserData/ProfileRecords.h"
#include "engine/core/ReadContext.h"
#include "engine/save/SaveCodec.h"
#include "engine/util/AtomicFile.h"
#include "engine/util/Base64.h"

nlohmann::json ShowProfile() {
  // Everything loads first: a record's first run may change another (the game
  // record's OnInit makes the player VIP).
  std::vector<std::pair<std::string, UserData*>> loaded;
  for (const ProfileRecords::Kind& kind : ProfileRecords::All()) loaded.emplace_back(kind.name, kind.load());
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, record] : loaded)
    if (record) out[name] = record->SavedFields();
  return out;
}

namespace {
// The class name a record file's name encodes ('/' of Base64 is '_' in file names),
// or "" for any other file.
std::string RecordNameOf(const std::string& fileName) {
  std::string identifier = fileName;
  std::replace(identifier.begin(), identifier.end(), '_', '/');
  const std::optional<std::string> decoded = strikeline::Base64Decode(identifier);
  if (!decoded || decoded->empty() || identifier.find_first_of(" \t\r\n") != std::string::npos) return "";
  const std::string& name = *decoded;
  const bool isClassName = (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                           std::all_of(name.begin(), name.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return isClassName ? name : "";
}
}  // namespace

ProfileCheck VerifyProfileFolder(const std::filesystem::path& folder, const strikeline::SaveSettings& settings) {
  ProfileCheck check;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  for (const std::filesystem::path& path : files) {
    const std::string fileName = path.filename().string();
    const std::string record = RecordNameOf(fileName);
    if (record.empty()) continue;
    ++check.recordFiles;
    auto problem = [&](std::string reason) { check.problems.push_back({fileName, record, std::move(reason)}); };
    std::optional<std::string> text;
    try {
      text = strikeline::ReadFile(path);
    } catch (const std::exception& e) {
      problem(e.what());
      continue;
    }
    if (!text) {
      problem("cannot be read");
      continue;
    }
    const strikeline::DecodeResult decoded = strikeline::DecodeSaveRecord(*text, settings);
    if (!decoded.value) {
      problem(strikeline::Describe(decoded.error));
      continue;
    }
    if (const std::optional<ProfileRecords::Kind> kind = ProfileRecords::Find(record)) {
      try {
        kind->check(*decoded.value, fileName);
      } catch (const strikeline::AssetError& e) {
        problem("not a " + record + " record: " + (e.jsonPath.empty() ? "/" : e.jsonPath) + ": " + e.problem);
      }
    }
  }
  return check;
}
