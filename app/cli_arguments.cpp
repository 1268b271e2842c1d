/*
 * Splits a sub-command's arguments into options, their values and operands. The constructor drops
 * the first "--" and remembers where operands begin. Next classifies each argument and splits off
 * a "--x=value", and Value or NoValue must be called right after it to take or reject that value.
 * TakeCliArguments drives this against a table of CliOption entries.
 */
#include "cli_arguments.h"

#include <algorithm>

namespace bandex {

CliArguments::CliArguments(std::vector<std::string_view> arguments)
    : arguments_(std::move(arguments)) {
    // With no "--", operandsFrom_ stays past the end. Only the first "--" is removed:
    // {"-a","--","--","x"} becomes {"-a","--","x"} with operandsFrom_ = 1, so the second "--" is
    // an operand.
    operandsFrom_ = arguments_.size();
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (arguments_[i] == "--") {
            arguments_.erase(arguments_.begin() + static_cast<std::ptrdiff_t>(i));
            operandsFrom_ = i;
            break;
        }
    }
}

std::string_view CliArguments::Next() {
    // This is tested before next_ moves on, since it concerns the argument being taken now.
    const bool operand = next_ >= operandsFrom_;
    std::string_view argument = arguments_[next_++];
    inlineValue_.reset();
    isOption_ = false;
    // A lone "-" and anything not starting with '-' are operands. A single-dash "-n=3" keeps "=3"
    // in its name and so matches no option.
    if (operand || argument.size() < 2 || argument.front() != '-') return argument;
    isOption_ = true;
    const std::size_t equals = argument.find('=');
    if (argument.starts_with("--") && equals != std::string_view::npos) {
        inlineValue_ = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
    }
    return argument;
}

std::optional<std::string> CliArguments::Value(std::string_view option, std::string& error) {
    // An inline value wins, and "--x=" yields an empty string.
    if (inlineValue_) return std::string(*inlineValue_);
    if (!More()) {
        error = "option " + std::string(option) + " needs a value";
        return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: in "--setup --mirror",
    // "--mirror" becomes the file name.
    return std::string(arguments_[next_++]);
}

bool CliArguments::NoValue(std::string_view option, std::string& error) const {
    if (!inlineValue_) return true;
    error = "option " + std::string(option) + " takes no value";
    return false;
}

bool TakeCliArguments(const std::vector<std::string_view>& arguments, const std::vector<CliOption>& options,
    std::vector<std::string>& operands, bool& help, std::string& error) {
    CliArguments args(arguments);
    while (args.More()) {
        const std::string_view name = args.Next();
        if (!args.IsOption()) {
            operands.emplace_back(name);
            continue;
        }
        // Help stops the walk at once, so arguments after it are never checked, while errors
        // before it have already returned.
        if (name == "-h" || name == "--help") {
            help = true;
            return false;
        }
        // A linear search; if two options share a name, the first one listed is used.
        const auto option = std::find_if(
            options.begin(), options.end(), [&](const CliOption& o) { return o.name == name; });
        if (option == options.end()) {
            error = "unknown option " + std::string(name);
            return false;
        }
        if (!option->takesValue) {
            // A flag's take is called with an empty value.
            if (!args.NoValue(name, error) || !option->take({}, error)) return false;
            continue;
        }
        const std::optional<std::string> value = args.Value(name, error);
        if (!value || !option->take(*value, error)) return false;
    }
    return true;
}

} // namespace bandex
