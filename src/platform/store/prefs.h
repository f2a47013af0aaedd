#pragma once
// The persistent key-value store the game keeps its progress in: 32-bit integers and strings
// under string keys. A key holds one kind of value; reading it as the other kind gives the
// caller's default. Setters answer false when the value could not be kept for good.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// std::monostate stands for a stored value that is neither (written by something else).
using PrefValue = std::variant<std::monostate, std::int32_t, std::string>;

class Prefs {
public:
    Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    virtual ~Prefs() = default;

    int GetInt(const std::string& key, int defaultValue = 0);
    bool SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    bool SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    // The stored value as it stands, and a write of one: for a store kept in front of another.
    std::optional<PrefValue> Value(const std::string& key) { return Read(key); }
    bool Put(const std::string& key, const PrefValue& value) { return Write(key, value); }

    // Writes between these two reach storage together or not at all: what a reward spends and
    // what it pays, a purchase's coins and its vehicle. Batches nest; the outermost commit
    // writes (the app keeps one open for each frame, so a frame's writes are one commit). When
    // one write of a batch fails, none of the batch is stored: the run goes on with all of its
    // values in memory, and an error line says so.
    void BeginBatch();
    void CommitBatch();

protected:
    virtual std::optional<PrefValue> Read(const std::string& key) = 0;
    virtual bool Write(const std::string& key, const PrefValue& value) = 0;
    // The outermost batch opens and closes: stores that write at once need neither.
    virtual void StartBatch() {}
    virtual void FinishBatch() {}
    bool InBatch() const { return batchDepth_ > 0; }
    // For a store's destructor: what an unclosed batch wrote is committed, as at its end.
    void FinishOpenBatch();

private:
    int batchDepth_ = 0;
};

}  // namespace engine
