#pragma once

// Walking a sub-command's arguments: options with values ("--x V" or "--x=V"),
// flags, and operands, with one message for whatever is wrong.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandex {

struct CliError {
    std::string message;
};

class CliArguments {
public:
    explicit CliArguments(std::vector<std::string_view> arguments);

    // False once every argument has been taken.
    bool More() const { return next_ < arguments_.size(); }

    // Takes the next argument. An option ("-x", "--x" or "--x=value") is
    // returned as its name, and a "--x=value" keeps its value for Value();
    // after "--" every argument is an operand.
    std::string_view Next();

    bool IsOption() const { return isOption_; }

    // The value of the option just taken; empty with error set when it has none.
    std::optional<std::string> Value(std::string_view option, std::string& error);

    // The flag just taken must not carry a value.
    bool NoValue(std::string_view option, std::string& error) const;

private:
    std::vector<std::string_view> arguments_;
    std::size_t next_ = 0;
    std::size_t operandsFrom_ = 0; // arguments from here on followed "--"
    bool isOption_ = false;
    std::optional<std::string_view> inlineValue_;
};

// One option of a sub-command: its name, whether it takes a value, and what
// taking it does (false with the error set when the value is wrong).
struct CliOption {
    std::string_view name;
    bool takesValue = true;
    std::function<bool(const std::string& value, std::string& error)> take;
};

// Walks a sub-command's arguments against its options: operands are
// collected, "-h"/"--help" sets help and stops, anything else unknown or
// wrong stops with error set. True when every argument was taken.
bool TakeCliArguments(const std::vector<std::string_view>& arguments, const std::vector<CliOption>& options,
    std::vector<std::string>& operands, bool& help, std::string& error);

} // namespace bandex
