#pragma once
// A small option reader for the subcommands of shashki-engine. Every error
// becomes a UsageError whose text is printed as one line on stderr.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace shashki::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Args {
  public:
    // `valued` are the options that take a value, `flags` those that do not.
    Args(const std::vector<std::string>& words, const std::vector<std::string>& valued,
         const std::vector<std::string>& flags = {});

    bool has(const std::string& name) const { return values_.count(name) != 0; }
    std::string get(const std::string& name, const std::string& fallback) const;
    const std::vector<std::string>& positional() const { return positional_; }

  private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
};

// Whole decimal integer within [low, high]; `what` names it in the message.
int64_t parseInteger(const std::string& text, int64_t low, int64_t high, const std::string& what);

}  // namespace shashki::cli
