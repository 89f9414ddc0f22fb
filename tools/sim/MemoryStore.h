// SPDX-License-Identifier: GPL-3.0-or-later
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
        for (const Entries* entries : {&pending_, &entries_}) {
            if (const auto it = entries->find({section, key}); it != entries->end()) {
                return it->second;
            }
        }
        return std::nullopt;
    }

    bool Write(const std::string& section, const std::string& key,
               const std::string& value) override {
        if (batchDepth_ > 0) {
            pending_[{section, key}] = value;
            return true;
        }
        if (failWrites_) {
            return Refuse();
        }
        entries_[{section, key}] = value;
        return true;
    }

    void BeginBatch() override { ++batchDepth_; }

    bool CommitBatch() override {
        if (batchDepth_ == 0) {
            return false;
        }
        if (--batchDepth_ > 0) {
            return true;
        }
        Entries changes = std::exchange(pending_, {});
        if (failWrites_ && !changes.empty()) {
            return Refuse();
        }
        for (auto& [name, value] : changes) {
            entries_[name] = std::move(value);
        }
        return true;
    }

    std::optional<StoreFailure> LastFailure() const override { return lastFailure_; }

    // Lets a test see what was written, and stand in for a disk that refuses writes, saying
    // `why` when asked.
    const Entries& All() const { return entries_; }
    void SetFailWrites(bool fail, std::optional<StoreFailure> why = std::nullopt) {
        failWrites_ = fail;
        failure_ = std::move(why);
    }

  private:
    bool Refuse() {
        lastFailure_ = failure_;
        return false;
    }

    Entries entries_;
    Entries pending_; // the open batch's writes
    int batchDepth_ = 0;
    bool failWrites_ = false;
    std::optional<StoreFailure> failure_;
    std::optional<StoreFailure> lastFailure_;
};

} // namespace quorvel
