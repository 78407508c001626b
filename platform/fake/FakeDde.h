// Program Manager conversations for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dde.h"

namespace platform::fake {

// Program Manager: every conversation and every executed command, in order.
class FakeDde final : public DdeClient {
public:
    // One Execute call as the fake saw it: the service and topic of its conversation, the command
    // text and the timeout the caller passed.
    struct Execution {
        std::string service, topic, command;
        std::uint32_t timeoutMs = 0;
    };
    // Each attempt is logged as an event first, so a refused connection still shows up even though
    // the caller gets null.
    std::unique_ptr<DdeConversation> Connect(const std::string& service, const std::string& topic) override {
        events.push_back("connect " + service + " " + topic);
        if (!serverAnswers) return nullptr;
        return std::make_unique<Conversation>(*this, service, topic);
    }
    // Set to false to make every later Connect fail, as when Program Manager is not running.
    bool serverAnswers = true;
    std::vector<Execution> executions;
    std::vector<std::string> events;

private:
    // Each conversation writes into the FakeDde that made it, so the FakeDde must outlive every
    // conversation it hands out.
    class Conversation final : public DdeConversation {
    public:
        Conversation(FakeDde& owner, std::string s, std::string t) : owner_(owner), service_(std::move(s)), topic_(std::move(t)) {}
        // Logged when the caller releases the conversation, which shows in events where the
        // conversation ended.
        ~Conversation() override { owner_.events.push_back("disconnect"); }
        // Every command succeeds here; it goes into both executions and the ordered event log.
        bool Execute(const std::string& command, std::uint32_t timeoutMs) override {
            owner_.executions.push_back({service_, topic_, command, timeoutMs});
            owner_.events.push_back("execute " + command);
            return true;
        }

    private:
        FakeDde& owner_;
        std::string service_, topic_;
    };
};

}  // namespace platform::fake
