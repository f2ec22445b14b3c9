// The behaviour scripts name every pose they pass to a plan builder: a bare number in a
// pose argument is read over as a duration or a facing, and is the first thing to go wrong
// when the pose kinds are looked up. The check reads the script sources themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The plan builders that take a pose kind, with the index of that argument.
struct PoseBuilder {
    const char* name;
    size_t poseArgument;
};
const PoseBuilder kPoseBuilders[] = {
    {"AddIdle", 1}, {"AddPose", 1}, {"AddPoseWithHead", 1}, {"AddPoseShakeHead", 1}, {"StartPose", 0},
};

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with comments and the insides of string and character literals blanked out;
// line breaks stay, so offsets still give line numbers.
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    size_t i = 0;
    auto blank = [&out](size_t at) {
        if (out[at] != '\n') out[at] = ' ';
    };
    while (i < out.size()) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') blank(i++);
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            while (i < stop) blank(i++);
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i++];
            while (i < out.size() && out[i] != quote && out[i] != '\n') {
                if (out[i] == '\\' && i + 1 < out.size()) blank(i++);
                blank(i++);
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The top-level arguments of the call whose '(' is at open; empty when it never closes.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> args;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                args.push_back(code.substr(start, i - start));
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    return {};
}

// Whether a number stands at the top level of the expression (outside brackets). Of a
// choice "c ? a : b" only the two outcomes count; the condition may compare numbers.
bool HasBareNumber(const std::string& expr) {
    std::string top;
    int depth = 0;
    for (char c : expr) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        top += depth == 0 ? c : ' ';
        if (c == ')' || c == ']' || c == '}') --depth;
    }
    const size_t question = top.find('?');
    if (question != std::string::npos) top = top.substr(question + 1);
    for (size_t i = 0; i < top.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(top[i])) && (i == 0 || !IsIdentifierChar(top[i - 1]))) return true;
    return false;
}

// Every pose argument given as a number, as "line: call".
std::vector<std::string> BarePoseNumbers(const std::string& text) {
    const std::string code = CodeOnly(text);
    std::vector<std::string> found;
    for (const PoseBuilder& builder : kPoseBuilders) {
        const std::string name = builder.name;
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
            size_t open = at + name.size();
            while (open < code.size() && (code[open] == ' ' || code[open] == '\n')) ++open;
            if (open >= code.size() || code[open] != '(') continue;
            const std::vector<std::string> args = Arguments(code, open);
            if (args.size() <= builder.poseArgument || !HasBareNumber(args[builder.poseArgument])) continue;
            const long line = 1 + std::count(code.begin(), code.begin() + static_cast<long>(at), '\n');
            std::string call = name + "(";
            for (size_t i = 0; i < args.size(); ++i) call += (i > 0 ? "," : "") + args[i];
            found.push_back(std::to_string(line) + ": " + call + ")");
        }
    }
    return found;
}

}  // namespace

TEST(ScriptSources, ThePoseCheckFindsANumberWhereverAPoseGoes) {
    struct Case {
        const char* source;
        size_t numbers;
    };
    const Case kCases[] = {
        {"v.Plan.AddIdle(2, 16);", 1},
        {"v.Plan.AddIdle(Seconds(2, 3), ePose_Sit);", 0},
        {"v.Plan.AddPose(1, 0, 3, 3);", 1},
        {"v.Plan.AddPose(1, ePose_Stand, 3, 3);", 0},
        {"v.Plan.AddPoseWithHead(Secs(1, 2),\n    13, 7);", 1},
        {"v.StartPose(5, 0, 0);", 1},
        {"v.Plan.AddIdle(2, spot.Direction != 0 ? 10 : ePose_PointNW);", 1},
        {"v.Plan.AddIdle(2, spot.Direction != 0 ? ePose_PointNE : ePose_PointNW);", 0},
        {"v.Plan.AddIdle(2, kPoses[qevRandom(3)]);", 0},
        {"// v.Plan.AddIdle(2, 16);\nconst char* s = \"AddIdle(2, 16)\";", 0},
        {"v.Plan.AddIdle(2, c.pose); v.Plan.AddIdle(1, 9);", 1},
        {"v.Plan.AddIdleSomething(2, 16);", 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(BarePoseNumbers(c.source).size(), c.numbers) << c.source;
}

TEST(ScriptSources, EveryPoseAScriptPassesIsNamed) {
    const std::filesystem::path root = std::filesystem::path(HW_SOURCE_DIR) / "behaviors";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        for (const std::string& hit : BarePoseNumbers(text.str()))
            ADD_FAILURE() << entry.path().lexically_relative(root).string() << ":" << hit
                          << "  (a pose kind is an ePoseKind name)";
    }
    EXPECT_GT(files, 50);  // the scripts were found at all
}
