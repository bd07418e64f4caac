#pragma once
// Lays out an explanation as plain text, Markdown or HTML, all UTF-8.
#include "classroom/explain_document.h"
#include "localisation/text_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

// Headings numbered and underlined, paragraphs wrapped at 78 characters (never inside a piece
// of mathematics), the sign table in aligned columns, the program's lines indented.
std::string RenderText(const ExplainDocument& doc);

// CommonMark with a GitHub pipe table: mathematics in code spans, prose escaped.
std::string RenderMarkdown(const ExplainDocument& doc);

// The explanation as one <section>, its title at heading level `level` (1..5) and its steps one
// level below; `title` replaces the document's own when not empty.
std::string RenderHtmlSection(const ExplainDocument& doc, int level, std::string_view title = {});

// A whole HTML page with its lang attribute, character set and a small style sheet; nothing
// outside the file is needed to show it.
std::string RenderHtmlPage(const ExplainDocument& doc);

enum class ExplainFormat { Text, Markdown, Html, Json };

// "text", "markdown" (or "md"), "html" and "json"; std::nullopt for anything else.
std::optional<ExplainFormat> ExplainFormatFromName(std::string_view name);

// The worked solution for three spin-button positions, as the command-line tool's explain writes
// it and the web page shows it: built with the window's words of `language` from `tables` (a
// shipped language's from its loaded file) and laid out in `format`. JSON is the model
// (explain_json.h), which holds all four relations whatever `options` asks of a document.
std::string ExplainOutput(const std::array<int, 3>& positions, const TextTables& tables,
    std::uint8_t language, ExplainFormat format, const ExplainOptions& options = {});

// Text made safe between HTML tags and inside quoted attributes.
std::string HtmlEscape(std::string_view text);

// The style rules of an explanation, shared with the worksheet page.
extern const char* const kExplainStyle;

} // namespace quadrivia
