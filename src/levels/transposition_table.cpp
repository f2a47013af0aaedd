#include "levels/transposition_table.h"

#include <algorithm>

namespace levels {

namespace {

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t hashOf(const TranspositionTable::Key& k) {
  return mix(k[0] ^ mix(k[1] ^ mix(k[2])));
}

constexpr std::size_t kInitialSlots = 1u << 12;

}  // namespace

TranspositionTable::TranspositionTable(std::size_t maxEntries)
    : entries_(kInitialSlots), maxEntries_(maxEntries) {}

void TranspositionTable::clear() {
  used_ = 0;
  if (++pass_ == 0) {  // the pass counter wrapped: old marks would look current
    std::fill(entries_.begin(), entries_.end(), Entry{});
    pass_ = 1;
  }
}

TranspositionTable::Entry* TranspositionTable::find(const Key& key) {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
    Entry& e = entries_[i];
    if (e.pass != pass_ || e.key == key) return &e;
  }
}

void TranspositionTable::grow() {
  std::vector<Entry> old(entries_.size() * 2);
  old.swap(entries_);
  for (const Entry& e : old) {
    if (e.pass == pass_) *find(e.key) = e;
  }
}

bool TranspositionTable::seenWithin(const Key& key, int moves) {
  Entry* e = find(key);
  if (e->pass == pass_) {
    if (e->moves <= moves) return true;
    e->moves = static_cast<std::uint16_t>(moves);
    return false;
  }
  if (used_ >= maxEntries_) return false;
  e->key = key;
  e->pass = pass_;
  e->moves = static_cast<std::uint16_t>(moves);
  ++used_;
  if (used_ * 2 > entries_.size()) grow();
  return false;
}

}  // namespace levels
