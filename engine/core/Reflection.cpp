/*
 * Holds the registry of type descriptions by name and runs their field tables. Copying, reading
 * and writing an object all walk the same list of fields and hand each value to the function
 * stored for it. Reading is driven by the keys of the JSON instead, so a field without a key keeps
 * the value it had.
 */
#include "engine/core/Reflection.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace strikeline {

TypeInfo detail::NamedType(const char* name, std::unique_ptr<Object> (*create)()) {
  TypeInfo i;
  i.name = name;
  if (create) i.create = create;
  return i;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, TypeInfo> types;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

void TypeRegistry::Add(TypeInfo info) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The move happens in the assignment, after info.name has served as the key. Adding a name again
  // replaces the earlier description.
  r.types[info.name] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.types.find(name);
  // The pointer outlives the lock because map nodes stay put when other types are added.
  return it == r.types.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::Names() {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> names;
  for (auto& [n, t] : r.types) names.push_back(n);
  return names;
}

void CopyFields(const TypeInfo& type, const void* source, void* target, const CloneMap& map) {
  for (const auto& f : type.fields) f.copy(source, target, map);
}

void ReadFields(const TypeInfo& type, void* target, const nlohmann::json& object, ReadContext& ctx,
                const std::vector<std::string>& skip) {
  if (!object.is_object()) ctx.Fail("expected an object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
    // Entered before the lookup so that an unknown key appears in the error path; the destructor
    // takes the step back even when Fail throws.
    JsonStep step(ctx, it.key());
    const FieldInfo* f = type.FindField(it.key());
    if (!f) ctx.Fail("unknown field of " + type.name);
    f->read(target, it.value(), ctx);
  }
}

nlohmann::json WriteFields(const TypeInfo& type, const void* source) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& f : type.fields) out[f.name] = f.write(source);
  return out;
}

void FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, ReadContext& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Checking every digit first matters because stoi would accept a half-valid pair such as "1g"
    // as 1.
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // For "#ff8000" the pairs at 1, 3 and 5 give 255, 128 and 0, so about 1.0, 0.502 and 0.0, with
    // alpha 1.
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return;
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) ctx.Fail("expected a colour [r, g, b] or [r, g, b, a]");
  // Alpha starts at 1 for arrays of three. Array numbers are taken as they are, neither divided by
  // 255 nor clamped.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) ctx.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    c[i] = v[i].get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
}

}  // namespace strikeline
