// A settings store held in memory: the simulator's store, and the tests' stand-in for the
// settings file.
#pragma once

#include "game/Ports.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

class MemoryStore final : public Store {
  public:
    using Entries = std::map<std::pair<std::string, std::string>, std::string>;

    std::optional<std::string> Read(const std::string& section,
                                    const std::string& key) const override {
        const auto it = entries_.find({section, key});
        if (it == entries_.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        if (failWrites_) {
            return false;
        }
        entries_[{section, key}] = value;
        return true;
    }

    // Lets a test see what was written, and stand in for a disk that refuses writes.
    const Entries& All() const { return entries_; }
    void SetFailWrites(bool fail) { failWrites_ = fail; }

  private:
    Entries entries_;
    bool failWrites_ = false;
};

} // namespace quorvel
