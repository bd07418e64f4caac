#pragma once
// Language files and an in-memory file system for the localisation tests.
#include "localisation/startup_files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quadrivia::testing
{

// The 118 lines of a well-formed language file; every text names its line so that a test can
// tell where a text came from.
inline std::vector<std::string> SampleLanguageLines(const std::string& tag = "es")
{
    std::vector<std::string> lines;
    for (int i = 0; i < 82; ++i) {
        lines.push_back("## " + tag + " about " + std::to_string(i));
    }
    lines.push_back("### m");
    for (int i = 83; i < 118; ++i) {
        lines.push_back(">> " + tag + " line " + std::to_string(i));
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string text;
    for (const auto& line : lines) {
        text += line + end;
    }
    return text;
}

// Files by their full path, as the start-up code names them; remembers what was asked for.
class FakeFiles final : public FileAccess
{
public:
    void put(const std::filesystem::path& path, std::string bytes)
    {
        m_files[path.string()] = std::move(bytes);
    }

    std::optional<std::string> read(const std::filesystem::path& path, std::size_t maxBytes) const override
    {
        m_asked.push_back(path.string());
        m_largestAsked = std::max(m_largestAsked, maxBytes);
        const auto found = m_files.find(path.string());
        if (found == m_files.end()) {
            return std::nullopt;
        }
        return found->second.substr(0, maxBytes);
    }

    const std::vector<std::string>& asked() const { return m_asked; }
    // The most bytes any one read asked for.
    std::size_t largestAsked() const { return m_largestAsked; }

private:
    std::map<std::string, std::string> m_files;
    mutable std::vector<std::string> m_asked;
    mutable std::size_t m_largestAsked = 0;
};

} // namespace quadrivia::testing
