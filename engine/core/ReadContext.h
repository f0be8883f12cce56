// What a field reader needs from whoever is loading: where in which file it
// is (for error lines), and how to resolve references to other objects.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace strikeline {

class Object;

// A malformed asset: names the file, the JSON path of the field and what was expected.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& jsonPath, const std::string& problem);
  const std::string file;
  const std::string jsonPath;
  const std::string problem;
};

class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // An object of the tree being loaded, by slash-separated child names from its root ("" is the root).
  virtual Object* FindInTree(const std::string& path) = 0;
  // A loaded asset by resource path: an object template's root object or a configuration asset.
  virtual Object* LoadAsset(const std::string& path) = 0;

  const std::string& file() const { return file_; }
  std::string jsonPath() const;
  void Push(const std::string& key) { path_.push_back(key); }
  void Pop() { path_.pop_back(); }
  const std::vector<std::string>& steps() const { return path_; }
  void SetSteps(std::vector<std::string> steps) { path_ = std::move(steps); }
  [[noreturn]] void Fail(const std::string& problem) const;

 protected:
  explicit ReadContext(std::string file) : file_(std::move(file)) {}

 private:
  std::string file_;
  std::vector<std::string> path_;
};

// Scoped step into a key or index of the JSON being read.
class JsonStep {
 public:
  JsonStep(ReadContext& ctx, const std::string& key) : ctx_(ctx) { ctx_.Push(key); }
  ~JsonStep() { ctx_.Pop(); }
  JsonStep(const JsonStep&) = delete;
  JsonStep& operator=(const JsonStep&) = delete;

 private:
  ReadContext& ctx_;
};

}  // namespace strikeline
