/*
 * Turns resource paths into objects and caches them for the run. LoadOrThrow checks the cache,
 * parses the file and hands it to BuildTree (object templates) or BuildAsset (configuration
 * assets); a path found inside a file comes back through LoadOrThrow, so nested files share one
 * cache and one set of loads in progress. A tree is built in two passes: objects and components
 * first, component fields second, so a field can refer to an object listed later. Failures travel
 * as exceptions up to Load or LoadSceneInto, which log them.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "engine/assets/FastJson.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

namespace strikeline {
namespace {

// `loaded` holds plain pointers. Configuration assets are kept alive by `owned`; template trees
// are not, so one may be destroyed while its entry remains, which LoadOrThrow tests for.
struct ResourceCache {
  std::map<std::string, Object*> loaded;
  std::vector<std::unique_ptr<ScriptableObject>> owned;
  std::set<std::string> loading;  // to report a template that contains itself
};
ResourceCache& Cache() { return Runtime::Current().RunState<Resources, ResourceCache>(); }

// Resolves the handles in one file's tree. BuildNode sets `root` to the first object it makes, and
// "ref" paths are looked up from there.
class TreeContext : public ReadContext {
 public:
  explicit TreeContext(std::string file) : ReadContext(std::move(file)) {}
  GameObject* root = nullptr;
  Object* FindInTree(const std::string& path) override {
    if (!root) return nullptr;
    Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  Object* LoadAsset(const std::string& path) override { return Resources::LoadOrThrow(path); }
};

// A component whose fields wait for the second pass. `node` points into the parsed document, which
// must outlive the list; `steps` is a copy of the JSON path, so a late error still names the right
// place.
struct PendingFields {
  Component* component;
  const nlohmann::json* node;
  std::vector<std::string> steps;
};

// Walks the path part by part: "Levels/Level1" passes, "a//b" fails on its empty part and "../x"
// on "..". Parts are compared whole, so a name that merely contains dots is accepted.
bool IsSafeResourcePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  for (size_t start = 0; start < path.size();) {
    // The last part has no '/' after it; min turns npos into the end of the path.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

constexpr const char* kNotAResourcePath = "not a resource path inside the asset folder";
constexpr const char* kMissingFile = "missing: no such asset file";

// The whole file, or nullopt when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char chunk[16384];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
  std::fclose(f);
  return text;
}

// The path is checked before the disk is touched. These failures concern the whole file, so their
// JSON path is empty.
nlohmann::json ReadJsonFile(const std::string& path, const std::string& file) {
  if (!IsSafeResourcePath(path)) throw AssetError(file, "", kNotAResourcePath);
  // Read whole, then parsed from memory: the general parser's stream input goes
  // one character at a time through the stream buffer, at about half the speed.
  const std::optional<std::string> text = ReadWholeFile(Resources::FileFor(path));
  if (!text) throw AssetError(file, "", kMissingFile);
  // On false `doc` is unspecified, so it is dropped and the general parser starts again from the
  // text.
  if (nlohmann::json doc; detail::ParseJsonFast(*text, doc)) return doc;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {  // also a number out of range ("1e400")
    throw AssetError(file, "", std::string("not valid JSON (") + e.what() + ")");
  }
}

// A key left out keeps the transform's present value, which for a copied template is the
// template's own pose.
void ReadPose(const nlohmann::json& node, GameObject& g, ReadContext& ctx) {
  Transform& t = g.transform();
  if (auto it = node.find("position"); it != node.end()) {
    JsonStep step(ctx, "position");
    Vector3 p;
    FieldCodec<Vector3>::Read(*it, p, ctx);
    t.SetLocalPosition(p);
  }
  if (auto it = node.find("rotation"); it != node.end()) {
    JsonStep step(ctx, "rotation");
    Quaternion q;
    FieldCodec<Quaternion>::Read(*it, q, ctx);
    t.SetLocalRotation(q);
  }
  if (auto it = node.find("scale"); it != node.end()) {
    JsonStep step(ctx, "scale");
    Vector3 s;
    FieldCodec<Vector3>::Read(*it, s, ctx);
    t.SetLocalScale(s);
  }
}

// Declared ahead because BuildChildren and BuildNode call each other.
GameObject* BuildNode(const nlohmann::json& node, Transform* parent, TreeContext& ctx,
                      std::vector<PendingFields>& pending);

// Makes a misspelt key such as "postion" an error instead of a setting silently ignored. A new
// node key must be added to this set as well as read.
void CheckNodeKeys(const nlohmann::json& node, TreeContext& ctx) {
  static const std::set<std::string> kKeys = {"name",   "template", "position", "rotation",   "scale",
                                              "active", "layer",    "tag",      "components", "children"};
  if (!node.is_object()) ctx.Fail("expected an object node");
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kKeys.count(it.key())) {
      JsonStep step(ctx, it.key());
      ctx.Fail("unknown key of an object node");
    }
}

// A copy of the template the node names, or a new empty object.
GameObject* MakeNodeObject(const nlohmann::json& node, Transform* parent, TreeContext& ctx) {
  auto it = node.find("template");
  if (it == node.end()) {
    GameObject* g = Runtime::Current().CreateObject("GameObject", true);
    if (parent) g->transform().SetParent(parent, false);
    return g;
  }
  JsonStep step(ctx, "template");
  if (!it->is_string()) ctx.Fail("expected a template path");
  // Named here, where the inclusion is, rather than at the top of the file.
  if (Cache().loading.count(it->get<std::string>()))
    ctx.Fail("'" + it->get<std::string>() + "' is being built here: a template cannot contain itself");
  // The template comes from the cache after its first use: ten nodes naming it parse the file once
  // and clone it ten times. The cast gives null when the path names a configuration asset.
  auto* source = dynamic_cast<GameObject*>(Resources::LoadOrThrow(it->get<std::string>()));
  if (!source) ctx.Fail("'" + it->get<std::string>() + "' is not an object template");
  CloneMap map;
  return detail::CloneForest({source}, parent, true, map).front();
}

// Runs after the template has been copied, so keys given here override the template's values and
// missing ones leave them alone.
void ReadObjectFields(const nlohmann::json& node, GameObject& g, TreeContext& ctx) {
  if (auto it = node.find("name"); it != node.end()) {
    JsonStep step(ctx, "name");
    std::string name;
    FieldCodec<std::string>::Read(*it, name, ctx);
    g.SetName(name);
  }
  ReadPose(node, g, ctx);
  if (auto it = node.find("active"); it != node.end()) {
    JsonStep step(ctx, "active");
    bool active = true;
    FieldCodec<bool>::Read(*it, active, ctx);
    g.SetActive(active);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    JsonStep step(ctx, "layer");
    FieldCodec<int>::Read(*it, g.layer, ctx);
  }
  if (auto it = node.find("tag"); it != node.end()) {
    JsonStep step(ctx, "tag");
    FieldCodec<std::string>::Read(*it, g.tag, ctx);
  }
}

// Adds each listed component now; their fields are read once the whole tree exists, so
// references between objects resolve.
void AddComponents(const nlohmann::json& list, GameObject& g, TreeContext& ctx, std::vector<PendingFields>& pending) {
  JsonStep step(ctx, "components");
  if (!list.is_array()) ctx.Fail("expected an array of components");
  for (size_t i = 0; i < list.size(); ++i) {
    JsonStep index(ctx, std::to_string(i));
    const auto& c = list[i];
    if (!c.is_object()) ctx.Fail("expected a component object");
    auto type = c.find("type");
    // The end test comes first, since `type` may only be dereferenced when the key was found.
    if (type == c.end() || !type->is_string()) ctx.Fail("expected \"type\": the component's class name");
    const std::string typeName = type->get<std::string>();
    if (typeName == "Transform") ctx.Fail("the transform is given by position, rotation and scale");
    Component* component = g.AddComponent(typeName);
    if (!component) ctx.Fail("unknown component type '" + typeName + "'");
    // Applied now, which is why the second pass skips "enabled". On a component that is not a
    // Behaviour the value is still read, but changes nothing.
    if (auto en = c.find("enabled"); en != c.end()) {
      JsonStep e(ctx, "enabled");
      bool enabled = true;
      FieldCodec<bool>::Read(*en, enabled, ctx);
      if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled);
    }
    // Taken while `index` is in scope, so the steps are complete: the second component of the
    // root's first child saves children, 0, components, 1.
    pending.push_back({component, &c, ctx.steps()});
  }
}

// All levels append to the same `pending` list, and a node adds its own components before its
// children's, so fields are later read parent first.
void BuildChildren(const nlohmann::json& list, GameObject& g, TreeContext& ctx, std::vector<PendingFields>& pending) {
  JsonStep step(ctx, "children");
  if (!list.is_array()) ctx.Fail("expected an array of child nodes");
  for (size_t i = 0; i < list.size(); ++i) {
    JsonStep index(ctx, std::to_string(i));
    BuildNode(list[i], &g.transform(), ctx, pending);
  }
}

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, TreeContext& ctx,
                      std::vector<PendingFields>& pending) {
  CheckNodeKeys(node, ctx);
  GameObject* g = MakeNodeObject(node, parent, ctx);
  // Only the outermost call finds this empty. It is set before any later step can throw, so
  // BuildTree has the root to destroy.
  if (!ctx.root) ctx.root = g;
  ReadObjectFields(node, *g, ctx);
  if (auto it = node.find("components"); it != node.end()) AddComponents(*it, *g, ctx, pending);
  if (auto it = node.find("children"); it != node.end()) BuildChildren(*it, *g, ctx, pending);
  return g;
}

// Each file gets its own context, so a "ref" inside a nested template is resolved in that
// template's tree, before it is copied into this one.
GameObject* BuildTree(const nlohmann::json& node, const std::string& file) {
  TreeContext ctx(file);
  std::vector<PendingFields> pending;
  try {
    GameObject* root = BuildNode(node, nullptr, ctx, pending);
    // The whole tree exists by now: a component on the root can name a child that was not yet
    // built when the component was added.
    for (auto& p : pending) {
      ctx.SetSteps(p.steps);
      ReadFields(p.component->GetType(), p.component, *p.node, ctx, {"type", "enabled"});
    }
    return root;
  } catch (...) {
    // The root is still null when the top node failed before its object was made, for instance on
    // an unknown key.
    if (ctx.root) Runtime::Current().DestroyImmediate(ctx.root);
    throw;
  }
}

// A configuration asset has no object tree, so a "ref" in it finds nothing and ResolveReference
// reports it; resource paths work as in a template.
class AssetContext : public ReadContext {
 public:
  explicit AssetContext(std::string file) : ReadContext(std::move(file)) {}
  Object* FindInTree(const std::string&) override { return nullptr; }
  Object* LoadAsset(const std::string& path) override { return Resources::LoadOrThrow(path); }
};

// `doc` must contain "type", because operator[] on a const document may not be given a missing
// key. LoadOrThrow sends only such documents here.
Object* BuildAsset(const nlohmann::json& doc, const std::string& file, ResourceCache& cache) {
  AssetContext ctx(file);
  const std::string typeName = doc["type"].is_string() ? doc["type"].get<std::string>() : "";
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type || !type->create) {
    JsonStep step(ctx, "type");
    ctx.Fail("unknown asset type '" + typeName + "'");
  }
  auto made = type->create();
  auto* asset = dynamic_cast<ScriptableObject*>(made.get());
  if (!asset) {
    JsonStep step(ctx, "type");
    ctx.Fail("'" + typeName + "' is not a configuration asset type");
  }
  // Ownership moves only after the cast has succeeded; until then `made` frees the object on
  // failure, and afterwards `owned` does.
  made.release();
  std::unique_ptr<ScriptableObject> owned(asset);
  // Only the key's presence is tested, before any field is read; a null value counts as given.
  for (const char* field : asset->RequiredFields())
    if (!doc.contains(field)) {
      JsonStep step(ctx, field);
      ctx.Fail("missing; this file must give it");
    }
  ReadFields(*type, asset, doc, ctx, {"type"});
  // Runs before the cache takes the asset, so one whose OnLoaded throws is destroyed and never
  // kept.
  asset->OnLoaded();
  cache.owned.push_back(std::move(owned));
  return asset;
}

}  // namespace

// The ending is appended, not substituted, so a dot in the name survives: "a.b" gives "a.b.json".
std::filesystem::path Resources::FileFor(const std::string& path) { return Paths::AssetDir() / (path + ".json"); }

void Resources::CheckAssetFile(const std::string& path) {
  const std::string file = path + ".json";
  if (!IsSafeResourcePath(path)) throw AssetError(file, "", kNotAResourcePath);
  // With an error code, a failed file query returns false instead of throwing a filesystem error,
  // and is reported as a missing file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(FileFor(path), ec)) throw AssetError(file, "", kMissingFile);
}

Object* Resources::LoadOrThrow(const std::string& path) {
  ResourceCache& cache = Cache();
  if (auto it = cache.loaded.find(path); it != cache.loaded.end()) {
    // An entry whose object has been destroyed is dropped, and the file is read again.
    if (Ref<Object>(it->second)) return it->second;
    cache.loaded.erase(it);
  }
  const std::string file = path + ".json";
  // Catches loops that MakeNodeObject does not see, such as a component field or an asset naming a
  // file still being built: with A loading B and B naming A, A is already in `loading`.
  if (cache.loading.count(path)) throw AssetError(file, "", "the template contains itself");
  const nlohmann::json doc = ReadJsonFile(path, file);
  if (!doc.is_object()) throw AssetError(file, "", "expected an object at the top");
  // Marked only once the file has parsed, so the throws above need no cleanup; from here both ways
  // out must erase it.
  cache.loading.insert(path);
  Object* result = nullptr;
  try {
    // {"name": "Pin"} is a template because it has no "type". A file with both "type" and
    // "children" also goes to BuildTree, where CheckNodeKeys refuses "type".
    const bool isTemplate =
        doc.contains("components") || doc.contains("children") || doc.contains("template") || !doc.contains("type");
    result = isTemplate ? static_cast<Object*>(BuildTree(doc, file)) : BuildAsset(doc, file, cache);
  } catch (...) {
    cache.loading.erase(path);
    throw;
  }
  cache.loading.erase(path);
  cache.loaded[path] = result;
  return result;
}

// Nested loads use LoadOrThrow, so a failure several files deep is logged once, here.
Object* Resources::Load(const std::string& path) {
  try {
    return LoadOrThrow(path);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

// Nothing is cached: each call builds a new tree, and failures throw. `node` is needed only during
// the call.
GameObject* Resources::BuildTemplate(const nlohmann::json& node, const std::string& file) {
  return BuildTree(node, file);
}

bool Resources::LoadSceneInto(const std::string& name) {
  const std::string path = "Scenes/" + name;
  const std::string file = path + ".json";
  try {
    const nlohmann::json doc = ReadJsonFile(path, file);
    if (!doc.is_object() || !doc.contains("objects")) throw AssetError(file, "", "expected { \"objects\": [...] }");
    // A temporary root holds the scene's objects as children, so a "ref" in one can reach another.
    nlohmann::json holder = {{"name", name}, {"children", doc["objects"]}};
    GameObject* root = BuildTree(holder, file);
    std::vector<const GameObject*> sources;
    for (Transform* c : root->transform().children()) sources.push_back(&c->gameObject());
    CloneMap map;
    // All roots are cloned in one call with one map, so handles between them can follow to the
    // copies. Three scene objects give three parentless copies, and the temporary tree is then
    // destroyed.
    detail::CloneForest(sources, nullptr, false, map);
    Runtime::Current().DestroyImmediate(root);
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
}

}  // namespace strikeline

namespace strikeline::detail {

Object* ResolveReference(const nlohmann::json& value, ReadContext& ctx) {
  if (value.is_null()) return nullptr;
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    if (path.empty()) return nullptr;
    return ctx.LoadAsset(path);
  }
  // The size test refuses extra keys beside "ref"; `contains` must come before the const
  // operator[].
  if (value.is_object() && value.contains("ref") && value["ref"].is_string() && value.size() == 1) {
    Object* found = ctx.FindInTree(value["ref"].get<std::string>());
    if (!found) ctx.Fail("no object at '" + value["ref"].get<std::string>() + "' in this tree");
    return found;
  }
  ctx.Fail("expected null, a resource path, or {\"ref\": \"Child/Path\"}");
}

// The object itself is tried first, so an asset or component can match directly; a GameObject
// otherwise gives its first matching component.
Object* FindComponentOn(Object* object, bool (*isWanted)(Object*)) {
  if (!object) return nullptr;
  if (isWanted(object)) return object;
  if (auto* g = dynamic_cast<GameObject*>(object))
    for (auto& c : g->components())
      if (isWanted(c.get())) return c.get();
  return nullptr;
}

nlohmann::json WriteReference(const Object* object) {
  if (!object) return nullptr;
  return object->name();
}

}  // namespace strikeline::detail
