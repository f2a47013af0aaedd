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
// A layout lives in one of this many slots from where its hash points.
constexpr std::size_t kProbes = 8;

std::size_t slotsFor(std::size_t entries) {
  std::size_t slots = kProbes;
  while (slots < 2 * entries) slots *= 2;
  return slots;
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t maxEntries)
    : entries_(std::min(kInitialSlots, slotsFor(maxEntries))), maxSlots_(slotsFor(maxEntries)) {}

void TranspositionTable::clear() {
  used_ = 0;
  if (++pass_ == 0) {  // the pass counter wrapped: old marks would look current
    std::fill(entries_.begin(), entries_.end(), Entry{});
    pass_ = 1;
  }
}

// The layout's entry, else a free slot for it, else the deepest entry in its reach.
TranspositionTable::Entry* TranspositionTable::find(const Key& key) {
  const std::size_t mask = entries_.size() - 1;
  const std::size_t home = hashOf(key) & mask;
  Entry* deepest = &entries_[home];
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    Entry& e = entries_[(home + probe) & mask];
    if (e.pass != pass_ || e.key == key) return &e;
    if (e.moves > deepest->moves) deepest = &e;
  }
  return deepest;
}

void TranspositionTable::grow() {
  std::vector<Entry> old(entries_.size() * 2);
  old.swap(entries_);
  used_ = 0;
  for (const Entry& e : old) {
    if (e.pass != pass_) continue;
    Entry* slot = find(e.key);
    if (slot->pass != pass_) ++used_;
    *slot = e;
  }
}

bool TranspositionTable::seenWithin(const Key& key, int moves) {
  Entry* e = find(key);
  if (e->pass == pass_ && e->key == key) {
    if (e->moves <= moves) return true;
    e->moves = static_cast<std::uint16_t>(moves);
    return false;
  }
  if (e->pass != pass_) ++used_;
  e->key = key;
  e->pass = pass_;
  e->moves = static_cast<std::uint16_t>(moves);
  if (used_ * 2 > entries_.size() && entries_.size() < maxSlots_) grow();
  return false;
}

}  // namespace levels
