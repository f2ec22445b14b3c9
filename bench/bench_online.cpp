// The online services' work on the main thread: parsing a full 2,048-byte reply, and the
// per-frame delivery of replies when none is waiting. Each prints its time beside its
// target.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchTiming.h"
#include "engine/qevFrameHooks.h"
#include "online/CJsonReader.h"
#include "online/CWebClient.h"

namespace {

using bench::PerCall;

void Report(const char* name, double seconds, const char* target, double targetSeconds) {
    bench::Report(name, seconds, target, targetSeconds, 3);
}

// A poll reply as the backend writes it, filled to exactly 2,048 bytes.
std::string FullPollReply() {
    std::string body = "{\"open\":[{\"id\":101,\"event_id\":1},{\"id\":102,\"event_id\":2}],\"closed\":[";
    for (int i = 0;; ++i) {
        const std::string entry = std::string(i ? "," : "") + "{\"id\":" + std::to_string(200 + i) +
                                  ",\"event_id\":" + std::to_string(1 + i % 3) +
                                  ",\"result\":1,\"totalVotes\":12345,\"votes1\":6789,\"votes2\":5556}";
        if (body.size() + entry.size() + 2 > 2048 - 40) break;
        body += entry;
    }
    body += "],\"note\":\"";
    body += std::string(2048 - body.size() - 2, 'n');
    body += "\"}";
    return body;
}

}  // namespace

int main() {
    std::printf("%-48s %13s\n", "online services", "per call");
    const std::string reply = FullPollReply();
    CJsonValue* check = g_JsonReader.Parse(reply.c_str());
    if (reply.size() != 2048 || !check) {
        std::printf("the bench reply does not parse\n");
        return 1;
    }
    FreeJsonTree(check);
    const double parse = PerCall([&] { FreeJsonTree(g_JsonReader.Parse(reply.c_str())); });
    Report("JSON reader, 2,048-byte poll reply", parse, "20 us", 20e-6);
    std::printf("%-48s %10.0f replies per second\n", "", 1.0 / parse);

    CWebClient client;
    client.SetBackend("");
    client.SendRequest("warm.php", nullptr);  // hooks the client in, as the game's login does
    client.DispatchReplies();
    Report("DispatchReplies, nothing waiting", PerCall([&] { client.DispatchReplies(); }), "1 us", 1e-6);
    Report("frame hooks with the web client, nothing waiting", PerCall([] { qevRunFrameHooks(); }), "1 us", 1e-6);
    client.Shutdown();
    return 0;
}
