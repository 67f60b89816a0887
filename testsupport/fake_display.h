// A display that remembers every text written to it and can run a
// callback while a modal message is "open".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "state/display.h"

namespace testsupport {

class FakeDisplay : public core::Display {
public:
    std::map<core::Field, std::string> texts;
    std::vector<std::pair<core::Field, std::string>> writes;  // in order
    std::string status;
    std::vector<std::string> statusHistory;
    std::vector<std::string> messages;
    // Runs while a message is shown, as a nested event loop would.
    std::function<void(const std::string&)> whileMessageOpen;

    void SetText(core::Field field, const std::string& text) override {
        texts[field] = text;
        writes.emplace_back(field, text);
    }
    void SetStatusText(const std::string& text) override {
        status = text;
        statusHistory.push_back(text);
    }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        if (whileMessageOpen) {
            whileMessageOpen(text);
        }
    }
    std::string Text(core::Field field) const {
        auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
};

}  // namespace testsupport
