// Cost of writing and reading one save record against the key derivation alone.
// The code's own cost leaves the disk out: fsync is off, and the files live in
// memory (/dev/shm) where there is one, because ext4 starts writing back a file
// renamed over another even without fsync, and that time depends on the disk.
// What the game pays is the durable write on the temporary folder's disk
// (BM_RecordWriteDurable): the same write with its file and folder flushed.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <string>

#include "engine/save/SaveStore.h"

namespace {

using nlohmann::json;
using strikeline::SaveSettings;
using strikeline::SaveStore;

const std::string kId = "VXNlckludmVudG9yeQ==";

// About 1 KiB of compact JSON, shaped like an inventory record.
json SampleRecord() {
  json items = json::object();
  for (int i = 0; i < 20; ++i) {
    items[std::to_string(100000 + i)] = {{"id", 100000 + i}, {"amount", i * 3}, {"equip", i == 2}};
  }
  return json{{"list", items}, {"lastEquip", 100002}};
}

SaveSettings BenchSettings(bool durable = false) {
  SaveSettings settings = SaveSettings::Default();
  settings.write.durable = durable;
  return settings;
}

struct Folder {
  explicit Folder(bool inMemory = true)
      : path((inMemory ? Base() : std::filesystem::temp_directory_path()) / "strikeline-bench-save") {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  static std::filesystem::path Base() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::temp_directory_path();
  }
  std::filesystem::path path;
};

void BM_KeyDerivation(benchmark::State& state) {
  const SaveSettings settings = BenchSettings();
  unsigned char salt[32];
  unsigned char key[32];
  RAND_bytes(salt, sizeof salt);
  for (auto _ : state) {
    PKCS5_PBKDF2_HMAC(settings.password.data(), static_cast<int>(settings.password.size()), salt, sizeof salt,
                      settings.iterations, EVP_sha256(), sizeof key, key);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_RecordWrite(benchmark::State& state) {
  Folder folder;
  SaveStore store(folder.path, BenchSettings());
  const json record = SampleRecord();
  state.SetLabel(std::to_string(record.dump().size()) + " B of JSON");
  store.Write(kId, record);
  for (auto _ : state) store.Write(kId, record);
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMicrosecond);

// The same on the temporary folder's disk, for comparison; varies with the disk.
void BM_RecordWriteOnDisk(benchmark::State& state) {
  Folder folder(false);
  SaveStore store(folder.path, BenchSettings());
  const json record = SampleRecord();
  store.Write(kId, record);
  for (auto _ : state) store.Write(kId, record);
}
BENCHMARK(BM_RecordWriteOnDisk)->Unit(benchmark::kMicrosecond);

// As the game writes a record: on the disk, flushed (fsync of the file and its
// folder). Wall time is the figure here, most of it waiting for the disk.
void BM_RecordWriteDurable(benchmark::State& state) {
  Folder folder(false);
  SaveStore store(folder.path, BenchSettings(true));
  const json record = SampleRecord();
  store.Write(kId, record);
  for (auto _ : state) store.Write(kId, record);
}
BENCHMARK(BM_RecordWriteDurable)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

// Five records written durably as one batch, as the game's quit save writes them:
// each file flushed, the folder once. The figure is per record.
void BM_RecordWriteDurableBatchOfFive(benchmark::State& state) {
  Folder folder(false);
  SaveStore store(folder.path, BenchSettings(true));
  const json record = SampleRecord();
  const std::string ids[] = {"QQ==", "Qg==", "Qw==", "RA==", "RQ=="};
  for (const std::string& id : ids) store.Write(id, record);
  for (auto _ : state) {
    store.BeginBatch();
    for (const std::string& id : ids) store.Write(id, record);
    store.CommitBatch();
  }
  state.SetItemsProcessed(state.iterations() * 5);
  state.counters["per_record_us"] =
      benchmark::Counter(state.iterations() * 5, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordWriteDurableBatchOfFive)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_RecordRead(benchmark::State& state) {
  Folder folder;
  SaveStore store(folder.path, BenchSettings());
  store.Write(kId, SampleRecord());
  for (auto _ : state) benchmark::DoNotOptimize(store.Load(kId));
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMicrosecond);

void BM_RecordWriteThenRead(benchmark::State& state) {
  Folder folder;
  SaveStore store(folder.path, BenchSettings());
  const json record = SampleRecord();
  for (auto _ : state) {
    store.Write(kId, record);
    benchmark::DoNotOptimize(store.Load(kId));
  }
}
BENCHMARK(BM_RecordWriteThenRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
