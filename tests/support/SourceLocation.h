#pragma once

// Where a test helper was called from, for its failure messages: std::source_location's part the helpers use.
// The standard one cannot be had with every compiler the tree builds with (clang before 15 over GCC's library);
// the builtins it rests on can, and in a default argument they name the helper's caller as it does.

namespace pinvale::test {

class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return SourceLocation(file, line);
    }

    constexpr const char* file_name() const { return m_file; }
    constexpr unsigned line() const { return m_line; }

private:
    constexpr SourceLocation(const char* file, unsigned line) : m_file(file), m_line(line) {}

    const char* m_file;
    unsigned m_line;
};

} // namespace pinvale::test
