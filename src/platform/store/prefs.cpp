/*
 * Builds the typed getters and setters on the virtual Read and Write, and counts nested batches so
 * that a derived store hears only of the outermost start and finish.
 */
#include "platform/store/prefs.h"

namespace engine {

int Prefs::GetInt(const std::string& key, int defaultValue) {
    auto value = Read(key);
    // A missing key and a value of the other kind both end as a null pointer here.
    const std::int32_t* stored = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

bool Prefs::SetInt(const std::string& key, int value) { return Write(key, PrefValue{std::int32_t{value}}); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto value = Read(key);
    const std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

bool Prefs::SetString(const std::string& key, const std::string& value) { return Write(key, PrefValue{value}); }

bool Prefs::HasKey(const std::string& key) { return Read(key).has_value(); }

void Prefs::BeginBatch() {
    if (batchDepth_++ == 0) StartBatch();
}

void Prefs::CommitBatch() {
    // A commit without an open batch is ignored, which keeps the depth from going below zero.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) FinishBatch();
}

void Prefs::FinishOpenBatch() {
    if (batchDepth_ == 0) return;
    batchDepth_ = 0;
    FinishBatch();
}

}  // namespace engine
