#pragma once
// Lays out an explanation as plain text, Markdown or HTML, all UTF-8.
#include "classroom/explain_document.h"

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

// Text made safe between HTML tags and inside quoted attributes.
std::string HtmlEscape(std::string_view text);

// The style rules of an explanation, shared with the worksheet page.
extern const char* const kExplainStyle;

} // namespace quadrivia
