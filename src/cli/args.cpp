#include "cli/args.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace shashki::cli {

Args::Args(const std::vector<std::string>& words, const std::vector<std::string>& valued,
           const std::vector<std::string>& flags) {
    auto known = [](const std::vector<std::string>& list, const std::string& w) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0) {
            positional_.push_back(word);
            continue;
        }
        if (known(flags, word)) {
            values_[word] = "";
        } else if (known(valued, word)) {
            if (i + 1 >= words.size()) throw UsageError("option " + word + " needs a value");
            values_[word] = words[++i];
        } else {
            throw UsageError("unknown option " + word);
        }
    }
}

std::string Args::get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

int64_t parseInteger(const std::string& text, int64_t low, int64_t high, const std::string& what) {
    if (text.empty() || text.size() > 20)
        throw UsageError(what + " must be a whole number, got '" + text + "'");
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0])))
        throw UsageError(what + " must be a whole number, got '" + text + "'");
    if (value < low || value > high)
        throw UsageError(what + " must be from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", got " + text);
    return value;
}

}  // namespace shashki::cli
