#pragma once
// The program's own addresses and names, in one place: the e-mail link and the home page of the
// help menu, the site of the About window, the intro's credit lines.
namespace quadrivia::project
{

inline constexpr const char* kHomePage = "https://quadrivia.org/";
inline constexpr const char* kSite = "https://quadrivia.org/";
inline constexpr const char* kEmail = "team@quadrivia.org";
inline constexpr const char* kMailtoLink = "mailto:team@quadrivia.org";

// The authors, as the intro's credit lines and the About window name them; their initials
// head the home-page command of the help menu.
inline constexpr const char* kAuthors = "Chiara Rinaldi & Marco Bellini";
inline constexpr const char* kAuthorInitials = "C. & M.";
inline constexpr const char* kSchool = "Liceo Scientifico \"Galileo Galilei\"";

} // namespace quadrivia::project
